// The exercise file: a full file read into its parts, every kind of fault
// reported with line, column and its exact message, the random cases drawn
// from the seed, and the exercises that come with the program checked
// against their reference solutions.

#include "uArquivoTexto.h"
#include "uErroToml.h"
#include "uExercicio.h"
#include "uVerifica.h"

#include <QTest>

namespace {

// DIR_DADOS must be a string literal for the compiler to join it to "/exercicios". The folder
// serves two uses: the loader finds the files named by "solucao" in it, and several tests run
// student programs straight from it.
const std::string PastaSolucoes = DIR_DADOS "/exercicios";

// The name "ex.toml" given here is the one that opens each expected message. With PastaSolucoes
// set, a line such as solucao = "02_soma.asm" is found and the solution is run while loading, so a
// text with a solution can fail here for what the solution does, not only for its syntax.
TExercicio Le(const QByteArray& Texto) {
    TOpcoesCarga opcoes;
    opcoes.PastaSolucoes = PastaSolucoes;
    return LeExercicio(std::string_view(Texto.constData(), static_cast<std::size_t>(Texto.size())),
                       "ex.toml", opcoes);
}

// The message of the fault, or "<no error>".
QString ErroDe(const QByteArray& Texto) {
    // Only ErroDeExercicio is turned into text. An exception of another type leaves this function
    // and fails the test that called it. When a text has several faults, what() holds them all,
    // separated by line breaks.
    try {
        Le(Texto);
    } catch (const ErroDeExercicio& e) {
        return QString::fromUtf8(e.what());
    }
    // Reached only when the text loaded without a fault. The marker matches none of the expected
    // messages, so a text wrongly accepted shows up plainly in the comparison.
    return QStringLiteral("<no error>");
}

// Gives the title and the statement, whose absence would add two more faults to each message. It
// must stay two lines long and end in a line break: the line numbers in the tables below count
// from it.
const QByteArray Cabecalho = "titulo = \"t\"\nenunciado = \"e\"\n";

} // namespace

// Qt Test runs each private slot as a test, except the "_data" ones: it calls those first to fill
// a table, then runs the slot of the same name once per row. Each test loads its own exercise, so
// none depends on another having run.
class TstExercicio : public QObject {
    Q_OBJECT

  private slots:
    void leArquivoCompleto();
    void erros_data();
    void erros();
    void sintaxeInvalida();
    void sintaxeToml_data();
    void sintaxeToml();
    void sintaxeDesconhecida();
    void arquivoAusente();
    void aleatoriosReproduziveis();
    void entradaAleatoria();
    void solucaoAusenteDeixaAleatoriosDeFora();
    void entradaNoTempo_data();
    void entradaNoTempo();
    void limiteDoCaso();
    void restricoes_data();
    void restricoes();
    void semEsperaFalhaNosExercicios_data();
    void semEsperaFalhaNosExercicios();
    void exerciciosDoPrograma_data();
    void exerciciosDoPrograma();
};

// Cabecalho is not used here: the text brings its own title and statement, and a second "titulo"
// would be a TOML fault.
void TstExercicio::leArquivoCompleto() {
    const TExercicio ex = Le(R"(titulo = "Soma"
enunciado = """
Primeiro parágrafo.

Segundo parágrafo.
"""
max_instrucoes = 500
max_palavras = 40

[[caso]]
nome = "completo"
memoria = { 80 = 0x05, 90-92 = [1, 2, 3], A0-A1 = 0xFF, 0C0H = 7 }
chaves = 0x5A
entrada = [1, 0x2A]
pc = 0x10
espera = { visor = 0x0C, banner = "OK", acc = 12, n = false, z = 1, pc = 0x14, memoria = { 82 = 0x0C, 90-91 = [1, 2] } }

[[caso]]
oculto = true
espera.visor = 0
)");
    QCOMPARE(ex.Titulo, std::string("Soma"));
    // TOML drops the line break right after the opening quotes and keeps the one before the
    // closing quotes, hence no empty first line but a "\n" at the end.
    QCOMPARE(ex.Enunciado, std::string("Primeiro parágrafo.\n\nSegundo parágrafo.\n"));
    QCOMPARE(ex.MaxInstrucoes, 500);
    QCOMPARE(ex.MaxPalavras, std::optional<int32_t>(40));
    QCOMPARE(ex.Casos.size(), std::size_t(2));

    const TCaso& c = ex.Casos[0];
    QCOMPARE(c.Nome, std::string("completo"));
    QVERIFY(!c.Oculto);
    // Address keys are hexadecimal with or without a mark: 80 is 0x80, and 0C0H is 0xC0. A range
    // unfolds into one entry per address: 90-92 takes its three values from the list, while A0-A1
    // repeats the single 0xFF. The comparison depends on order as well as on content.
    const std::vector<TPalavra> inicio = {{0x80, 5},    {0x90, 1},    {0x91, 2}, {0x92, 3},
                                          {0xA0, 0xFF}, {0xA1, 0xFF}, {0xC0, 7}};
    QVERIFY(c.Inicio.Memoria == inicio);
    QCOMPARE(c.Inicio.Chaves, std::optional<int32_t>(0x5A));
    // A plain number in "entrada" becomes a value with no delay (0) that does not wait to be asked
    // for (false). The extra parentheses keep the macro from taking the commas inside the braces
    // as separators of its arguments.
    QVERIFY((c.Inicio.Entrada == std::vector<TValorEntrada>{{1, 0, false}, {0x2A, 0, false}}));
    QCOMPARE(c.Inicio.PC, std::optional<int32_t>(0x10));
    QCOMPARE(c.Espera.Visor, std::optional<int32_t>(0x0C));
    QCOMPARE(c.Espera.Banner, std::optional<std::string>("OK"));
    QCOMPARE(c.Espera.ACC, std::optional<int32_t>(12));
    QCOMPARE(c.Espera.N, std::optional<bool>(false));
    // Flags may be written as true or false, or as 1 or 0: "n = false" and "z = 1" both end as a
    // bool. A flag expected to be false is still a present value, different from a flag left out.
    QCOMPARE(c.Espera.Z, std::optional<bool>(true));
    QCOMPARE(c.Espera.PC, std::optional<int32_t>(0x14));
    QVERIFY((c.Espera.Memoria == std::vector<TPalavra>{{0x82, 0x0C}, {0x90, 1}, {0x91, 2}}));

    // A case without a name is named by its place; absent values stay absent.
    const TCaso& d = ex.Casos[1];
    QCOMPARE(d.Nome, std::string("caso 2"));
    QVERIFY(d.Oculto);
    // An expected 0 must stay distinct from "nothing expected", or a case asking for 00 in the
    // display would check nothing. The dotted form espera.visor fills the same field as the table
    // in braces.
    QCOMPARE(d.Espera.Visor, std::optional<int32_t>(0));
    QVERIFY(!d.Espera.ACC && !d.Espera.Banner && !d.Inicio.Chaves && !d.Inicio.PC);
}

