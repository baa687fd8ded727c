// Checking a program against an exercise: what each kind of expectation
// compares, what the case gives the machine before the run, the ways a case
// fails (hidden ones revealing nothing), and the student's machine left
// exactly as it was.

#include "uExercicio.h"
#include "uSimula.h"
#include "uVerifica.h"

#include <QStringList>
#include <QTest>

#include <limits>

namespace {

// An exercise of one case, "c", made of the given lines.
TExercicio UmCaso(const QByteArray& Linhas, const QByteArray& Topo = {}) {
    // The order places the keys: Topo comes before the first [[caso]], so its lines are top-level
    // keys and must end in a newline, while Linhas comes last and belongs to case "c". Linhas may
    // itself open another [[caso]], and the exercise then has more than one case.
    const QByteArray texto =
        "titulo = \"t\"\nenunciado = \"e\"\n" + Topo + "[[caso]]\nnome = \"c\"\n" + Linhas;
    return LeExercicio(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                       "ex.toml");
}

// Assembles and runs Programa against Ex and returns its single result. An exercise with any other
// number of cases aborts the whole test run through qFatal, so a test of several cases calls
// VerificaFonte itself.
TResultadoCaso Verifica(const TExercicio& Ex, const QByteArray& Programa) {
    const TResultadoPrograma r = VerificaFonte(
        Ex, std::string_view(Programa.constData(), static_cast<std::size_t>(Programa.size())), "p");
    if (r.Casos.size() != 1) qFatal("one case expected");
    return r.Casos[0];
}

// Flattens each difference to "place|expected|obtained", keeping the order of the result, so one
// QCOMPARE checks the places, the values, their formatting and their order together.
QStringList Diferencas(const TResultadoCaso& C) {
    QStringList l;
    for (const TDiferenca& d : C.Diferencas)
        l << QString::fromStdString(d.Onde + "|" + d.Esperado + "|" + d.Obtido);
    return l;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of its
// _data partner. The simulated machine is a set of globals (Memoria, ACC, PC, Running and others)
// shared by all the slots, so a test that sets Running clears it before it ends.
class TstVerifica : public QObject {
    Q_OBJECT

  private slots:
    void compara_data();
    void compara();
    void situacoes_data();
    void situacoes();
    void maquinaDoAlunoIntacta();
    void arquivoDoAluno_data();
    void arquivoDoAluno();
    void limiteDeTempo_data();
    void limiteDeTempo();
    void emFatias_data();
    void emFatias();
    void notas_data();
    void notas();
    void entradasDoAleatorio();
};

// The score weighs each case by its peso: a program that passes only the
// first of the cases below, whose visors are 5, 6 and 7.
void TstVerifica::notas_data() {
    QTest::addColumn<QByteArray>("pesos"); // "peso = n" of each case, or nothing
    QTest::addColumn<double>("nota");
    // With no peso the three cases weigh the same, so one pass in three gives 33.3.
    QTest::newRow("sem pesos") << QByteArray(",,") << 100.0 / 3;
    // The third case has no peso and counts as 1: the score is 3 / (3 + 1 + 1), or 60 %.
    QTest::newRow("o caso que passa pesa mais") << QByteArray("3,1,") << 60.0;
    QTest::newRow("o caso que passa não conta") << QByteArray("0,1,1") << 0.0;
    // Cases of weight 0 still run and fail, but leave the sum: 1 / 1 is 100 %.
    QTest::newRow("só o caso que passa conta") << QByteArray(",0,0") << 100.0;
}

void TstVerifica::notas() {
    QFETCH(QByteArray, pesos);
    QFETCH(double, nota);
    // The split keeps empty fields, so ",," gives three of them. A row needs exactly two commas,
    // or p[i] below would run past the end or a weight would be ignored.
    const QList<QByteArray> p = pesos.split(',');
    QByteArray texto = "titulo = \"t\"\nenunciado = \"e\"\n";
    for (int i = 0; i < 3; ++i)
        texto += "[[caso]]\nespera = { visor = " + QByteArray::number(5 + i) + " }\n" +
                 (p[i].isEmpty() ? QByteArray() : "peso = " + p[i] + "\n");
    const TExercicio ex = LeExercicio(
        std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), "ex.toml");
    const TResultadoPrograma r = VerificaFonte(ex, "LDI 5\nOUT 0\nHLT\n", "p");
    QCOMPARE(r.Passaram(), 1);
    // QCOMPARE allows doubles a small relative error, so 100.0 / 3 need not match to the last bit.
    // Against 0.0 that margin is nothing and the score must be exactly zero.
    QCOMPARE(r.Nota(), nota);
}

// A random case that fails carries the inputs it was drawn, so that it can
// be run again; a hidden one keeps them for the teacher only.
void TstVerifica::entradasDoAleatorio() {
    // Each range holds a single value, which makes the draw predictable: switches 3, one entry 9,
    // then the closing 0 given by fim. The expected display comes from running the solution
    // program on those same inputs, so widening a range would break the fixed texts compared
    // below.
    const QByteArray texto =
        "titulo = \"t\"\nenunciado = \"e\"\nsolucao = \"" DIR_DADOS
        "/exercicios/05_leitura.asm\"\n[aleatorio]\ncasos = 2\nchaves = [3, 3]\n"
        "oculto = true\nentrada = { tamanho = [1, 1], valores = [9, 9], fim = 0 }\n"
        "confere = [\"visor\"]\n";
    const TExercicio ex = LeExercicio(
        std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), "ex.toml");
    const TResultadoPrograma r = VerificaFonte(ex, "LDI 5\nOUT 0\nHLT\n", "p");
    QCOMPARE(r.Casos.size(), std::size_t(2));
    QCOMPARE(r.Casos[0].Entradas, std::string("chaves = 03; entrada = 09, 00"));
    QCOMPARE(r.Casos[0].Motivo, std::string("visor: esperado 09, obtido 05"));
    QCOMPARE(ParaOAluno(r.Casos[0]).Entradas, std::string());
    // The same failure with the hidden mark removed shows that it is Oculto, and not the case
    // being random, that makes ParaOAluno drop the inputs.
    TResultadoCaso visivel = r.Casos[0];
    visivel.Oculto = false;
    QCOMPARE(ParaOAluno(visivel).Entradas, std::string("chaves = 03; entrada = 09, 00"));
    // A case that passes needs no inputs to reproduce it.
    const TResultadoPrograma certo = VerificaFonte(ex, "LDI 9\nOUT 0\nHLT\n", "p");
    QVERIFY(certo.TodosPassaram());
    QCOMPARE(certo.Casos[1].Entradas, std::string());
}

