/*
 * Keeps a bounded log of OUT results in step order, added at the back and cut there when steps are
 * undone.
 */
#include "uSaidas.h"

#include "uSimula.h"

void TRegistroSaidas::Anota(uint64_t Numero, int32_t Ender, const TMapaFonte& Mapa) {
    if (InstReg != _OUT) return;
    const int32_t porta = OperandReg;
    if (porta != TSaida::PortaVisor && porta != TSaida::PortaFaixa &&
        porta != TSaida::PortaApagaFaixa)
        return;
    // ACC is the default value; the display port replaces it below with what the display holds.
    TSaida s{Numero, Ender & 0xFF, Mapa.Linha(Ender), porta, ACC & 0xFF, {}};
    if (porta == TSaida::PortaVisor)
        s.Valor = DisplayReg & 0xFF;
    else
        s.Faixa = BannerReg;
    saidas.push_back(std::move(s));
    if (saidas.size() > Maximo) saidas.pop_front();
    ++revisao;
}

void TRegistroSaidas::VoltaAte(uint64_t Numero) {
    // Returning early leaves revisao alone when no output is dropped.
    if (saidas.empty() || saidas.back().Passo <= Numero) return;
    while (!saidas.empty() && saidas.back().Passo > Numero)
        saidas.pop_back();
    ++revisao;
}

void TRegistroSaidas::Limpa() {
    saidas.clear();
    ++revisao;
}
