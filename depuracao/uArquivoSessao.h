#pragma once
// A student's session in one text file (".zvs"), so that it can be sent to a
// teacher and opened again exactly: the source text, the whole machine (its
// memory, registers and flags, the front panel), the breakpoints, the open
// exercise and the step count. Plain C++: the window gathers the values and
// writes the text through GravaArquivo.
//
// The text, UTF-8 with LF line ends (a CR before an LF is ignored on
// reading):
//
//   zevovizazo-sessao 1          the format and its version
//   # ...                        comments and empty lines, before "fonte="
//   chave=valor                  each key below once, in any order
//   fonte=N                      then the N lines of the source, verbatim
//   fim                          the end; only empty lines may follow
//
// Keys: "passo" (decimal step count), "exercicio" (quoted path, "" for
// none), "acc", "pc", "operando", "visor", "chaves" (two hex digits),
// "instrucao" (one hex digit), "n", "z", "indireto", "pronto", "rodando",
// "montado" (0 or 1), "faixa" (the banner, quoted, at most 20 bytes),
// "paradas" (source lines, ascending, separated by commas, empty for none),
// and "memoria.00", "memoria.10" ... "memoria.F0" (sixteen words each, two
// hex digits, separated by one space). A quoted value is written as
// BannerLegivel writes it (base/uTexto.h).

#include "uSimula.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The first line of a session file: the format's name and its version.
inline constexpr std::string_view NomeFormatoSessao = "zevovizazo-sessao";
inline constexpr int VersaoSessao = 1;

struct TSessaoGravada {
    // The editor's text, lines separated by LF (as FonteDoEditor gives it).
    std::string Fonte;
    // Memory holds the assembly of Fonte: the window assembles it again on
    // opening, so that the running line and the listing are back.
    bool Montado = false;
    TEstadoMaquina Maquina;
    // Lines (1-based) of Fonte that hold a breakpoint, ascending.
    std::vector<int32_t> Paradas;
    // The open exercise's file, empty for none.
    std::string Exercicio;
    // The step history's position: the number of the last instruction
    // executed, as the debugger counts them (steps undone are not counted).
    uint64_t Passo = 0;
    bool operator==(const TSessaoGravada&) const = default;
};

// A text that is not a session of this version, with the line and the
// reason in Portuguese ("linha 5: valor inválido para \"acc\": ...").
class ErroDeSessao : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The file's text for Sessao.
// Pre: Fonte holds no NUL byte and no line of it ends in CR; the machine's
// values are in range (ACC, PC, OperandReg, DisplayReg, KeyReg and every
// word 0..255, InstReg 0..15, KeyStatusReg 0 or 1, the banner at most
// MaxBanner bytes); Paradas ascending, each within Fonte's lines.
// Post: LeSessao gives Sessao back.
std::string EscreveSessao(const TSessaoGravada& Sessao);

// The session in Texto. Throws ErroDeSessao for a first line that names
// another format or version, a line that is no "chave=valor", an unknown,
// repeated or missing key, a value out of its form or range, and a text that
// ends before its source's lines or "fim" (truncated).
TSessaoGravada LeSessao(std::string_view Texto);