void TstExercicio::erros_data() {
    // The texts are wrapped in QByteArray but the messages are bare literals, because Qt Test
    // stores a bare literal in a row as a QString. A text without the wrapper would not match the
    // type of its column.
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("mensagem");

    // Each text follows the two lines of Cabecalho, so it starts at line 3.
    QTest::newRow("chave desconhecida") << QByteArray("vizor = 1\n[[caso]]\nnome = \"a\"\n")
                                        << "ex.toml:3:1: chave desconhecida: 'vizor'";
    QTest::newRow("chave desconhecida em espera")
        << QByteArray("[[caso]]\nespera = { vizor = 1 }\n")
        << "ex.toml:4:12: chave desconhecida: 'vizor'";
    // 256 is the first number that does not fit in a word. The position is that of the value
    // (column 20), not of its key (column 12).
    QTest::newRow("valor acima de FF") << QByteArray("[[caso]]\nespera = { visor = 256 }\n")
                                       << "ex.toml:4:20: valor fora de 00..FF em 'visor': 256";
    QTest::newRow("valor negativo na memória")
        << QByteArray("[[caso]]\nmemoria = { 80 = -1 }\n")
        << "ex.toml:4:18: valor fora de 00..FF em 'memoria.80': -1";
    // The key is read as hexadecimal, so 100 means 256, one past FF. Read as decimal it would be a
    // valid address, and this row would load.
    QTest::newRow("endereço fora da memória")
        << QByteArray("[[caso]]\nmemoria = { 100 = 1 }\n")
        << "ex.toml:4:13: endereço fora da memória (00..FF): '100'";
    QTest::newRow("endereço inválido")
        << QByteArray("[[caso]]\nespera.memoria = { XY = 1 }\n")
        << "ex.toml:4:20: endereço inválido: 'XY' (use hexadecimal de 00 a FF, ou uma faixa "
           "como 90-9F)";
    // A range whose end comes before its start is refused; it is neither swapped nor taken as
    // empty.
    QTest::newRow("faixa invertida") << QByteArray("[[caso]]\nmemoria = { 92-90 = 1 }\n")
                                     << "ex.toml:4:13: faixa de endereços invertida: '92-90'";
    // Both ends of a range count, so 90-92 has 3 addresses. A list must have exactly one value per
    // address, unlike a single number, which fills the whole range. The fault points to the list,
    // at column 21.
    QTest::newRow("faixa com valores a menos")
        << QByteArray("[[caso]]\nmemoria = { 90-92 = [1, 2] }\n")
        << "ex.toml:4:21: a faixa 90-92 tem 3 endereço(s), mas a lista tem 2 valor(es)";
    // The digits would make a valid hexadecimal number, but a quoted value is text and is not
    // converted.
    QTest::newRow("chaves como texto")
        << QByteArray("[[caso]]\nchaves = \"5A\"\n")
        << "ex.toml:4:10: 'chaves' deve ser um número de 00 a FF (como 0x2A ou 42)";
    QTest::newRow("flag inválida") << QByteArray("[[caso]]\nespera = { n = 2 }\n")
                                   << "ex.toml:4:16: 'n' deve ser true ou false (ou 1 ou 0)";
    // The letters A to U are 21 characters, one more than the banner holds.
    QTest::newRow("banner longo")
        << QByteArray("[[caso]]\nespera = { banner = \"ABCDEFGHIJKLMNOPQRSTU\" }\n")
        << "ex.toml:4:21: o banner mostra no máximo 20 caracteres: \"ABCDEFGHIJKLMNOPQRSTU\"";
    QTest::newRow("limite de instruções zero")
        << QByteArray("max_instrucoes = 0\n[[caso]]\n")
        << "ex.toml:3:18: 'max_instrucoes' deve ser de 1 a 100000000: 0";
    QTest::newRow("caso repetido") << QByteArray("[[caso]]\nnome = \"a\"\n[[caso]]\nnome = \"a\"\n")
                                   << "ex.toml:5:1: caso repetido: 'a'";
    // With no case there is no place in the text to point to, so the position falls back to 1:1.
    QTest::newRow("sem casos")
        << QByteArray("")
        << "ex.toml:1:1: o exercício não tem nenhum caso: acrescente uma tabela [[caso]]";
    // The expected values of random cases come from running the reference solution. Without one
    // there is nothing to compare a program with, so the table is refused.
    QTest::newRow("aleatórios sem solução")
        << QByteArray("[aleatorio]\ncasos = 2\nmemoria = { 80 = [0, 9] }\nconfere = [\"visor\"]\n")
        << "ex.toml:3:1: falta a solução de referência (solucao = \"arquivo.asm\") para os casos "
           "aleatórios";
    // The position is that of the wrong item inside the list (column 12), so in a longer list the
    // reader sees which one to mend.
    QTest::newRow("lugar desconhecido em confere")
        << QByteArray("solucao = \"02_soma.asm\"\n[aleatorio]\ncasos = 1\nconfere = [\"vizor\"]\n")
        << "ex.toml:6:12: lugar desconhecido em 'confere': 'vizor' (use visor, banner, acc, n, "
           "z, pc ou endereços em hexadecimal)";
    QTest::newRow("solução que não existe")
        << QByteArray("solucao = \"nao_existe.asm\"\n[[caso]]\n")
        << "ex.toml:3:11: solução de referência não encontrada ou ilegível: nao_existe.asm (o "
           "arquivo não existe)";
    // Two line numbers of different files meet in this message: 3:11 is the place of "solucao" in
    // the exercise, and "linha 3" is a line of the assembly source.
    QTest::newRow("solução com erros de montagem")
        << QByteArray("solucao = \"com_erros.asm\"\n[[caso]]\n")
        << "ex.toml:3:11: a solução de referência tem erros de montagem: linha 3: Instrução não "
           "reconhecida";
    // The first case that does not stop ends the check of the solution.
    QTest::newRow("solução que não para")
        << QByteArray("solucao = \"sem_hlt.asm\"\nmax_instrucoes = 50\n[[caso]]\nnome = \"a\"\n"
                      "[[caso]]\nnome = \"b\"\n")
        << "ex.toml:5:1: a solução de referência não parou em HLT dentro de 50 instruções no "
           "caso 'a'";
    // The total of 30 is lower than the case's 50, so it runs out first and the message names the
    // total instead of the case limit. With the total above 50, the row before this one would be
    // repeated.
    QTest::newRow("solução que esgota o tempo do exercício")
        << QByteArray("solucao = \"sem_hlt.asm\"\nmax_instrucoes = 50\nmax_instrucoes_total = 30\n"
                      "[[caso]]\nnome = \"a\"\n")
        << "ex.toml:6:1: a solução de referência esgotou o limite de tempo do exercício "
           "(max_instrucoes_total = 30)";
    QTest::newRow("limite total zero")
        << QByteArray("max_instrucoes_total = 0\n[[caso]]\n")
        << "ex.toml:3:24: 'max_instrucoes_total' deve ser de 1 a 1000000000: 0";
    // One above the largest value accepted; with the row before it, both ends of the range 1 to
    // 1000000000 are covered.
    QTest::newRow("limite total acima do máximo")
        << QByteArray("max_instrucoes_total = 1000000001\n[[caso]]\n")
        << "ex.toml:3:24: 'max_instrucoes_total' deve ser de 1 a 1000000000: 1000000001";
    // A huge value is quoted in part: 60 characters and "…".
    QTest::newRow("banner de 10 MB citado em parte")
        << "[[caso]]\nespera = { banner = \"" + QByteArray(10 * 1024 * 1024, 'A') + "\" }\n"
        << "ex.toml:4:21: o banner mostra no máximo 20 caracteres: \"" + QString(60, 'A') + "…\"";
    // Keys are cut like values: of the 1000 letters the message keeps 60 and adds "…". The
    // position is still the start of the key.
    QTest::newRow("chave longa citada em parte")
        << QByteArray(1000, 'k') + " = 1\n[[caso]]\n"
        << "ex.toml:3:1: chave desconhecida: '" + QString(60, 'k') + "…'";
    QTest::newRow("nome de caso longo citado em parte")
        << "[[caso]]\nnome = \"" + QByteArray(500, 'n') + "\"\n[[caso]]\nnome = \"" +
               QByteArray(500, 'n') + "\"\n"
        << "ex.toml:5:1: caso repetido: '" + QString(60, 'n') + "…'";
    // The solution must pass the fixed cases too, not just stop. Here 1 + 1 leaves 02 in the
    // display while the case asks for 03, and the fault is placed at the header of that case.
    QTest::newRow("solução que falha num caso fixo")
        << QByteArray("solucao = \"02_soma.asm\"\n[[caso]]\nnome = \"errado\"\n"
                      "memoria = { 80 = 1, 81 = 1 }\nespera = { visor = 3 }\n")
        << "ex.toml:4:1: a solução de referência não passa no caso 'errado': visor: esperado "
           "03, obtido 02";
    // An item of "entrada" may be a number or a table in braces, and both forms may be mixed in
    // one list. Only the table needs "valor"; the 1 before it is accepted, so the fault is at
    // column 15, where the brace opens.
    QTest::newRow("valor de entrada sem 'valor'")
        << QByteArray("[[caso]]\nentrada = [1, { apos = 5 }]\n")
        << "ex.toml:4:15: falta 'valor' num valor de 'entrada', como { valor = 5, apos = 20 }";
    QTest::newRow("chave desconhecida num valor de entrada")
        << QByteArray("[[caso]]\nentrada = [{ valor = 1, depois = 5 }]\n")
        << "ex.toml:4:25: chave desconhecida: 'depois'";
    // A delay of 0 is allowed, so -1 is the nearest value refused.
    QTest::newRow("apos negativo") << QByteArray("[[caso]]\nentrada = [{ valor = 1, apos = -1 }]\n")
                                   << "ex.toml:4:32: 'entrada.apos' deve ser de 0 a 1000000000: -1";
    QTest::newRow("limite do caso zero") << QByteArray("[[caso]]\nmax_instrucoes = 0\n")
                                         << "ex.toml:4:18: 'max_instrucoes' deve ser de 1 a "
                                            "100000000: 0";
    // The case's own limit is the one the solution must keep.
    QTest::newRow("solução que não para no limite do caso")
        << QByteArray("solucao = \"sem_hlt.asm\"\n[[caso]]\nnome = \"a\"\nmax_instrucoes = 7\n")
        << "ex.toml:4:1: a solução de referência não parou em HLT dentro de 7 instruções no "
           "caso 'a'";
    QTest::newRow("instrução proibida desconhecida")
        << QByteArray("proibidas = [\"JUMP\"]\n[[caso]]\n")
        << "ex.toml:3:14: instrução desconhecida em 'proibidas': 'JUMP' (use um mnemônico, como "
           "\"SUB\", ou com @ para o modo indireto, como \"JMP @\")";
    // HLT is a known mnemonic, so this is a different fault from the one for 'JUMP': the "@" asks
    // for a mode the instruction does not have. It is reported instead of becoming a rule that
    // could match nothing.
    QTest::newRow("modo indireto sem operando")
        << QByteArray("[[caso]]\nproibidas = [\"HLT @\"]\n")
        << "ex.toml:4:14: HLT não tem operando, nem modo indireto: 'HLT @'";
    // One end out of memory is enough to refuse the range, and the message quotes the whole range
    // as it was written.
    QTest::newRow("escrita fora da memória")
        << QByteArray("escreve_apenas = [\"80-1FF\"]\n[[caso]]\n")
        << "ex.toml:3:19: endereço fora da memória (00..FF): '80-1FF'";
    QTest::newRow("solução maior que max_palavras")
        << QByteArray("solucao = \"02_soma.asm\"\nmax_palavras = 8\n[[caso]]\n")
        << "ex.toml:4:16: a solução de referência ocupa 9 palavras, mais que max_palavras = 8";
    // The case expects no values, so the ban is the only thing that can make the solution fail.
    // "linha 3" is the line of the ADD in the solution's source.
    QTest::newRow("solução que usa uma instrução proibida")
        << QByteArray("solucao = \"02_soma.asm\"\nproibidas = [\"ADD\"]\n[[caso]]\nnome = \"a\"\n")
        << "ex.toml:5:1: a solução de referência não passa no caso 'a': instrução proibida neste "
           "exercício: ADD (linha 3)";
    // Reading goes on after the first fault in a value, so both are told at once, one per line and
    // in the order of the file.
    QTest::newRow("dois erros, ambos mostrados")
        << QByteArray("[[caso]]\nchaves = 300\npc = \"x\"\n")
        << "ex.toml:4:10: valor fora de 00..FF em 'chaves': 300\n"
           "ex.toml:5:6: 'pc' deve ser um número de 00 a FF (como 0x2A ou 42)";
}

