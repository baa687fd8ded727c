/*
 * Turns a thrown exception into an error box: ExecutaAcao catches it, and MostraFalha rethrows the
 * stored pointer to sort it by type.
 */
#include "uAcao.h"

#include "uDialogos.h"

#include <QString>

#include <stdexcept>

namespace {
const QString MsgErroInesperado = QStringLiteral("Erro inesperado.");
} // namespace

void MostraFalha(QWidget* Pai, const std::exception_ptr& Falha) {
    try {
        // Falha must not be null: rethrowing a null exception_ptr is undefined.
        std::rethrow_exception(Falha);
    } catch (const std::exception& e) {
        TDialogos::Erro(Pai, QString::fromUtf8(e.what()));
    } catch (...) {
        TDialogos::Erro(Pai, MsgErroInesperado);
    }
}

void ExecutaAcao(QWidget* Pai, const std::function<void()>& Funcao) {
    try {
        Funcao();
    } catch (...) {
        MostraFalha(Pai, std::current_exception());
    }
}
