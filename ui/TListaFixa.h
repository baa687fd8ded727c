#pragma once
// A list whose rows are all of one size whatever their text (lines of a
// fixed width in a fixed-pitch font, as the memory dump's), whose texts
// change in place: a changed text repaints its row alone.
// QListView lays every row out again after any change of an item's data,
// and repaints the whole list with the layout, though rows of one size
// cannot move; a run changes a dump line at every tick.

#include <QListWidget>

#include <algorithm>

class TListaFixa : public QListWidget {
  public:
    explicit TListaFixa(QWidget* Pai = nullptr) : QListWidget(Pai) { setUniformItemSizes(true); }

  protected:
    void dataChanged(const QModelIndex& Topo, const QModelIndex& Base,
                     const QList<int>& Papeis) override {
        // A new text repaints the rows it is in; any other change (a font,
        // a size) lays the list out as QListView does.
        const bool soTexto =
            !Papeis.isEmpty() && std::all_of(Papeis.begin(), Papeis.end(), [](int Papel) {
                return Papel == Qt::DisplayRole || Papel == Qt::EditRole ||
                       Papel == Qt::ToolTipRole || Papel == Qt::AccessibleTextRole ||
                       Papel == Qt::AccessibleDescriptionRole;
            });
        if (soTexto)
            QAbstractItemView::dataChanged(Topo, Base, Papeis);
        else
            QListWidget::dataChanged(Topo, Base, Papeis);
    }
};
