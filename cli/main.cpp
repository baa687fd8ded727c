// zevovizazo-cli: the simulator's command-line companion. It assembles a
// source file with the same assembler as the window's "&Compilar" and runs
// programs on the same processor model, without any window.
//
// Exit status: 0 success, 1 assembly with errors, 2 step limit reached, 3
// stopped at a breakpoint, and
// from sysexits 64 bad command line, 66 input file missing or unusable,
// 73 output file not written.

#include "uArquivoTexto.h"
#include "uAssemb.h"
#include "uDecodifica.h"
#include "uDepuraCli.h"
#include "uDepurador.h"
#include "uHex.h"
#include "uImagemHexa.h"
#include "uMapaFonte.h"
#include "uSimula.h"
#include "uTexto.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int SaidaOk = 0;
constexpr int SaidaErrosDeMontagem = 1;
constexpr int SaidaLimiteDePassos = 2;
constexpr int SaidaParada = 3;
constexpr int SaidaUso = 64;      // EX_USAGE
constexpr int SaidaEntrada = 66;  // EX_NOINPUT
constexpr int SaidaGravacao = 73; // EX_CANTCREAT
constexpr int SaidaInterna = 70;  // EX_SOFTWARE

constexpr std::uint64_t PassosPadrao = 100000;

const char* const MsgAjuda =
    R"(Uso:
  zevovizazo-cli assemble PROG.asm [-o IMAGEM.hxf]
  zevovizazo-cli run PROG.asm|IMAGEM.hxf [--steps N] [--switches HH]
                     [--input HH,HH,...] [--trace | --explain] [--break N]...
  zevovizazo-cli --help

Companheiro de linha de comando do simulador do processador Mirlato/X.

assemble
  Monta o arquivo-fonte numa máquina zerada, exatamente como "Compilar" do
  simulador, e escreve na saída padrão a mesma listagem que a janela do
  assembler mostraria: título com o caminho dado, data, linhas com endereço e
  código, mensagens de erro, tabela de símbolos e número de erros.
  -o IMAGEM.hxf   grava também a imagem da memória no formato ".hxf"
                  (a gravação é atômica: o arquivo antigo só é trocado no fim).
  Saída 0 quando a listagem não tem erros, 1 quando tem.

run
  Carrega uma máquina zerada e executa o programa instrução por instrução,
  até um HLT ou até o limite de passos. Um arquivo terminado em ".hxf" é lido
  como imagem da memória; qualquer outro é montado antes (o END define o PC).
  Se a montagem tiver erros, as linhas de erro vão para a saída de erros e o
  programa roda mesmo assim, como no simulador.
  --steps N        executa no máximo N instruções (padrão 100000).
  --switches HH    valor inicial das chaves do painel, em hexadecimal (00 a FF).
  --input HH,...   fila de valores de entrada: sempre que o estado "dado
                   pronto" estiver em 0, o próximo valor vai para as chaves e o
                   estado passa a 1, como um aluno apertando "Entrar".
  --trace          antes do resumo, uma linha por instrução executada:
                   endereço, instrução e operando como o simulador os mostra
                   (@ para indireto), e ACC, N e Z depois dela; quando uma
                   linha do fonte colocou a instrução, a linha termina com
                   "  ; linha N: " e o texto dessa linha.
  --explain        no lugar do --trace, uma frase por instrução executada,
                   em português, com os valores envolvidos.
  --break N        para antes de executar a instrução colocada pela linha N
                   do fonte (pode ser repetido, uma vez por linha).
  No fim escreve PC, ACC, N, Z, o visor e o banner, e as 32 linhas do
  despejo da memória no formato da janela principal.
  Saída 0 ao parar num HLT, 2 quando o limite de passos encerra a execução,
  3 ao parar num --break (o resumo começa por "Parada na linha N").

Erros de uso (comando ou opção desconhecida, valor mal formado) saem com 64;
arquivo ausente, ilegível, binário, grande demais ou pasta, com 66; imagem
que não pôde ser gravada, com 73.
)";

// A failure that ends the program with its status and one line on stderr.
class TFalha : public std::runtime_error {
  public:
    TFalha(int CodigoSaida, const std::string& Mensagem)
        : std::runtime_error(Mensagem), Codigo(CodigoSaida) {}
    int Codigo;
};

void Escreve(std::FILE* Saida, std::string_view Texto) {
    std::fwrite(Texto.data(), 1, Texto.size(), Saida);
}

