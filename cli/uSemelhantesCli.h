#pragma once
// The tool's "semelhantes" command: the pairs of similar programs in a class.

#include "uOpcoes.h"

// zevovizazo-cli semelhantes PROGRAMA.asm... [--base MODELO.asm]
// [--limiar N] [--report ARQUIVO.csv], as LeOpcoes read it. Assembles every
// program (one that cannot be read or has assembly errors is named in a
// warning and left out), compares them, prints one line per pair at or above
// the threshold and a summary, and writes the report when asked. Returns
// SaidaOk when no pair was flagged, SaidaErros when some was.
// Throws TFalha: SaidaEntrada when the base program cannot be read,
// SaidaDados when it has assembly errors, SaidaGravacao when the report
// could not be written.
int ExecutaSemelhantes(const TOpcoes& Opcoes);
