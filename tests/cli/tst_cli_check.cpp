// The tool's "check" command, run as a program: its exit statuses, the batch
// that goes on past a bad student file, and its three reports and terminal
// output against golden files.

#include "ExecutaCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Runs "check" in the fixtures' folder, so that paths are given as typed.
TResultado Verifica(const QStringList& Args) {
    // The prefix holds only the command name, so a row with an empty list runs a bare "check".
    // Tests that need a setup step for the process call Executa directly instead, as
    // relatorioNaoGravado does.
    return Executa(QStringList{QStringLiteral("check")} + Args);
}

// Reads a whole golden file as raw bytes, so comparisons cover line endings and encoding too. A
// missing file ends the run through qFatal, because QVERIFY expands to a plain return and cannot
// be used in a function that returns a value.
QByteArray LeDado(const QString& Nome) {
    QFile f(QStringLiteral(DIR_DADOS "/exercicios/") + Nome);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return f.readAll();
}

// The programs of the golden reports: right, wrong, right on the visible
// case only, endless, with assembly errors, missing.
const QStringList Turma = {"exercicios/relatorio.toml", "exercicios/02_soma.asm",
                           "exercicios/errado.asm",     "exercicios/so_o_exemplo.asm",
                           "exercicios/sem_hlt.asm",    "exercicios/com_erros.asm",
                           "exercicios/nao_existe.asm"};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and all of them share one
// temporary folder that is removed with the object. File names in it must therefore not clash
// between tests: a new test that wrote "antigo/" or created "nao/existe" would change what
// relatorioNaoGravado sees.
class TstCliCheck : public QObject {
    Q_OBJECT

    QTemporaryDir temp;

  private slots:
    // Runs once before the other slots, so the binary program exists when the rows of
    // codigosDeSaida name it. The bytes reach the disk when binario is destroyed at the end of the
    // function.
    void initTestCase() {
        QVERIFY(temp.isValid());
        QFile binario(temp.filePath(QStringLiteral("binario.asm")));
        QVERIFY(binario.open(QIODevice::WriteOnly));
        // The length must be explicit: without it QByteArray would stop at the first NUL and the
        // file would hold only the text "LDI 1". The 13 bytes are the 12 written in the literal
        // plus its closing NUL.
        binario.write(QByteArray("LDI 1\0\0\1HLT\n", 13));
    }
    // A slot with the suffix _data fills the table for the slot of the same name, which then runs
    // once per row. Renaming one of the pair without the other breaks the link.
    void codigosDeSaida_data();
    void codigosDeSaida();
    void relatorios_data();
    void relatorios();
    void relatorioNaoGravado_data();
    void relatorioNaoGravado();
    void relatorioDescartado();
    void arquivoDeNotas();
    void exercicioSemSolucaoAMao();
    void congela();
};

