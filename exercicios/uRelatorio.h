#pragma once
// What a check of programs against an exercise says: one text line per
// program and case with a summary for a terminal, and the reports that a
// teacher's spreadsheet or a CI system reads (CSV, JSON, JUnit XML), one row
// per program and case. Plain C++: the texts are built here, the callers
// write them.

#include "uExercicio.h"
#include "uVerifica.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TFormatoRelatorio : uint8_t { Csv, Json, JUnit };

// The format named by the file's extension (".csv", ".json", ".xml", in any
// letter case), or none.
std::optional<TFormatoRelatorio> FormatoDoRelatorio(std::string_view Caminho);

// A CSV field: quoted when it holds a comma, a quote or a line end, quotes
// doubled.
std::string CampoCsv(std::string_view S);

// "prog.asm: \"soma 5 + 7\": passou", or "...: falhou: visor: esperado 0C,
// obtido 0B", without a line end.
std::string LinhaDoCaso(const TResultadoPrograma& Programa, const TResultadoCaso& Caso);

// The summary line, without a line end: "Resumo: 2 programas, 10 casos
// verificados: 7 passaram, 3 falharam; 1 programa passou em todos os casos."
std::string ResumoDaVerificacao(const std::vector<TResultadoPrograma>& Programas);

// The whole report in the given format.
std::string Relatorio(TFormatoRelatorio Formato, const TExercicio& Exercicio,
                      const std::vector<TResultadoPrograma>& Programas);
