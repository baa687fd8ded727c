// zevovizazo-cli: the simulator's command-line companion. It assembles a
// source file with the same assembler as the window's "&Compilar" and runs
// programs on the same processor model, without any window.
//
// Every command reads its options with one parser (uOpcoes), ends with the
// exit statuses listed there and reports a failure as one line on standard
// error (uSaidaCli).

#include "uArquivoTexto.h"
#include "uAssemb.h"
#include "uDecodifica.h"
#include "uDepuraCli.h"
#include "uDepurador.h"
#include "uHex.h"
#include "uImagemHexa.h"
#include "uMapaFonte.h"
#include "uNomes.h"
#include "uOpcoes.h"
#include "uSaidaCli.h"
#include "uSemelhantesCli.h"
#include "uSimula.h"
#include "uTexto.h"
#include "uVerificaCli.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printed as it stands, so an option added to LeOpcoes, a changed limit or a new exit status has
// to be written here by hand as well.
const char* const MsgAjuda =
    R"(Uso:
  zevovizazo-cli assemble PROG.asm [-o IMAGEM.hxf]
  zevovizazo-cli run PROG.asm|IMAGEM.hxf [--steps N] [--switches HH]
                     [--input HH,HH,...] [--trace | --explain] [--no-names]
                     [--break N]...
  zevovizazo-cli check EXERCICIO.toml PROG.asm... [--report NOTAS.csv|.json|.xml]
                       [--notas ARQUIVO.csv] [--solucoes PASTA]
  zevovizazo-cli check --congela EXERCICIO.toml [--solucoes PASTA] -o SAIDA.toml
  zevovizazo-cli semelhantes PROG.asm... [--base MODELO.asm] [--limiar N]
                             [--report PARES.csv]
  zevovizazo-cli --help

Companheiro de linha de comando do simulador do processador Mirlato/X.

assemble
  Monta o arquivo-fonte numa máquina zerada, exatamente como "Compilar" do
  simulador, e escreve na saída padrão a mesma listagem que a janela do
  assembler mostraria: título com o caminho dado, data, linhas com endereço e
  código, mensagens de erro, tabela de símbolos e número de erros.
  -o IMAGEM.hxf   grava também a imagem da memória no formato ".hxf".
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
                   estado passa a 1, como um aluno apertando "Entrar". Cada
                   valor em hexadecimal (0A) ou, depois de #, em decimal (#10).
  --trace          antes do resumo, uma linha por instrução executada:
                   endereço, instrução e operando como o simulador os mostra
                   (@ para indireto), e ACC, N e Z depois dela; quando uma
                   linha do fonte colocou a instrução, a linha termina com
                   "  ; linha N: " e o texto dessa linha, ou com
                   "  ; linha N (alterada): " quando o próprio programa já
                   escreveu (STA) sobre a instrução ou o seu operando: o que
                   executa não é mais o que a linha diz. Um operando que é
                   um endereço com nome no fonte aparece com o nome e o
                   endereço, como LDA X (07) e ADD @PY (08).
  --explain        no lugar do --trace, uma frase por instrução executada,
                   em português, com os valores envolvidos (os dois juntos
                   são recusados); também com os nomes dos endereços.
  --no-names       o --trace e o --explain sem os nomes: só os endereços,
                   como nas versões anteriores (para scripts que os leem).
  --break N        para antes de executar a instrução colocada pela linha N
                   do fonte (pode ser repetido, uma vez por linha); precisa
                   de um arquivo-fonte: uma imagem ".hxf" não tem linhas.
  No fim escreve PC, ACC, N, Z, o visor e o banner, e as 32 linhas do
  despejo da memória no formato da janela principal.
  Saída 0 ao parar num HLT, 2 quando o limite de passos encerra a execução,
  3 ao parar num --break (o resumo começa por "Parada na linha N").

