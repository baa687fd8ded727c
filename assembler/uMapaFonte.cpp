/*
 * Holds one line number and one set of flags for each of 256 words, indexed by the low eight bits
 * of an address, beside a list of names. Limpa opens an assembly, Coloca and Nomeia then record
 * words and names, and FechaNomes comes last because it judges names by the finished tables.
 * Lookups by line or by name scan from the start.
 */
#include "uMapaFonte.h"

#include "uTexto.h"

TMapaFonte MapaFonte;

namespace {

// The last generation given to any map of the process.
uint32_t UltimaGeracao = 0;

} // namespace

void TMapaFonte::Limpa() {
    linhas.fill(0);
    marcas.fill(0);
    nomes.clear();
    nomeDe.fill(0);
    geracao = ++UltimaGeracao;
}

void TMapaFonte::Coloca(int32_t Ender, int32_t Linha, bool Instrucao) {
    const auto i = static_cast<std::size_t>(Ender & 0xFF);
    linhas[i] = Linha;
    // Plain assignment also clears BitAlterada, so a word placed again counts as unwritten.
    marcas[i] = Instrucao ? BitInstrucao : 0;
}

void TMapaFonte::Esquece(int32_t Ender) {
    const auto i = static_cast<std::size_t>(Ender & 0xFF);
    linhas[i] = 0;
    marcas[i] = 0;
}

void TMapaFonte::MarcaAlterada(int32_t Ender, bool Alterada) {
    const auto i = static_cast<std::size_t>(Ender & 0xFF);
    if (Alterada)
        marcas[i] |= BitAlterada;
    else
        marcas[i] &= static_cast<uint8_t>(~BitAlterada);
}

int32_t TMapaFonte::EnderecoDaLinha(int32_t Linha) const {
    if (Linha <= 0) return -1;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i] == Linha && (marcas[i] & BitInstrucao) != 0) return static_cast<int32_t>(i);
    return -1;
}

void TMapaFonte::Nomeia(std::string_view Nome, int32_t Ender, int32_t Linha, bool Equ) {
    if (Ender < 0 || Ender > 255 || Nome.empty()) return;
    nomes.push_back({std::string(Nome), Ender, Linha, Equ, false});
}

void TMapaFonte::FechaNomes() {
    nomeDe.fill(0);
    // Labels first, then EQU names, each in the order of their lines.
    for (const bool equ : {false, true}) {
        for (std::size_t i = 0; i < nomes.size(); ++i) {
            TNomeEndereco& n = nomes[i];
            if (n.Equ != equ) continue;
            const auto e = static_cast<std::size_t>(n.Ender);
            n.Dado = !(linhas[e] != 0 && (marcas[e] & BitInstrucao) != 0) &&
                     !(e > 0 && linhas[e - 1] != 0 && (marcas[e - 1] & BitInstrucao) != 0 &&
                       linhas[e - 1] == linhas[e]);
            if (nomeDe[e] == 0) nomeDe[e] = static_cast<int32_t>(i + 1);
        }
    }
}

// The first match in recording order wins, label or EQU alike.
int32_t TMapaFonte::EnderecoDoNome(std::string_view Nome) const {
    for (const TNomeEndereco& n : nomes)
        if (IguaisSemCaixa(n.Nome, Nome)) return n.Ender;
    return -1;
}
