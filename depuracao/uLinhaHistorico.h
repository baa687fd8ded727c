#pragma once
// One row of the register history as text: the fields the "Histórico"
// window shows and copies. Plain C++.

#include "uDepurador.h"

#include <array>
#include <string>
#include <string_view>

// The columns' captions.
constexpr std::array<std::string_view, 7> CabecalhoHistorico = {
    "Passo", "Endereço", "Instrução", "ACC", "N", "Z", "Escrita"};

// Step number in decimal; address, instruction (as the register box shows
// it, with the name Mapa gives its operand's address: "LDA C (1F)",
// "STA @P (20)", "NOT", "LDA 1F" without a name), ACC in hexadecimal; N and
// Z as 1 or 0; the word written as "1F=80", empty for none.
std::array<std::string, 7> CamposDaLinha(const TDepurador::TLinhaHistorico& Linha,
                                         const TMapaFonte& Mapa = MapaFonte);

// The fields separated by tabs, without a line end.
std::string TextoDaLinha(const TDepurador::TLinhaHistorico& Linha,
                         const TMapaFonte& Mapa = MapaFonte);
