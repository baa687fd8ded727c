/*
 * Rebuilds an instruction from a recorded history row and formats the row as seven text fields,
 * which TextoDaLinha joins with tabs. The field order must match CabecalhoHistorico.
 */
#include "uLinhaHistorico.h"

#include "uDecodifica.h"
#include "uHex.h"
#include "uNomes.h"
#include "uSimula.h"

std::array<std::string, 7> CamposDaLinha(const TDepurador::TLinhaHistorico& Linha,
                                         const TMapaFonte& Mapa) {
    TInstrucao i;
    i.Ender = Linha.Ender;
    // The opcode is the high four bits of the word and bit 0 marks indirection: 21 gives opcode 2,
    // indirect. The mask also bounds the table index below to 0..15.
    i.Codigo = (Linha.Palavra >> 4) & 0x0F;
    i.Indireto = (Linha.Palavra & 1) != 0;
    i.TemOperando = TemOperando(i.Codigo);
    i.Operando = Linha.Operando & 0xFF;
    i.Mnemonico = TabInstrucoes[static_cast<std::size_t>(i.Codigo)];
    std::string instrucao(i.Mnemonico);
    const std::string operando = OperandoComNome(i, Mapa);
    if (!operando.empty()) instrucao += " " + operando;
    // A negative Escrita means no write; zero is a real address and is shown.
    return {std::to_string(Linha.Passo),
            Hexa2(Linha.Ender),
            instrucao,
            Hexa2(Linha.Acc),
            Linha.N ? "1" : "0",
            Linha.Z ? "1" : "0",
            Linha.Escrita >= 0 ? Hexa2(Linha.Escrita) + "=" + Hexa2(Linha.ValorEscrito) : ""};
}

std::string TextoDaLinha(const TDepurador::TLinhaHistorico& Linha, const TMapaFonte& Mapa) {
    const std::array<std::string, 7> campos = CamposDaLinha(Linha, Mapa);
    std::string texto;
    for (std::size_t k = 0; k < campos.size(); ++k) {
        if (k > 0) texto += '\t';
        texto += campos[k];
    }
    return texto;
}
