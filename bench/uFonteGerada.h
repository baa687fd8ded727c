#pragma once
// A generated source of a realistic program for the benchmarks: blocks of
// labels, direct and indirect operands, names and numbers, EQU, data,
// comments and empty lines, each block starting again at address 0, padded
// with NOPs and closed by END. Every line assembles without error.

#include <algorithm>
#include <string>
#include <string_view>

// A source of exactly Linhas lines (Linhas >= 1), each ended by a line feed.
inline std::string GeraFonte(int Linhas) {
    std::string fonte;
    int linhas = 0;
    for (int b = 0; linhas < Linhas - 1; ++b) {
        std::string p = "B";
        p += std::to_string(b);
        p += '_';
        std::string bloco;
        auto linha = [&bloco, &p](std::string_view Rotulo, std::string_view Resto,
                                  std::string_view Nome = {}, std::string_view Fim = {}) {
            if (!Rotulo.empty()) {
                bloco += p;
                bloco += Rotulo;
            }
            bloco += Resto;
            if (!Nome.empty()) {
                bloco += p;
                bloco += Nome;
            }
            bloco += Fim;
            bloco += '\n';
        };
        linha("", ";---------------------------------------------------");
        linha("", "; Bloco " + std::to_string(b) + ": soma e contagem");
        linha("", "        ORG 0");
        linha("LIM", " EQU 0AH");
        linha("INICIO", ": LDA ", "X", "        ; primeiro valor");
        linha("", "        ADD @", "PY");
        linha("", "        STA ", "Z");
        linha("LACO", ":   LDI ", "LIM");
        linha("", "        SUB ", "Y");
        linha("", "        JZ ", "FIM");
        linha("", "        JN ", "LACO");
        linha("", "        IN 1");
        linha("", "        JZ ", "LACO");
        linha("", "        IN 0");
        linha("", "        OUT 0");
        linha("", "        NOT");
        linha("", "        AND 0FH");
        linha("", "        OR 30H");
        linha("", "        OUT 2");
        linha("", "");
        linha("FIM", ":    HLT");
        linha("X", ":      DB 5");
        linha("PY", ":     DB 0CH");
        linha("Y", ":      DB 10");
        linha("Z", ":      DS 1");
        const int n = static_cast<int>(std::count(bloco.begin(), bloco.end(), '\n'));
        if (linhas + n > Linhas - 1) break;
        fonte += bloco;
        linhas += n;
    }
    while (linhas < Linhas - 1) {
        fonte += "        NOP\n";
        ++linhas;
    }
    fonte += "        END B0_INICIO\n";
    return fonte;
}
