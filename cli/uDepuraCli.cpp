/*
 * Ties memory addresses to source lines in both directions through the shared MapaFonte, which
 * must already hold the assembly of the source being run.
 */
#include "uDepuraCli.h"

#include "uDepurador.h"
#include "uHex.h"
#include "uMapaFonte.h"

std::string SufixoFonte(int32_t Ender, const std::vector<std::string_view>& Fonte) {
    const int32_t linha = MapaFonte.Linha(Ender);
    if (linha <= 0 || static_cast<std::size_t>(linha) > Fonte.size()) return {};
    std::string sufixo = "  ; linha " + std::to_string(linha);
    sufixo += InstrucaoAlterada(Ender) ? " (alterada): " : ": ";
    sufixo.append(Apara(Fonte[static_cast<std::size_t>(linha - 1)]));
    return sufixo;
}

std::vector<int32_t> EnderecosDasParadas(const std::vector<int32_t>& Linhas, std::string& Avisos) {
    std::vector<int32_t> enderecos;
    for (int32_t linha : Linhas) {
        const int32_t ender = MapaFonte.EnderecoDaLinha(linha);
        if (ender < 0)
            Avisos += "zevovizazo-cli: aviso: a linha " + std::to_string(linha) +
                      " não colocou nenhuma instrução na memória; --break " +
                      std::to_string(linha) + " não vai parar nada\n";
        else
            enderecos.push_back(ender);
    }
    // Keeps the order of Linhas, with repeated lines repeated.
    return enderecos;
}
