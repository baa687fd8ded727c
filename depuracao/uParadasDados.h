#pragma once
// Stops on data: a run stops right after the instruction that changed a
// watched word, or that made a condition on ACC, N, Z or a word true.
//
// The grammar of a condition (spaces anywhere between the parts):
//   condição  = alvo operador valor
//   alvo      = "ACC" | "N" | "Z" | "[" endereço "]"
//   endereço  = a name of the last assembly, or a number from 0 to 255
//   operador  = "=" | "<>" | "!=" | "<" | "<=" | ">" | ">="
//   valor     = a number from 0 to 255 (0 or 1 for N and Z)
// Numbers as the assembler reads them: decimal, or hexadecimal ending in H
// and starting with a decimal digit (0FFH). Letter case does not matter.
// Values compare without sign. A condition fires when an instruction makes
// it true: false before the instruction, true after it. Plain C++.

#include "uMapaFonte.h"
#include "uSimula.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One parsed condition.
struct TCondicao {
    enum class TAlvo : uint8_t { Acc, N, Z, Palavra };
    TAlvo Alvo = TAlvo::Acc;
    int32_t Ender = -1;           // the word, for Palavra
    std::string Texto;            // as the student wrote it, trimmed
    std::array<bool, 256> Vale{}; // whether the condition holds for each value of its target
};

// Reads Texto as a condition; names are looked up in Mapa. On a fault,
// nothing and Erro holds a Portuguese message.
std::optional<TCondicao> LeCondicao(std::string_view Texto, const TMapaFonte& Mapa,
                                    std::string& Erro);

// The machine as one instruction found it, for the data stops to compare.
struct TAntesDoPasso {
    int32_t Acc = 0;
    bool N = false;
    bool Z = false;
    int32_t EnderEscrito = -1; // the word the instruction wrote (STA), -1 for none
    int32_t ValorEscrito = 0;  // that word's value before
};

// The active data stops: words watched for change, and conditions.
class TParadasDados {
  public:
    // Replaces every stop. Addresses outside 0..255 are ignored.
    void Define(const std::vector<int32_t>& Mudancas, const std::vector<TCondicao>& Condicoes);
    bool Ativas() const { return ativas; }

    // True when the instruction that found the machine as Antes and left it
    // as it stands now (core/uSimula) fires a stop; Motivo then says which,
    // in Portuguese ("C mudou de 00 para 05", "ACC = 0").
    bool Disparou(const TAntesDoPasso& Antes, const TMapaFonte& Mapa = MapaFonte);
    const std::string& Motivo() const { return motivo; }

    // Quick tests before Disparou, for the run's loop, the machine being as
    // the instruction left it: false when no stop can have fired. Vigiada:
    // whether a stop reads the word at Ender; PalavraPode: whether writing
    // Depois over Antes there can fire one. RegistrosPodem, from the
    // registers' values before the instruction, when TemCondicaoDeRegistro.
    bool Vigiada(int32_t Ender) const { return vigiada[static_cast<std::size_t>(Ender & 0xFF)]; }
    bool PalavraPode(int32_t Ender, int32_t Antes, int32_t Depois) const {
        const auto e = static_cast<std::size_t>(Ender & 0xFF);
        if (Antes == Depois) return false;
        if (mudanca[e]) return true;
        const int32_t t = tabelaDaPalavra[e];
        if (t < 0) return false;
        if (!exatas) return true;
        const std::array<uint64_t, 256>& m = mascaraPalavra[static_cast<std::size_t>(t)];
        return (m[static_cast<std::size_t>(Depois & 0xFF)] &
                ~m[static_cast<std::size_t>(Antes & 0xFF)]) != 0;
    }
    bool TemCondicaoDeRegistro() const { return condicaoRegistro; }
    bool RegistrosPodem(int32_t AccAntes, bool NAntes, bool ZAntes) const {
        if (!exatas) return AccAntes != ACC || NAntes != ALU_N || ZAntes != ALU_Z;
        const uint64_t antes = mascaraAcc[static_cast<std::size_t>(AccAntes & 0xFF)] |
                               mascaraNZ[(NAntes ? 2u : 0u) | (ZAntes ? 1u : 0u)];
        const uint64_t agora = mascaraAcc[static_cast<std::size_t>(ACC & 0xFF)] |
                               mascaraNZ[(ALU_N ? 2u : 0u) | (ALU_Z ? 1u : 0u)];
        return (agora & ~antes) != 0;
    }
    // The register conditions that hold with the machine as it stands, a
    // bit each; RegistrosAposFlags the same right after an instruction that
    // set N and Z from ACC (one load). A run keeps Guardaveis() & the value
    // between instructions: a condition fired when its bit is set now and
    // clear in what was kept. With more than MaxExatas conditions every
    // condition sets all bits and nothing is kept, so the test says "may
    // have" whenever one holds and Disparou decides.
    uint64_t RegistrosVerdadeiros() const {
        return mascaraAcc[static_cast<std::size_t>(ACC & 0xFF)] |
               mascaraNZ[(ALU_N ? 2u : 0u) | (ALU_Z ? 1u : 0u)];
    }
    uint64_t RegistrosAposFlags() const {
        return mascaraAposFlags[static_cast<std::size_t>(ACC & 0xFF)];
    }
    uint64_t Guardaveis() const { return exatas ? ~uint64_t(0) : 0; }
    // The opcodes whose instructions can fire a stop, bit Opcode set: STA
    // when a word is watched, and the instructions that change ACC, N or Z
    // (LDA, ADD, OR, AND, NOT, SUB, IN, LDI) when a condition reads them. The
    // run's loop tests one bit per instruction and runs the quick tests
    // above only for these.
    uint16_t OpcodesQueDisparam() const { return opcodesQueDisparam; }
    // All of them for one step: Antes as TAntesDoPasso has it.
    bool PodeTerDisparado(const TAntesDoPasso& Antes) const {
        return (Antes.EnderEscrito >= 0 && Vigiada(Antes.EnderEscrito) &&
                PalavraPode(Antes.EnderEscrito, Antes.ValorEscrito,
                            Memoria[Antes.EnderEscrito & 0xFF])) ||
               (condicaoRegistro && RegistrosPodem(Antes.Acc, Antes.N, Antes.Z));
    }

  private:
    bool ativas = false;
    std::array<bool, 256> mudanca{};
    std::array<bool, 256> comCondicao{}; // a condition reads the word
    bool condicaoRegistro = false;       // some condition reads ACC, N or Z
    std::vector<TCondicao> condicoes;
    std::string motivo;
    // The quick tests compile the conditions, when there are at most
    // MaxExatas of them, into masks of which hold, bit I for the I-th: for
    // each value of ACC, for N and Z at N * 2 + Z, and for each value of a
    // word that conditions read. A condition fires when its bit is set after
    // an instruction and clear before it. Small tables that stay in the
    // cache: the check of one instruction is four loads and a test. With
    // more conditions, the quick tests only say whether a target changed.
    static constexpr std::size_t MaxExatas = 64;
    bool exatas = true;
    std::array<uint64_t, 256> mascaraAcc{};
    std::array<uint64_t, 4> mascaraNZ{};
    std::array<uint64_t, 256> mascaraAposFlags{}; // ACC's and N's and Z's as ACC sets them
    std::array<bool, 256> vigiada{};
    // For a word that conditions read, its table in mascaraPalavra, -1 for
    // none.
    std::array<int32_t, 256> tabelaDaPalavra{};
    std::vector<std::array<uint64_t, 256>> mascaraPalavra;
    uint16_t opcodesQueDisparam = 0;
};
