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
// obtido 0B", without a line end, as the student may see it (ParaOAluno);
// a failed random case ends with its inputs: " (entradas: memória[80] = 05)",
// and a case with a first divergence with it: " — primeira diferença: passo
// 4, linha 5 (OUT 0): seu programa mostrou 00 no visor; o esperado era 0C".
std::string LinhaDoCaso(const TResultadoPrograma& Programa, const TResultadoCaso& Caso);

// A score as a text, at most one decimal, with Separador before it: "75",
// "62,5".
std::string TextoDaNota(double Nota, char Separador = ',');

// The summary line, without a line end: "Resumo: 2 programas, 10 casos
// verificados: 7 passaram, 3 falharam; 1 programa passou em todos os casos.
// Notas: a.asm 100%, b.asm 40%."
std::string ResumoDaVerificacao(const std::vector<TResultadoPrograma>& Programas);

// The whole report in the given format: every detail of every case, hidden
// ones included, since it is the teacher's.
std::string Relatorio(TFormatoRelatorio Formato, const TExercicio& Exercicio,
                      const std::vector<TResultadoPrograma>& Programas);

// The grade file, a CSV that a course's learning platform imports as a
// grade column: "identificador,nota,comentario", one row per program; the
// identifier is the file name without its folder and extension, the score
// 0 to 100 with a point, the feedback what the student may see.
std::string RelatorioDeNotas(const std::vector<TResultadoPrograma>& Programas);
