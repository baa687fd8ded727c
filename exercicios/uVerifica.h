#pragma once
// Checking a program against an exercise. Each case runs on a fresh machine
// exactly as "Compilar" and then "Executar" in fast mode would: the program
// assembled into a zeroed memory, the case's words, switches and PC applied,
// then instruction after instruction until HLT or the case's limit, the
// input queue delivered as "Entrar" would (when the data-ready state is 0
// and the value's time has come, it goes to the switches and the state
// becomes 1).
//
// The checker uses the one machine of core/uSimula; it saves every variable
// of the machine first and puts it back at the end, so whatever ran before
// (a student's session in the window) is exactly as it was.

#include "uDivergencia.h"
#include "uExercicio.h"
#include "uMapaFonte.h"
#include "uRitmoEntrada.h"
#include "uSimula.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A program assembled into a zeroed machine: what "Compilar" leaves.
struct TProgramaMontado {
    std::vector<std::string> Erros;     // "linha 3: Instrução não reconhecida", in order
    std::array<int32_t, 256> Memoria{}; // the memory after the assembly
    int32_t PC = 0;                     // END's address
    int32_t Palavras = 0;               // words the assembly placed (instructions and DB)
    TMapaFonte Mapa;                    // the line that placed each word
};

// Assembles Fonte (UTF-8 text, lines ended by LF, as TextoDeFonte gives
// it) as "Compilar" does into a zeroed machine. Changes the machine and
// the source map; the caller saves them first when it matters.
TProgramaMontado MontaPrograma(std::string_view Fonte);

// The fresh machine of a case: the assembled program, then the case's
// memory words, switches and PC. The input queue is not delivered here.
TEstadoMaquina EstadoDoCaso(const TProgramaMontado& Programa, const TCaso& Caso);

// Puts the case on the machine: EstadoDoCaso(Programa, Caso).Restaura().
void PreparaCaso(const TProgramaMontado& Programa, const TCaso& Caso);

// Where the delivery of an input queue stands during a run.
struct TAlimentacao {
    // The next value to deliver and the counters of its wait, on the clock
    // of Passo.
    TRitmoEntrada Ritmo;
    // Set when the run broke a restriction of the case and stopped there:
    // what it did, and the address of the instruction that did it.
    std::string Violacao;
    int32_t EnderViolacao = 0;
    // When set, every event of the run is appended to it.
    std::vector<TEvento>* Eventos = nullptr;
    // When set, every event of the run is compared with the reference's.
    std::optional<TComparaEventos> Confere;
    int64_t Passo = 0;       // instructions run in the case so far
    int32_t UltimoEnder = 0; // the address of the last one
};

// Delivers the next value of Entrada to the switches when its time has
// come (TRitmoEntrada), as a run does before each instruction; true when
// it did.
bool EntregaEntrada(const std::vector<TValorEntrada>& Entrada, TAlimentacao& Estado);

// What a run notes after the instruction at Ender has run, Pronto being
// the data-ready state it found: the instructions counted, the events
// recorded and compared, the input's clock.
void AnotaInstrucao(TAlimentacao& Estado, int32_t Ender, int32_t Pronto);

// Runs from the machine as it stands, delivering Entrada (TValorEntrada
// says when each value arrives), for at most MaxInstrucoes instructions.
// True when it stopped at HLT; Executadas counts the instructions run, the
// HLT included.
// With Restricoes, the first instruction that breaks one ends the run, not
// stopped, with Violacao set in Estado.
bool RodaCaso(const std::vector<TValorEntrada>& Entrada, int64_t MaxInstrucoes, int64_t& Executadas,
              const TRestricoes* Restricoes = nullptr, TAlimentacao* Estado = nullptr);

// RodaCaso resumed from Estado, which it carries on; Executadas counts the
// instructions of this call.
bool ContinuaCaso(const std::vector<TValorEntrada>& Entrada, TAlimentacao& Estado,
                  int64_t MaxInstrucoes, int64_t& Executadas,
                  const TRestricoes* Restricoes = nullptr);

// "instrução proibida neste exercício: JMP @", for the message of a case
// whose run broke a restriction; Mapa adds the line that placed it.
std::string TextoDaViolacao(const TAlimentacao& Estado, const TMapaFonte& Mapa);

enum class TSituacao : uint8_t {
    Passou,
    Falhou,           // stopped, but some expected value differs
    NaoParou,         // no HLT within the limit
    ErroDeMontagem,   // the program has assembly errors
    ProgramaInvalido, // the file could not be read, or the program is too large
    TempoEsgotado,    // the exercise's instruction budget for the program ran out first
};

// Why a case failed when the program's budget of instructions ran out.
inline constexpr std::string_view MsgTempoEsgotado = "limite de tempo do exercício esgotado";