// The whole content of a text file given by the user (LeArquivoTexto). A
// file that cannot be read ends the program with SaidaEntrada and a message
// that names the file and the reason.
std::string LeEntrada(const std::string& Caminho) {
    try {
        return LeArquivoTexto(Caminho);
    } catch (const ErroDeArquivo& erro) {
        throw TFalha(SaidaEntrada,
                     "não foi possível abrir o arquivo " + erro.Caminho + ": " + erro.Motivo);
    }
}

// Writes the memory image to Caminho. The old file, if any, is replaced only
// once the whole image is written.
void GravaImagem(const std::string& Caminho) {
    const std::string imagem = GeraImagemHexa(Memoria);
    QSaveFile arquivo(
        QString::fromLocal8Bit(Caminho.data(), static_cast<qsizetype>(Caminho.size())));
    // flush() first, so that a write failing while the buffer is emptied (a
    // full disk) is caught before commit() could put a truncated file in place.
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(imagem.data(), static_cast<qint64>(imagem.size())) !=
            static_cast<qint64>(imagem.size()) ||
        !arquivo.flush() || !arquivo.commit()) {
        throw TFalha(SaidaGravacao, "não foi possível gravar " + Caminho + ": " +
                                        arquivo.errorString().toStdString());
    }
}

// Keeps only the error lines of a listing, each group followed by the
// source line it stands above, for standard error.
class TListagemErros : public TListagem {
  public:
    std::string Texto;
    void Limpa() override { Texto.clear(); }
    void Escreve(std::string_view Linha) override {
        if (aguardaLinha && !Linha.empty()) {
            Texto.append(Linha);
            Texto += '\n';
        }
        aguardaLinha = false;
    }
    void MostraErro(std::string_view S) override {
        Texto.append(PrefixoErro);
        Texto.append(S);
        Texto += '\n';
        ++NumErros;
        aguardaLinha = true;
    }

  private:
    bool aguardaLinha = false;
};

// Assembles a source file's bytes into the machine as "&Compilar" does with
// the same file opened in the editor: the bytes are decoded and their line
// ends read as the window reads them.
// Texto receives the decoded source, Linhas its lines.
void MontaFonte(const std::string& Nome, std::string_view Bytes, TListagem& Saida,
                std::string& Texto, std::vector<std::string_view>& Linhas) {
    Texto = TextoDeFonte(Bytes);
    Linhas = DivideLinhas(Texto);
    Compila(Nome, Linhas, Saida, DataDeHoje(), *OrdemDoLocal());
}

// One or two hexadecimal digits.
std::optional<int32_t> LeByte(std::string_view Texto) {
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
    if (Texto.empty() || Texto.size() > 18) return std::nullopt;
    std::uint64_t valor = 0;
    for (char c : Texto) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return valor;
}

struct TOpcoes {
    std::string Comando;
    std::string Arquivo;
    std::optional<std::string> Imagem;   // assemble -o
    std::uint64_t Passos = PassosPadrao; // run --steps
    std::optional<int32_t> Chaves;       // run --switches
    std::deque<int32_t> Entradas;        // run --input
    bool Rastro = false;                 // run --trace
    bool Explicar = false;               // run --explain
    std::vector<int32_t> Paradas;        // run --break, source lines
};