void TstVerifica::compara_data() {
    QTest::addColumn<QByteArray>("caso");
    QTest::addColumn<QByteArray>("programa");
    // Written as Diferencas() writes them; an empty list means that the case must pass.
    QTest::addColumn<QStringList>("diferencas");

    const QByteArray cinco = "LDI 5\nOUT 0\nHLT\n";
    QTest::newRow("visor certo") << QByteArray("espera = { visor = 5 }") << cinco << QStringList{};
    QTest::newRow("visor errado") << QByteArray("espera = { visor = 6 }") << cinco
                                  << QStringList{"visor|06|05"};
    QTest::newRow("ACC") << QByteArray("espera = { acc = 0x0A }") << cinco
                         << QStringList{"ACC|0A|05"};
    // LDI 80H sets N; HLT leaves PC at its own address.
    QTest::newRow("N e Z") << QByteArray("espera = { n = false, z = true }")
                           << QByteArray("LDI 80H\nHLT\n") << QStringList{"N|0|1", "Z|1|0"};
    // LDI and OUT take two words each, so the HLT sits at address 4, and that is where PC stays.
    QTest::newRow("PC no HLT") << QByteArray("espera = { pc = 3 }") << cinco
                               << QStringList{"PC|03|04"};
    // 4FH is the letter O. The second character, code 1, cannot be printed, so the difference
    // shows it escaped as \x01.
    QTest::newRow("banner") << QByteArray("espera = { banner = \"OK\" }")
                            << QByteArray("LDI 4FH\nOUT 2\nLDI 1\nOUT 2\nHLT\n")
                            << QStringList{"banner|\"OK\"|\"O\\x01\""};
    // The addresses are hexadecimal even without a prefix, and a range takes a list with one value
    // for each address. The program stores 5 at both 90H and 91H, so just the second word of the
    // range is reported.
    QTest::newRow("memória, palavra e faixa")
        << QByteArray("espera = { memoria = { 82 = 5, 90-91 = [5, 6] } }")
        << QByteArray("LDI 5\nSTA 82H\nSTA 90H\nSTA 91H\nHLT\n")
        << QStringList{"memória[91]|06|05"};
    // Two places are wrong on purpose, the display and the word at address 0, where LDI assembles
    // to E0. Both must be reported: the comparison does not stop at the first difference, and the
    // places that match add nothing.
    QTest::newRow("todos os lugares de uma vez")
        << QByteArray("espera = { visor = 1, banner = \"\", acc = 5, n = 0, z = 0, pc = 4, "
                      "memoria = { 0 = 0xE1 } }")
        << cinco << QStringList{"visor|01|05", "memória[00]|E1|E0"};
    // What the case gives: memory words, switches, the input queue, the start.
    QTest::newRow("memória dada") << QByteArray("memoria = { 80 = 7 }\nespera = { visor = 7 }")
                                  << QByteArray("LDA 80H\nOUT 0\nHLT\n") << QStringList{};
    QTest::newRow("chaves dadas") << QByteArray("chaves = 0x3C\nespera = { visor = 0x3C }")
                                  << QByteArray("IN 0\nOUT 0\nHLT\n") << QStringList{};
    // While the queue has values IN 0 takes them in order, 2 and then 3, and the 9 on the switches
    // is not seen. IN 1 then reads 0 because nothing is left waiting, which is what acc = 0
    // checks.
    QTest::newRow("fila de entrada")
        << QByteArray("chaves = 9\nentrada = [2, 3]\nespera = { visor = 3, acc = 0 }")
        << QByteArray("IN 0\nIN 0\nOUT 0\nIN 1\nHLT\n") << QStringList{};
    // The pc of the case wins over the address in END: a start at 0 would show 1 instead of 2.
    QTest::newRow("PC dado") << QByteArray("pc = 0x10\nespera = { visor = 2 }")
                             << QByteArray("LDI 1\nOUT 0\nHLT\nORG 10H\nLDI 2\nOUT 0\nHLT\nEND 0\n")
                             << QStringList{};
}

