#pragma once
// The command line of zevovizazo-cli: its commands, options and exit
// statuses, one parser and one set of statuses for every command. Plain
// C++, so that tests can call the parser directly.

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Exit statuses of every command: the tool's own, then those of sysexits.
constexpr int SaidaOk = 0;
constexpr int SaidaErros = 1;          // assemble: the listing has errors; check: a case failed
constexpr int SaidaLimiteDePassos = 2; // run ended by --steps
constexpr int SaidaParada = 3;         // run stopped at a --break
constexpr int SaidaUso = 64;           // EX_USAGE: bad command line
constexpr int SaidaDados = 65;         // EX_DATAERR: invalid exercise file
constexpr int SaidaEntrada = 66;       // EX_NOINPUT: input file missing or unusable
constexpr int SaidaInterna = 70;       // EX_SOFTWARE
constexpr int SaidaGravacao = 73;      // EX_CANTCREAT: output file not written

constexpr std::uint64_t PassosPadrao = 100000;

// A failure that ends the program with its status and one line on stderr.
class TFalha : public std::runtime_error {
  public:
    TFalha(int CodigoSaida, const std::string& Mensagem)
        : std::runtime_error(Mensagem), Codigo(CodigoSaida) {}
    int Codigo;
};

struct TOpcoes {
    std::string Comando;                  // "assemble", "run", "check" or "semelhantes"
    std::string Arquivo;                  // the source or image; for check, the exercise file
    std::optional<std::string> Imagem;    // assemble -o; check --congela -o, the frozen exercise
    std::uint64_t Passos = PassosPadrao;  // run --steps
    std::optional<int32_t> Chaves;        // run --switches, 0..255
    std::deque<int32_t> Entradas;         // run --input, each 0..255
    bool Rastro = false;                  // run --trace
    bool Explicar = false;                // run --explain
    bool SemNomes = false;                // run --no-names
    std::vector<int32_t> Paradas;         // run --break, source lines
    std::vector<std::string> Programas;   // check: the programs to grade; semelhantes: to compare
    std::optional<std::string> Relatorio; // check --report, named .csv, .json or .xml;
                                          // semelhantes --report, named .csv
    std::string PastaSolucoes;            // check --solucoes
    std::optional<std::string> Base;      // semelhantes --base, not empty
    std::optional<int32_t> Limiar;        // semelhantes --limiar, 1..100 percent
    std::optional<std::string> Notas;     // check --notas, a grade file named .csv
    std::optional<std::string> Congela;   // check --congela, the exercise to freeze, not empty
};

// True when the arguments after the program's name ask for the help text:
// "--help" or "-h" anywhere before a "--".
bool PedeAjuda(const std::vector<std::string>& Args);

// Reads the command and its options from the arguments after the program's
// name. Throws TFalha with SaidaUso on anything it does not accept, and
// nothing else.
// Post: Comando is "assemble", "run", "check" or "semelhantes"; Imagem,
// when set, is not empty; Rastro and Explicar are not both set; for check,
// Programas is not empty and Relatorio, when set, names a known report
// format, or, with Congela, Imagem is set and there are no programs, no
// Relatorio and no Notas; for semelhantes, Programas has two or more and Relatorio, when
// set, ends in ".csv".
TOpcoes LeOpcoes(const std::vector<std::string>& Args);
