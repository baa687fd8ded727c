#pragma once
// A table that draws its grid lines as filled rectangles of one pixel, where
// Qt's table strokes each line pixel by pixel; the same pixels, at a
// fraction of the cost for a table a run repaints several times a second
// ("Histórico"). The cells keep the place the grid leaves them. Right to
// left, Qt draws the grid.

#include <QTableView>

class TTabelaGrade : public QTableView {
  public:
    explicit TTabelaGrade(QWidget* Pai = nullptr);

  protected:
    void paintEvent(QPaintEvent* E) override;
    void changeEvent(QEvent* E) override;

  private:
    // Qt's own lines only right to left (ours are not drawn then).
    void EscolheGrade();
};
