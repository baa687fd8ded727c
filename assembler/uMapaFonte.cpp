#include "uMapaFonte.h"

TMapaFonte MapaFonte;

namespace {

// The last generation given to any map of the process.
uint32_t UltimaGeracao = 0;

} // namespace

void TMapaFonte::Limpa() {
    linhas.fill(0);
    marcas.fill(0);
    geracao = ++UltimaGeracao;
}

void TMapaFonte::Coloca(int32_t Ender, int32_t Linha, bool Instrucao) {
    const auto i = static_cast<std::size_t>(Ender & 0xFF);
    linhas[i] = Linha;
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
