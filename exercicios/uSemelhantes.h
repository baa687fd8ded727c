#pragma once
// Similar programs in a class: which pairs of programs share more of their
// code than chance explains, and where. Plain C++.
//
// A program is compared as the assembler leaves it, not as it was typed, so
// that names, comments, spacing and letter case never count:
//
// 1. Each program is assembled as "Compilar" does. The instructions, taken
//    in address order (NOP skipped: it does nothing), become a sequence of
//    tokens: the mnemonic, the indirect mark, and the operand by its role,
//    never by its address:
//    - a port or an immediate value (IN, OUT, LDI): the value itself;
//    - a jump to one of the program's own instructions: "backwards" or
//      "forwards";
//    - one of the program's own data words (placed by DB, or reserved under
//      a label): the value the assembly gave it, so moving the data around
//      changes nothing;
//    - one of the program's own instructions used as data: that alone;
//    - any other address (the exercise's fixed addresses, such as 80H):
//      the address itself, which the statement gave to every student.
// 2. Each run of TamanhoGrama consecutive tokens is hashed, and winnowing
//    keeps, from every window of JanelaWinnowing consecutive hashes, the
//    smallest (the rightmost of equal ones): a shared run of
//    TamanhoGrama + JanelaWinnowing - 1 tokens always leaves a shared
//    fingerprint, while the fingerprints stay few.
// 3. The words placed by DB form a multiset of values (their order is
//    free): each value counts once per word that holds it.
// 4. Everything that the teacher's base program holds is taken out of each
//    program first: the fingerprints whose hash is one of the base's runs,
//    and as many words of each data value as the base has.
// 5. The similarity of two programs is what they share (fingerprints with
//    the same hash, and data values, each counted as often as both have
//    it) over the size of the smaller one, in percent: a copy padded with
//    extra code is still a copy. A program with fewer than MinimoMarcas
//    fingerprints and data words of its own is too small to judge and is
//    never paired. Pairs at or above the threshold are listed with the
//    source lines of what they share: every run of TamanhoGrama tokens
//    that both have (the base's left out), and the shared data words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t TamanhoGrama = 4;
constexpr std::size_t JanelaWinnowing = 3;
constexpr std::size_t MinimoMarcas = 3;
constexpr int32_t LimiarPadrao = 75; // percent

// Source lines Primeira to Ultima (1-based, both included).
struct TFaixaLinhas {
    int32_t Primeira = 0;
    int32_t Ultima = 0;
    bool operator==(const TFaixaLinhas&) const = default;
};

// One program as the comparison sees it.
struct TImpressao {
    // The assembly errors ("linha 3: ..."): a program with any is not compared.
    std::vector<std::string> Erros;
    // The instructions' tokens, hashed, in address order, and the source
    // line of each.
    std::vector<uint64_t> Simbolos;
    std::vector<int32_t> LinhasSimbolos;
    // The values of the words placed by DB, in address order, and the line
    // of each.
    std::vector<int32_t> Dados;
    std::vector<int32_t> LinhasDados;
};

// Assembles Fonte (UTF-8 text, lines ended by LF, as TextoDeFonte gives it)
// into a zeroed machine and reads its tokens and data. The machine, the
// source map and the assembler's numbers are as they were afterwards.
TImpressao ImpressaoDoPrograma(std::string_view Fonte);

// A pair of programs that look alike.
struct TParSemelhante {
    std::size_t A = 0; // indices into the programs compared, A < B
    std::size_t B = 0;
    int32_t Percentual = 0;            // 0..100
    std::vector<TFaixaLinhas> LinhasA; // the shared parts, in line order
    std::vector<TFaixaLinhas> LinhasB;
};

// Compares every pair of Programas (none with errors), leaving out what
// Base holds (nullptr: no base), and returns the pairs whose similarity is
// at least Limiar percent, the most similar first (then in the order of the
// programs).
std::vector<TParSemelhante> ProgramasSemelhantes(const std::vector<TImpressao>& Programas,
                                                 const TImpressao* Base, int32_t Limiar);

// "3-15, 20, 24-30".
std::string TextoDasFaixas(const std::vector<TFaixaLinhas>& Faixas);

// One line (without its line end):
// "87 %  ana.asm (linhas 3-15, 20)  bia.asm (linhas 5-17, 30)".
std::string LinhaDoPar(const TParSemelhante& Par, std::string_view NomeA, std::string_view NomeB);

// The CSV report, with a header and one row per pair:
// "semelhanca,programa_a,programa_b,linhas_a,linhas_b".
// Nomes holds the names of the programs the pairs' indices refer to.
std::string RelatorioSemelhantes(const std::vector<TParSemelhante>& Pares,
                                 const std::vector<std::string>& Nomes);
