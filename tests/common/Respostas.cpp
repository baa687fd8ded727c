/*
 * Answers boxes in the test's place: the responder records each request, then takes the oldest
 * queued answer. It captures this object, so the destructor replaces it with an empty one.
 */
#include "Respostas.h"

TRespostas::TRespostas() {
    TDialogos::DefineRespondedor([this](const TDialogos::TPedido& P) {
        Pedidos.append(P);
        if (fila.isEmpty()) {
            ++Inesperados;
            return TDialogos::TResposta{};
        }
        return fila.takeFirst();
    });
}

TRespostas::~TRespostas() {
    TDialogos::DefineRespondedor({});
}

void TRespostas::Responde(bool Ok, const QString& Texto) {
    fila.append({Ok, Texto});
}

void TRespostas::Escolhe(TDialogos::TEscolha Escolha) {
    fila.append({false, {}, Escolha});
}
