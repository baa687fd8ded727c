/*
 * Puts names from a source map beside machine addresses: one function builds an operand's text,
 * the other lists the names in one eight-word dump line.
 */
#include "uNomes.h"

#include "uHex.h"
#include "uSimula.h"

#include <algorithm>
#include <vector>

bool OperandoEEndereco(const TInstrucao& Instrucao) {
    if (!Instrucao.TemOperando) return false;
    if (Instrucao.Indireto) return true;
    return Instrucao.Codigo != _LDI && Instrucao.Codigo != _IN && Instrucao.Codigo != _OUT;
}

std::string OperandoComNome(const TInstrucao& Instrucao, const TMapaFonte& Mapa) {
    const std::string* nome =
        OperandoEEndereco(Instrucao) ? Mapa.NomeDe(Instrucao.Operando) : nullptr;
    if (!nome) return TextoOperando(Instrucao);
    std::string texto = Instrucao.Indireto ? "@" : "";
    texto += *nome;
    texto += " (";
    texto += Hexa2(Instrucao.Operando);
    texto += ')';
    return texto;
}

std::string NomesNaLinhaDump(int32_t Ender, const TMapaFonte& Mapa) {
    // 0xF8 clears the low three bits and keeps the base within 0..255: 1F gives 18, so names from
    // 18 to 1F are taken.
    const int32_t base = Ender & 0xF8;
    std::vector<const TNomeEndereco*> naLinha;
    for (const TNomeEndereco& n : Mapa.Nomes())
        if (n.Ender >= base && n.Ender < base + 8) naLinha.push_back(&n);
    // The sort is stable so that names sharing an address keep the map's order.
    std::stable_sort(
        naLinha.begin(), naLinha.end(),
        [](const TNomeEndereco* A, const TNomeEndereco* B) { return A->Ender < B->Ender; });
    std::string texto;
    for (const TNomeEndereco* n : naLinha) {
        if (!texto.empty()) texto += ", ";
        texto += n->Nome + " = " + Hexa2(n->Ender);
    }
    return texto;
}
