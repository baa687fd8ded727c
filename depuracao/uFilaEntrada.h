#pragma once
// The input queue: values that the machine gets one at a time through its
// switches, as if a person set the switches and pressed "Entrar": a plain
// value as soon as the "data ready" state is off, a value of an exercise
// case when its wait is over too, as the checker delivers it
// (TRitmoEntrada). The command-line tool's --input, the window's "Entrada"
// and an exercise case fill one. Plain C++.

#include "uRitmoEntrada.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list of values 0..255 separated by commas (blanks around each value are
// allowed): one or two hexadecimal digits ("0A", "F"), or a decimal number
// after "#" ("#200"). An empty or blank text is an empty list. nullopt when
// any value is malformed or above 255.
std::optional<std::vector<int32_t>> LeValoresEntrada(std::string_view Texto);

class TFilaEntrada {
  public:
    // Plain values: each one delivered as soon as "Pronto" is off.
    void Define(const std::vector<int32_t>& Valores);
    // Values with their waits (an exercise case's), the first one's counted
    // from Agora on the debugger's clock (TDepurador::NumeroPasso).
    void Define(std::vector<TValorEntrada> Valores, int64_t Agora);
    void Limpa() { Define(std::vector<int32_t>{}); }

    bool TemValor() const { return ritmo.Proxima < valores.size(); }
    // True when the next value goes to the switches now, before the next
    // instruction, the debugger's clock reading Agora (TRitmoEntrada).
    bool Chegou(int64_t Agora) const { return ritmo.Chegou(valores, Agora); }
    // Pre: Chegou(...). The next value goes to the switches, "Pronto" on.
    void Entrega() { ritmo.Entrega(valores); }
    // The last delivered value goes back to the front (a step back undid
    // its delivery). Does nothing when none was delivered.
    void Devolve() {
        if (ritmo.Proxima > 0) --ritmo.Proxima;
    }

    // The counters of the waits, which the debugger keeps in step with its
    // clock: it notes each IN (TRitmoEntrada::AnotaIn) and puts back what a
    // step back undoes.
    TRitmoEntrada& Ritmo() { return ritmo; }
    const TRitmoEntrada& Ritmo() const { return ritmo; }

    const std::vector<TValorEntrada>& Valores() const { return valores; }
    // How many of Valores were delivered.
    std::size_t Entregues() const { return ritmo.Proxima; }
    // Some value waits for instructions or for a request.
    bool ComEsperas() const { return comEsperas; }

  private:
    std::vector<TValorEntrada> valores;
    TRitmoEntrada ritmo;
    bool comEsperas = false;
};

// "05", "05 (após 20)", "05 (espera pedido)", "05 (após 20, espera
// pedido)": a value of the queue and its wait, as "Entrada" shows it.
std::string TextoDoValorEntrada(const TValorEntrada& Valor);
// "01 (após 20), 02, 00": TextoDoValorEntrada of each value of Valores from
// the De-th on, separated by commas.
std::string TextoDosValoresEntrada(const std::vector<TValorEntrada>& Valores, std::size_t De);