void TstVerifica::compara() {
    QFETCH(QByteArray, caso);
    QFETCH(QByteArray, programa);
    QFETCH(QStringList, diferencas);
    const TResultadoCaso r = Verifica(UmCaso(caso), programa);
    QCOMPARE(Diferencas(r), diferencas);
    QCOMPARE(r.Situacao, diferencas.isEmpty() ? TSituacao::Passou : TSituacao::Falhou);
}

void TstVerifica::situacoes_data() {
    QTest::addColumn<QByteArray>("caso");
    QTest::addColumn<QByteArray>("topo");
    QTest::addColumn<QByteArray>("programa");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<QString>("motivo"); // as the student sees it
    // What the teacher's reports keep of a hidden case; empty: the same.
    QTest::addColumn<QString>("completo");

    const QByteArray visor5 = "espera = { visor = 5 }";
    QTest::newRow("falhou") << visor5 << QByteArray() << QByteArray("LDI 6\nOUT 0\nHLT\n")
                            << int(TSituacao::Falhou) << "visor: esperado 05, obtido 06"
                            << QString();
    QTest::newRow("não parou") << visor5 << QByteArray("max_instrucoes = 20\n")
                               << QByteArray("L: JMP L\n") << int(TSituacao::NaoParou)
                               << "limite de 20 instruções sem HLT" << QString();
    // The limit counts the HLT: three instructions fit a limit of three.
    QTest::newRow("para no limite exato")
        << visor5 << QByteArray("max_instrucoes = 3\n") << QByteArray("LDI 5\nOUT 0\nHLT\n")
        << int(TSituacao::Passou) << "" << QString();
    // Assembly goes on after the first error, so both bad lines are reported, counted from 1 and
    // joined by "; ".
    QTest::newRow("erros de montagem")
        << visor5 << QByteArray() << QByteArray("LDI 5\nSOMA 3\nOUT 0\nLDA X\nHLT\n")
        << int(TSituacao::ErroDeMontagem)
        << "linha 2: Instrução não reconhecida; linha 4: Operando inválido ou "
           "não encontrado"
        << QString();
    // The size is 2 + 2 + 1 words of instructions plus 1 of data.
    QTest::newRow("programa grande demais")
        << visor5 << QByteArray("max_palavras = 4\n") << QByteArray("LDI 5\nOUT 0\nHLT\nDB 1\n")
        << int(TSituacao::ProgramaInvalido)
        << "o programa ocupa 6 palavras; o limite deste exercício é 4" << QString();
    // DS reserves words without placing them.
    QTest::newRow("DS não conta no tamanho")
        << visor5 << QByteArray("max_palavras = 5\n") << QByteArray("LDI 5\nOUT 0\nHLT\nDS 10\n")
        << int(TSituacao::Passou) << "" << QString();
    QTest::newRow("oculto que falha não revela valores")
        << QByteArray("oculto = true\n") + visor5 << QByteArray()
        << QByteArray("LDI 6\nOUT 0\nHLT\n") << int(TSituacao::Falhou) << "caso oculto"
        << "visor: esperado 05, obtido 06";
    // For the student the situation itself changes, from not halting to plain failure, since the
    // difference would tell something about the hidden case.
    QTest::newRow("oculto que não para não revela o motivo")
        << QByteArray("oculto = true\n") + visor5 << QByteArray("max_instrucoes = 20\n")
        << QByteArray("L: JMP L\n") << int(TSituacao::Falhou) << "caso oculto"
        << "limite de 20 instruções sem HLT";
    QTest::newRow("oculto que passa")
        << QByteArray("oculto = true\n") + visor5 << QByteArray()
        << QByteArray("LDI 5\nOUT 0\nHLT\n") << int(TSituacao::Passou) << "" << QString();
}

