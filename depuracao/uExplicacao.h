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

// The part of the machine an explanation needs from after the instruction.
struct TDepoisDaInstrucao {
    int32_t Acc = 0;
    bool N = false;
    bool Z = false;
    int32_t Pc = 0;
    int32_t Operando = 0; // OperandReg: the operand after indirection
    int32_t Valor = 0;    // the word at Operando
    // The machine (core/uSimula) as it stands.
    static TDepoisDaInstrucao DaMaquina();
};

// Instrucao's operand as a sentence shows it; with Nomes, a named address
// reads "C (1F)".
std::string OperandoExplicado(const TInstrucao& Instrucao, const TMapaFonte* Nomes);

// The sentence for Instrucao (decoded before it ran), whose operand reads
// Operando (OperandoExplicado), given the machine before it in Antes and
// after it in Depois.
std::string ExplicaInstrucao(const TInstrucao& Instrucao, const std::string& Operando,
                             const TAntesDaInstrucao& Antes, const TDepoisDaInstrucao& Depois);

// The same, with the machine (core/uSimula) as the instruction left it.
// With Nomes, an operand that is a named address reads "LDA C (1F)".
std::string ExplicaInstrucao(const TInstrucao& Instrucao, const TAntesDaInstrucao& Antes,
                             const TMapaFonte* Nomes = nullptr);
