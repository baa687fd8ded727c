#pragma once
// Handlers run through Acao or Protegido: a failure that a handler throws
// (an ErroDeAcao, or any other exception) is caught at the handler's edge
// and shown in an error box there, so that no exception crosses Qt's signal
// and event code. The program then goes on with the state it had.
//
// A handler called directly, not through a signal, still throws: the caller
// decides what a failure means.

#include <exception>
#include <functional>

class QWidget;

// Shows Falha's message in an error box over Pai: the text of a
// std::exception (an ErroDeAcao among them), "Erro inesperado." for anything
// else.
void MostraFalha(QWidget* Pai, const std::exception_ptr& Falha);

// Runs Funcao; when it throws, shows the failure with MostraFalha.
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