void TstExercicio::erros() {
    QFETCH(QByteArray, texto);
    QFETCH(QString, mensagem);
    // The whole message must match, so a change of wording, line or column in the loader calls for
    // a change in the table.
    QCOMPARE(ErroDe(Cabecalho + texto), mensagem);
}

// A missing key has no place of its own, so both faults are put at 1:1. The case itself has no
// fault: a name alone is enough for one.
void TstExercicio::sintaxeInvalida() {
    // Without the header: title and statement missing are both reported.
    QCOMPARE(ErroDe("[[caso]]\nnome = \"a\"\n"),
             QStringLiteral("ex.toml:1:1: falta o título (titulo = \"...\")\n"
                            "ex.toml:1:1: falta o enunciado (enunciado = \"\"\"...\"\"\")"));
}

// The TOML reader's own faults, each in Portuguese with its place.
void TstExercicio::sintaxeToml_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("mensagem");
    // The opening shared by these messages. What follows in parentheses tells what was being read
    // when the fault was met.
    const QString l = QStringLiteral("o arquivo não é TOML válido");
    // "[[caso]" has 7 characters, so column 8 is the line break itself, which the message calls
    // the end of the line.
    QTest::newRow("cabeçalho sem colchete")
        << QByteArray("[[caso]\n")
        << "ex.toml:3:8: " + l +
               " (num cabeçalho de tabela): esperava ']', encontrou o fim da linha";
    QTest::newRow("falta o igual")
        << QByteArray("[[caso]]\nnome \"a\"\n")
        << "ex.toml:4:6: " + l + " (num par chave = valor): esperava '=', encontrou '\"'";
    // The reader meets the line break at column 10 while still inside the text. A line break is a
    // control character, which explains the wording; the hint about the quotes in the same message
    // gives the likely cause.
    QTest::newRow("texto sem fim")
        << QByteArray("[[caso]]\nnome = \"a\n")
        << "ex.toml:4:10: " + l +
               " (num texto): caracteres de controle (exceto a tabulação) não são permitidos sem "
               "escape num texto (faltou fechar as aspas antes do fim da linha?)";
    QTest::newRow("vírgula antes de }")
        << QByteArray("[[caso]]\nespera = { visor = 1, }\n")
        << "ex.toml:4:23: " + l +
               " (numa tabela { }): esperava um par chave = valor, encontrou '}' logo depois de "
               "uma vírgula";
    QTest::newRow("vírgula dupla na lista")
        << QByteArray("[[caso]]\nentrada = [1,,2]\n")
        << "ex.toml:4:14: " + l +
               " (numa lista): esperava um valor ou o ']' que fecha a lista, encontrou uma vírgula";
    // Column 13 is just past the number, which takes columns 10 to 12: this fault is placed at the
    // end of the value, not at its start.
    QTest::newRow("zeros à esquerda")
        << QByteArray("[[caso]]\nchaves = 007\n")
        << "ex.toml:4:13: " + l + " (num inteiro decimal): zeros à esquerda não são permitidos";
    QTest::newRow("texto sem aspas")
        << QByteArray("[[caso]]\nnome = abc\n")
        << "ex.toml:4:8: " + l +
               " (num valor): valor não reconhecido (um texto vai entre aspas, como \"abc\"; um "
               "número, como 42 ou 0x2A)";
    QTest::newRow("escape desconhecido")
        << QByteArray("[[caso]]\nnome = \"a\\q\"\n")
        << "ex.toml:4:11: " + l + " (num texto): sequência de escape desconhecida: '\\q'";
    QTest::newRow("chave repetida")
        << QByteArray("titulo = \"x\"\n[[caso]]\n")
        << "ex.toml:3:10: " + l + " (num par chave = valor): 'titulo' já foi definido (como texto)";
    // A table written in braces is complete at its closing brace, and dotted keys cannot add to
    // it. Dotted keys by themselves are accepted, as "espera.visor = 0" in leArquivoCompleto.
    QTest::newRow("tabela em linha reaberta")
        << QByteArray("[[caso]]\nespera = { visor = 1 }\nespera.acc = 2\n")
        << "ex.toml:5:1: " + l +
               " (num par chave = valor): a chave já foi definida como tabela e não pode ser "
               "usada com ponto";
    QTest::newRow("colchetes separados")
        << QByteArray("[ [caso]]\n")
        << "ex.toml:3:3: " + l +
               " (num cabeçalho de tabela): os colchetes de [[...]] devem vir juntos: [ [ isto ] "
               "] não é permitido";
    // C3 opens a sequence of two bytes, and the second must be from 80 to BF; 28 is not. The fault
    // is placed at the opening quote, column 8, one before the bad byte, and has no part in
    // parentheses.
    QTest::newRow("UTF-8 inválido")
        << QByteArray("[[caso]]\nnome = \"\xC3\x28\"\n")
        << "ex.toml:4:8: " + l + ": o arquivo tem uma sequência UTF-8 inválida";
}

