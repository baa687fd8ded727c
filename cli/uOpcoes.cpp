/*
 * Turns the command line into one TOpcoes value, or throws TFalha with SaidaUso at the first thing
 * it cannot accept. LeOpcoes settles the command from the first argument, then walks the rest
 * once: an option is matched only under its own command, its value is checked on the spot, and
 * what does not look like an option is gathered as a file name. Rules that join several options,
 * and the number of files, are tested after the walk, so the order of the options does not matter
 * to them. PedeAjuda is a separate search that must come first, since LeOpcoes refuses --help as
 * unknown.
 */
#include "uOpcoes.h"

#include "uFilaEntrada.h"
#include "uHex.h"
#include "uRelatorio.h"
#include "uTexto.h"

#include <cstddef>
#include <string_view>

namespace {

// One or two hexadecimal digits.
std::optional<int32_t> LeByte(std::string_view Texto) {
    // With at most two digits the result stays within 0 to 255: 7 gives 7 and FF gives 15 * 16 +
    // 15 = 255, while an empty text or 0x1F is refused for its length.
    if (Texto.empty() || Texto.size() > 2) return std::nullopt;
    int32_t valor = 0;
    for (char c : Texto) {
        const int digito = ValorDigitoHexa(c);
        if (digito < 0) return std::nullopt;
        valor = valor * 16 + digito;
    }
    return valor;
}

// A decimal count of up to 18 digits, so that it fits in 64 bits.
std::optional<std::uint64_t> LeContagem(std::string_view Texto) {
    // The length is tested before the digits are summed, so the sum cannot overflow; leading zeros
    // count towards the 18.
    if (Texto.empty() || Texto.size() > 18) return std::nullopt;
    std::uint64_t valor = 0;
    for (char c : Texto) {
        // No sign, space or separator is accepted, so -5 is refused here and not read as a huge
        // number.
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return valor;
}

} // namespace

bool PedeAjuda(const std::vector<std::string>& Args) {
    for (const std::string& arg : Args) {
        // What follows -- is file names, so a file named --help can still be given. Before it,
        // help wins wherever it stands, even in the place of an option's value.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

TOpcoes LeOpcoes(const std::vector<std::string>& Args) {
    TOpcoes opcoes;
    if (Args.empty())
        throw TFalha(SaidaUso,
                     "falta o comando (assemble, run, check ou semelhantes); veja --help");
    opcoes.Comando = Args[0];
    const bool monta = opcoes.Comando == "assemble";
    const bool roda = opcoes.Comando == "run";
    const bool verifica = opcoes.Comando == "check";
    const bool compara = opcoes.Comando == "semelhantes";
    if (!monta && !roda && !verifica && !compara)
        throw TFalha(SaidaUso, "comando desconhecido: " + opcoes.Comando + "; veja --help");

    std::vector<std::string> arquivos;
    for (std::size_t i = 1; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        // "--opcao=valor" or "--opcao valor"; "-o" takes only the second form.
        std::string nome = arg;
        std::optional<std::string> valor;
        if (arg.rfind("--", 0) == 0) {
            // Only the first = splits: --report=a=b.csv gives the name --report and the value
            // a=b.csv. arg keeps the whole text.
            if (const auto igual = arg.find('='); igual != std::string::npos) {
                nome = arg.substr(0, igual);
                valor = arg.substr(igual + 1);
            }
        }
        auto pegaValor = [&]() -> std::string {
            // An attached value is used even when it is empty, so --steps= is refused as a number
            // and does not take the next argument.
            if (valor) return *valor;
            if (i + 1 >= Args.size()) throw TFalha(SaidaUso, "falta o valor de " + nome);
            // Moves the loop's own index past the value, so a branch must call this only once; a
            // second call would take one more argument.
            return Args[++i];
        };

        if (arg == "--") {
            arquivos.insert(arquivos.end(), Args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            Args.end());
            break;
        } else if ((monta || verifica) && nome == "-o") {
            // Shared by two commands: the memory image for assemble, the frozen exercise for
            // check, where the tests after the loop accept it only with --congela.
            opcoes.Imagem = pegaValor();
            if (opcoes.Imagem->empty()) throw TFalha(SaidaUso, "nome vazio para -o");
        } else if (roda && nome == "--steps") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            if (!n)
                throw TFalha(SaidaUso, "valor inválido para --steps: '" + Citacao(v) +
                                           "' (use um número decimal de passos)");
            opcoes.Passos = *n;
        } else if (roda && nome == "--switches") {
            const std::string v = pegaValor();
            const auto b = LeByte(v);
            if (!b)
                throw TFalha(SaidaUso, "valor inválido para --switches: '" + Citacao(v) +
                                           "' (use de 00 a FF, em hexadecimal)");
            opcoes.Chaves = *b;
        } else if (roda && nome == "--input") {
            const std::string v = pegaValor();
            const auto valores = LeValoresEntrada(v);
            if (!valores || valores->empty())
                throw TFalha(SaidaUso, "valor inválido para --input: '" + Citacao(v) +
                                           "' (use valores de 00 a FF, em hexadecimal, ou de "
                                           "#0 a #255, em decimal, separados por vírgulas)");
            // A repeated --input replaces the queue, while each --break is added to its list.
            opcoes.Entradas.assign(valores->begin(), valores->end());
        } else if (roda && arg == "--trace") {
            // Compared with arg and not with nome, so --trace=1 falls through to the unknown
            // option error.
            opcoes.Rastro = true;
        } else if (roda && arg == "--explain") {
            opcoes.Explicar = true;
        } else if (roda && arg == "--no-names") {
            opcoes.SemNomes = true;
        } else if (roda && nome == "--break") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            // The upper bound keeps the cast to int32_t exact, and lines count from 1.
            if (!n || *n == 0 || *n > 0x7FFFFFFF)
                throw TFalha(SaidaUso, "valor inválido para --break: '" + Citacao(v) +
                                           "' (use o número decimal de uma linha do fonte)");
            opcoes.Paradas.push_back(static_cast<int32_t>(*n));
        } else if (verifica && nome == "--report") {
            const std::string v = pegaValor();
            if (!FormatoDoRelatorio(v))
                throw TFalha(SaidaUso, "formato de relatório desconhecido: '" + Citacao(v) +
                                           "' (use um nome terminado em .csv, .json ou .xml)");
            opcoes.Relatorio = v;
        } else if (verifica && nome == "--notas") {
            const std::string v = pegaValor();
            if (!TerminaComSemCaixa(v, ".csv"))
                throw TFalha(SaidaUso,
                             "o arquivo de notas deve terminar em .csv: '" + Citacao(v) + "'");
            opcoes.Notas = v;
        } else if (verifica && nome == "--congela") {
            opcoes.Congela = pegaValor();
            if (opcoes.Congela->empty()) throw TFalha(SaidaUso, "nome vazio para --congela");
        } else if (verifica && nome == "--solucoes") {
            opcoes.PastaSolucoes = pegaValor();
            if (opcoes.PastaSolucoes.empty()) throw TFalha(SaidaUso, "nome vazio para --solucoes");
        } else if (compara && nome == "--report") {
            const std::string v = pegaValor();
            if (!TerminaComSemCaixa(v, ".csv"))
                throw TFalha(SaidaUso, "formato de relatório desconhecido: '" + Citacao(v) +
                                           "' (use um nome terminado em .csv)");
            opcoes.Relatorio = v;
        } else if (compara && nome == "--base") {
            opcoes.Base = pegaValor();
            if (opcoes.Base->empty()) throw TFalha(SaidaUso, "nome vazio para --base");
        } else if (compara && nome == "--limiar") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            if (!n || *n < 1 || *n > 100)
                throw TFalha(SaidaUso, "valor inválido para --limiar: '" + Citacao(v) +
                                           "' (use uma porcentagem de 1 a 100)");
            opcoes.Limiar = static_cast<int32_t>(*n);
        } else if (arg.size() > 1 && arg[0] == '-') {
            // An option of another command ends here too, such as --steps with assemble. A lone -
            // is too short for this test and counts as a file name.
            throw TFalha(SaidaUso, "opção desconhecida para " + opcoes.Comando + ": " +
                                       Citacao(arg) + "; veja --help");
        } else {
            arquivos.push_back(arg);
        }
    }
    if (opcoes.Rastro && opcoes.Explicar)
        throw TFalha(SaidaUso, "--trace e --explain não podem ser usados juntos: o --explain já "
                               "mostra cada instrução executada; escolha um dos dois");
    if (verifica && opcoes.Congela) {
        if (!arquivos.empty())
            throw TFalha(SaidaUso, "--congela não verifica programas: " + Citacao(arquivos[0]) +
                                       " está a mais; veja --help");
        if (!opcoes.Imagem)
            throw TFalha(SaidaUso, "falta -o SAIDA.toml, onde gravar o exercício congelado");
        if (opcoes.Relatorio || opcoes.Notas)
            throw TFalha(SaidaUso, "--congela não verifica programas: sem --report nem --notas");
        // The exercise comes from the option itself, so both forms of check leave its path in
        // Arquivo.
        opcoes.Arquivo = *opcoes.Congela;
        return opcoes;
    }
    if (verifica) {
        if (opcoes.Imagem)
            throw TFalha(SaidaUso, "-o só vale com --congela, para gravar o exercício congelado");
        if (arquivos.empty()) throw TFalha(SaidaUso, "falta o arquivo do exercício; veja --help");
        if (arquivos.size() == 1)
            throw TFalha(SaidaUso, "falta o programa a verificar; veja --help");
        opcoes.Arquivo = arquivos[0];
        // The first name is the exercise and the others are the programs, in the order given.
        opcoes.Programas.assign(arquivos.begin() + 1, arquivos.end());
        return opcoes;
    }
    if (compara) {
        if (arquivos.size() < 2)
            throw TFalha(SaidaUso, "semelhantes compara dois ou mais programas; veja --help");
        opcoes.Programas = std::move(arquivos);
        return opcoes;
    }
    // Only assemble and run get this far, and each takes exactly one file.
    if (arquivos.empty())
        throw TFalha(SaidaUso, "falta o arquivo de " + opcoes.Comando + "; veja --help");
    if (arquivos.size() > 1) throw TFalha(SaidaUso, "arquivo a mais: " + Citacao(arquivos[1]));
    opcoes.Arquivo = arquivos[0];
    return opcoes;
}
