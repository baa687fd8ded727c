// zevovizazo-cli: the simulator's command-line companion. It assembles a
// source file with the same assembler as the window's "&Compilar" and runs
// programs on the same processor model, without any window.
//
// Exit status (sysexits): 0 success, 1 assembly with errors, 2 step limit
// reached, 64 bad command line, 66 input file missing or unusable,
// 73 output file not written.

#include "uAssemb.h"
#include "uHex.h"
#include "uImagemHexa.h"
#include "uSimula.h"
#include "uVerificaCli.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int SaidaOk = 0;
constexpr int SaidaErrosDeMontagem = 1;
constexpr int SaidaLimiteDePassos = 2;
constexpr int SaidaUso = 64;      // EX_USAGE
constexpr int SaidaEntrada = 66;  // EX_NOINPUT
constexpr int SaidaGravacao = 73; // EX_CANTCREAT

constexpr std::uintmax_t TamanhoMaximo = 64u * 1024u * 1024u;
constexpr std::uint64_t PassosPadrao = 100000;

const char* const TextoAjuda =
    R"(Uso:
  zevovizazo-cli assemble PROG.asm [-o IMAGEM.hxf]
  zevovizazo-cli run PROG.asm|IMAGEM.hxf [--steps N] [--switches HH]
                     [--input HH,HH,...] [--trace]
  zevovizazo-cli check EXERCICIO.toml PROG.asm... [--report NOTAS.csv|.json|.xml]
                       [--solucoes PASTA]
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
                   (@ para indireto), e ACC, N e Z depois dela.
  No fim escreve PC, ACC, N, Z, o visor e o banner, e as 32 linhas do
  despejo da memória no formato da janela principal.
  Saída 0 ao parar num HLT, 2 quando o limite de passos encerra a execução.

check
  Verifica cada programa contra os casos de um exercício (arquivo ".toml",
  veja a página "Exercícios" da ajuda). Cada caso monta o programa numa
  máquina zerada, como "Compilar", aplica a memória, as chaves, a fila de
  entrada e o PC do caso e executa como "Executar" no modo rápido, até um HLT
  ou o limite de instruções do exercício; depois compara visor, banner, ACC,
  N, Z, PC e memória com o esperado. Escreve uma linha por programa e caso
  (passou, ou o que falhou: esperado e obtido; um caso oculto diz só
  "falhou") e um resumo. Um programa ausente, ilegível, binário ou grande
  demais falha em todos os casos, com o motivo, e os outros seguem.
  --report ARQUIVO  grava também um relatório com uma linha por programa e
                    caso, no formato dado pela extensão: .csv (planilha),
                    .json, ou .xml (JUnit, para sistemas de integração).
  --solucoes PASTA  onde procurar a solução de referência quando ela não
                    está ao lado do exercício. Sem esta opção, um exercício
                    cuja solução não está à mão (como os instalados com o
                    programa) é verificado só nos casos fixos, com um aviso.
  Saída 0 quando todos os casos de todos os programas passaram, 1 quando
  algum falhou, 65 para um exercício inválido (cada erro com arquivo, linha
  e coluna), 66 quando o exercício falta ou não pode ser lido.

Erros de uso (comando ou opção desconhecida, valor mal formado) saem com 64;
arquivo ausente, ilegível, binário, grande demais ou pasta, com 66; imagem
que não pôde ser gravada, com 73.
)";

// A failure that ends the program with its status and one line on stderr.
class Falha : public std::runtime_error {
  public:
    Falha(int codigo, const std::string& mensagem) : std::runtime_error(mensagem), Codigo(codigo) {}
    int Codigo;
};

void Escreve(std::FILE* saida, std::string_view texto) {
    std::fwrite(texto.data(), 1, texto.size(), saida);
}

bool TerminaCom(std::string_view texto, std::string_view fim) {
    if (texto.size() < fim.size()) return false;
    for (std::size_t i = 0; i < fim.size(); ++i) {
        char c = texto[texto.size() - fim.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != fim[i]) return false;
    }
    return true;
}

// The whole content of a text file given by the user.
std::string LeArquivo(const std::string& caminho) {
    namespace fs = std::filesystem;
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    if (estado.type() == fs::file_type::not_found)
        throw Falha(SaidaEntrada, "arquivo não encontrado: " + caminho);
    if (erro) throw Falha(SaidaEntrada, "não foi possível ler " + caminho + ": " + erro.message());
    if (fs::is_directory(estado))
        throw Falha(SaidaEntrada, caminho + " é uma pasta, não um arquivo");
    if (fs::is_regular_file(estado)) {
        const std::uintmax_t tamanho = fs::file_size(caminho, erro);
        if (!erro && tamanho > TamanhoMaximo)
            throw Falha(SaidaEntrada, caminho + " é grande demais (mais de 64 MiB)");
    }

    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw Falha(SaidaEntrada, "não foi possível ler " + caminho);
    std::string texto;
    char bloco[65536];
    while (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0) {
        texto.append(bloco, static_cast<std::size_t>(arquivo.gcount()));
        if (texto.size() > TamanhoMaximo)
            throw Falha(SaidaEntrada, caminho + " é grande demais (mais de 64 MiB)");
    }
    if (arquivo.bad()) throw Falha(SaidaEntrada, "não foi possível ler " + caminho);
    if (texto.find('\0') != std::string::npos)
        throw Falha(SaidaEntrada, caminho + " não é um arquivo de texto (contém bytes nulos)");
    return texto;
}

