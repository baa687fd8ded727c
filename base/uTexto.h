#pragma once
// Letter case of byte strings. Text is UTF-8 held as bytes, and folding
// changes only the ASCII letters: every other byte, including each byte of
// a multi-byte character, stays as it is.

#include <string>
#include <string_view>

constexpr char Maiuscula(char C) {
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

constexpr char Minuscula(char C) {
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

// S with its ASCII letters in upper case.
std::string EmMaiusculas(std::string_view S);

// S with its ASCII letters in lower case.
std::string EmMinusculas(std::string_view S);

// True when A and B are the same bytes once their ASCII letters are folded.
bool IguaisSemCaixa(std::string_view A, std::string_view B);

// True when Texto ends with Fim, ASCII letters compared without case.
bool TerminaComSemCaixa(std::string_view Texto, std::string_view Fim);

// The longest part of a value that a message quotes, in characters.
inline constexpr std::size_t MaxCitacao = 60;

// Texto as a message quotes it: whole when it has at most MaxCitacao
// characters, else its first MaxCitacao characters and "…". Cuts only
// between characters (UTF-8 sequences stay whole).
std::string Citacao(std::string_view Texto);
