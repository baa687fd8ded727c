#include "uListagemFonte.h"

#include "uAssemb.h"

int32_t LinhaFonteDaListagem(std::string_view Linha) {
    // A listed source line starts with its number in the first five
    // columns (ending in the fourth, or filling all five), then blanks up to
    // the address column, within a 24-column prefix.
    if (Linha.size() < 24 || Linha[5] != ' ' || Linha[6] != ' ') return 0;
    std::size_t i = 0;
    while (i < 5 && Linha[i] == ' ')
        ++i;
    int32_t numero = 0;
    std::size_t digitos = 0;
    for (; i < 5 && Linha[i] >= '0' && Linha[i] <= '9'; ++i, ++digitos)
        numero = numero * 10 + (Linha[i] - '0');
    for (; i < 5; ++i)
        if (Linha[i] != ' ') return 0;
    return digitos > 0 ? numero : 0;
}

namespace {

bool EhErro(std::string_view Linha) {
    return Linha.substr(0, PrefixoErro.size()) == PrefixoErro;
}

} // namespace

int32_t LinhaDaEscolha(std::span<const std::string_view> Listagem, std::size_t Indice) {
    if (Indice >= Listagem.size()) return 0;
    if (!EhErro(Listagem[Indice])) return LinhaFonteDaListagem(Listagem[Indice]);
    std::size_t i = Indice;
    while (i < Listagem.size() && EhErro(Listagem[i]))
        ++i;
    return i < Listagem.size() ? LinhaFonteDaListagem(Listagem[i]) : 0;
}

std::vector<int32_t> LinhasComErro(std::span<const std::string_view> Listagem) {
    std::vector<int32_t> linhas;
    for (std::size_t i = 0; i + 1 < Listagem.size(); ++i) {
        if (!EhErro(Listagem[i]) || EhErro(Listagem[i + 1])) continue;
        const int32_t n = LinhaFonteDaListagem(Listagem[i + 1]);
        if (n > 0) linhas.push_back(n);
    }
    return linhas;
}