void TstVerifica::situacoes() {
    QFETCH(QByteArray, caso);
    QFETCH(QByteArray, topo);
    QFETCH(QByteArray, programa);
    QFETCH(int, situacao);
    QFETCH(QString, motivo);
    QFETCH(QString, completo);
    const TResultadoCaso r = Verifica(UmCaso(caso, topo), programa);
    // The result keeps the full reason for the teacher; ParaOAluno makes the reduced copy, and the
    // test checks the two side by side.
    const TResultadoCaso aluno = ParaOAluno(r);
    QCOMPARE(int(aluno.Situacao), situacao);
    QCOMPARE(QString::fromStdString(aluno.Motivo), motivo);
    QCOMPARE(QString::fromStdString(r.Motivo), completo.isEmpty() ? motivo : completo);
    if (r.Oculto) QVERIFY(aluno.Diferencas.empty());
}

void TstVerifica::maquinaDoAlunoIntacta() {
    // A machine in the middle of a run, every variable away from its reset value.
    for (int32_t i = 0; i < 256; ++i)
        Memoria[i] = (i * 7 + 3) & 0xFF;
    ACC = 0x12;
    PC = 0x34;
    ALU_N = true;
    ALU_Z = true;
    InstReg = 9;
    OperandReg = 0x56;
    EndIndireto = true;
    DisplayReg = 0x78;
    KeyReg = 0x9A;
    KeyStatusReg = 1;
    BannerReg = "ABC";
    Running = true;

    // The case sets switches, queue and memory, the same globals filled above, and the program
    // changes ACC and the display. Without a restore the comparisons below would find the values
    // of the case.
    const TExercicio ex =
        UmCaso("chaves = 1\nentrada = [4]\nmemoria = { 80 = 2 }\nespera = { visor = 5 }");
    const TResultadoPrograma r = VerificaFonte(ex, "IN 0\nADD 80H\nOUT 0\nOUT 3\nHLT\n", "p");
    QCOMPARE(int(r.Casos.at(0).Situacao), int(TSituacao::Falhou)); // 4 + 2 is 6

    // Since 7 and 256 have no common factor, the 256 words all hold different values, so a word
    // restored to the wrong address shows up too.
    for (int32_t i = 0; i < 256; ++i)
        QCOMPARE(Memoria[i], (i * 7 + 3) & 0xFF);
    QCOMPARE(ACC, 0x12);
    QCOMPARE(PC, 0x34);
    QVERIFY(ALU_N && ALU_Z && EndIndireto && Running);
    QCOMPARE(InstReg, 9);
    QCOMPARE(OperandReg, 0x56);
    QCOMPARE(DisplayReg, 0x78);
    QCOMPARE(KeyReg, 0x9A);
    QCOMPARE(KeyStatusReg, 1);
    QCOMPARE(BannerReg, std::string("ABC"));
    Running = false;
}

void TstVerifica::arquivoDoAluno_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("ausente") << DIR_DADOS "/exercicios/nao_existe.asm"
                             << "o arquivo não existe";
    QTest::newRow("pasta") << DIR_DADOS "/exercicios"
                           << "é uma pasta, não um arquivo";
}