check
  Verifica cada programa contra os casos de um exercício (arquivo ".toml",
  veja a página "Exercícios" da ajuda). Cada caso monta o programa numa
  máquina zerada, como "Compilar", aplica a memória, as chaves, a fila de
  entrada e o PC do caso e executa como "Executar" no modo rápido, até um HLT
  ou o limite de instruções do exercício; depois compara visor, banner, ACC,
  N, Z, PC e memória com o esperado. Escreve uma linha por programa e caso
  (passou, ou o que falhou: esperado e obtido; um caso oculto diz só
  "falhou"; um caso aleatório que falhou mostra as suas entradas; quando os
  eventos da solução de referência são conhecidos, a linha termina na
  primeira diferença: o passo, a linha do programa e os valores, num caso
  oculto só o passo e a linha) e um
  resumo com a nota de cada programa: a soma dos pesos (peso, padrão 1) dos
  casos que passaram sobre a de todos, em porcentagem. Um programa ausente,
  ilegível, binário ou grande demais falha em todos os casos, com o motivo,
  e os outros seguem.
  --report ARQUIVO  grava também um relatório com uma linha por programa e
                    caso, no formato dado pela extensão: .csv (planilha),
                    .json, ou .xml (JUnit, para sistemas de integração).
                    É do professor: traz também os detalhes dos casos
                    ocultos, o peso de cada caso e a nota de cada programa.
  --notas ARQ.csv   grava as notas, uma linha por programa, como um ambiente
                    de ensino as importa numa coluna de notas: identificador
                    (o nome do arquivo sem pasta nem extensão), nota de 0 a
                    100 e um comentário para o aluno (sem detalhes ocultos).
  --solucoes PASTA  onde procurar a solução de referência quando ela não
                    está ao lado do exercício. Uma solução (solucao = ...)
                    que não se encontra em nenhum dos dois lugares torna o
                    exercício inválido (saída 65), salvo num exercício
                    congelado, que não precisa dela.
  --congela EXERCICIO.toml -o SAIDA.toml
                    não verifica programas: grava em SAIDA.toml o exercício
                    congelado, com os casos aleatórios já sorteados como
                    casos fixos (ocultos quando os aleatórios são) e, em
                    cada caso, os eventos da solução de referência (o que
                    ela mostrou com OUT e leu com IN 0, em ordem). O
                    arquivo começa por "congelado = true" e se verifica
                    sem a solução. Saída 65 quando não há solução.
  O tempo de cada programa tem limite: somadas as instruções de todos os
  casos, no máximo max_instrucoes_total do exercício (padrão 100000000, no
  máximo 1000000000); quando ele se esgota, o caso em andamento e os que
  faltam falham com "limite de tempo do exercício esgotado".
  Saída 0 quando todos os casos de todos os programas passaram, 1 quando
  algum falhou, 65 para um exercício inválido (cada erro com arquivo, linha
  e coluna antes da mensagem).

semelhantes
  Compara os programas de uma turma e lista os pares parecidos demais. Cada
  programa é montado como em "Compilar" e comparado pelo que a montagem
  produz, não pelo texto: nomes de rótulos, comentários, espaços, letras
  maiúsculas ou minúsculas, NOPs e a ordem dos dados não contam. As
  instruções viram uma sequência em que cada operando vale pelo seu papel
  (um valor ou porta; um salto para trás ou para frente no próprio código;
  um dado do próprio programa, pelo valor que a montagem lhe deu; um
  endereço fixo como 80H, por ele mesmo); de cada trecho de 4 instruções
  seguidas sai uma impressão digital, e a técnica de winnowing guarda uma de
  cada 3 seguidas. Os valores dos DB contam como um conjunto, sem ordem. A
  semelhança de um par é o que os dois têm em comum sobre o tamanho do
  menor, em porcentagem. Programas com menos de 3 impressões próprias são
  pequenos demais para julgar e não entram em par nenhum.
  Escreve uma linha por par, do mais parecido ao menos, com a semelhança,
  os dois arquivos e as linhas do fonte de cada um que têm as partes em
  comum, e um resumo. Um programa ausente, ilegível ou com erros de
  montagem é nomeado num aviso e fica fora da comparação.
  --base MODELO.asm  o programa-base que o professor deu à turma: o que ele
                     contém (trechos de código e valores de dados) não conta
                     como semelhança.
  --limiar N         a menor semelhança listada, de 1 a 100 (padrão 75).
  --report ARQUIVO.csv  grava também os pares numa planilha: semelhanca,
                     programa_a, programa_b, linhas_a, linhas_b.
  Saída 0 quando nenhum par chega ao limiar, 1 quando algum chega, 65 quando
  o programa-base tem erros de montagem, 66 quando ele não pode ser lido.

Arquivos gravados (-o, --report): a gravação é atômica: o arquivo antigo só é
trocado no fim e, se algo falhar (disco cheio, limite de tamanho), ele fica
inteiro. Um link simbólico é seguido; /dev/null é aceito e descarta o que
recebe; outro dispositivo, FIFO ou pasta são recusados. Um arquivo com vários
links físicos (hard links) é trocado por um novo: os outros nomes continuam
com o conteúdo antigo.

