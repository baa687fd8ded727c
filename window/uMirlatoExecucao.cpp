// Execution control: run, step, stop, reset and fast mode.

#include "uMirlato.h"

#include "TDepuracao.h"
#include "uHex.h"
#include "uSimula.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTimer>

// No instruction runs here: Timer1Timer does the work at each tick while Running holds.
void TformPrincipal::b_executarClick() {
    Running = true;
    Depuracao->ComecaExecucao();
    AtualizaInterface();
    Timer1->start();
}

void TformPrincipal::b_passoAPassoClick() {
    Running = false;
    Depuracao->PassoAPasso();
    AtualizaInterface();
}

void TformPrincipal::b_pararClick() {
    Running = false;
    AtualizaInterface();
}

void TformPrincipal::b_resetClick() {
    Running = false;
    // Read before InicMaquina, so that KeyReg can be rebuilt from the label whatever that call
    // leaves in it: a label of "A5" gives 0xA5 again after the reset.
    const QByteArray chaves = l_teclado->text().toLatin1();
    InicMaquina(false);
    KeyReg =
        HexToInt(std::string_view(chaves.constData(), static_cast<std::size_t>(chaves.size()))) &
        0xFF;
    BannerReg.clear();
    Depuracao->Depurador.NovaHistoria();
    AtualizaInterface();
    dumpMem->scrollToTop();
    dumpMem->setCurrentRow(0);
}

void TformPrincipal::cb_rapidoClick() {
    ExecucaoRapida = cb_rapido->isChecked();
}

void TformPrincipal::Timer1Timer() {
    // Halting a run just clears Running; the timer stops itself here at its next tick, without
    // executing another batch.
    if (!Running) {
        Timer1->stop();
        return;
    }
    // A batch of 100 in fast mode; either stops before a breakpoint.
    Depuracao->ExecutaLote(ExecucaoRapida ? 100 : 1);
    AtualizaInterface();
}
