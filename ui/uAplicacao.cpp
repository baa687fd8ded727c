#include "uAplicacao.h"

#include "uDialogos.h"

#include <exception>

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        Dialogos::Erro(activeWindow(), QString::fromUtf8(e.what()));
    } catch (...) {
        Dialogos::Erro(activeWindow(), QStringLiteral("Erro inesperado."));
    }
    return true;
}