void TstExercicio::sintaxeToml() {
    QFETCH(QByteArray, texto);
    QFETCH(QString, mensagem);
    QCOMPARE(ErroDe(Cabecalho + texto), mensagem);
}

// A description the table does not know keeps the reader's words whole.
void TstExercicio::sintaxeDesconhecida() {
    // Calls the translation directly with a made-up description. The part it knows, "Error while
    // parsing key", still gives "(numa chave)"; the English text then follows uncut, so the reader
    // loses no information.
    QCOMPARE(TraduzErroToml("Error while parsing key: something new"),
             std::string("o arquivo não é TOML válido (numa chave): Error while parsing key: "
                         "something new"));
}

// A file that cannot be read raises ErroDeArquivo, not the ErroDeExercicio used for faults in the
// content, so ErroDe could not catch it.
void TstExercicio::arquivoAusente() {
    try {
        CarregaExercicio(DIR_DADOS "/exercicios/nao_existe.toml");
        // Reached only if the loading returned normally; without this line the test would then
        // pass with nothing checked.
        QFAIL("no error");
    } catch (const ErroDeArquivo& e) {
        QCOMPARE(e.Motivo, std::string("o arquivo não existe"));
    }
}

void TstExercicio::aleatoriosReproduziveis() {
    // Builds the same exercise with only the seed changed. "confere" lists the places whose final
    // values, left by the solution, become the expected ones: the display and the word 82.
    const auto soma = [](int Semente) {
        return Le(Cabecalho + "solucao = \"02_soma.asm\"\n[aleatorio]\ncasos = 4\nsemente = " +
                  QByteArray::number(Semente) +
                  "\nmemoria = { 80 = [0, 0xFF], 81 = [0x10, 0x1F] }\n"
                  "confere = [\"visor\", \"82\"]\n");
    };
    // The first two share a seed and must agree case by case; the third has another seed and must
    // differ somewhere.
    const TExercicio a = soma(11);
    const TExercicio b = soma(11);
    const TExercicio c = soma(12);
    QCOMPARE(a.Casos.size(), std::size_t(4));
    // Seeds 11 and 12 may give the same words in one case, as there are only 256 x 16 = 4096 pairs
    // to draw from. So a difference is asked of the four cases taken together, not of each.
    bool algumDiferente = false;
    for (std::size_t i = 0; i < a.Casos.size(); ++i) {
        const TCaso& caso = a.Casos[i];
        QCOMPARE(caso.Nome, "aleatório " + std::to_string(i + 1));
        QVERIFY(caso.Aleatorio);
        QVERIFY(caso.Inicio.Memoria == b.Casos[i].Inicio.Memoria);
        algumDiferente = algumDiferente || !(caso.Inicio.Memoria == c.Casos[i].Inicio.Memoria);
        // Drawn within the ranges; expected values are the sums the solution leaves.
        QCOMPARE(caso.Inicio.Memoria.size(), std::size_t(2));
        // The first word is the one at 80 and the second the one at 81. Only the second has its
        // range checked: the first may be anything from 0 to FF.
        const int32_t x = caso.Inicio.Memoria[0].Valor;
        const int32_t y = caso.Inicio.Memoria[1].Valor;
        QVERIFY(y >= 0x10 && y <= 0x1F);
        // A word has 8 bits, so the sum wraps: F5 + 1A is 245 + 26 = 271, and 271 % 256 = 15, or
        // 0F in the display.
        QCOMPARE(caso.Espera.Visor, std::optional<int32_t>((x + y) % 256));
        QVERIFY((caso.Espera.Memoria == std::vector<TPalavra>{{0x82, (x + y) % 256}}));
        // A place not listed in "confere" must stay absent. If it were filled with what the
        // solution left, a correct program that ends with another value in ACC would fail.
        QVERIFY(!caso.Espera.ACC && !caso.Espera.PC && !caso.Espera.Banner);
    }
    QVERIFY(algumDiferente);
}