// Reads the command and its options from the arguments after the program's
// name. Throws TFalha with SaidaUso on anything it does not accept.
TOpcoes LeOpcoes(const std::vector<std::string>& Args) {
    TOpcoes opcoes;
    if (Args.empty()) throw TFalha(SaidaUso, "falta o comando (assemble ou run); veja --help");
    opcoes.Comando = Args[0];
    if (opcoes.Comando != "assemble" && opcoes.Comando != "run")
        throw TFalha(SaidaUso, "comando desconhecido: " + opcoes.Comando + "; veja --help");
    const bool monta = opcoes.Comando == "assemble";

    std::vector<std::string> arquivos;
    for (std::size_t i = 1; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        // "--opcao=valor" or "--opcao valor"; "-o" takes only the second form.
        std::string nome = arg;
        std::optional<std::string> valor;
        if (arg.rfind("--", 0) == 0) {
            if (const auto igual = arg.find('='); igual != std::string::npos) {
                nome = arg.substr(0, igual);
                valor = arg.substr(igual + 1);
            }
        }
        auto pegaValor = [&]() -> std::string {
            if (valor) return *valor;
            if (i + 1 >= Args.size()) throw TFalha(SaidaUso, "falta o valor de " + nome);
            return Args[++i];
        };

        if (arg == "--") {
            arquivos.insert(arquivos.end(), Args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            Args.end());
            break;
        } else if (monta && nome == "-o") {
            opcoes.Imagem = pegaValor();
            if (opcoes.Imagem->empty()) throw TFalha(SaidaUso, "nome vazio para -o");
        } else if (!monta && nome == "--steps") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            if (!n)
                throw TFalha(SaidaUso, "valor inválido para --steps: '" + v +
                                           "' (use um número decimal de passos)");
            opcoes.Passos = *n;
        } else if (!monta && nome == "--switches") {
            const std::string v = pegaValor();
            const auto b = LeByte(v);
            if (!b)
                throw TFalha(SaidaUso, "valor inválido para --switches: '" + v +
                                           "' (use de 00 a FF, em hexadecimal)");
            opcoes.Chaves = *b;
        } else if (!monta && nome == "--input") {
            const std::string v = pegaValor();
            std::deque<int32_t> fila;
            std::size_t inicio = 0;
            while (true) {
                const std::size_t virgula = v.find(',', inicio);
                const std::string item = v.substr(
                    inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio);
                const auto b = LeByte(item);
                if (!b)
                    throw TFalha(SaidaUso, "valor inválido para --input: '" + v +
                                               "' (use valores de 00 a FF, em hexadecimal, "
                                               "separados por vírgulas)");
                fila.push_back(*b);
                if (virgula == std::string::npos) break;
                inicio = virgula + 1;
            }
            opcoes.Entradas = std::move(fila);
        } else if (!monta && arg == "--trace") {
            opcoes.Rastro = true;
        } else if (!monta && arg == "--explain") {
            opcoes.Explicar = true;
        } else if (!monta && nome == "--break") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            if (!n || *n == 0 || *n > 0x7FFFFFFF)
                throw TFalha(SaidaUso, "valor inválido para --break: '" + v +
                                           "' (use o número decimal de uma linha do fonte)");
            opcoes.Paradas.push_back(static_cast<int32_t>(*n));
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw TFalha(SaidaUso, "opção desconhecida para " + opcoes.Comando + ": " + arg +
                                       "; veja --help");
        } else {
            arquivos.push_back(arg);
        }
    }
    if (arquivos.empty())
        throw TFalha(SaidaUso, "falta o arquivo de " + opcoes.Comando + "; veja --help");
    if (arquivos.size() > 1) throw TFalha(SaidaUso, "arquivo a mais: " + arquivos[1]);
    opcoes.Arquivo = arquivos[0];
    return opcoes;
}

// The assemble command: the listing on standard output, the image file
// when -o names one.
int MontaArquivo(const TOpcoes& Opcoes) {
    const std::string fonte = LeEntrada(Opcoes.Arquivo);
    InicMaquina(true);
    TListagemTexto listagem;
    std::string texto;
    std::vector<std::string_view> linhas;
    MontaFonte(Opcoes.Arquivo, fonte, listagem, texto, linhas);
    const int32_t erros = NumErros;
    Escreve(stdout, listagem.Texto);
    std::fflush(stdout);
    if (Opcoes.Imagem) GravaImagem(*Opcoes.Imagem);
    return erros == 0 ? SaidaOk : SaidaErrosDeMontagem;
}

// The banner between quotes, with every byte outside printable ASCII, the
// quote and the backslash written as escapes, so the line stays one line.
std::string FormataBanner() {
    std::string texto = "\"";
    for (unsigned char c : BannerReg) {
        if (c == '"' || c == '\\') {
            texto += '\\';
            texto += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            texto += "\\x" + Hexa2(c);
        } else {
            texto += static_cast<char>(c);
        }
    }
    return texto + "\"";
}

// One trace line: the instruction as the register box shows it, and ACC,
// N and Z after it ran (without the line end).
std::string LinhaDeRastro(const TInstrucao& Instrucao) {
    const std::string operando = TextoOperando(Instrucao);
    std::string linha = Hexa2(Instrucao.Ender) + ": ";
    linha += Instrucao.Mnemonico;
    linha.append(4 - Instrucao.Mnemonico.size(), ' ');
    linha += operando;
    linha.append(3 - operando.size(), ' ');
    linha += "  ACC=" + Hexa2(ACC) + " N=" + (ALU_N ? "1" : "0") + " Z=" + (ALU_Z ? "1" : "0");
    return linha;
}

