#pragma once
// One plain Portuguese sentence for an executed instruction, with the
// values it used and produced: what a teacher would say beside the
// student while stepping.

#include "uDecodifica.h"
#include "uMapaFonte.h"

#include <cstdint>
#include <string>

// The part of the machine an explanation needs from before the instruction.
struct TAntesDaInstrucao {
    int32_t Acc = 0;
    bool N = false;
    bool Z = false;
    int32_t Key = 0;
    int32_t KeyStatus = 0;
};

// The sentence for Instrucao (decoded before it ran), given the state
// before it in Antes and the machine (core/uSimula) as it left it. With
// Nomes, an operand that is a named address reads "LDA C (1F)".
std::string ExplicaInstrucao(const TInstrucao& Instrucao, const TAntesDaInstrucao& Antes,
                             const TMapaFonte* Nomes = nullptr);