void GravaImagem(const std::string& caminho) {
    const std::string imagem = GeraImagemHexa(Memoria);
    QSaveFile arquivo(
        QString::fromLocal8Bit(caminho.data(), static_cast<qsizetype>(caminho.size())));
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(imagem.data(), static_cast<qint64>(imagem.size())) !=
            static_cast<qint64>(imagem.size()) ||
        !arquivo.commit()) {
        throw Falha(SaidaGravacao, "não foi possível gravar " + caminho + ": " +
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

// Assembles a source text into the machine as "&Compilar" does.
void Monta(const std::string& caminho, const std::string& fonte, TListagem& saida) {
    const std::vector<std::string_view> linhas = DivideLinhas(fonte);
    Compila(caminho, linhas, saida, DataDeHoje(), *OrdemDoLocal());
}

int HexaDigito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One or two hexadecimal digits.
std::optional<int32_t> LeByte(std::string_view texto) {
    if (texto.empty() || texto.size() > 2) return std::nullopt;
    int32_t valor = 0;
    for (char c : texto) {
        const int d = HexaDigito(c);
        if (d < 0) return std::nullopt;
        valor = valor * 16 + d;
    }
    return valor;
}

std::optional<std::uint64_t> LeContagem(std::string_view texto) {
    if (texto.empty() || texto.size() > 18) return std::nullopt;
    std::uint64_t valor = 0;
    for (char c : texto) {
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
};

TOpcoes LeOpcoes(const std::vector<std::string>& args) {
    TOpcoes op;
    if (args.empty()) throw Falha(SaidaUso, "falta o comando (assemble ou run); veja --help");
    op.Comando = args[0];
    if (op.Comando != "assemble" && op.Comando != "run")
        throw Falha(SaidaUso, "comando desconhecido: " + op.Comando + "; veja --help");
    const bool monta = op.Comando == "assemble";

    std::vector<std::string> arquivos;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--opcao=valor" or "--opcao valor".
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
            if (i + 1 >= args.size()) throw Falha(SaidaUso, "falta o valor de " + nome);
            return args[++i];
        };

        if (arg == "--") {
            arquivos.insert(arquivos.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            args.end());
            break;
        } else if (monta && nome == "-o") {
            op.Imagem = pegaValor();
            if (op.Imagem->empty()) throw Falha(SaidaUso, "nome vazio para -o");
        } else if (!monta && nome == "--steps") {
            const std::string v = pegaValor();
            const auto n = LeContagem(v);
            if (!n)
                throw Falha(SaidaUso, "valor inválido para --steps: '" + v +
                                          "' (use um número decimal de passos)");
            op.Passos = *n;
        } else if (!monta && nome == "--switches") {
            const std::string v = pegaValor();
            const auto b = LeByte(v);
            if (!b)
                throw Falha(SaidaUso, "valor inválido para --switches: '" + v +
                                          "' (use de 00 a FF, em hexadecimal)");
            op.Chaves = *b;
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
                    throw Falha(SaidaUso, "valor inválido para --input: '" + v +
                                              "' (use valores de 00 a FF, em hexadecimal, "
                                              "separados por vírgulas)");
                fila.push_back(*b);
                if (virgula == std::string::npos) break;
                inicio = virgula + 1;
            }
            op.Entradas = std::move(fila);
        } else if (!monta && arg == "--trace") {
            op.Rastro = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw Falha(SaidaUso,
                        "opção desconhecida para " + op.Comando + ": " + arg + "; veja --help");
        } else {
            arquivos.push_back(arg);
        }
    }
    if (arquivos.empty())
        throw Falha(SaidaUso, "falta o arquivo de " + op.Comando + "; veja --help");
    if (arquivos.size() > 1) throw Falha(SaidaUso, "arquivo a mais: " + arquivos[1]);
    op.Arquivo = arquivos[0];
    return op;
}

