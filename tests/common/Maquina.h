#pragma once
// The machine's memory in tests: words placed from an address on, and a copy
// of the whole memory that QCOMPARE can show word by word.

#include "uSimula.h"

#include <QList>

#include <initializer_list>

// Places words into memory from Ender on, wrapping from FF to 00.
inline void Coloca(int Ender, std::initializer_list<int32_t> Palavras) {
    for (int32_t p : Palavras)
        Memoria[(Ender++) & 0xFF] = p;
}

// The 256 words of memory, in address order.
inline QList<int32_t> CopiaDaMemoria() {
    return QList<int32_t>(std::begin(Memoria), std::end(Memoria));
}