void TstExercicio::entradaAleatoria() {
    const TExercicio ex =
        Le(Cabecalho + "solucao = \"05_leitura.asm\"\n[aleatorio]\ncasos = 6\nchaves = [3, 3]\n"
                       "entrada = { tamanho = [2, 4], valores = [1, 9], fim = 0, apos = 7, "
                       "espera_pedido = true }\n"
                       "confere = [\"visor\"]\n");
    for (const TCaso& c : ex.Casos) {
        // A range with equal ends leaves one possible value, so the switches are 3 in each case.
        QCOMPARE(c.Inicio.Chaves, std::optional<int32_t>(3));
        const std::vector<TValorEntrada>& e = c.Inicio.Entrada;
        // "tamanho" counts the values drawn, 2 to 4, and "fim" adds one more at the end: 3 to 5 in
        // all.
        QVERIFY(e.size() >= 3 && e.size() <= 5);
        QCOMPARE(e.back().Valor, 0);
        int32_t soma = 0;
        // Stops before the last value, the 0 given by "fim", which lies outside the range 1 to 9.
        // Writing i + 1 < size() avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < e.size(); ++i) {
            QVERIFY(e[i].Valor >= 1 && e[i].Valor <= 9);
            QCOMPARE(e[i].Apos, 7);
            QVERIFY(e[i].EsperaPedido);
            soma += e[i].Valor;
        }
        // At most 4 values of up to 9 are added, 36 in all, so no wrap to 8 bits is needed here.
        QCOMPARE(c.Espera.Visor, std::optional<int32_t>(soma));
    }
}

