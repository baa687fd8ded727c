#pragma once
// The names of the last assembly where the machine shows addresses: the
// operand of an instruction ("LDA C (1F)") and the names that fall in a
// line of the memory dump. The names come from the source map (TMapaFonte),
// which the assembler fills. Plain C++.

#include "uDecodifica.h"
#include "uMapaFonte.h"

#include <cstdint>
#include <string>

// True when the instruction's operand word is an address: every operand
// except the value of a direct LDI and the port of a direct IN or OUT.
bool OperandoEEndereco(const TInstrucao& Instrucao);

// The operand as TextoOperando writes it, with the name of its address in
// front when the map has one: "C (1F)", "@P (20)". Without a name, or when
// the operand is no address, exactly TextoOperando.
std::string OperandoComNome(const TInstrucao& Instrucao, const TMapaFonte& Mapa = MapaFonte);

// The names whose addresses fall in the dump line of Ender (the eight words
// from Ender rounded down to a multiple of 8), in address order and then
// in the order of their lines: "X = 07, PY = 08"; empty for none.
std::string NomesNaLinhaDump(int32_t Ender, const TMapaFonte& Mapa = MapaFonte);
