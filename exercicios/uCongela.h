#pragma once
// Freezing an exercise: its random cases, drawn from the seed and run on
// the reference solution, written out as fixed cases, every case with the
// solution's events, so that the exercise is checked in full where the
// solution is not shipped. Plain C++.
//
// The frozen file is an ordinary exercise file with congelado = true at
// the top, no 'solucao' and no [aleatorio]; a case drawn at random keeps
// aleatorio = true (a failure shows its inputs) and its 'oculto'; every
// case carries eventos = ["IN 00 = 05", "OUT 00 = 06"], what the solution
// made observable in order.

#include "uExercicio.h"

#include <string>

// The TOML text of the frozen form of Exercicio, which LeExercicio reads
// back into the same cases. Throws ErroDeExercicio when some case has no
// known events (the exercise was read without its reference solution) or
// an expected banner that a TOML text cannot hold (bytes that are not
// UTF-8).
std::string TextoCongelado(const TExercicio& Exercicio);
