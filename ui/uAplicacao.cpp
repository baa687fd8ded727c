/*
 * Wraps Qt's event delivery in a catch-all, so that an escaped exception ends in a box over the
 * active window.
 */
#include "uAplicacao.h"

#include "uAcao.h"

TAplicacao::TAplicacao(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    setApplicationName(QStringLiteral("zevovizazo"));
    setDesktopFileName(QStringLiteral("zevovizazo"));
}

bool TAplicacao::notify(QObject* Receptor, QEvent* Evento) {
    try {
        return QApplication::notify(Receptor, Evento);
    } catch (...) {
        MostraFalha(activeWindow(), std::current_exception());
    }
    // The event counts as handled, although its delivery was cut short.
    return true;
}
