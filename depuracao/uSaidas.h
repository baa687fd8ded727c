#pragma once
// The outputs of a run over time: every value that an executed OUT wrote to
// the display or the banner, with its step number and source line, so that
// a fast run can be read afterwards. The debugger tells it of each executed
// instruction (TDepurador::AoExecutar); it knows nothing else of the
// debugger's history: a step back only tells it the step count that remains.
// Plain C++.

#include "uMapaFonte.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct TSaida {
    uint64_t Passo = 0; // the step number of the OUT
    int32_t Ender = 0;  // its address
    int32_t Linha = 0;  // its source line, 0 for none
    int32_t Porta = 0;  // PortaVisor, PortaFaixa (a character added) or PortaApagaFaixa
    int32_t Valor = 0;  // the byte written (ACC)
    std::string Faixa;  // the banner after it (the banner's ports only)
    bool operator==(const TSaida&) const = default;

    static constexpr int32_t PortaVisor = 0;
    static constexpr int32_t PortaFaixa = 2;
    static constexpr int32_t PortaApagaFaixa = 3;
};

class TRegistroSaidas {
  public:
    // Outputs kept, as many as the explanations: the oldest leave first.
    static constexpr std::size_t Maximo = 1000;

    // The instruction at Ender just ran as step Numero: when it was an OUT to
    // the display or the banner, its output is noted, read from the machine
    // (InstReg, OperandReg, ACC, DisplayReg, BannerReg) and its line from
    // Mapa.
    void Anota(uint64_t Numero, int32_t Ender, const TMapaFonte& Mapa = MapaFonte);
    // The steps after Numero were undone: their outputs go.
    void VoltaAte(uint64_t Numero);
    void Limpa();

    const std::deque<TSaida>& Saidas() const { return saidas; }
    // Changes whenever the list does.
    uint64_t Revisao() const { return revisao; }

  private:
    std::deque<TSaida> saidas;
    uint64_t revisao = 0;
};
