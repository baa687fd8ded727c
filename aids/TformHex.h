#pragma once
// The base converter window: a whole number typed in binary, decimal or
// hexadecimal is shown in one of these bases. The conversion itself lives in
// uConversor; the window reads its controls and shows the result.

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TformHex : public QWidget {
    Q_OBJECT
  public:
    explicit TformHex(QWidget* Pai);

    // Converts the text of Edit1 from the "De" base to the "Para" base and
    // shows it in l_resposta. A character outside the source base's digits
    // gives a message box; an empty or too large decimal number throws
    // ErroDeAcao (the button's connection shows it in an error box). In both
    // cases the answer keeps its previous text.
    void Button1Click();

    QLineEdit* Edit1;
    QPushButton* Button1;
    QLabel* l_resposta;
    QGroupBox* GroupBox1;
    QRadioButton* de_binario;
    QRadioButton* de_decimal;
    QRadioButton* de_hexa;
    QGroupBox* GroupBox2;
    QRadioButton* para_binario;
    QRadioButton* para_decimal;
    QRadioButton* para_hexa;
};

extern TformHex* formHex;
