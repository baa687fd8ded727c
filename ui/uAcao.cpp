#include "uAcao.h"

#include "uDialogos.h"

#include <QString>

#include <exception>

void ExecutaAcao(QWidget* Pai, const std::function<void()>& Funcao) {
    try {
        Funcao();
    } catch (const std::exception& e) {
        Dialogos::Erro(Pai, QString::fromUtf8(e.what()));
    } catch (...) {
        Dialogos::Erro(Pai, QStringLiteral("Erro inesperado."));
    }
}
