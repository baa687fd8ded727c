#pragma once
// Memory image files (".hxf"): two upper-case hex digits per word from
// address 00 up to the last nonzero word, eight words a line, line feeds,
// one extra line feed at the end.

#include <cstdint>
#include <string>
#include <string_view>

// The exact bytes of the image of Memoria.
// The last address written is the highest of 01..FF whose word is not 0,
// or 00 when they all are; the word at 00 is always written.
std::string GeraImagemHexa(const int32_t (&Memoria)[256]);

struct TResultadoCarga {
    int Palavras = 0;     // words stored, from address 00 on
    bool Excedeu = false; // the text held words beyond address FF (not stored)
};

// Reads an image text into Memoria from address 00 on. Lines end at LF,
// CR LF or CR; each line is trimmed of bytes of code 32 or less at both
// ends, then read two characters at a time with HexToInt (a last single
// character is a word of its own). Words above the last one read keep
// their values. Stores at most 256 words; Excedeu tells whether more
// followed.
TResultadoCarga CarregaImagemHexa(std::string_view Texto, int32_t (&Memoria)[256]);
