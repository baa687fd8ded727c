#pragma once
// The base converter: a whole number typed in binary, decimal or
// hexadecimal is shown in one of these bases. The value is a signed 32-bit
// integer; longer input keeps its low 32 bits.

#include <QWidget>

#include <string_view>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The digits each source base accepts (hexadecimal after upper-casing).
inline constexpr std::string_view TabBin = "01";
inline constexpr std::string_view TabDec = "0123456789";
inline constexpr std::string_view TabHex = "0123456789ABCDEF";

class TformHex : public QWidget {
    Q_OBJECT
  public:
    explicit TformHex(QWidget* pai);

    // Converts the text of Edit1 from the "De" base to the "Para" base and
    // shows it in l_resposta. A character outside the source base's digits
    // gives a message box; an empty or too large decimal number throws
    // ErroDeAcao. In both cases the answer keeps its previous text.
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
