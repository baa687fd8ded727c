#pragma once
// Handlers run through Acao or Protegido: a failure that a handler throws
// (an ErroDeAcao, or any other exception) is caught at the handler's edge
// and shown in an error box there, so that no exception crosses Qt's signal
// and event code. The program then goes on with the state it had.

#include <functional>

class QWidget;

// Runs Funcao; when it throws, shows the failure's message in an error box
// over Pai.
void ExecutaAcao(QWidget* Pai, const std::function<void()>& Funcao);

// A slot for connect(): calls Janela's handler Metodo through ExecutaAcao,
// passing on the signal's arguments.
template <class TJanela, class... TArgs>
auto Acao(TJanela* Janela, void (TJanela::*Metodo)(TArgs...)) {
    return [Janela, Metodo](TArgs... Args) {
        ExecutaAcao(Janela, [&] { (Janela->*Metodo)(Args...); });
    };
}

// A slot for connect() that takes no arguments: runs Funcao through
// ExecutaAcao.
template <class TFuncao> auto Protegido(QWidget* Pai, TFuncao Funcao) {
    return [Pai, Funcao]() { ExecutaAcao(Pai, Funcao); };
}