// Calls LeExercicio directly, since Le sets the solutions folder and leaves this option at its
// default.
void TstExercicio::solucaoAusenteDeixaAleatoriosDeFora() {
    const QByteArray texto = Cabecalho + "solucao = \"outra.asm\"\n[[caso]]\nnome = \"a\"\n"
                                         "[aleatorio]\ncasos = 3\nconfere = [\"visor\"]\n";
    TOpcoesCarga opcoes;
    // Turns a missing solution from a fault, as in the row "solução que não existe", into a notice
    // kept in AvisoAleatorios.
    opcoes.SemSolucaoSemAleatorios = true;
    const TExercicio ex =
        LeExercicio(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                    "ex.toml", opcoes);
    // Only the fixed case is left; with the solution at hand there would be 1 + 3 = 4.
    QCOMPARE(ex.Casos.size(), std::size_t(1));
    QCOMPARE(ex.AvisoAleatorios, std::string("a solução de referência outra.asm não está à mão: "
                                             "os 3 casos aleatórios ficam de fora, só os casos "
                                             "fixos são verificados"));
}

// When each input value arrives: a program that reads without waiting for
// "Pronto", one that waits a fixed time without asking (IN 1), and one that
// asks, each against the same values given plainly, in time, and in time
// only when asked for.
void TstExercicio::entradaNoTempo_data() {
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<bool>("passa");

    // The program adds the values until it reads 0, so each form of this list must end with 6 in
    // the display.
    const QByteArray simples = "[1, 2, 3, 0]";
    const QByteArray noTempo = "[{ valor = 1, apos = 20 }, { valor = 2, apos = 20 }, "
                               "{ valor = 3, apos = 20 }, { valor = 0, apos = 20 }]";
    // Here the 20 count only after the program asks with IN 1, so a program that never asks does
    // not get the value, however long it waits.
    const QByteArray pedido = "[{ valor = 1, apos = 20, espera_pedido = true }, "
                              "{ valor = 2, apos = 20, espera_pedido = true }, "
                              "{ valor = 3, apos = 20, espera_pedido = true }, "
                              "{ valor = 0, apos = 20, espera_pedido = true }]";
    const QString semEspera = QStringLiteral("sem_espera.asm");
    // The "@" marks a program written inside entradaNoTempo instead of a file in the solutions
    // folder.
    const QString atraso = QStringLiteral("@atraso");
    const QString certo = QStringLiteral("05_leitura.asm");
    QTest::newRow("lista simples, lido sem esperar") << simples << semEspera << true;
    QTest::newRow("no tempo, lido sem esperar") << noTempo << semEspera << false;
    QTest::newRow("no tempo, lido depois de um atraso") << noTempo << atraso << true;
    QTest::newRow("no tempo, lido esperando Pronto") << noTempo << certo << true;
    QTest::newRow("só quando pedido, lido depois de um atraso") << pedido << atraso << false;
    QTest::newRow("só quando pedido, lido esperando Pronto") << pedido << certo << true;
    // A value that comes later than the program waits: no HLT before the
    // case's limit would do, and the program still gets it.
    QTest::newRow("chegando bem depois, lido esperando Pronto")
        << QByteArray("[{ valor = 6, apos = 3000 }, { valor = 0, apos = 3000 }]") << certo << true;
}

