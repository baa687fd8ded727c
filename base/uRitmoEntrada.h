#pragma once
// When the values of an input queue reach the machine: the one rule that
// both the exercise checker and the debugger's input queue follow, with the
// counters it needs. Plain C++.
//
// A value goes to the switches, with "Pronto" on, as "Entrar" would, once
// "Pronto" is off and Apos instructions have run since the previous IN 0
// that consumed a value (since the start, for the first one); with
// EsperaPedido, only once the program has also asked for it since then: an
// IN 1 that found "Pronto" off. A plain value (Apos 0, no EsperaPedido)
// arrives as soon as "Pronto" is off.

#include "uSimula.h"

#include <cstdint>
#include <vector>

// One value of an input queue and when it arrives.
struct TValorEntrada {
    int32_t Valor = 0;
    int64_t Apos = 0;
    bool EsperaPedido = false;
    bool operator==(const TValorEntrada&) const = default;
};

// Where the delivery of an input queue stands. The instructions are counted
// by the caller, on a clock of its own (the checker's count of the case's
// instructions, the debugger's step count, which goes back when a step is
// undone); the counters keep the clock's reading at the last consuming IN
// 0, so that an instruction that is not an IN changes nothing here.
struct TRitmoEntrada {
    std::size_t Proxima = 0; // the next value to deliver
    int64_t Consumo = 0;     // the clock when the last IN 0 consumed a value; 0: the start
    bool Pedido = false;     // an IN 1 found "Pronto" off since then

    // What an IN changed in the counters (AnotaIn).
    enum class TMudanca : uint8_t {
        Nada,
        Pedido,  // an IN 1 found "Pronto" off: Pedido went from false to true
        Consumo, // an IN 0 consumed a value: Consumo moved, Pedido became false
    };

    // Instructions run since the last consuming IN 0, the clock reading Agora.
    int64_t Desde(int64_t Agora) const { return Agora - Consumo; }

    // True when the next value of Valores goes to the switches now, before
    // the next instruction, the clock reading Agora: "Pronto" is off, a value
    // is left and its time has come.
    bool Chegou(const std::vector<TValorEntrada>& Valores, int64_t Agora) const {
        if (KeyStatusReg != 0 || Proxima >= Valores.size()) return false;
        const TValorEntrada& v = Valores[Proxima];
        return Desde(Agora) >= v.Apos && (Pedido || !v.EsperaPedido);
    }

    // Pre: Chegou(Valores, ...). The next value goes to the switches and
    // "Pronto" comes on.
    void Entrega(const std::vector<TValorEntrada>& Valores) {
        KeyReg = Valores[Proxima++].Valor & 0xFF;
        KeyStatusReg = 1;
    }

    // After an IN to Porta has run, Pronto being the data-ready state it
    // found and the clock reading Agora with the IN counted. Other
    // instructions leave the counters as they are.
    TMudanca AnotaIn(int32_t Porta, int32_t Pronto, int64_t Agora) {
        if (!Muda(Porta, Pronto)) return TMudanca::Nada;
        if (Porta == 0) {
            Consumo = Agora;
            Pedido = false;
            return TMudanca::Consumo;
        }
        Pedido = true;
        return TMudanca::Pedido;
    }
    // True when AnotaIn(Porta, Pronto, ...) changes anything: an IN 0 that
    // found "Pronto" on consumes a value; an IN 1 that found it off asks
    // for one, unless it was asked for already.
    bool Muda(int32_t Porta, int32_t Pronto) const {
        return (Porta == 0 && Pronto == 1) || (Porta == 1 && Pronto == 0 && !Pedido);
    }

    bool operator==(const TRitmoEntrada&) const = default;
};
