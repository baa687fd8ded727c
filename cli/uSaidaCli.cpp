/*
 * Sends the commands' text to the standard streams and turns the file helpers' ErroDeArquivo into
 * a TFalha, so that callers meet one kind of failure that already carries its exit status.
 */
#include "uSaidaCli.h"

#include "uArquivoTexto.h"

void Escreve(std::FILE* Saida, std::string_view Texto) {
    std::fwrite(Texto.data(), 1, Texto.size(), Saida);
}

void Avisa(std::string_view Texto) {
    Escreve(stderr, "zevovizazo-cli: aviso: " + std::string(Texto) + "\n");
}

int TerminaComFalha(const TFalha& Falha) {
    // Flushed first so that, when both streams go to one place, the results come before the
    // failure line.
    std::fflush(stdout);
    Escreve(stderr, std::string("zevovizazo-cli: ") + Falha.what() + "\n");
    return Falha.Codigo;
}

std::string LeEntrada(const std::string& Caminho) {
    try {
        return LeArquivoTexto(Caminho);
    } catch (const ErroDeArquivo& erro) {
        throw TFalha(SaidaEntrada,
                     "não foi possível abrir o arquivo " + erro.Caminho + ": " + erro.Motivo);
    }
}

void GravaSaida(const std::string& Caminho, std::string_view Dados) {
    try {
        GravaArquivo(Caminho, Dados);
    } catch (const ErroDeArquivo& erro) {
        throw TFalha(SaidaGravacao,
                     "não foi possível gravar o arquivo " + erro.Caminho + ": " + erro.Motivo);
    }
}