void TstExercicio::entradaNoTempo() {
    QFETCH(QByteArray, entrada);
    QFETCH(QString, programa);
    QFETCH(bool, passa);
    // Waits about 120 instructions before each IN 0, and never asks with IN 1.
    const std::string fonteAtraso = "INICIO: LDI 0\n STA SOMA\n"
                                    "LE: LDI 30\n STA CONTA\n"
                                    "ESPERA: LDA CONTA\n SUB UM\n STA CONTA\n JNZ ESPERA\n"
                                    " IN 0\n OR ZERO\n JZ FIM\n ADD SOMA\n STA SOMA\n JMP LE\n"
                                    "FIM: LDA SOMA\n OUT 0\n HLT\n"
                                    "SOMA: DS 1\nCONTA: DS 1\nUM: DB 1\nZERO: DB 0\n END INICIO\n";
    // The 6 is 1 + 2 + 3 in the first rows and the single 6 in the last; a new row needs an input
    // with that same sum.
    const TExercicio ex =
        Le(Cabecalho + "[[caso]]\nentrada = " + entrada + "\nespera = { visor = 6 }\n");
    const TResultadoPrograma r =
        programa.startsWith(QLatin1Char('@'))
            ? VerificaFonte(ex, fonteAtraso, "atraso")
            : VerificaArquivo(ex, PastaSolucoes + "/" + programa.toStdString());
    // QCOMPARE leaves the test on a mismatch, so Casos[0] is not reached when there is no case.
    QCOMPARE(r.Casos.size(), std::size_t(1));
    QVERIFY2(r.TodosPassaram() == passa, r.Casos[0].Motivo.c_str());
    // An IN 0 with no value ready reads the switches, which are 0 here. The program takes that 0
    // as the end of the list before adding anything and shows 00. Checking the reason tells this
    // failure apart from others, such as a program that never stops.
    if (!passa) QCOMPARE(r.Casos[0].Motivo, std::string("visor: esperado 06, obtido 00"));
}

// A case's max_instrucoes holds for that case only, over the exercise's.
void TstExercicio::limiteDoCaso() {
    // The first case sets its own limit of 5; the second sets none and takes the 500 of the
    // exercise.
    const TExercicio ex = Le(Cabecalho + "max_instrucoes = 500\n"
                                         "[[caso]]\nnome = \"curto\"\nmax_instrucoes = 5\n"
                                         "[[caso]]\nnome = \"longo\"\n");
    const TResultadoPrograma r = VerificaArquivo(ex, PastaSolucoes + "/sem_hlt.asm");
    QCOMPARE(r.Casos.size(), std::size_t(2));
    QCOMPARE(r.Casos[0].Motivo, std::string("limite de 5 instruções sem HLT"));
    QCOMPARE(r.Casos[1].Motivo, std::string("limite de 500 instruções sem HLT"));
    // A program that stops after a few more instructions than the case allows.
    const std::string seis = " NOP\n NOP\n NOP\n NOP\n NOP\n HLT\n";
    // Five NOPs use up the limit of 5, and HLT would be the sixth instruction, so the first case
    // does not stop. The second stops within 500 and passes, since it expects no values.
    const TResultadoPrograma s = VerificaFonte(ex, seis, "seis");
    QCOMPARE(s.Casos[0].Situacao, TSituacao::NaoParou);
    QCOMPARE(s.Casos[1].Situacao, TSituacao::Passou);
}

// Instructions that may not be used and the only words that may be written,
// for the exercise or for one case, which then has its own.
void TstExercicio::restricoes_data() {
    // "exercicio" holds lines placed before [[caso]] and "caso" lines placed after it, so the same
    // rule can be tried at both levels.
    QTest::addColumn<QByteArray>("exercicio");
    QTest::addColumn<QByteArray>("caso");
    QTest::addColumn<QByteArray>("fonte");
    QTest::addColumn<QString>("motivo"); // empty: passes

    const QByteArray indireto = "INICIO: LDI 5\n STA 80H\n JMP @ALVO\nFIM: HLT\nALVO: DB 6\n"
                                " END INICIO\n";
    const QByteArray direto = "INICIO: LDI 5\n STA 80H\n JMP FIM\nFIM: HLT\n END INICIO\n";
    QTest::newRow("salto indireto proibido")
        << QByteArray("proibidas = [\"JMP @\"]\n") << QByteArray() << indireto
        << "instrução proibida neste exercício: JMP @ (linha 3)";
    QTest::newRow("salto direto com o indireto proibido")
        << QByteArray("proibidas = [\"JMP @\"]\n") << QByteArray() << direto << "";
    // The name is accepted in lower case and shown in upper case. Without "@" it bans the mnemonic
    // in both modes, so the direct jump allowed in the row above is refused here.
    QTest::newRow("mnemônico em minúsculas proíbe os dois modos")
        << QByteArray("proibidas = [\"jmp\"]\n") << QByteArray() << direto
        << "instrução proibida neste exercício: JMP (linha 3)";
    QTest::newRow("escrita permitida")
        << QByteArray("escreve_apenas = [\"80-8F\"]\n") << QByteArray() << direto << "";
    // The word written, 80, is just below the range 81-8F. The message lists what is allowed in
    // upper case, so "a0" becomes A0.
    QTest::newRow("escrita fora das palavras permitidas")
        << QByteArray("escreve_apenas = [\"81-8F\", \"a0\"]\n") << QByteArray() << direto
        << "escreveu na memória[80], e este exercício só deixa escrever em 81-8F, A0 (linha 2)";
    // A list in the case replaces the one of the exercise instead of adding to it, so an empty
    // list lifts the ban for that case.
    QTest::newRow("o caso libera o que o exercício proíbe")
        << QByteArray("proibidas = [\"JMP\"]\n") << QByteArray("proibidas = []\n") << direto << "";
    // The program has no NOP, so the exercise's ban plays no part and only the case's write rule
    // can fail.
    QTest::newRow("o caso restringe a escrita")
        << QByteArray("proibidas = [\"NOP\"]\n") << QByteArray("escreve_apenas = [\"90\"]\n")
        << direto << "escreveu na memória[80], e este exercício só deixa escrever em 90 (linha 2)";
}

