#include "uDecodifica.h"

#include "uHex.h"
#include "uSimula.h"

TInstrucao DecodificaInstrucao(int32_t Ender) {
    TInstrucao i;
    i.Ender = Ender & 0xFF;
    const int32_t palavra = Memoria[i.Ender];
    i.Codigo = (palavra >> 4) & 0x0F;
    i.Indireto = (palavra & 1) != 0;
    i.TemOperando = TemOperando(i.Codigo);
    i.Operando = i.TemOperando ? Memoria[(i.Ender + 1) & 0xFF] : 0;
    i.Mnemonico = TabInstrucoes[static_cast<std::size_t>(i.Codigo)];
    return i;
}

std::string TextoOperando(const TInstrucao& Instrucao) {
    if (!Instrucao.TemOperando) return {};
    std::string texto;
    if (Instrucao.Indireto) texto = "@";
    texto += Hexa2(Instrucao.Operando);
    return texto;
}

std::string LinhaDump(int32_t Ender) {
    const int32_t base = Ender & 0xF8;
    std::string linha = Hexa2(base) + ": ";
    for (int32_t i = base; i < base + 8; ++i) {
        linha += Hexa2(Memoria[i]);
        linha += ' ';
    }
    return linha;
}