// saida and erros are fragments to be found in the output, not whole texts. An empty saida checks
// nothing, while an empty erros demands that nothing at all was written to standard error. Values
// in a row must follow the order and types of the columns.
void TstCliCheck::codigosDeSaida_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("saida");
    QTest::addColumn<QByteArray>("erros");

    const QString ex = QStringLiteral("exercicios/relatorio.toml");
    // One program times three cases gives the 3 in the summary, and status 0 needs every one of
    // them to pass.
    QTest::newRow("todos passaram")
        << QStringList{ex, "exercicios/02_soma.asm"} << 0
        << QByteArray("Resumo: 1 programa, 3 casos verificados: 3 passaram, 0 falharam; 1 "
                      "programa passou em todos os casos. Notas: exercicios/02_soma.asm 100%.\n")
        << QByteArray();
    // Two programs times three cases make six results. The row above shows 02_soma.asm passing its
    // three, so the three failures all belong to errado.asm. One failing program is enough for
    // status 1.
    QTest::newRow("algum falhou") << QStringList{ex, "exercicios/02_soma.asm",
                                                 "exercicios/errado.asm"}
                                  << 1 << QByteArray("3 passaram, 3 falharam") << QByteArray();
    // The missing program comes first on purpose: the line for 02_soma.asm can only appear if the
    // batch went on. A missing program counts as a failed result, with status 1 and nothing on
    // standard error, unlike a missing exercise, which gives 66.
    QTest::newRow("programa ausente não para o lote")
        << QStringList{ex, "exercicios/nao_existe.asm", "exercicios/02_soma.asm"} << 1
        << QByteArray("exercicios/02_soma.asm: \"5 + 7\": passou\n") << QByteArray();
    // @TEMP@ stands for the temporary folder and is replaced in codigosDeSaida, both in the
    // arguments and in the expected text.
    QTest::newRow("programa binário")
        << QStringList{ex, "@TEMP@/binario.asm"} << 1
        << QByteArray("@TEMP@/binario.asm: \"5 + 7\": programa inválido: o arquivo não é de "
                      "texto")
        << QByteArray();
    // Two different limits are told apart: case "a" stops at its 100 instructions, and case "b"
    // then finds the time of the whole exercise used up. The fragment spans both lines, so it also
    // fixes their order and that nothing comes between them.
    QTest::newRow("tempo do exercício esgotado")
        << QStringList{"exercicios/tempo.toml", "exercicios/sem_hlt.asm"} << 1
        << QByteArray("exercicios/sem_hlt.asm: \"a\": não parou: limite de 100 instruções sem "
                      "HLT\nexercicios/sem_hlt.asm: \"b\": tempo esgotado: limite de tempo do "
                      "exercício esgotado\n")
        << QByteArray();
    // The statuses from here on follow the sysexits convention: 64 for wrong usage, 65 for bad
    // data, 66 for input that cannot be opened. The value 256 is the first one past FF, which is
    // 255.
    QTest::newRow("exercício inválido")
        << QStringList{"exercicios/invalido.toml", "exercicios/02_soma.asm"} << 65 << QByteArray()
        << QByteArray("exercicios/invalido.toml:4:20: valor fora de 00..FF em 'visor': 256\n"
                      "zevovizazo-cli: exercício inválido: exercicios/invalido.toml\n");
    QTest::newRow("exercício ausente")
        << QStringList{"exercicios/nao.toml", "exercicios/02_soma.asm"} << 66 << QByteArray()
        << QByteArray("zevovizazo-cli: não foi possível abrir o arquivo exercicios/nao.toml: o "
                      "arquivo não existe\n");
    QTest::newRow("exercício que é pasta")
        << QStringList{"exercicios", "exercicios/02_soma.asm"} << 66 << QByteArray()
        << QByteArray("é uma pasta, não um arquivo");
    QTest::newRow("sem programa") << QStringList{ex} << 64 << QByteArray()
                                  << QByteArray("falta o programa a verificar");
    QTest::newRow("sem nada") << QStringList{} << 64 << QByteArray()
                              << QByteArray("falta o arquivo do exercício");
    // The format is taken from the file's extension, so an unknown one is a usage error, found
    // before any report could be produced.
    QTest::newRow("relatório de formato desconhecido")
        << QStringList{ex, "exercicios/02_soma.asm", "--report", "notas.txt"} << 64 << QByteArray()
        << QByteArray("formato de relatório desconhecido: 'notas.txt'");
    QTest::newRow("opção desconhecida")
        << QStringList{ex, "exercicios/02_soma.asm", "--depressa"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: opção desconhecida para check: --depressa; veja --help\n");
    // An option that belongs to another command is refused like one that doesn't exist, and the
    // message names the option without its value.
    QTest::newRow("opção de run")
        << QStringList{ex, "exercicios/02_soma.asm", "--steps", "5"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: opção desconhecida para check: --steps; veja --help\n");
    QTest::newRow("notas sem .csv")
        << QStringList{ex, "exercicios/02_soma.asm", "--notas", "notas.json"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: o arquivo de notas deve terminar em .csv: 'notas.json'\n");
    // The option has to be the last argument here; anything after it could be taken as its value.
    QTest::newRow("--solucoes sem valor")
        << QStringList{ex, "exercicios/02_soma.asm", "--solucoes"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: falta o valor de --solucoes\n");
    // --congela and -o need each other. This row and the last one leave out one of the two in
    // turn, and each gets its own message.
    QTest::newRow("--congela sem -o")
        << QStringList{"--congela", ex} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: falta -o SAIDA.toml, onde gravar o exercício congelado\n");
    QTest::newRow("--congela com programa")
        << QStringList{"--congela", ex, "exercicios/02_soma.asm", "-o", "@TEMP@/c.toml"} << 64
        << QByteArray()
        << QByteArray("zevovizazo-cli: --congela não verifica programas: "
                      "exercicios/02_soma.asm está a mais; veja --help\n");
    QTest::newRow("-o sem --congela")
        << QStringList{ex, "exercicios/02_soma.asm", "-o", "@TEMP@/c.toml"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: -o só vale com --congela, para gravar o exercício "
                      "congelado\n");
}

// Runs one row of the table. The output is passed as the failure message, so a mismatch shows what
// the program really printed.
void TstCliCheck::codigosDeSaida() {
    QFETCH(QStringList, args);
    QFETCH(int, codigo);
    QFETCH(QByteArray, saida);
    QFETCH(QByteArray, erros);
    // QFETCH makes local copies, so replacing the placeholder here leaves the table as it was. It
    // has to happen before the run and the comparisons.
    args.replaceInStrings(QStringLiteral("@TEMP@"), temp.path());
    saida.replace("@TEMP@", temp.path().toUtf8());
    const TResultado r = Verifica(args);
    QCOMPARE(r.Codigo, codigo);
    QVERIFY2(r.Saida.contains(saida), r.Saida.constData());
    QVERIFY2(erros.isEmpty() ? r.Erros.isEmpty() : r.Erros.contains(erros), r.Erros.constData());
}

void TstCliCheck::relatorios_data() {
    QTest::addColumn<QString>("extensao");
    QTest::newRow("CSV") << "csv";
    QTest::newRow("JSON") << "json";
    QTest::newRow("JUnit XML") << "xml";
    // The file keeps the name as typed, notas.CSV, but the content must equal the golden
    // notas.csv: the choice of format ignores case.
    QTest::newRow("extensão maiúscula") << "CSV";
}

// The terminal output is compared with the same notas.txt in every row, so it may not depend on
// the report's format. Status 1 comes from the failing programs in Turma. Both comparisons are
// exact, so a change in wording needs new golden files.
void TstCliCheck::relatorios() {
    QFETCH(QString, extensao);
    const QString relatorio = temp.filePath(QStringLiteral("notas.") + extensao);
    const TResultado r = Verifica(Turma + QStringList{"--report", relatorio});
    QCOMPARE(r.Codigo, 1);
    QCOMPARE(r.Saida, LeDado(QStringLiteral("notas.txt")));
    QFile f(relatorio);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), LeDado(QStringLiteral("notas.") + extensao.toLower()));
}

void TstCliCheck::relatorioNaoGravado_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("limite"); // under a file-size limit, as on a full disk
    QTest::addColumn<QByteArray>("motivo");
    // The folder is never created in the temporary folder, and the reason must name the folder
    // that is missing, not the file.
    QTest::newRow("pasta inexistente") << "nao/existe/notas.csv" << false
                                       << QByteArray("a pasta \"@TEMP@/nao/existe\" não existe");
    QTest::newRow("disco cheio") << "antigo/notas.csv" << true
                                 << QByteArray("o arquivo passou do tamanho permitido; o arquivo "
                                               "anterior foi mantido");
    QTest::newRow("FIFO") << "fila.csv" << false
                          << QByteArray("é um FIFO (pipe com nome), não um arquivo comum");
}

