#pragma once
// The base converter's arithmetic: a whole number typed in binary, decimal or
// hexadecimal is read as a signed 32-bit integer (longer input keeps its low
// 32 bits) and written in one of these bases. Plain C++: the window only
// reads its controls, calls ConverteNumero and shows the result.

#include "uHex.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class TBase { Binaria, Decimal, Hexadecimal };

// The digits each source base accepts; letters are upper-cased first, so
// "a".."f" count as hexadecimal digits too.
inline constexpr std::string_view TabBin = "01";
inline constexpr std::string_view TabDec = "0123456789";
inline constexpr std::string_view TabHex = DigitosHexa;

// Shown in a plain message box when a character lies outside the source
// base's digits.
inline constexpr std::string_view MsgInconsistente =
    "Valor digitado inconsistente com a base especificada";

// What converting a typed number gives.
struct TConversao {
    enum class TResultado {
        Convertido,     // Texto is the answer
        Inconsistente,  // Texto is MsgInconsistente
        InteiroInvalido // decimal text empty or above the largest 64-bit value;
                        // Texto says that it is not a valid integer, quoting
                        // the text (its first 30 characters and "…" when longer)
    };
    TResultado Resultado;
    std::string Texto;
};

// Converts Digitado from base De to base Para.
// Pre: Digitado is the edit's text as UTF-8; blanks and control characters
// (bytes of code 32 or less) at either end are ignored.
// Post: the answer is 16 binary digits (the low 16 bits), the signed decimal
// value, or upper-case hexadecimal of the unsigned 32-bit value with at least
// four digits. Binary and hexadecimal read every length and keep the last 32
// bits; decimal is read in 64 bits and keeps the low 32. An empty binary or
// hexadecimal text is 0.
TConversao ConverteNumero(std::string_view Digitado, TBase De, TBase Para);
