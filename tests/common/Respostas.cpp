#include "Respostas.h"

TRespostas::TRespostas() {
    TDialogos::DefineRespondedor([this](const TDialogos::TPedido& p) {
        Pedidos.append(p);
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

void TRespostas::Responde(bool ok, const QString& texto) {
    fila.append({ok, texto});
}