void TstExercicio::restricoes() {
    QFETCH(QByteArray, exercicio);
    QFETCH(QByteArray, caso);
    QFETCH(QByteArray, fonte);
    QFETCH(QString, motivo);
    // The order matters: in TOML, keys written after [[caso]] belong to that case, so the
    // exercise's own lines must come before it.
    const TExercicio ex = Le(Cabecalho + exercicio + "[[caso]]\n" + caso);
    const TResultadoPrograma r = VerificaFonte(
        ex, std::string_view(fonte.constData(), static_cast<std::size_t>(fonte.size())), "p");
    QCOMPARE(r.Casos.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(r.Casos[0].Motivo), motivo);
    // The case has no expected values, so a program that breaks no rule and stops must pass.
    QCOMPARE(r.TodosPassaram(), motivo.isEmpty());
}

// The shipped exercises that read values say when each arrives: a program
// that never waits for "Pronto" fails their visible cases.
void TstExercicio::semEsperaFalhaNosExercicios_data() {
    QTest::addColumn<QString>("exercicio");
    QTest::addColumn<QString>("programa");
    QTest::newRow("05_leitura") << "05_leitura"
                                << "sem_espera.asm";
    QTest::newRow("10_maior_da_lista") << "10_maior_da_lista"
                                       << "sem_espera_maior.asm";
}

void TstExercicio::semEsperaFalhaNosExercicios() {
    QFETCH(QString, exercicio);
    QFETCH(QString, programa);
    TOpcoesCarga opcoes;
    opcoes.PastaSolucoes = PastaSolucoes;
    // The exercise comes from the folder of those shipped with the program, while its solution and
    // the student program come from the test folder.
    const TExercicio ex =
        CarregaExercicio(DIR_EXERCICIOS "/" + exercicio.toStdString() + ".toml", opcoes);
    const TResultadoPrograma r = VerificaArquivo(ex, PastaSolucoes + "/" + programa.toStdString());
    QVERIFY(!r.Casos.empty());
    // The result must be Falhou, not NaoParou: the program has to fail for its result, not for
    // running past the limit.
    QCOMPARE(r.Casos[0].Situacao, TSituacao::Falhou);
    QVERIFY(!r.TodosPassaram());
}

void TstExercicio::exerciciosDoPrograma_data() {
    QTest::addColumn<QString>("nome");
    // Each name stands for two files, the exercise (.toml) and its solution (.asm). The list is
    // written by hand, so a new exercise is checked only after its name is added here.
    for (const char* nome :
         {"01_constante", "02_soma", "03_maior", "04_chaves", "05_leitura", "06_tabela",
          "07_multiplica", "08_subrotina", "09_banner", "10_maior_da_lista"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

void TstExercicio::exerciciosDoPrograma() {
    QFETCH(QString, nome);
    TOpcoesCarga opcoes;
    opcoes.PastaSolucoes = PastaSolucoes;
    const TExercicio ex =
        CarregaExercicio(DIR_EXERCICIOS "/" + nome.toStdString() + ".toml", opcoes);
    // A shipped exercise needs at least one hidden case and at least one visible one.
    QVERIFY(std::any_of(ex.Casos.begin(), ex.Casos.end(), [](const TCaso& c) { return c.Oculto; }));
    QVERIFY(
        std::any_of(ex.Casos.begin(), ex.Casos.end(), [](const TCaso& c) { return !c.Oculto; }));

    const TResultadoPrograma certo =
        VerificaArquivo(ex, PastaSolucoes + "/" + nome.toStdString() + ".asm");
    for (const TResultadoCaso& c : certo.Casos)
        QVERIFY2(c.Situacao == TSituacao::Passou, (c.Caso + ": " + c.Motivo).c_str());
    // The same wrong program must fail each of the exercises. One whose cases ask for too little
    // would let it pass, and is caught here.
    const TResultadoPrograma errado = VerificaArquivo(ex, PastaSolucoes + "/errado.asm");
    QVERIFY(!errado.TodosPassaram());
}

// Creates a main without an application object. The .moc file is included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_APPLESS_MAIN(TstExercicio)
#include "tst_exercicio.moc"
