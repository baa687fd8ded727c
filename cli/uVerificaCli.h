#pragma once
// The tool's "check" command: grades programs against an exercise file.

#include <string>
#include <vector>

// zevovizazo-cli check EXERCICIO.toml PROGRAMA.asm... [--report ARQUIVO]
// [--solucoes PASTA]. Args are the words after "check". Prints one line per
// program and case and a summary; returns the exit status: 0 every case of
// every program passed, 1 some failed, 64 bad command line, 65 invalid
// exercise file, 66 exercise file missing or unreadable, 73 report not
// written.
int ExecutaVerificacao(const std::vector<std::string>& Args);
