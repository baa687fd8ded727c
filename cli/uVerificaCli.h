#pragma once
// The tool's "check" command: grades programs against an exercise file.

#include "uOpcoes.h"

// zevovizazo-cli check EXERCICIO.toml PROGRAMA.asm... [--report ARQUIVO]
// [--notas NOTAS.csv] [--solucoes PASTA], as LeOpcoes read it. Prints one line per program and
// case and a summary, writes the report when asked, and returns SaidaOk
// when every case of every program passed, SaidaErros when some failed.
// Throws TFalha: SaidaDados for an invalid exercise file (its faults are on
// standard error first), SaidaEntrada when it is missing or unreadable,
// SaidaGravacao when the report could not be written.
// With --congela, writes the frozen exercise (TextoCongelado) to -o instead,
// and returns SaidaOk; SaidaDados when it cannot be frozen (no reference
// solution).
int ExecutaVerificacao(const TOpcoes& Opcoes);
