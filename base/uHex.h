#pragma once
// Hexadecimal text and numbers, shared by every part of the program.
// Plain C++: usable without any window.

#include <cstdint>
#include <string>
#include <string_view>

// Turns hexadecimal text into a number and never rejects its input.
// Bytes of code 32 or less at either end are ignored; an empty text gives 0.
// Every other byte counts as one digit: upper-cased (ASCII letters only),
// less 7 when it is "A" or above, low four bits kept. Digits accumulate in
// 32 bits, so only the last eight count.
int32_t HexToInt(std::string_view S);

// Value in upper-case hexadecimal, zero-filled to at least Digitos digits.
// Negative values are shown as their unsigned 32-bit form.
std::string IntToHex(int64_t Valor, int Digitos);

// The value of one hexadecimal digit ("0".."9", "A".."F" in either case),
// or -1 for any other byte.
constexpr int ValorDigitoHexa(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

// The upper-case hexadecimal digits, in order of value.
inline constexpr char DigitosHexa[] = "0123456789ABCDEF";

// The low eight bits of Valor as two upper-case hex digits ("0A", "FF"):
// how registers, addresses and memory words are shown everywhere.
std::string Hexa2(int32_t Valor);

// Removes every byte of code 32 or less from both ends of S.
std::string_view Apara(std::string_view S);
