#pragma once
// How the machine's words read to a person: the instruction at an address as
// the register box and the trace show it, and one line of the memory dump.

#include <cstdint>
#include <string>
#include <string_view>

// The instruction whose first word is at Ender, read from Memoria.
struct TInstrucao {
    int32_t Ender = 0;     // address of its first word
    int32_t Codigo = 0;    // opcode, 0..15
    bool Indireto = false; // the indirect bit of its first word
    bool TemOperando = false;
    int32_t Operando = 0; // the word after it (when TemOperando), before indirection
    std::string_view Mnemonico;
};

// Pre: Ender in 0..255. The operand word of the instruction at FF is at 00.
TInstrucao DecodificaInstrucao(int32_t Ender);

// The operand as shown beside the mnemonic: two hex digits, "@" in front
// when indirect; empty for an instruction without operand.
std::string TextoOperando(const TInstrucao& Instrucao);

// The dump line of the eight words from Ender rounded down to a multiple of
// 8: "08: " and each word in two hex digits followed by a space (28 bytes).
std::string LinhaDump(int32_t Ender);
