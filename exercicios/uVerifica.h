#pragma once
// Checking a program against an exercise. Each case runs on a fresh machine
// exactly as "Compilar" and then "Executar" in fast mode would: the program
// assembled into a zeroed memory, the case's words, switches and PC applied,
// then instruction after instruction until HLT or the case's limit, the
// input queue delivered as "Entrar" would (whenever the data-ready state is
// 0, the next value goes to the switches and the state becomes 1).
//
// The checker uses the one machine of core/uSimula; it saves every variable
// of the machine first and puts it back at the end, so whatever ran before
// (a student's session in the window) is exactly as it was.

#include "uExercicio.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every variable of the machine, to be put back later.
struct TEstadoMaquina {
    int32_t ACC = 0;
    int32_t PC = 0;
    bool N = false;
    bool Z = false;
    int32_t InstReg = 0;
    int32_t OperandReg = 0;
    bool EndIndireto = false;
    int32_t DisplayReg = 0;
    int32_t KeyReg = 0;
    int32_t KeyStatusReg = 0;
    std::string BannerReg;
    std::array<int32_t, 256> Memoria{};
    bool Running = false;

    static TEstadoMaquina Captura();
    void Restaura() const;
    bool operator==(const TEstadoMaquina&) const = default;
};

// Saves the machine when made and puts it back when destroyed.
class TGuardaMaquina {
  public:
    TGuardaMaquina() : estado(TEstadoMaquina::Captura()) {}
    ~TGuardaMaquina() { estado.Restaura(); }
    TGuardaMaquina(const TGuardaMaquina&) = delete;
    TGuardaMaquina& operator=(const TGuardaMaquina&) = delete;

  private:
    TEstadoMaquina estado;
};

// A program assembled into a zeroed machine: what "Compilar" leaves.
struct TProgramaMontado {
    std::vector<std::string> Erros;     // "linha 3: Instrução não reconhecida", in order
    std::array<int32_t, 256> Memoria{}; // the memory after the assembly
    int32_t PC = 0;                     // END's address
    int32_t Palavras = 0;               // words the assembly placed (instructions and DB)
};

// Assembles Fonte (UTF-8 text) as "Compilar" does into a zeroed machine.
// Changes the machine; the caller saves it first when it matters.
TProgramaMontado MontaPrograma(std::string_view Fonte);

// Puts the case on a fresh machine: the assembled program, then the case's
// memory words, switches and PC. The input queue is not delivered here.
void PreparaCaso(const TProgramaMontado& Programa, const TCaso& Caso);

// Runs from the machine as it stands, delivering Entrada, for at most
// MaxInstrucoes instructions. True when it stopped at HLT; Executadas
// counts the instructions run, the HLT included.
bool RodaCaso(const std::vector<int32_t>& Entrada, int64_t MaxInstrucoes, int64_t& Executadas);

enum class TSituacao : uint8_t {
    Passou,
    Falhou,           // stopped, but some expected value differs
    NaoParou,         // no HLT within the limit
    ErroDeMontagem,   // the program has assembly errors
    ProgramaInvalido, // the file could not be read, or the program is too large
};

// One value that differs: where, what was expected, what the run left
// ("visor", "0C", "0B"; "memória[82]"; "banner", "\"OLA\"", "\"OL\"").
struct TDiferenca {
    std::string Onde;
    std::string Esperado;
    std::string Obtido;
    bool operator==(const TDiferenca&) const = default;
};

struct TResultadoCaso {
    std::string Caso;
    bool Oculto = false;
    TSituacao Situacao = TSituacao::Falhou;
    // Why it failed, in words ("visor: esperado 0C, obtido 0B", "limite de
    // 100 instruções sem HLT", the assembly errors); empty when it passed.
    std::string Motivo;
    std::vector<TDiferenca> Diferencas; // every differing value; none for a hidden case
};

struct TResultadoPrograma {
    std::string Programa; // the name or path of the program
    TProgramaMontado Montado;
    std::vector<TResultadoCaso> Casos; // one per case of the exercise, in order
    int32_t Passaram() const;
    bool TodosPassaram() const { return Passaram() == static_cast<int32_t>(Casos.size()); }
};

// The values of a case's expectation that the machine as it stands does not
// hold, in the order visor, banner, ACC, N, Z, PC, memory by address.
std::vector<TDiferenca> Compara(const TEsperado& Espera);

// Checks the source text Fonte against every case of the exercise. Leaves
// the machine as it was.
TResultadoPrograma VerificaFonte(const TExercicio& Exercicio, std::string_view Fonte,
                                 const std::string& Nome);

// Reads the program file Caminho (as the editor would open it) and checks
// it. A missing, unreadable, binary or huge file fails every case with the
// reason. Leaves the machine as it was.
TResultadoPrograma VerificaArquivo(const TExercicio& Exercicio, const std::string& Caminho);

// The words of a situation: "passou", "falhou", "não parou", ...
std::string_view NomeDaSituacao(TSituacao Situacao);
