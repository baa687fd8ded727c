#pragma once
// Byte strings as text: letter case, cutting to a width, and a readable
// quoted form. Text is UTF-8 held as bytes, and folding changes only the
// ASCII letters: every other byte, including each byte of a multi-byte
// character, stays as it is.

#include <cstddef>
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
// The bytes of the character that starts at S[I]: 1 for ASCII, 2 to 4 for a
// well-formed UTF-8 sequence (shortest form, no surrogate, nothing above
// U+10FFFF), 0 when none starts there (a continuation byte, a byte that
// never starts one, a sequence cut short or ill-formed). Pre: I < S.size().
std::size_t TamanhoCaractereUtf8(std::string_view S, std::size_t I);

// Appends the UTF-8 form of the character Codigo to S.
// Pre: Codigo is at most U+10FFFF and no surrogate.
void JuntaUtf8(std::string& S, char32_t Codigo);

// The longest start of S that has at most Limite bytes and does not end
// inside a character: a well-formed UTF-8 sequence that would not fit whole
// is left out entirely. A byte that starts no well-formed sequence counts as
// a character of its own, so invalid text is cut at Limite.
std::string_view CortaNoCaractere(std::string_view S, std::size_t Limite);

// S between double quotes, with every byte outside printable ASCII written
// as \xHH and the quote and the backslash preceded by a backslash, so that
// any banner or text shows on one line.
std::string BannerLegivel(std::string_view S);

// The bytes that BannerLegivel(S) wrote, read back from Texto: true and S in
// Saida when Texto is exactly such a quoted form (a backslash only before a
// quote, a backslash or "x" and two hex digits, either case); false, with
// Saida unspecified, for anything else.
bool LeBannerLegivel(std::string_view Texto, std::string& Saida);