Saída de todos os comandos: 0 sucesso; 1 listagem com erros (assemble), caso
que falhou (check) ou par semelhante (semelhantes); 2 limite de passos e 3
parada (run); 64 erro de uso (comando ou opção desconhecida, valor mal
formado, --trace com --explain); 65 exercício inválido ou programa-base com
erros; 66 arquivo ausente, ilegível, binário, grande demais ou pasta; 70 erro
interno; 73 arquivo de saída que não pôde ser gravado. Cada erro é uma linha
na saída de erros, começando por "zevovizazo-cli: ".
)";

// Writes a listing to a file as it is made, through a buffer of about
// 64 KiB: a huge listing is never held whole in memory.
class TListagemArquivo : public TListagem {
  public:
    // The stream is borrowed: the class neither opens nor closes it, and it must outlive the
    // listing because the destructor still writes to it.
    explicit TListagemArquivo(std::FILE* Saida) : saida(Saida) {}
    // Writes what is left below the buffer's limit, also when an exception leaves the function
    // that holds the listing.
    ~TListagemArquivo() override { Descarrega(); }
    // Nothing has been written when an assembly starts: only the buffer
    // has something to lose.
    void Limpa() override { buffer.clear(); }
    // The size is tested after the line is added, so a line stays whole in the buffer and a write
    // can be somewhat larger than 64 KiB: 65530 bytes plus a line of 20 and its line feed go out
    // together as 65551.
    void Escreve(std::string_view Linha) override {
        buffer.append(Linha);
        buffer += '\n';
        if (buffer.size() >= TamanhoBuffer) Descarrega();
    }
    // The leading :: in the call picks the free function; without it the name would find this
    // class's own Escreve, which takes one argument. The buffer is emptied after the write, so an
    // explicit flush followed by the destructor's repeats nothing.
    void Descarrega() {
        ::Escreve(saida, buffer);
        buffer.clear();
    }

  private:
    static constexpr std::size_t TamanhoBuffer = 64 * 1024;
    std::FILE* saida;
    std::string buffer;
};

// Keeps only the error lines of a listing, each group followed by the
// source line it stands above, for standard error.
class TListagemErros : public TListagem {
  public:
    std::string Texto;
    void Limpa() override { Texto.clear(); }
    // Only the first line after an error is kept. For error, error, source, source, the two errors
    // arrive through EscreveErro, the first source line is added here and the second is dropped
    // because aguardaLinha is false again.
    void Escreve(std::string_view Linha) override {
        if (aguardaLinha && !Linha.empty()) {
            Texto.append(Linha);
            Texto += '\n';
        }
        // Cleared even after an empty line, so a blank line ends the group and the line after it
        // is not mistaken for the source of the error.
        aguardaLinha = false;
    }

