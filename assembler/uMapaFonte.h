#pragma once
// The source map of the last assembly: for each memory word, the editor
// line (1-based) whose text placed it, whether it is the first word of an
// instruction, and whether the running program has written it since.
// The assembler fills it; the window and the command-line tool read it to
// show the running line and to turn a line's breakpoint into an address.
// Plain C++ data.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A name the assembly gave to an address: a label, or an EQU name whose
// value is taken as an address.
struct TNomeEndereco {
    std::string Nome;  // as the line that defined it wrote it
    int32_t Ender = 0; // 0..255
    int32_t Linha = 0; // the defining line, 1-based
    bool Equ = false;  // defined by EQU rather than as a label
    // Names data: the assembly placed no instruction word (opcode or
    // operand) at Ender. Set by FechaNomes.
    bool Dado = false;
    bool operator==(const TNomeEndereco&) const = default;
};

class TMapaFonte {
  public:
    // Forgets every word, as a new assembly starts; Geracao changes.
    void Limpa();

    // The assembler placed the word at Ender from line Linha (1-based);
    // Instrucao: the word is an instruction's first word.
    // Pre: Ender in 0..255, Linha >= 1.
    void Coloca(int32_t Ender, int32_t Linha, bool Instrucao);

    // The word at Ender was replaced by something other than the assembled
    // program (a memory field, an image, "Zerar memória"): no line placed it.
    void Esquece(int32_t Ender);

    // The running program wrote the word at Ender: its line stays, and it is
    // known to have changed. Alterada(Ender) then returns true.
    void MarcaAlterada(int32_t Ender, bool Alterada = true);

    // The line that placed the word at Ender, 0 for none.
    int32_t Linha(int32_t Ender) const { return linhas[static_cast<std::size_t>(Ender & 0xFF)]; }
    bool InicioDeInstrucao(int32_t Ender) const {
        return (marcas[static_cast<std::size_t>(Ender & 0xFF)] & BitInstrucao) != 0;
    }
    bool Alterada(int32_t Ender) const {
        return (marcas[static_cast<std::size_t>(Ender & 0xFF)] & BitAlterada) != 0;
    }

    // The address of the instruction's first word that Linha placed, or -1
    // when that line placed no instruction.
    int32_t EnderecoDaLinha(int32_t Linha) const;

    // The line Linha defined Nome for the address Ender (a label, or with
    // Equ an EQU name); names outside 0..255 are not kept. FechaNomes, once
    // every word is placed, marks which names label data and which name
    // stands for each address.
    void Nomeia(std::string_view Nome, int32_t Ender, int32_t Linha, bool Equ);
    void FechaNomes();

    // Every name of the assembly, in the order of their lines.
    const std::vector<TNomeEndereco>& Nomes() const { return nomes; }

    // The name shown for the address Ender, nullptr for none. Where several
    // names share an address, the first label defined wins; an EQU name
    // only stands for an address that no label names.
    const std::string* NomeDe(int32_t Ender) const {
        const int32_t i = nomeDe[static_cast<std::size_t>(Ender & 0xFF)];
        return i == 0 ? nullptr : &nomes[static_cast<std::size_t>(i - 1)].Nome;
    }

    // The address that Nome (any letter case) names, -1 for none.
    int32_t EnderecoDoNome(std::string_view Nome) const;

    // Names the assembly: every Limpa in the process gives a new number, so
    // a map saved and put back keeps its own, and a map taken from another
    // assembly never passes for the one it replaces.
    uint32_t Geracao() const { return geracao; }

    bool operator==(const TMapaFonte&) const = default;

  private:
    static constexpr uint8_t BitInstrucao = 1;
    static constexpr uint8_t BitAlterada = 2;
    std::array<int32_t, 256> linhas{};
    std::array<uint8_t, 256> marcas{};
    uint32_t geracao = 0;
    std::vector<TNomeEndereco> nomes;
    std::array<int32_t, 256> nomeDe{}; // index into nomes plus one, 0 for none
};

// The map of the assembly now in memory.
extern TMapaFonte MapaFonte;
