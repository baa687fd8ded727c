// The line classifier on any line: the same description of the line in both
// passes, errors only in pass 2 and each one counted, names and operands in
// upper case, an opcode exactly when the line is an instruction; and the
// numeric literals read from the same bytes never exceed their ceiling.

#include "uFuzz.h"

#include "uAssemb.h"
#include "uHex.h"
#include "uSimula.h"

#include <string>

namespace {

// Gathers what CompilaLinha hands back through its reference parameters, so that the two passes
// can be compared with a single ==.
struct TLinha {
    TTipoOper Tipo = TTipoOper::Nulo;
    std::string Rotulo;
    int32_t Instrucao = 0;
    std::string Operando;
    bool Indireto = false;
    bool ExigeOperando = false;

    bool operator==(const TLinha&) const = default;
};

// CompilaLinha takes the pass from the global Passo, so it is set first. Each call fills a fresh
// TLinha, so a field left unset in pass 2 cannot keep its value from pass 1. InicAssembler must
// have run before.
TLinha Classifica(std::string_view S, int32_t NoPasso) {
    Passo = NoPasso;
    TLinha l;
    CompilaLinha(S, l.Tipo, l.Rotulo, l.Instrucao, l.Operando, l.Indireto, l.ExigeOperando);
    return l;
}

// Works byte by byte on a to z and the blank; the bytes of accented letters and tabs pass.
bool SemMinusculaNemEspaco(std::string_view S) {
    for (char c : S)
        if ((c >= 'a' && c <= 'z') || c == ' ') return false;
    return true;
}

// Counts the prefix at the start of a line alone, so source text echoed further along a line does
// not add to the count.
int LinhasDeErro(std::string_view Texto) {
    int n = 0;
    for (std::size_t pos = 0; pos < Texto.size();) {
        if (Texto.substr(pos).starts_with(PrefixoErro)) ++n;
        const std::size_t fim = Texto.find('\n', pos);
        pos = fim == std::string_view::npos ? Texto.size() : fim + 1;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    const std::string_view linha = Apara(ComoTexto(Dados, Tamanho));
    // Both locals are handed to InicAssembler and must live until FimAssembler has run.
    const TOrdemNomes ordem;
    TListagemTexto listagem;
    InicAssembler(listagem, ordem);

    const TLinha passo1 = Classifica(linha, 1);
    // Checked before pass 2 starts, because both passes share listagem and NumErros and a later
    // check could not tell whose error it was.
    Garante(listagem.Texto.empty() && NumErros == 0, "o passo 1 relatou um erro");
    const TLinha passo2 = Classifica(linha, 2);
    Garante(passo1 == passo2, "os dois passos descrevem a linha de modos diferentes");
    Garante(LinhasDeErro(listagem.Texto) == NumErros,
            "o número de erros difere do de linhas de erro");

    const TLinha& l = passo2;
    const bool operacao = l.Tipo == TTipoOper::Operacao;
    Garante(operacao == (l.Instrucao >= 0 && l.Instrucao <= 15), "opcode fora de uma instrução");
    Garante(operacao || l.Instrucao == -1, "opcode numa linha que não é instrução");
    // The || stops at the first true term, so TemOperando is asked about an opcode in 0..15 and
    // not about -1.
    Garante(!operacao || l.ExigeOperando == TemOperando(l.Instrucao),
            "instrução com a exigência de operando trocada");
    Garante(l.Tipo != TTipoOper::Coment, "linha classificada como comentário reservado");
    Garante(SemMinusculaNemEspaco(l.Rotulo) && SemMinusculaNemEspaco(l.Operando),
            "nome ou operando com minúscula ou espaço");
    if (l.Tipo == TTipoOper::Nulo || l.Tipo == TTipoOper::Invalido) {
        Garante(l.Operando.empty() && !l.Indireto && !l.ExigeOperando,
                "operando numa linha sem comando");
        Garante(l.Tipo == TTipoOper::Nulo || NumErros > 0, "linha inválida sem erro");
    }
    FimAssembler();
    // listagem dies when this function returns, and the global must not keep pointing at it when
    // the next input comes.
    ListagemAtual = nullptr;

    for (const int32_t teto : {1, 255, 65535}) {
        // Starts as true so that PegaValor has to clear it on success; if it were left alone, a
        // value other than 0 would fail the check. With a ceiling of 1, the literal 2 must come
        // back as 0 with erro set.
        bool erro = true;
        const int32_t valor = PegaValor(linha, teto, erro);
        Garante(erro ? valor == 0 : (valor >= 0 && valor <= teto), "literal fora do limite");
    }
    return 0;
}
