// A whole assembly of any source text, with the plain and with the locale's
// order of names: memory and PC stay within 0..255, the error count equals
// the number of error lines (and is written at the end when not 0), and the
// symbol table lists no name twice, not even in another letter case.

#include "uFuzz.h"

#include "uAssemb.h"
#include "uSimula.h"
#include "uTexto.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string_view> Linhas(std::string_view Texto) {
    std::vector<std::string_view> linhas;
    for (std::size_t pos = 0; pos < Texto.size();) {
        std::size_t fim = Texto.find('\n', pos);
        if (fim == std::string_view::npos) fim = Texto.size();
        linhas.push_back(Texto.substr(pos, fim - pos));
        pos = fim + 1;
    }
    return linhas;
}

// The name of a symbol table line: all but its last two fields (line and
// address), without the spaces that pad it.
std::string_view NomeDoSimbolo(std::string_view Linha) {
    for (int campo = 0; campo < 2; ++campo) {
        const std::size_t fim = Linha.find_last_not_of(' ');
        Garante(fim != std::string_view::npos, "linha da tabela de símbolos sem campos");
        const std::size_t espaco = Linha.find_last_of(' ', fim);
        Garante(espaco != std::string_view::npos, "linha da tabela de símbolos sem nome");
        Linha = Linha.substr(0, espaco);
    }
    const std::size_t fim = Linha.find_last_not_of(' ');
    return Linha.substr(0, fim == std::string_view::npos ? 0 : fim + 1);
}

void Monta(std::string_view Fonte, const TOrdemNomes& Ordem) {
    const std::vector<std::string_view> fonte = DivideLinhas(Fonte);
    InicMaquina(true);
    TListagemTexto listagem;
    Compila("fuzz.asm", fonte, listagem, "01/01/2000", Ordem);

    Garante(PC >= 0 && PC <= 255, "PC fora de 0..255");
    for (const int32_t palavra : Memoria)
        Garante(palavra >= 0 && palavra <= 255, "palavra da memória fora de 0..255");

    const std::vector<std::string_view> linhas = Linhas(listagem.Texto);
    Garante(linhas.size() >= 2 + fonte.size(), "listagem sem uma linha por linha do fonte");
    int erros = 0;
    for (std::string_view l : linhas)
        if (l.starts_with(PrefixoErro)) ++erros;
    Garante(erros == NumErros, "o número de erros difere do de linhas de erro");
    if (NumErros > 0)
        Garante(linhas.back() == "Número de erros encontrados: " + std::to_string(NumErros),
                "a contagem de erros não fecha a listagem");

    std::set<std::string> nomes;
    bool naTabela = false;
    for (std::string_view l : linhas) {
        if (naTabela) {
            if (l.empty()) break;
            Garante(nomes.insert(EmMaiusculas(NomeDoSimbolo(l))).second,
                    "nome listado duas vezes na tabela de símbolos");
        }
        if (l == "Símbolo         Linha   Endereço") naTabela = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    const std::string_view fonte = ComoTexto(Dados, Tamanho);
    Monta(fonte, TOrdemNomes());
    static const std::unique_ptr<TOrdemNomes> local = OrdemDoLocal();
    Monta(fonte, *local);
    return 0;
}
