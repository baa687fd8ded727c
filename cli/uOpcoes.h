#pragma once
// The command line of zevovizazo-cli: its commands, options and exit
// statuses. Plain C++, so that tests can call the parser directly.

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Exit statuses: the tool's own, then those of sysexits.
constexpr int SaidaOk = 0;
constexpr int SaidaErrosDeMontagem = 1;
constexpr int SaidaLimiteDePassos = 2;
constexpr int SaidaParada = 3;    // run stopped at a --break
constexpr int SaidaUso = 64;      // EX_USAGE
constexpr int SaidaEntrada = 66;  // EX_NOINPUT
constexpr int SaidaInterna = 70;  // EX_SOFTWARE
constexpr int SaidaGravacao = 73; // EX_CANTCREAT

constexpr std::uint64_t PassosPadrao = 100000;

// A failure that ends the program with its status and one line on stderr.
class TFalha : public std::runtime_error {
  public:
    TFalha(int CodigoSaida, const std::string& Mensagem)
        : std::runtime_error(Mensagem), Codigo(CodigoSaida) {}
    int Codigo;
};

struct TOpcoes {
    std::string Comando; // "assemble" or "run"
    std::string Arquivo;
    std::optional<std::string> Imagem;   // assemble -o
    std::uint64_t Passos = PassosPadrao; // run --steps
    std::optional<int32_t> Chaves;       // run --switches, 0..255
    std::deque<int32_t> Entradas;        // run --input, each 0..255
    bool Rastro = false;                 // run --trace
    bool Explicar = false;               // run --explain
    std::vector<int32_t> Paradas;        // run --break, source lines
};

// True when the arguments after the program's name ask for the help text:
// "--help" or "-h" anywhere before a "--".
bool PedeAjuda(const std::vector<std::string>& Args);

// Reads the command and its options from the arguments after the program's
// name. Throws TFalha with SaidaUso on anything it does not accept, and
// nothing else.
// Post: Comando is "assemble" or "run"; Imagem, when set, is not empty.
TOpcoes LeOpcoes(const std::vector<std::string>& Args);