void TstVerifica::arquivoDoAluno() {
    QFETCH(QString, arquivo);
    QFETCH(QString, motivo);
    // The second case enters through Linhas. With no program to run, the failure must be repeated
    // for each case, so that the result still has one entry per case.
    const TExercicio ex = UmCaso("espera = { visor = 5 }\n[[caso]]\nnome = \"d\"");
    const TResultadoPrograma r = VerificaArquivo(ex, arquivo.toStdString());
    QCOMPARE(r.Casos.size(), std::size_t(2));
    for (const TResultadoCaso& c : r.Casos) {
        QCOMPARE(int(c.Situacao), int(TSituacao::ProgramaInvalido));
        QCOMPARE(QString::fromStdString(c.Motivo), motivo);
    }
}

namespace {

// "caso: situação: motivo" for each case of a result.
QStringList Situacoes(const TResultadoPrograma& R) {
    QStringList l;
    // A case that passes has an empty reason, so its line ends in ": " with a trailing space, and
    // the expected lists need that space. Cases without a nome appear as "caso 1", "caso 2" and so
    // on.
    for (const TResultadoCaso& c : R.Casos)
        l << QString::fromStdString(c.Caso + ": " + std::string(NomeDaSituacao(c.Situacao)) + ": " +
                                    c.Motivo);
    return l;
}

// LDI 5, OUT 0, then NOPs up to Instrucoes instructions with the HLT.
QByteArray CincoEm(int Instrucoes) {
    QByteArray p = "LDI 5\nOUT 0\n";
    // The count starts at 3 because LDI, OUT and HLT are already three: for 50 instructions it
    // adds 47 NOPs.
    for (int i = 3; i < Instrucoes; ++i)
        p += "NOP\n";
    return p + "HLT\n";
}

} // namespace

void TstVerifica::limiteDeTempo_data() {
    QTest::addColumn<QByteArray>("programa");
    QTest::addColumn<QStringList>("situacoes");
    // The three rows all use up the total of 150, in different ways: 100 + 50 + 0, then 50 + 50 +
    // 50, then 51 + 51 + 48, where the last case is cut three instructions before its end.
    QTest::addColumn<qint64>("executadas");
    const QString esgotado =
        QStringLiteral("tempo esgotado: limite de tempo do exercício esgotado");
    QTest::newRow("laço: um caso no limite, os outros sem tempo")
        << QByteArray("L: JMP L\n")
        << QStringList{"a: não parou: limite de 100 instruções sem HLT", "b: " + esgotado,
                       "c: " + esgotado}
        << qint64(150);
    QTest::newRow("cabe exatamente")
        << CincoEm(50) << QStringList{"a: passou: ", "b: passou: ", "c: passou: "} << qint64(150);
    // The hidden case says why: the time ran out, nothing about the case.
    QTest::newRow("uma instrução a mais")
        << CincoEm(51) << QStringList{"a: passou: ", "b: passou: ", "c: " + esgotado}
        << qint64(150);
}

// Over all its cases a program runs at most max_instrucoes_total
// instructions; the cases it could not finish fail as time run out.
void TstVerifica::limiteDeTempo() {
    QFETCH(QByteArray, programa);
    QFETCH(QStringList, situacoes);
    QFETCH(qint64, executadas);
    const QByteArray texto = "titulo = \"t\"\nenunciado = \"e\"\nmax_instrucoes = 100\n"
                             "max_instrucoes_total = 150\n"
                             "[[caso]]\nnome = \"a\"\nespera = { visor = 5 }\n"
                             "[[caso]]\nnome = \"b\"\nespera = { visor = 5 }\n"
                             "[[caso]]\nnome = \"c\"\noculto = true\nespera = { visor = 5 }\n";
    const TExercicio ex = LeExercicio(
        std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), "ex.toml");
    QCOMPARE(ex.MaxInstrucoesTotal, int64_t{150});
    TVerificacao v(ex, "p");
    v.Monta(std::string_view(programa.constData(), static_cast<std::size_t>(programa.size())));
    // A slice this large never ends first, so what stops the program here is the limits of the
    // exercise. Avanca returns true once the whole check is over.
    QVERIFY(v.Avanca(std::numeric_limits<int64_t>::max()));
    QCOMPARE(Situacoes(v.Resultado()), situacoes);
    QCOMPARE(v.Executadas(), executadas);
}

