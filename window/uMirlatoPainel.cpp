// Front-panel switches and key; register and memory editing.

#include "uMirlato.h"

#include "uDialogos.h"
#include "uHex.h"
#include "uSimula.h"

#include <QListWidget>

namespace {

// Typed text read as hexadecimal. Texts are handled as UTF-8 bytes, so a
// character outside ASCII counts as several digits, as it does everywhere
// in the program.
int32_t LeHexa(const QString& Texto) {
    const QByteArray bytes = Texto.toUtf8();
    return HexToInt(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

// An off picture was clicked: its switch goes on. Only KeyReg, its label and
// the two pictures change; a running program sees the new value at its next IN 0.
void TformPrincipal::click_liga(TBotaoImagem* Sender) {
    if (Sender == nullptr) return;
    const int peso = Sender->Tag;
    KeyReg = (KeyReg | peso) & 0xFF;
    l_teclado->setText(Hex2(KeyReg));
    for (int k = 0; k < 8; ++k) {
        if (chOff[k]->Tag == peso) {
            chOff[k]->hide();
            chOn[k]->show();
        }
    }
}

// An on picture was clicked: its switch goes off.
void TformPrincipal::click_desliga(TBotaoImagem* Sender) {
    if (Sender == nullptr) return;
    const int peso = Sender->Tag;
    KeyReg = KeyReg & ~peso & 0xFF;
    l_teclado->setText(Hex2(KeyReg));
    for (int k = 0; k < 8; ++k) {
        if (chOn[k]->Tag == peso) {
            chOff[k]->show();
            chOn[k]->hide();
        }
    }
}

// "Entrar": data ready; the "Pronto" lamp lights.
void TformPrincipal::b_entrarClick() {
    KeyStatusReg = 1;
    AtualizaLeds();
}

// "Limpar": no data ready; the whole window is refreshed.
void TformPrincipal::b_zeraClick() {
    KeyStatusReg = 0;
    AtualizaInterface();
}

// Asks for a new value of PC or ACC in hexadecimal. A run is halted before
// the box opens, so nothing overwrites the value typed. A value above FF is
// cut to its low eight bits, as the memory fields do. The flags are left alone.
void TformPrincipal::EditaRegistrador(int32_t& Registrador, QLabel* Rotulo, const QString& Prompt) {
    Running = false;
    AtualizaLeds();
    QString texto = Hex2(Registrador);
    Rotulo->setText(texto);
    if (TDialogos::PedeTexto(this, QStringLiteral("Informe"), Prompt, texto))
        Registrador = LeHexa(texto) & 0xFF;
    AtualizaInterface();
}

// Asks for a new value of a flag: exactly "1" sets it, any other text clears it.
void TformPrincipal::EditaFlag(bool& Flag, QLabel* Rotulo, const QString& Prompt) {
    Running = false;
    AtualizaLeds();
    QString texto = Flag ? QStringLiteral("1") : QStringLiteral("0");
    Rotulo->setText(texto);
    if (TDialogos::PedeTexto(this, QStringLiteral("Informe"), Prompt, texto))
        Flag = texto == QLatin1String("1");
    AtualizaInterface();
}

void TformPrincipal::b_PCClick() {
    EditaRegistrador(PC, l_PC, QStringLiteral("Novo valor do PC"));
}

void TformPrincipal::b_ACCClick() {
    EditaRegistrador(ACC, l_ACC, QStringLiteral("Novo valor do ACC"));
}

void TformPrincipal::b_ZClick() {
    EditaFlag(ALU_Z, l_Z, QStringLiteral("Novo valor do flag Z"));
}

void TformPrincipal::b_NClick() {
    EditaFlag(ALU_N, l_N, QStringLiteral("Novo valor do flag N"));
}

void TformPrincipal::PoeEndereco() {
    e_ender->setText(Hex2(EnderAlterado));
}

void TformPrincipal::PoeValor() {
    valorMostrado = Memoria[EnderAlterado];
    const QString texto = Hex2(valorMostrado);
    // A run shows the word at every tick: the field is rewritten (and
    // repainted) only when what it shows differs.
    if (e_valor->text() == texto && e_valor->selectedText() == texto && !e_valor->isModified())
        return;
    e_valor->setText(texto);
    e_valor->selectAll();
}

void TformPrincipal::MostraNovoAlterado() {
    PoeEndereco();
    PoeValor();
    MostraAlterado();
}

// The address field was left: its text, cut to eight bits, becomes the
// address under edit. Memory is not changed.
void TformPrincipal::e_enderExit() {
    e_ender->setModified(false);
    EnderAlterado = LeHexa(e_ender->text()) & 0xFF;
    MostraNovoAlterado();
}

// Enter in the address field takes the address at once and moves to "Novo
// valor", its word selected so that typing replaces it.
void TformPrincipal::e_enderKeyUp(int Key) {
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
    e_enderExit();
    e_valor->setFocus(Qt::TabFocusReason);
}

// The value field was left: its text, cut to eight bits, is stored at the
// address under edit, changed or not. A run goes on with the new word.
// One exception: a field that was never typed in while the word under it
// changed (a running program wrote it, or "Carregar Hexa" or "Compilar" did
// while the field had the focus) shows an old value, and storing it would
// undo that change; the word is shown again instead.
void TformPrincipal::e_valorExit() {
    const bool digitado = e_valor->isModified();
    e_valor->setModified(false);
    if (digitado || Memoria[EnderAlterado] == valorMostrado)
        Memoria[EnderAlterado] = LeHexa(e_valor->text()) & 0xFF;
    else
        PoeValor();
    AtualizaInterface();
}

// Enter in the value field stores the value and brings up the next address,
// its value selected, so a program is keyed in as value, Enter, value, Enter.
void TformPrincipal::e_valorKeyUp(int Key) {
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
    e_valorExit();
    b_avancaClick();
}

// ">>": next address, FF wraps to 00. The value field is not stored here.
void TformPrincipal::b_avancaClick() {
    EnderAlterado = (EnderAlterado + 1) & 0xFF;
    MostraNovoAlterado();
}

// "<<": previous address, 00 wraps to FF.
void TformPrincipal::b_recuaClick() {
    EnderAlterado = (EnderAlterado - 1) & 0xFF;
    MostraNovoAlterado();
}

// "Zerar memória": all words 0, without a question; registers, flags, the
// address under edit and a run are left alone. The first dump line is selected.
void TformPrincipal::Zerarmemria1Click() {
    ZeraMemoria();
    AtualizaInterface();
    // Asked for, not a refresh: the fields show the cleared word even when
    // one of them has the focus.
    MostraNovoAlterado();
    dumpMem->setCurrentRow(0);
}