// The run command: loads a memory image or assembles a source, runs it up
// to a HLT or the step limit, and writes the final state.
int RodaPrograma(const TOpcoes& Opcoes) {
    const std::string conteudo = LeEntrada(Opcoes.Arquivo);
    InicMaquina(true);
    BannerReg.clear();
    MapaFonte.Limpa();
    std::string texto;
    std::vector<std::string_view> linhas;
    if (TerminaComSemCaixa(Opcoes.Arquivo, ".hxf")) {
        const TResultadoCarga carga = CarregaImagemHexa(conteudo, Memoria);
        if (carga.Excedeu)
            Escreve(stderr, "zevovizazo-cli: aviso: a imagem tem mais de 256 palavras; "
                            "as excedentes foram ignoradas\n");
    } else {
        TListagemErros erros;
        MontaFonte(Opcoes.Arquivo, conteudo, erros, texto, linhas);
        if (NumErros != 0) {
            Escreve(stderr, erros.Texto);
            Escreve(stderr, "Número de erros encontrados: " + std::to_string(NumErros) + "\n");
        }
    }
    if (Opcoes.Chaves) KeyReg = *Opcoes.Chaves;

    std::string avisos;
    TDepurador depurador(MapaFonte, 0);
    depurador.DefineParadas(EnderecosDasParadas(Opcoes.Paradas, avisos));
    depurador.Explica(Opcoes.Explicar);
    Escreve(stderr, avisos);

    std::deque<int32_t> entradas = Opcoes.Entradas;
    std::string saida;
    bool naParada = false;
    Running = true;
    for (std::uint64_t passo = 0; passo < Opcoes.Passos && Running; ++passo) {
        if (KeyStatusReg == 0 && !entradas.empty()) {
            KeyReg = entradas.front();
            entradas.pop_front();
            KeyStatusReg = 1;
        }
        if (depurador.TemParada(PC)) {
            naParada = true;
            break;
        }
        if (Opcoes.Explicar) {
            const int32_t ender = PC;
            depurador.Passo();
            saida += Hexa2(ender) + ": " + depurador.Explicacoes().back().Texto +
                     SufixoFonte(ender, linhas) + "\n";
            depurador.LimpaExplicacoes();
        } else if (Opcoes.Rastro) {
            // Decoded before it runs: the instruction may overwrite itself.
            const TInstrucao instrucao = DecodificaInstrucao(PC);
            depurador.Passo();
            saida += LinhaDeRastro(instrucao) + SufixoFonte(instrucao.Ender, linhas) + "\n";
        } else {
            depurador.Passo();
        }
        if (saida.size() > (1u << 20)) {
            Escreve(stdout, saida);
            saida.clear();
        }
    }
    const bool parou = !Running;
    Running = false;

    if (naParada)
        saida += "Parada na linha " + std::to_string(MapaFonte.Linha(PC)) + " (endereço " +
                 Hexa2(PC) + ")\n";

    saida += "PC: " + Hexa2(PC) + "\n";
    saida += "ACC: " + Hexa2(ACC) + "\n";
    saida += std::string("N: ") + (ALU_N ? "1" : "0") + "\n";
    saida += std::string("Z: ") + (ALU_Z ? "1" : "0") + "\n";
    saida += "Visor: " + Hexa2(DisplayReg) + "\n";
    saida += "Banner: " + FormataBanner() + "\n";
    for (int32_t ender = 0; ender < 256; ender += 8)
        saida += LinhaDump(ender) + "\n";
    Escreve(stdout, saida);
    if (naParada) return SaidaParada;
    return parou ? SaidaOk : SaidaLimiteDePassos;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            Escreve(stdout, MsgAjuda);
            return SaidaOk;
        }
    }
    try {
        const TOpcoes opcoes = LeOpcoes(args);
        return opcoes.Comando == "assemble" ? MontaArquivo(opcoes) : RodaPrograma(opcoes);
    } catch (const TFalha& falha) {
        std::fflush(stdout);
        Escreve(stderr, std::string("zevovizazo-cli: ") + falha.what() + "\n");
        return falha.Codigo;
    } catch (const std::exception& erro) {
        std::fflush(stdout);
        Escreve(stderr, std::string("zevovizazo-cli: erro inesperado: ") + erro.what() + "\n");
        return SaidaInterna;
    }
}
