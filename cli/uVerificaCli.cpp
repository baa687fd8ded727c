/*
 * Loads the exercise, then either writes its frozen form and stops, or grades the programs, prints
 * the outcome and writes the requested files. An ErroDeExercicio is reported in two steps: its own
 * text goes to standard error at once, and the TFalha thrown next carries the closing line and the
 * status.
 */
#include "uVerificaCli.h"

#include "uCongela.h"
#include "uExercicio.h"
#include "uRelatorio.h"
#include "uSaidaCli.h"
#include "uVerifica.h"

int ExecutaVerificacao(const TOpcoes& Opcoes) {
    TOpcoesCarga carga;
    carga.PastaSolucoes = Opcoes.PastaSolucoes;
    TExercicio exercicio;
    try {
        exercicio = LeExercicio(LeEntrada(Opcoes.Arquivo), Opcoes.Arquivo, carga);
    } catch (const ErroDeExercicio& e) {
        Escreve(stderr, std::string(e.what()) + "\n");
        throw TFalha(SaidaDados, "exercício inválido: " + Opcoes.Arquivo);
    }
    if (Opcoes.Congela) {
        std::string congelado;
        try {
            congelado = TextoCongelado(exercicio);
        } catch (const ErroDeExercicio& e) {
            Escreve(stderr, std::string(e.what()) + "\n");
            throw TFalha(SaidaDados, "exercício que não se pode congelar: " + Opcoes.Arquivo);
        }
        // Imagem needs no test here: LeOpcoes guarantees that it is set whenever Congela is.
        GravaSaida(*Opcoes.Imagem, congelado);
        return SaidaOk;
    }

    std::vector<TResultadoPrograma> resultados;
    resultados.reserve(Opcoes.Programas.size());
    std::string saida;
    for (const std::string& programa : Opcoes.Programas) {
        resultados.push_back(VerificaArquivo(exercicio, programa));
        for (const TResultadoCaso& c : resultados.back().Casos)
            saida += LinhaDoCaso(resultados.back(), c) + "\n";
    }
    saida += ResumoDaVerificacao(resultados) + "\n";
    Escreve(stdout, saida);
    std::fflush(stdout);

    // The format is dereferenced untested because LeOpcoes accepts only report names of a known
    // format.
    if (Opcoes.Relatorio)
        GravaSaida(*Opcoes.Relatorio,
                   Relatorio(*FormatoDoRelatorio(*Opcoes.Relatorio), exercicio, resultados));
    if (Opcoes.Notas) GravaSaida(*Opcoes.Notas, RelatorioDeNotas(resultados));
    // Decided last, so that failed cases do not keep the files from being written.
    for (const TResultadoPrograma& r : resultados)
        if (!r.TodosPassaram()) return SaidaErros;
    return SaidaOk;
}
