// A whole assembly of any source text, with the plain and with the locale's
// order of names: memory and PC stay within 0..255, the error count equals
// the number of error lines (and is written at the end when not 0), and the
// symbol table holds no name twice, not even in another letter case, and
// lists each of its names once, in order, in a column of 15 bytes. Names
// longer than the column may look alike there; the table's whole names
// are what must differ.

#include "uFuzz.h"

#include "uAssemb.h"
#include "uSimula.h"
#include "uTexto.h"

#include <memory>
#include <set>
#include <span>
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

// The whole names of the symbol table of Fonte, in the order it lists them:
// pass 1 run again on a scratch listing.
std::vector<std::string> NomesDaTabela(std::span<const std::string_view> Fonte,
                                       const TOrdemNomes& Ordem) {
    TListagemTexto rascunho;
    InicAssembler(rascunho, Ordem);
    Passo1(Fonte);
    std::vector<std::string> nomes;
    for (const TTabSimbolos::TEntrada* e : TabSimbolos->EmOrdem())
        nomes.push_back(e->Nome);
    FimAssembler();
    ListagemAtual = nullptr;
    return nomes;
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

    std::vector<std::string_view> listados;
    bool naTabela = false;
    for (std::string_view l : linhas) {
        if (naTabela) {
            if (l.empty()) break;
            listados.push_back(l);
        }
        if (l == "Símbolo         Linha   Endereço") naTabela = true;
    }

    const std::vector<std::string> nomes = NomesDaTabela(fonte, Ordem);
    std::set<std::string> dobrados;
    for (const std::string& nome : nomes)
        Garante(dobrados.insert(EmMaiusculas(nome)).second,
                "nome listado duas vezes na tabela de símbolos");
    Garante(listados.size() == nomes.size(), "a tabela listada não tem um nome por linha");
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        std::string coluna(CortaNoCaractere(nomes[i], 15));
        coluna.resize(15, ' ');
        Garante(listados[i].starts_with(coluna), "linha da tabela sem o seu nome na coluna");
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
