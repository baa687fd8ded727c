#include "uTexto.h"

std::string EmMaiusculas(std::string_view S) {
    std::string texto(S);
    for (char& c : texto)
        c = Maiuscula(c);
    return texto;
}

std::string EmMinusculas(std::string_view S) {
    std::string texto(S);
    for (char& c : texto)
        c = Minuscula(c);
    return texto;
}

bool IguaisSemCaixa(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Minuscula(A[i]) != Minuscula(B[i])) return false;
    return true;
}

bool TerminaComSemCaixa(std::string_view Texto, std::string_view Fim) {
    return Texto.size() >= Fim.size() &&
           IguaisSemCaixa(Texto.substr(Texto.size() - Fim.size()), Fim);
}

std::string Citacao(std::string_view Texto) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        // A character starts at every byte that does not continue a sequence.
        if ((static_cast<unsigned char>(Texto[i]) & 0xC0) == 0x80) continue;
        if (caracteres == MaxCitacao) return std::string(Texto.substr(0, i)) + "…";
        ++caracteres;
    }
    return std::string(Texto);
}
