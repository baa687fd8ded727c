#include "Respostas.h"

TRespostas::TRespostas() {
    Dialogos::DefineRespondedor([this](const Dialogos::Pedido& p) {
        Pedidos.append(p);
        if (fila.isEmpty()) {
            ++Inesperados;
            return Dialogos::Resposta{};
        }
        return fila.takeFirst();
    });
}

TRespostas::~TRespostas() {
    Dialogos::DefineRespondedor({});
}

void TRespostas::Responde(bool ok, const QString& texto) {
    fila.append({ok, texto});
}