int Assemble(const TOpcoes& op) {
    const std::string fonte = LeArquivo(op.Arquivo);
    InicMaquina(true);
    TListagemTexto listagem;
    Monta(op.Arquivo, fonte, listagem);
    const int32_t erros = NumErros;
    Escreve(stdout, listagem.Texto);
    std::fflush(stdout);
    if (op.Imagem) GravaImagem(*op.Imagem);
    return erros == 0 ? SaidaOk : SaidaErrosDeMontagem;
}

std::string Hexa2(int32_t valor) {
    return IntToHex(valor & 0xFF, 2);
}

// The banner between quotes, with every byte outside printable ASCII, the
// quote and the backslash written as escapes, so the line stays one line.
std::string BannerLegivel() {
    std::string texto = "\"";
    for (unsigned char c : BannerReg) {
        if (c == '"' || c == '\\') {
            texto += '\\';
            texto += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            texto += "\\x" + IntToHex(c, 2);
        } else {
            texto += static_cast<char>(c);
        }
    }
    return texto + "\"";
}

int Run(const TOpcoes& op) {
    const std::string conteudo = LeArquivo(op.Arquivo);
    InicMaquina(true);
    BannerReg.clear();
    if (TerminaCom(op.Arquivo, ".hxf")) {
        const TResultadoCarga carga = CarregaImagemHexa(conteudo, Memoria);
        if (carga.Excedeu)
            Escreve(stderr, "zevovizazo-cli: aviso: a imagem tem mais de 256 palavras; "
                            "as excedentes foram ignoradas\n");
    } else {
        TListagemErros erros;
        Monta(op.Arquivo, conteudo, erros);
        if (NumErros != 0) {
            Escreve(stderr, erros.Texto);
            Escreve(stderr, "Número de erros encontrados: " + std::to_string(NumErros) + "\n");
        }
    }
    if (op.Chaves) KeyReg = *op.Chaves;

    std::deque<int32_t> entradas = op.Entradas;
    std::string saida;
    Running = true;
    for (std::uint64_t passo = 0; passo < op.Passos && Running; ++passo) {
        if (KeyStatusReg == 0 && !entradas.empty()) {
            KeyReg = entradas.front();
            entradas.pop_front();
            KeyStatusReg = 1;
        }
        if (op.Rastro) {
            // The instruction as the register box shows it, before it runs.
            const int32_t ender = PC;
            const int32_t palavra = Memoria[PC];
            const int32_t codigo = (palavra >> 4) & 0x0F;
            std::string operando;
            if (TemOperando(codigo)) {
                if (palavra & 1) operando = "@";
                operando += Hexa2(Memoria[(PC + 1) & 0xFF]);
            }
            ExecutaInstrucao();
            std::string linha = Hexa2(ender) + ": ";
            linha += TabInstrucoes[static_cast<std::size_t>(codigo)];
            linha.append(4 - TabInstrucoes[static_cast<std::size_t>(codigo)].size(), ' ');
            linha += operando;
            linha.append(3 - operando.size(), ' ');
            linha += "  ACC=" + Hexa2(ACC) + " N=" + (ALU_N ? "1" : "0") +
                     " Z=" + (ALU_Z ? "1" : "0") + "\n";
            saida += linha;
            if (saida.size() > (1u << 20)) {
                Escreve(stdout, saida);
                saida.clear();
            }
        } else {
            ExecutaInstrucao();
        }
    }
    const bool parou = !Running;
    Running = false;

    saida += "PC: " + Hexa2(PC) + "\n";
    saida += "ACC: " + Hexa2(ACC) + "\n";
    saida += std::string("N: ") + (ALU_N ? "1" : "0") + "\n";
    saida += std::string("Z: ") + (ALU_Z ? "1" : "0") + "\n";
    saida += "Visor: " + Hexa2(DisplayReg) + "\n";
    saida += "Banner: " + BannerLegivel() + "\n";
    for (int32_t base = 0; base < 256; base += 8) {
        saida += Hexa2(base) + ": ";
        for (int32_t i = base; i < base + 8; ++i)
            saida += Hexa2(Memoria[i]) + " ";
        saida += "\n";
    }
    Escreve(stdout, saida);
    return parou ? SaidaOk : SaidaLimiteDePassos;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            Escreve(stdout, TextoAjuda);
            return SaidaOk;
        }
    }
    try {
        if (!args.empty() && args[0] == "check")
            return ExecutaVerificacao({args.begin() + 1, args.end()});
        const TOpcoes op = LeOpcoes(args);
        return op.Comando == "assemble" ? Assemble(op) : Run(op);
    } catch (const Falha& f) {
        std::fflush(stdout);
        Escreve(stderr, std::string("zevovizazo-cli: ") + f.what() + "\n");
        return f.Codigo;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        Escreve(stderr, std::string("zevovizazo-cli: erro inesperado: ") + e.what() + "\n");
        return 70; // EX_SOFTWARE
    }
}