// One value that differs: where, what was expected, what the run left
// ("visor", "0C", "0B"; "memória[82]"; "banner", "\"OLA\"", "\"OL\"").
struct TDiferenca {
    std::string Onde;
    std::string Esperado;
    std::string Obtido;
    bool operator==(const TDiferenca&) const = default;
};

// The result of a case, whole: a hidden case keeps its details too, for the
// teacher's reports; ParaOAluno gives what a student may see of it.
struct TResultadoCaso {
    std::string Caso;
    bool Oculto = false;
    TSituacao Situacao = TSituacao::Falhou;
    // Why it failed, in words ("visor: esperado 0C, obtido 0B", "limite de
    // 100 instruções sem HLT", the assembly errors); empty when it passed.
    std::string Motivo;
    std::vector<TDiferenca> Diferencas; // every differing value
    // What a failed random case was given, so that it can be run again
    // ("memória[80] = 05; chaves = 03; entrada = 01, 00"); empty otherwise.
    std::string Entradas;
    int32_t Peso = 1;
    // Where a failed case first made something other than the reference
    // solution, when the reference's events are known.
    std::optional<TDivergencia> Divergencia;
};

// What the student sees of a case: a hidden case that failed or did not
// stop tells only that it failed ("caso oculto"), without values or inputs,
// and of its first divergence the step and the line only.
TResultadoCaso ParaOAluno(const TResultadoCaso& Caso);

// The inputs of a case in words: "memória[80] = 05, memória[81] = 07;
// chaves = 03; entrada = 01, 02, 00; pc = 10"; empty when it has none.
std::string TextoDasEntradas(const TCaso& Caso);

struct TResultadoPrograma {
    std::string Programa; // the name or path of the program
    TProgramaMontado Montado;
    std::vector<TResultadoCaso> Casos; // one per case of the exercise, in order
    int32_t Passaram() const;
    bool TodosPassaram() const { return Passaram() == static_cast<int32_t>(Casos.size()); }
    // The score, 0 to 100: the weights of the cases passed over the weights
    // of all; 100 when every weight is 0 and every case passed, else 0.
    double Nota() const;
};

// The values of a case's expectation that the machine as it stands does not
// hold, in the order visor, banner, ACC, N, Z, PC, memory by address.
std::vector<TDiferenca> Compara(const TEsperado& Espera);

// A check of one program that runs in slices, so that a window can check
// between two events and stay usable, and drop the check between two slices
// to cancel it. The cases run in order on the check's own machine; every
// call saves the process's machine first and puts it back at its end, so
// whatever runs between two calls (a student's session) finds the machine
// as it left it, and cannot disturb the check.
// The program gets at most Exercicio.MaxInstrucoesTotal instructions over
// all its cases; when they run out, the case under way and every case after
// it fail as TempoEsgotado.
class TVerificacao {
  public:
    // Pre: Exercicio outlives the check.
    TVerificacao(const TExercicio& Exercicio, std::string Nome);

    // The assembly step, before any Avanca: assembles Fonte (UTF-8 text) as
    // "Compilar" does into a zeroed machine. A program with assembly errors
    // or too large fails every case here, and the check is over.
    void Monta(std::string_view Fonte);

    // Runs the check for at most Instrucoes instructions (the cases that
    // need none, too). True when the check is over.
    // Pre: Monta was called; Instrucoes > 0.
    bool Avanca(int64_t Instrucoes);

    bool Terminou() const { return terminou; }
    // Cases with a result so far, of Total().
    std::size_t Feitos() const { return resultado.Casos.size(); }
    std::size_t Total() const { return exercicio.Casos.size(); }
    // Instructions run so far, over all the cases.
    int64_t Executadas() const { return executadas; }
    // The result: whole once Terminou, the cases done so far before.
    const TResultadoPrograma& Resultado() const { return resultado; }

  private:
    void TerminaCaso(TResultadoCaso Caso);

    const TExercicio& exercicio;
    TResultadoPrograma resultado;
    bool terminou = false;
    bool emCurso = false;   // the next case has started and the machine below holds it
    TEstadoMaquina maquina; // the check's machine between two slices
    TAlimentacao alimentacao;
    int64_t executadasNoCaso = 0;
    int64_t executadas = 0;
};

// Checks the source text Fonte against every case of the exercise, in one
// go. Leaves the machine as it was.
TResultadoPrograma VerificaFonte(const TExercicio& Exercicio, std::string_view Fonte,
                                 const std::string& Nome);

// Reads the program file Caminho (as the editor would open it) and checks
// it. A missing, unreadable, binary or huge file fails every case with the
// reason. Leaves the machine as it was.
TResultadoPrograma VerificaArquivo(const TExercicio& Exercicio, const std::string& Caminho);

// The words of a situation: "passou", "falhou", "não parou", ...
std::string_view NomeDaSituacao(TSituacao Situacao);