// A report that cannot be written: status 73 after the results, one line
// naming the file and the reason, and an old report left whole, with no
// temporary file beside it.
void TstCliCheck::relatorioNaoGravado() {
    QFETCH(QString, nome);
    QFETCH(bool, limite);
    QFETCH(QByteArray, motivo);
    motivo.replace("@TEMP@", temp.path().toUtf8());
    const QByteArray antigo = "programa,caso\nantigo,1\n";
    QDir(temp.path()).mkpath(QStringLiteral("antigo"));
    // The old report is written afresh for each row, so every row starts from the same known
    // content, even those that aim at another file.
    QFile velho(temp.filePath(QStringLiteral("antigo/notas.csv")));
    QVERIFY(velho.open(QIODevice::WriteOnly));
    velho.write(antigo);
    // Closing flushes the content to disk before the program starts, and lets the same object be
    // opened for reading further down.
    velho.close();
    // The function runs once per row in the same folder, and mkfifo fails on a name that already
    // exists, so only the first row creates the FIFO.
    if (!QFile::exists(temp.filePath(QStringLiteral("fila.csv"))))
        QCOMPARE(::mkfifo(QFile::encodeName(temp.filePath(QStringLiteral("fila.csv"))), 0600), 0);

    const QString relatorio = temp.filePath(nome);
    const TResultado r = Executa(
        {"check", "exercicios/relatorio.toml", "exercicios/02_soma.asm", "--report", relatorio},
        [limite] {
            if (!limite) return;
            // By default this signal kills the process that passes the limit. Setting the default
            // keeps an inherited "ignore" from hiding that, so status 73 is reached only if the
            // program copes with the signal by itself.
            std::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limit are both 10 bytes, less than any report needs, so writing fails
            // partway. The limit covers files, not pipes.
            rlimit tamanho{10, 10};
            ::setrlimit(RLIMIT_FSIZE, &tamanho);
        });
    // All three cases passed, which alone would give 0; the failure to write the report takes
    // precedence.
    QCOMPARE(r.Codigo, 73);
    // Compared whole, not as a fragment, so a second line or an extra warning would fail the test.
    QCOMPARE(r.Erros, "zevovizazo-cli: não foi possível gravar o arquivo " + relatorio.toUtf8() +
                          ": " + motivo + "\n");
    // The results were printed before the report failed.
    QVERIFY(r.Saida.endsWith("Resumo: 1 programa, 3 casos verificados: 3 passaram, 0 falharam; "
                             "1 programa passou em todos os casos. Notas: "
                             "exercicios/02_soma.asm 100%.\n"));
    QVERIFY(velho.open(QIODevice::ReadOnly));
    QCOMPARE(velho.readAll(), antigo);
    // Hidden entries are listed too, since a leftover temporary file could begin with a dot.
    QCOMPARE(QDir(temp.filePath(QStringLiteral("antigo")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notas.csv")});
}

// A report through a link to /dev/null is discarded, as scripts expect.
void TstCliCheck::relatorioDescartado() {
    const QString link = temp.filePath(QStringLiteral("descarte.csv"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    const TResultado r =
        Verifica({"exercicios/relatorio.toml", "exercicios/02_soma.asm", "--report", link});
    QCOMPARE(r.Codigo, 0);
    QCOMPARE(r.Erros, QByteArray());
    // The link must still be a link afterwards. Writing to a temporary file and renaming it over
    // the path would have replaced it with a regular file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/null"));
}

// The grade file beside the per-case report: one row per program, the
// feedback without what the hidden cases got.
void TstCliCheck::arquivoDeNotas() {
    const QString notas = temp.filePath(QStringLiteral("turma_notas.csv"));
    const QString relatorio = temp.filePath(QStringLiteral("turma.csv"));
    // Both outputs are asked for in one run. The per-case report is compared with the same golden
    // file as in relatorios, so adding --notas must not change it.
    const TResultado r = Verifica(Turma + QStringList{"--notas", notas, "--report", relatorio});
    QCOMPARE(r.Codigo, 1);
    QFile f(notas);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), LeDado(QStringLiteral("notas_plataforma.csv")));
    QFile g(relatorio);
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(), LeDado(QStringLiteral("notas.csv")));
}

void TstCliCheck::exercicioSemSolucaoAMao() {
    // A copy of an exercise without its solution beside it is invalid, as a
    // typo in its name would be; given the folder of solutions, every case runs.
    QFile::copy(QStringLiteral(DIR_DADOS "/../../exercicios/dados/02_soma.toml"),
                temp.filePath(QStringLiteral("02_soma.toml")));
    const QString ex = temp.filePath(QStringLiteral("02_soma.toml"));
    const TResultado sem = Verifica({ex, "exercicios/02_soma.asm"});
    QCOMPARE(sem.Codigo, 65);
    QCOMPARE(sem.Saida, QByteArray());
    QVERIFY2(sem.Erros.startsWith(ex.toUtf8() +
                                  ":11:11: solução de referência não encontrada "
                                  "ou ilegível: 02_soma.asm (o arquivo não existe)\n"),
             sem.Erros.constData());
    // The folder is given relative to the fixtures' folder, where the program runs. The same copy
    // that was refused above now runs its 8 cases.
    const TResultado com = Verifica({ex, "exercicios/02_soma.asm", "--solucoes", "exercicios"});
    QCOMPARE(com.Codigo, 0);
    QVERIFY(com.Saida.contains("8 casos verificados"));
    QVERIFY(com.Saida.contains("\"aleatório 5\": passou"));
    QVERIFY(com.Erros.isEmpty());
    // The folder "." holds the solution only one level down, in "exercicios", so subfolders are
    // not searched. Status 65 rather than 1 shows that the exercise is refused before errado.asm
    // is judged.
    const TResultado errada = Verifica({ex, "exercicios/errado.asm", "--solucoes", "."});
    QCOMPARE(errada.Codigo, 65);
    QVERIFY(errada.Erros.contains("solução de referência não encontrada ou ilegível"));
}

void TstCliCheck::congela() {
    // Frozen with the folder of solutions, the exercise runs all its cases,
    // random ones included, where no solution is at hand.
    const QString original = QStringLiteral(DIR_DADOS "/../../exercicios/dados/02_soma.toml");
    const QString congelado = temp.filePath(QStringLiteral("02_congelado.toml"));
    const TResultado r =
        Verifica({"--congela", original, "--solucoes", "exercicios", "-o", congelado});
    QCOMPARE(r.Codigo, 0);
    QVERIFY2(r.Erros.isEmpty(), r.Erros.constData());
    QFile f(congelado);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // The line breaks at both ends make this match a whole line, not part of a longer key or
    // value.
    QVERIFY(texto.contains("\ncongelado = true\n"));
    // Neither the reference to the solution nor the section for random cases may remain, otherwise
    // the frozen file would still depend on the solution.
    QVERIFY(!texto.contains("solucao"));
    QVERIFY(!texto.contains("[aleatorio]"));

    // No --solucoes is given here, yet the same 8 cases must run as with the original and its
    // solutions. The wrong program below must still fail, so freezing keeps the expected results.
    const TResultado certo = Verifica({congelado, "exercicios/02_soma.asm"});
    QCOMPARE(certo.Codigo, 0);
    QVERIFY2(certo.Saida.contains("8 casos verificados"), certo.Saida.constData());
    QVERIFY(certo.Saida.contains("\"aleatório 5\": passou"));
    QVERIFY(certo.Erros.isEmpty());
    QCOMPARE(Verifica({congelado, "exercicios/errado.asm"}).Codigo, 1);

    // Without its solution, nothing is frozen and no file is written.
    const QString semSolucao = temp.filePath(QStringLiteral("sem.toml"));
    // The added "x" makes a name that does not exist, so this attempt fails with 66, on opening
    // the exercise. The next one opens it but lacks the solution, hence 65.
    const TResultado sem = Verifica({"--congela", congelado + "x", "-o", semSolucao});
    QCOMPARE(sem.Codigo, 66);
    // QFile::copy does not overwrite, so when exercicioSemSolucaoAMao has already left its copy
    // this does nothing and that copy serves. When this test runs alone, the copy is made here.
    QFile::copy(original, temp.filePath(QStringLiteral("02_soma.toml")));
    const TResultado semSol =
        Verifica({"--congela", temp.filePath(QStringLiteral("02_soma.toml")), "-o", semSolucao});
    QCOMPARE(semSol.Codigo, 65);
    QVERIFY(semSol.Erros.contains("solução de referência não encontrada ou ilegível"));
    // Both failed attempts named this same output, so one check covers the two.
    QVERIFY(!QFileInfo::exists(semSolucao));
}

// Builds a main without a graphical interface, so the test needs no display. The class with
// Q_OBJECT is defined in this source file, which is why its moc output is included right after.
QTEST_GUILESS_MAIN(TstCliCheck)
#include "tst_cli_check.moc"
