#include "uVerificaCli.h"

#include "uArquivoTexto.h"
#include "uExercicio.h"
#include "uRelatorio.h"
#include "uVerifica.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr int SaidaTodosPassaram = 0;
constexpr int SaidaAlgumFalhou = 1;
constexpr int SaidaUso = 64;       // EX_USAGE
constexpr int SaidaExercicio = 65; // EX_DATAERR
constexpr int SaidaEntrada = 66;   // EX_NOINPUT
constexpr int SaidaGravacao = 73;  // EX_CANTCREAT

void Escreve(std::FILE* Saida, std::string_view Texto) {
    std::fwrite(Texto.data(), 1, Texto.size(), Saida);
}

int Falha(int Codigo, const std::string& Mensagem) {
    std::fflush(stdout);
    Escreve(stderr, "zevovizazo-cli: " + Mensagem + "\n");
    return Codigo;
}

// Writes the report whole or not at all: an old file is replaced only at the end.
bool GravaRelatorio(const std::string& Caminho, const std::string& Texto, std::string& Erro) {
    QSaveFile arquivo(
        QString::fromLocal8Bit(Caminho.data(), static_cast<qsizetype>(Caminho.size())));
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(Texto.data(), static_cast<qint64>(Texto.size())) !=
            static_cast<qint64>(Texto.size()) ||
        !arquivo.commit()) {
        Erro = arquivo.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace

int ExecutaVerificacao(const std::vector<std::string>& Args) {
    std::vector<std::string> arquivos;
    std::optional<std::string> relatorio;
    TOpcoesCarga opcoes;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        std::string nome = arg;
        std::optional<std::string> valor;
        if (arg.rfind("--", 0) == 0)
            if (const auto igual = arg.find('='); igual != std::string::npos) {
                nome = arg.substr(0, igual);
                valor = arg.substr(igual + 1);
            }
        const bool comValor = nome == "--report" || nome == "--solucoes";
        if (comValor && !valor) {
            if (i + 1 >= Args.size()) return Falha(SaidaUso, "falta o valor de " + nome);
            valor = Args[++i];
        }
        if (arg == "--") {
            arquivos.insert(arquivos.end(), Args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            Args.end());
            break;
        } else if (nome == "--report") {
            if (!FormatoDoRelatorio(*valor))
                return Falha(SaidaUso, "formato de relatório desconhecido: '" + *valor +
                                           "' (use um nome terminado em .csv, .json ou .xml)");
            relatorio = *valor;
        } else if (nome == "--solucoes") {
            opcoes.PastaSolucoes = *valor;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Falha(SaidaUso, "opção desconhecida para check: " + arg + "; veja --help");
        } else {
            arquivos.push_back(arg);
        }
    }
    if (arquivos.empty()) return Falha(SaidaUso, "falta o arquivo do exercício; veja --help");
    if (arquivos.size() == 1) return Falha(SaidaUso, "falta o programa a verificar; veja --help");

    // Without a folder of solutions, an exercise whose solution is not beside
    // it (the installed ones) is checked on its fixed cases only.
    opcoes.SemSolucaoSemAleatorios = opcoes.PastaSolucoes.empty();
    TExercicio exercicio;
    try {
        exercicio = CarregaExercicio(arquivos[0], opcoes);
    } catch (const ErroDeArquivo& e) {
        return Falha(SaidaEntrada, std::string("exercício ilegível: ") + e.what());
    } catch (const ErroDeExercicio& e) {
        std::fflush(stdout);
        Escreve(stderr, std::string(e.what()) + "\n");
        return Falha(SaidaExercicio, "exercício inválido: " + arquivos[0]);
    }

    if (!exercicio.AvisoAleatorios.empty())
        Escreve(stderr, "zevovizazo-cli: aviso: " + exercicio.AvisoAleatorios + "\n");

    std::vector<TResultadoPrograma> resultados;
    resultados.reserve(arquivos.size() - 1);
    std::string saida;
    for (std::size_t i = 1; i < arquivos.size(); ++i) {
        resultados.push_back(VerificaArquivo(exercicio, arquivos[i]));
        for (const TResultadoCaso& c : resultados.back().Casos)
            saida += LinhaDoCaso(resultados.back(), c) + "\n";
    }
    saida += ResumoDaVerificacao(resultados) + "\n";
    Escreve(stdout, saida);
    std::fflush(stdout);

    if (relatorio) {
        std::string erro;
        if (!GravaRelatorio(*relatorio,
                            Relatorio(*FormatoDoRelatorio(*relatorio), exercicio, resultados),
                            erro))
            return Falha(SaidaGravacao, "não foi possível gravar " + *relatorio + ": " + erro);
    }
    for (const TResultadoPrograma& r : resultados)
        if (!r.TodosPassaram()) return SaidaAlgumFalhou;
    return SaidaTodosPassaram;
}
