#pragma once
// What every command of zevovizazo-cli shares towards the user: text on
// standard output and standard error, warnings, reading the files the user
// names and writing the files the tool makes, each failure as a TFalha with
// its one exit status and one message line.

#include "uOpcoes.h"

#include <cstdio>
#include <string>
#include <string_view>

// Writes Texto to Saida (stdout or stderr) as it is.
void Escreve(std::FILE* Saida, std::string_view Texto);

// "zevovizazo-cli: aviso: " and Texto, one line on standard error.
void Avisa(std::string_view Texto);

// The line that a failure leaves on standard error, after whatever standard
// output holds: "zevovizazo-cli: " and its message. Returns its status.
int TerminaComFalha(const TFalha& Falha);

// The whole content of a text file that the user named (LeArquivoTexto).
// Throws TFalha with SaidaEntrada, naming the file and the reason, when it
// cannot be read.
std::string LeEntrada(const std::string& Caminho);

// Writes Dados as the whole content of Caminho through the program's one
// file writer (GravaArquivo): the old file, if any, is replaced only once
// everything is written. Throws TFalha with SaidaGravacao, naming the file
// and the reason, when it cannot be written.
void GravaSaida(const std::string& Caminho, std::string_view Dados);
