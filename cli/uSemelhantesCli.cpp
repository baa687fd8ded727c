/*
 * Builds the TImpressao of the optional base and of each distinct program, hands those without
 * assembly errors to ProgramasSemelhantes, and prints the pairs with a summary. A fault in the
 * base ends the command, while one in a compared program only leaves that program out. The printed
 * text goes out before the report is written, so a report failure loses none of it.
 */
#include "uSemelhantesCli.h"

#include "uArquivoTexto.h"
#include "uSaidaCli.h"
#include "uSemelhantes.h"
#include "uTexto.h"

#include <set>

namespace {

std::string Plural(std::size_t N, std::string_view Singular, std::string_view Plural) {
    return std::to_string(N) + " " + std::string(N == 1 ? Singular : Plural);
}

} // namespace

int ExecutaSemelhantes(const TOpcoes& Opcoes) {
    const int32_t limiar = Opcoes.Limiar.value_or(LimiarPadrao);
    TImpressao base;
    if (Opcoes.Base) {
        base = ImpressaoDoPrograma(TextoDeFonte(LeEntrada(*Opcoes.Base)));
        if (!base.Erros.empty())
            throw TFalha(SaidaDados, "o programa-base " + Citacao(*Opcoes.Base) +
                                         " tem erros de montagem (" + base.Erros.front() + ")");
    }

    // nomes and impressoes grow together: index i is the same program in both, and the A and B of
    // a pair are such indices.
    std::vector<std::string> nomes;
    std::vector<TImpressao> impressoes;
    std::set<std::string> vistos;
    std::size_t deFora = 0;
    for (const std::string& programa : Opcoes.Programas) {
        // Repeats are found by comparing path strings, so a.asm and ./a.asm would count as two
        // programs.
        if (!vistos.insert(programa).second) {
            Avisa(Citacao(programa) + " foi dado mais de uma vez; comparado uma vez só");
            continue;
        }
        std::string fonte;
        try {
            fonte = TextoDeFonte(LeEntrada(programa));
        } catch (const TFalha& falha) {
            // Only the message of falha is kept; its status is dropped, so an unreadable program
            // does not change the exit status.
            Avisa(std::string(falha.what()) + "; fica fora da comparação");
            ++deFora;
            continue;
        }
        TImpressao impressao = ImpressaoDoPrograma(fonte);
        if (!impressao.Erros.empty()) {
            std::string motivo = impressao.Erros.front();
            if (impressao.Erros.size() > 1)
                motivo += " (e mais " + std::to_string(impressao.Erros.size() - 1) + ")";
            Avisa(Citacao(programa) + " não foi montado (" + motivo + "); fica fora da comparação");
            ++deFora;
            continue;
        }
        nomes.push_back(programa);
        impressoes.push_back(std::move(impressao));
    }

    const std::vector<TParSemelhante> pares =
        ProgramasSemelhantes(impressoes, Opcoes.Base ? &base : nullptr, limiar);
    std::string saida;
    for (const TParSemelhante& p : pares)
        saida += LinhaDoPar(p, nomes[p.A], nomes[p.B]) + "\n";
    const std::size_t n = impressoes.size();
    // Each unordered pair counts once: 4 programs give 4 * 3 / 2 = 6.
    const std::size_t comparados = n < 2 ? 0 : n * (n - 1) / 2;
    saida += "Resumo: " + Plural(n, "programa comparado", "programas comparados") + " (" +
             Plural(comparados, "par", "pares") + "), " + Plural(pares.size(), "par", "pares") +
             " com semelhança de " + std::to_string(limiar) + " % ou mais";
    if (deFora > 0) saida += "; " + Plural(deFora, "programa", "programas") + " fora da comparação";
    saida += ".\n";
    Escreve(stdout, saida);
    std::fflush(stdout);

    if (Opcoes.Relatorio) GravaSaida(*Opcoes.Relatorio, RelatorioSemelhantes(pares, nomes));
    return pares.empty() ? SaidaOk : SaidaErros;
}
