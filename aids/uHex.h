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

// Removes every byte of code 32 or less from both ends of S.
std::string_view Apara(std::string_view S);
