// The program entry: creates the main window (the secondary windows are
// built when first used) and runs the event loop until it is closed.

#include "TPreferencias.h"
#include "uAjuda.h"
#include "uAplicacao.h"
#include "uJanelas.h"
#include "uMirlato.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

int main(int argc, char** argv) {
    // Under a file-size limit a save then fails with an error box, instead of
    // a signal that ends the program and loses the editor's unsaved text.
    std::signal(SIGXFSZ, SIG_IGN);
    // The application object names the program; the window titles stay
    // exactly as each window sets them.
    TAplicacao aplicacao(argc, argv);
    TAplicacao::setWindowIcon(QIcon(QStringLiteral(":/images/zevovizazo.svg")));
    // The program ends when its main window closes, whatever else is shown.
    TAplicacao::setQuitOnLastWindowClosed(false);
    // The help files of this installation or build tree, else the system's.
    LocalizaAjuda();
    // The interface is Portuguese whatever the user's locale, so Qt's own
    // texts (standard buttons, file dialogs and their questions) come from its
    // Brazilian Portuguese translation. Without that file installed they stay
    // in English and the program goes on.
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        TAplicacao::installTranslator(&traducaoQt);

    // The main window; the secondary windows are its children, built hidden
    // the first time they are needed, and live until the program ends.
    TformPrincipal* principal = CriaJanelas();
    QObject::connect(principal, &TformPrincipal::Fechada, &aplicacao, &QApplication::quit);

    // What the last session left: speed, zoom, places, folders, files; the
    // windows that were open come back once the main window is shown.
    auto* preferencias = new TPreferencias(principal, TPreferencias::ArquivoPadrao());
    preferencias->Restaura();
    principal->show();
    preferencias->ReabreJanelas();
    const int resultado = TAplicacao::exec();
    DestroiJanelas();
    return resultado;
}
