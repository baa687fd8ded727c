#pragma once
// The debugging side of "run": the source line beside each trace line, the
// explained instructions, and breakpoints given by line number.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "  ; linha N: " and line N of Fonte, trimmed, for the source line that
// placed the word at Ender; empty when no line placed it. When the running
// program has overwritten the instruction there (InstrucaoAlterada), the
// line is not what runs, and the text reads "  ; linha N (alterada): ".
// Taken before the instruction runs.
std::string SufixoFonte(int32_t Ender, const std::vector<std::string_view>& Fonte);

// The addresses of the instructions that the lines Linhas placed. A line
// that placed no instruction gives a warning line in Avisos instead.
std::vector<int32_t> EnderecosDasParadas(const std::vector<int32_t>& Linhas, std::string& Avisos);
