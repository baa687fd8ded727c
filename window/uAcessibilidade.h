#pragma once
// What the main window and its secondary windows tell assistive technology
// and how they are used from the keyboard alone: names and descriptions for
// the pictures and fields, the switches as checkable buttons and the lamps
// named lit or dark, the value labels read with their captions, the listing
// read as text, Esc closing a secondary window, the window a command opens
// taking the keyboard focus, Ctrl+Tab leaving the editor, and the digit
// keys on the front panel.

#include <QObject>
#include <QString>

#include <cstdint>

class QListWidget;
class QWidget;
class TformPrincipal;

// Names the main window's controls, links the values to their captions and
// installs the keyboard handling. Called once, when the window is built.
void PreparaAcessibilidade(TformPrincipal* Janela);

// Names the controls of a secondary window, gives it an Esc that closes it,
// and puts the focus on the control a student works in. Called for every
// window when it is first shown; calling it again changes nothing.
void PreparaJanelaSecundaria(QWidget* Janela);

// The dump line that holds PC says so to a screen reader ("PC em 0C"); the
// other lines read as they show. Called after every refresh.
void MarcaLinhaDoPC(QListWidget* Dump, int32_t Pc);

// Has a screen reader say Frase without moving the focus: an invisible
// notification in Janela, named Frase, appears. Nothing for an empty Frase.
void AnunciaAoLeitor(QWidget* Janela, const QString& Frase);

// The keys of the front panel: a digit 0 to 7 toggles that bit's switch; two
// hexadecimal digits typed within TempoPar milliseconds set all eight.
class TTeclasPainel : public QObject {
    Q_OBJECT
  public:
    static constexpr int TempoPar = 1000;

    explicit TTeclasPainel(TformPrincipal* Janela);
    // Handles the digit Tecla typed at Momento (milliseconds, any origin);
    // false when it is not a hexadecimal digit.
    bool Digito(QChar Tecla, int64_t Momento);
    // Sets the switches to Valor, clicking each one that differs.
    void PoeChaves(int32_t Valor);

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

  private:
    TformPrincipal* janela;
    int32_t primeiro = -1; // the first digit of a pair, -1 for none
    int64_t momentoPrimeiro = 0;
};

// The accessible name of switch k (0 for the leftmost, bit 7).
QString NomeDaChave(int K);
