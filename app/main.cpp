// The program entry: creates the six windows in order and runs the event
// loop until the main window is closed.

#include "uAplicacao.h"
#include "uMirlato.h"

int main(int argc, char** argv) {
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("zevovizazo"));
    TAplicacao::setApplicationDisplayName(QStringLiteral("Mirlato/X"));
    TAplicacao::setWindowIcon(QIcon(QStringLiteral(":/images/zevovizazo.svg")));
    // The program ends when its main window closes, whatever else is shown.
    TAplicacao::setQuitOnLastWindowClosed(false);

    formPrincipal = new TformPrincipal;
    QObject::connect(formPrincipal, &TformPrincipal::Fechada, &app, &QApplication::quit);

    formPrincipal->show();
    const int resultado = TAplicacao::exec();
    delete formPrincipal;
    formPrincipal = nullptr;
    return resultado;
}
