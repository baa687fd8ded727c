#pragma once
// The about box: the program's title, version, rights, credits and thanks,
// and an OK button that hides it again. Shown without modality.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* Pai);

    // Hides the box.
    void OKButtonClick();

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Agradecimentos;
    QPushButton* OKButton;

  protected:
    // Centres the box on its screen each time it is shown.
    void showEvent(QShowEvent* Evento) override;
};

extern TAboutBox* AboutBox;