  protected:
    // Adds the text itself instead of passing it to Escreve, which would take the second of two
    // errors in a row for the awaited source line.
    void EscreveErro(std::string_view Linha) override {
        Texto.append(Linha);
        Texto += '\n';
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
    // The decoded text goes into the caller's string because the views in Linhas point into it:
    // the caller must keep Texto alive and unchanged for as long as it reads Linhas.
    Texto = TextoDeFonte(Bytes);
    Linhas = DivideLinhas(Texto);
    // The results are left in shared state: callers read NumErros for the errors, Memoria for the
    // program and MapaFonte for the lines, so they must use them before another assembly.
    Compila(Nome, Linhas, Saida, DataDeHoje(), *OrdemDoLocal());
}

// The assemble command: the listing on standard output, the image file
// when -o names one.
int MontaArquivo(const TOpcoes& Opcoes) {
    const std::string fonte = LeEntrada(Opcoes.Arquivo);
    InicMaquina(true);
    TListagemArquivo listagem(stdout);
    std::string texto;
    std::vector<std::string_view> linhas;
    MontaFonte(Opcoes.Arquivo, fonte, listagem, texto, linhas);
    const int32_t erros = NumErros;
    // The listing is pushed through both buffers, this class's and the C stream's, before the
    // image is written: if writing the image then throws, the whole listing is already out.
    listagem.Descarrega();
    std::fflush(stdout);
    // Done whether or not the listing has errors: a source with two errors still gives an image,
    // and only the exit status tells.
    if (Opcoes.Imagem) GravaSaida(*Opcoes.Imagem, GeraImagemHexa(Memoria));
    return erros == 0 ? SaidaOk : SaidaErros;
}

// One trace line: the instruction as the register box shows it, and ACC,
// N and Z after it ran (without the line end).
std::string LinhaDeRastro(const TInstrucao& Instrucao, bool ComNomes) {
    // Called after the instruction has run: Instrucao was decoded before it, while ACC, ALU_N and
    // ALU_Z are read from the machine now. LDA at 00 with operand 07 that leaves 5 in ACC gives
    // "00: LDA 07   ACC=05 N=0 Z=0".
    const std::string operando = ComNomes ? OperandoComNome(Instrucao) : TextoOperando(Instrucao);
    std::string linha = Hexa2(Instrucao.Ender) + ": ";
    linha += Instrucao.Mnemonico;
    // The count is unsigned, so a mnemonic must have at most four characters: LDA gets one space,
    // and a longer one would wrap the subtraction to a huge length.
    linha.append(4 - Instrucao.Mnemonico.size(), ' ');
    linha += operando;
    // Three characters hold an address with its @, as in @07, so the ACC column lines up; a named
    // operand such as X (07) is left as long as it is.
    if (operando.size() < 3) linha.append(3 - operando.size(), ' ');
    linha += "  ACC=" + Hexa2(ACC) + " N=" + (ALU_N ? "1" : "0") + " Z=" + (ALU_Z ? "1" : "0");
    return linha;
}

// The run command: loads a memory image or assembles a source, runs it up
// to a HLT or the step limit, and writes the final state.
int RodaPrograma(const TOpcoes& Opcoes) {
    const std::string conteudo = LeEntrada(Opcoes.Arquivo);
    InicMaquina(true);
    BannerReg.clear();
    // An image brings no source lines, so the map has to be empty for SufixoFonte to add nothing
    // to its trace.
    MapaFonte.Limpa();
    std::string texto;
    std::vector<std::string_view> linhas;
    const bool imagem = TerminaComSemCaixa(Opcoes.Arquivo, ".hxf");
    if (imagem) {
        const TResultadoCarga carga = CarregaImagemHexa(conteudo, Memoria);
        if (carga.Excedeu)
            Avisa("a imagem tem mais de 256 palavras; as excedentes foram ignoradas");
    } else {
        // Errors go to standard error, so standard output carries just the trace and the final
        // state, and they do not stop the run.
        TListagemErros erros;
        MontaFonte(Opcoes.Arquivo, conteudo, erros, texto, linhas);
        if (NumErros != 0) {
            Escreve(stderr, erros.Texto);
            Escreve(stderr, "Número de erros encontrados: " + std::to_string(NumErros) + "\n");
        }
    }
    // Set after the reset and the load so that neither replaces the value. With --input too, the
    // first queued value takes its place if the ready state is 0 before the first instruction.
    if (Opcoes.Chaves) KeyReg = *Opcoes.Chaves;

    TDepurador depurador(MapaFonte, 0);
    std::vector<int32_t> paradas;
    if (imagem && !Opcoes.Paradas.empty()) {
        Avisa("--break precisa de um arquivo-fonte: uma imagem .hxf não tem linhas de fonte, "
              "e a execução segue sem paradas");
    } else {
        std::string avisos;
        // Needs the map filled by the assembly above; lines that placed no instruction are left
        // out, and their warnings appear before the program runs.
        paradas = EnderecosDasParadas(Opcoes.Paradas, avisos);
        depurador.DefineParadas(paradas);
        Escreve(stderr, avisos);
    }
    depurador.Explica(Opcoes.Explicar);
    depurador.NomeiaEnderecos(!Opcoes.SemNomes);

    std::deque<int32_t> entradas = Opcoes.Entradas;
    std::string saida;
    bool naParada = false;
    Running = true;
    std::uint64_t passo = 0;
    // Also taken when each --break named a line without an instruction, since the test is on the
    // addresses found and not on the options.
    if (!Opcoes.Explicar && !Opcoes.Rastro && paradas.empty()) {
        // Nothing to trace, explain or stop at: the bare instruction cycle,
        // feeding the input queue while it has values.
        while (passo < Opcoes.Passos && Running && !entradas.empty()) {
            // A value is delivered only while the state is 0, at most one before each instruction.
            // With --input 01,02 the value 01 goes in first, and 02 waits until the program has
            // brought the state back to 0.
            if (KeyStatusReg == 0) {
                KeyReg = entradas.front();
                entradas.pop_front();
                KeyStatusReg = 1;
            }
            ExecutaInstrucao();
            ++passo;
        }
        // In blocks that test Running once: a HLT executed again leaves the
        // machine exactly as the first left it, so the instructions after a
        // HLT inside a block change nothing.
        const std::uint64_t limite = Opcoes.Passos;
        // With the queue empty there is no input to deliver, so the test before each instruction
        // is dropped. passo may count past a HLT: one at step 10 leaves it at 256, which changes
        // nothing because the exit status depends on Running.
        while (passo < limite && Running) {
            // The last block is cut to keep the limit exact: 1000 steps run as 256, 256, 256 and
            // 232.
            const std::uint64_t bloco = std::min<std::uint64_t>(256, limite - passo);
            for (std::uint64_t i = 0; i < bloco; ++i)
                ExecutaInstrucao();
            passo += bloco;
        }
    }
    // After the quick loops this one does no work, since they end only at the limit or with
    // Running false. Otherwise each step keeps a fixed order: input, breakpoint, then the
    // instruction.
    for (; passo < Opcoes.Passos && Running; ++passo) {
        if (KeyStatusReg == 0 && !entradas.empty()) {
            KeyReg = entradas.front();
            entradas.pop_front();
            KeyStatusReg = 1;
        }
        // Tested before the instruction runs, so PC still names it when the summary is written,
        // and a breakpoint on the first instruction stops after zero steps. Running stays true,
        // which is why naParada is needed.
        if (depurador.TemParada(PC)) {
            naParada = true;
            break;
        }
        if (Opcoes.Explicar) {
            // The address and the source text are taken before Passo, which moves PC and may
            // change the instruction in memory.
            const int32_t ender = PC;
            const std::string sufixo = SufixoFonte(ender, linhas);
            depurador.Passo();
            saida += Hexa2(ender) + ": " + depurador.Explicacoes().back().Texto() + sufixo + "\n";
            // Emptied at each step so that the list does not grow with a long run.
            depurador.LimpaExplicacoes();
        } else if (Opcoes.Rastro) {
            // Decoded before it runs: the instruction may overwrite itself.
            const TInstrucao instrucao = DecodificaInstrucao(PC);
            // Also taken before the step, so that an instruction that stores over itself is not
            // yet marked as altered.
            const std::string sufixo = SufixoFonte(instrucao.Ender, linhas);
            depurador.Passo();
            saida += LinhaDeRastro(instrucao, !Opcoes.SemNomes) + sufixo + "\n";
        } else {
            depurador.Passo();
        }
        // Written in pieces of about 1 MiB, so that a trace of many steps is not held whole in
        // memory.
        if (saida.size() > (1u << 20)) {
            Escreve(stdout, saida);
            saida.clear();
        }
    }
    // Read before Running is cleared: it is what tells a HLT from the step limit.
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
    saida += "Banner: " + BannerLegivel(BannerReg) + "\n";
    // Eight addresses a line make 256 / 8 = 32 lines, starting at 00, 08 and so on up to F8.
    for (int32_t ender = 0; ender < 256; ender += 8)
        saida += LinhaDump(ender) + "\n";
    Escreve(stdout, saida);
    // The breakpoint comes first, since Running was still true there and parou would report the
    // step limit. A HLT on the last allowed step counts as a normal end, while --steps 0 gives
    // SaidaLimiteDePassos.
    if (naParada) return SaidaParada;
    return parou ? SaidaOk : SaidaLimiteDePassos;
}

} // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write then fails with an error that is
    // reported, instead of a signal that ends the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before the options are read, so that help appears even on a command line that
    // LeOpcoes would refuse, such as run --help with no file.
    if (PedeAjuda(args)) {
        Escreve(stdout, MsgAjuda);
        return SaidaOk;
    }
    try {
        const TOpcoes opcoes = LeOpcoes(args);
        if (opcoes.Comando == "check") return ExecutaVerificacao(opcoes);
        if (opcoes.Comando == "semelhantes") return ExecutaSemelhantes(opcoes);
        // LeOpcoes lets just four commands through, so whatever is not assemble at this point is
        // run.
        return opcoes.Comando == "assemble" ? MontaArquivo(opcoes) : RodaPrograma(opcoes);
    } catch (const TFalha& falha) {
        // Caught ahead of the general case to keep the exit status that the failure carries.
        return TerminaComFalha(falha);
    } catch (const std::exception& erro) {
        // What the libraries throw, such as std::bad_alloc, ends in the same form as other
        // failures, with SaidaInterna as its status.
        return TerminaComFalha(
            TFalha(SaidaInterna, std::string("erro inesperado: ") + erro.what()));
    }
}
