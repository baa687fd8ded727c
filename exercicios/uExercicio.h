#pragma once
// An exercise: a statement and the cases that check a program against it,
// read from a TOML file. The file names a title, the statement, optional
// limits, any number of cases (what the machine gets before the run, what
// must hold after it), and optionally a reference solution with a count of
// random cases drawn from a seed.
//
// The random cases are drawn and run on the reference solution when the file
// is read, so a loaded exercise holds every case, fixed and random, with its
// expected values. Plain C++.

#include "uRitmoEntrada.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One memory word: its address and its value, both 0..255.
struct TPalavra {
    int32_t Ender = 0;
    int32_t Valor = 0;
    bool operator==(const TPalavra&) const = default;
};

// Each value of a case's input queue (TValorEntrada) says when it arrives;
// base/uRitmoEntrada holds the rule, shared with the debugger's queue.

// What the machine gets before the run, on top of the assembled program.
struct TCondicaoInicial {
    std::vector<TPalavra> Memoria;      // in ascending order of address
    std::optional<int32_t> Chaves;      // the switches (KeyReg)
    std::vector<TValorEntrada> Entrada; // delivered one at a time, in order
    std::optional<int32_t> PC;          // start address; END's when absent
};

// What must hold after the run, besides stopping at HLT within the limit.
struct TEsperado {
    std::optional<int32_t> Visor;
    std::optional<std::string> Banner;
    std::optional<int32_t> ACC;
    std::optional<bool> N;
    std::optional<bool> Z;
    std::optional<int32_t> PC;
    std::vector<TPalavra> Memoria; // in ascending order of address
};

// What a program may not do in a case, besides running too long: use an
// instruction in a mode (proibidas = ["JMP @"]), or write to memory outside
// the given words (escreve_apenas = ["80-8F"]).
struct TRestricoes {
    std::vector<std::string> Proibidas;     // as the file writes them, "JMP @", "SUB"
    std::array<bool, 32> Proibida{};        // by opcode * 2 + 1 when indirect
    std::vector<std::string> EscreveApenas; // as the file writes them; empty: any word
    std::array<bool, 256> Escrita{};        // the words it may write, when EscreveApenas is set
    bool Vazia() const { return Proibidas.empty() && EscreveApenas.empty(); }
};

// What a run makes observable, in order: a value written by OUT to a port,
// or a value consumed by IN 0 (read while "Pronto" was on).
struct TEvento {
    bool Saida = true; // OUT; false for IN 0
    int32_t Porta = 0;
    int32_t Valor = 0;
    bool operator==(const TEvento&) const = default;
};

// "OUT 00 = 06", "IN 00 = 05": an event as a frozen exercise writes it.
std::string TextoDoEvento(const TEvento& Evento);

struct TCaso {
    std::string Nome;
    bool Oculto = false;    // students see only passed or failed
    bool Aleatorio = false; // drawn from the seed, expected values from the solution
    int32_t Linha = 0;      // where the case starts in the file (1-based; 0 for random ones)
    std::optional<int64_t> MaxInstrucoes; // the case's own limit, over the exercise's
    int32_t Peso = 1;                     // its weight in the program's score
    TRestricoes Restricoes;               // the case's own, or else the exercise's
    TCondicaoInicial Inicio;
    TEsperado Espera;
    // The reference solution's events on this case, when known: the
    // solution ran it, or the exercise is frozen.
    std::optional<std::vector<TEvento>> Eventos;
};

// The instructions a program may run over all the cases of an exercise
// (max_instrucoes_total): by default, and at most. A second or so of a
// check by default, a few tens of seconds at most.
inline constexpr int64_t MaxInstrucoesTotalPadrao = 100'000'000;
inline constexpr int64_t MaxInstrucoesTotalMaximo = 1'000'000'000;

struct TExercicio {
    std::string Arquivo; // the path as given
    std::string Titulo;
    std::string Enunciado;
    int64_t MaxInstrucoes = 10000;                         // per case, the HLT included
    int64_t MaxInstrucoesTotal = MaxInstrucoesTotalPadrao; // per program, over all the cases
    std::optional<int32_t> MaxPalavras;                    // words the assembly may place in memory
    std::string Solucao;      // path of the reference solution; empty when none
    uint64_t Semente = 0;     // seed of the random cases
    std::vector<TCaso> Casos; // the fixed cases in file order, then the random ones
    // A frozen exercise (congelado = true): its random cases were drawn and
    // run on the reference solution once, and are fixed cases now, with the
    // solution's events; it needs no solution to be checked.
    bool Congelado = false;
    // Set when the file asks for random cases but its reference solution is
    // not at hand and the reader was told to go on without them.
    std::string AvisoAleatorios;
};

// The instructions the case may run, the HLT included.
inline int64_t LimiteDoCaso(const TExercicio& Exercicio, const TCaso& Caso) {
    return Caso.MaxInstrucoes.value_or(Exercicio.MaxInstrucoes);
}

// One fault in an exercise file, at its 1-based line and column.
struct TErroExercicio {
    int32_t Linha = 0;
    int32_t Coluna = 0;
    std::string Mensagem;
};

// An exercise file that cannot be used: every fault found, each shown as
// "ARQUIVO:LINHA:COLUNA: mensagem".
class ErroDeExercicio : public std::runtime_error {
  public:
    ErroDeExercicio(const std::string& ArquivoErrado, std::vector<TErroExercicio> Faltas);
    std::string Arquivo;
    std::vector<TErroExercicio> Erros;
};

struct TOpcoesCarga {
    // Where else to look for the reference solution when it is not beside
    // the exercise file (the teacher's folder of solutions); empty for none.
    std::string PastaSolucoes;
    // True: when the reference solution is not found, the random cases are
    // left out (with AvisoAleatorios) instead of failing: the exercises
    // installed with the program come without their solutions.
    bool SemSolucaoSemAleatorios = false;
};

// Reads the exercise from the text of a TOML file. Caminho names the file
// in messages and locates a reference solution given by a relative path.
// Throws ErroDeExercicio when anything in the file is wrong, and then
// nothing of it is used.
TExercicio LeExercicio(std::string_view Texto, const std::string& Caminho,
                       const TOpcoesCarga& Opcoes = {});

// Reads the exercise file Caminho. Throws ErroDeArquivo (base/uArquivoTexto)
// when it is missing or unreadable, ErroDeExercicio when it is invalid.
TExercicio CarregaExercicio(const std::string& Caminho, const TOpcoesCarga& Opcoes = {});
