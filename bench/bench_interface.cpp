// Cost of one full refresh of the main window on the offscreen platform,
// with the memory changing between refreshes as it does during a run.

#include "uMirlato.h"
#include "uSimula.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    formPrincipal = new TformPrincipal;
    formPrincipal->show();
    QApplication::processEvents();

    constexpr int vezes = 20000;
    // Each refresh follows a change of memory, registers and display, as
    // a timer tick does.
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < vezes; ++i) {
        Memoria[(i * 7) & 0xFF] = i & 0xFF;
        Memoria[(i * 13) & 0xFF] = (i >> 3) & 0xFF;
        PC = (i * 2) & 0xFF;
        ACC = i & 0xFF;
        DisplayReg = (i >> 1) & 0xFF;
        formPrincipal->AtualizaInterface();
    }
    const double porRefresh = relogio.nsecsElapsed() / 1000.0 / vezes;

    // The refresh also lets Qt paint: measure a refresh plus the event
    // processing that follows it.
    relogio.restart();
    constexpr int comPintura = 2000;
    for (int i = 0; i < comPintura; ++i) {
        Memoria[(i * 7) & 0xFF] = i & 0xFF;
        PC = (i * 2) & 0xFF;
        formPrincipal->AtualizaInterface();
        QApplication::processEvents();
    }
    const double comEventos = relogio.nsecsElapsed() / 1000.0 / comPintura;

    std::printf("AtualizaInterface: %.1f us per refresh (%.3f %% of a 100 ms tick)\n", porRefresh,
                porRefresh / 1000.0);
    std::printf("AtualizaInterface + repaint: %.1f us per refresh\n", comEventos);
    delete formPrincipal;
    return 0;
}