void TstVerifica::emFatias_data() {
    QTest::addColumn<qint64>("fatia");
    QTest::newRow("uma instrução") << qint64(1);
    QTest::newRow("sete") << qint64(7);
    // Four cases of at most 100 instructions fit in one slice of 1000, so this row covers a check
    // that finishes on its first call.
    QTest::newRow("mil") << qint64(1000);
}

// A check in slices ends as a check in one go, whatever the student does
// to the machine between two slices, and each slice leaves the student's
// machine as it found it.
void TstVerifica::emFatias() {
    QFETCH(qint64, fatia);
    const QByteArray texto = "titulo = \"t\"\nenunciado = \"e\"\nmax_instrucoes = 100\n"
                             "[[caso]]\nentrada = [1, 2, 3, 0]\nespera = { visor = 6 }\n"
                             "[[caso]]\nentrada = [0x10, 0x20, 0]\nespera = { visor = 0x31 }\n"
                             "[[caso]]\nentrada = [1, 1, 1, 1, 1, 1, 1, 0]\n"
                             "espera = { visor = 7 }\n"
                             "[[caso]]\nchaves = 4\nespera = { visor = 0, memoria = { 40 = 0 } }\n";
    const TExercicio ex = LeExercicio(
        std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), "ex.toml");
    // Adds the values entered up to a 0 and shows the sum.
    const std::string fonte = "SOMA: IN 1\nOR ZERO\nJZ SOMA\nIN 0\nOR ZERO\nJZ FIM\n"
                              "ADD TOTAL\nSTA TOTAL\nJMP SOMA\nFIM: LDA TOTAL\nOUT 0\nHLT\n"
                              "ZERO: DB 0\nTOTAL: DB 0\nEND SOMA\n";
    // The sum is kept in TOTAL, in the program's own memory, so every case must start from a
    // freshly loaded program. If the 6 left by case 1 stayed there, case 2 would show 36 instead
    // of 30. Case 4 has no queue, so it waits on IN 1 until its limit.
    const TResultadoPrograma deUmaVez = VerificaFonte(ex, fonte, "p");
    QCOMPARE(
        Situacoes(deUmaVez),
        (QStringList{"caso 1: passou: ", "caso 2: falhou: visor: esperado 31, obtido 30",
                     "caso 3: passou: ", "caso 4: não parou: limite de 100 instruções sem HLT"}));

    InicMaquina(true);
    TVerificacao v(ex, "p");
    v.Monta(fonte);
    int fatias = 0;
    for (bool fim = false; !fim; ++fatias) {
        // The student edits the machine between two slices.
        ACC = fatias & 0xFF;
        // Address 0 holds the first instruction of the program under check, so a slice that
        // resumed on the student's memory, and not on its own saved machine, would go wrong at
        // once.
        Memoria[0] = 0xEE;
        Memoria[0x40] = fatias & 0xFF;
        KeyStatusReg = 1;
        KeyReg = 0x99;
        BannerReg = "X";
        Running = true;
        // Avanca must put its own machine in place, run up to fatia instructions, save it and
        // bring the student's back, all within this call; the comparisons that follow look at the
        // globals straight after it.
        fim = v.Avanca(fatia);
        QCOMPARE(ACC, fatias & 0xFF);
        QCOMPARE(Memoria[0], 0xEE);
        QCOMPARE(Memoria[0x40], fatias & 0xFF);
        QCOMPARE(KeyStatusReg, 1);
        QCOMPARE(KeyReg, 0x99);
        QCOMPARE(BannerReg, std::string("X"));
        QVERIFY(Running);
        QVERIFY(v.Feitos() <= v.Total());
    }
    Running = false;
    QVERIFY(v.Terminou());
    QCOMPARE(Situacoes(v.Resultado()), Situacoes(deUmaVez));
    // The division rounds up: 100 instructions in slices of 7 would take (100 + 6) / 7 = 15 calls.
    // It holds only if a slice carries on into the next case with what remains of its budget, and
    // if the call that runs the last instruction also reports the end, with no empty call after
    // it.
    QCOMPARE(fatias, int((v.Executadas() + fatia - 1) / fatia));
}

// The tests need no Qt application object. The moc output is included after the class because
// Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(TstVerifica)
#include "tst_verifica.moc"
