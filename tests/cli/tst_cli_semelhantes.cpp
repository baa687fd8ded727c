// The tool's "semelhantes" command, run as a program: its output and exit
// statuses, the programs it leaves out and says so, its options refused,
// and its report.

#include "ExecutaCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ana's program and Bia's disguised copy of it (other labels, comments,
// spacing and letter case, the data first and in another order).
const QByteArray ParAnaBia = "100 %  semelhantes/ana.asm (linhas 2-18, 21-22)  "
                             "semelhantes/bia.asm (linhas 2-3, 5-21)\n";

} // namespace

// Each test runs the tool through Executa and judges only its exit code, output and error text.
// One table drives codigosDeSaida; the two report tests need a real path, which temp supplies.
class TstCliSemelhantes : public QObject {
    Q_OBJECT

    QTemporaryDir temp;

  private slots:
    // QTest calls this before the other tests and skips them if it fails, so a bad temporary
    // folder is not mistaken for a report error.
    void initTestCase() { QVERIFY(temp.isValid()); }
    void codigosDeSaida_data();
    void codigosDeSaida();
    void relatorio();
    void relatorioNaoGravado();
};

// A row holds the arguments after the command's name and what must come back. Status 0 means no
// pair reached the limit, 1 at least one pair, 64 arguments refused, 65 a base that does not
// assemble, 66 a base that is absent.
void TstCliSemelhantes::codigosDeSaida_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("saida");
    QTest::addColumn<QByteArray>("erros");

    // These relative paths appear unchanged in the expected output, so the tool has to print names
    // as they were given and run where they resolve.
    const QString ana = QStringLiteral("semelhantes/ana.asm");
    const QString bia = QStringLiteral("semelhantes/bia.asm");
    // Another task altogether.
    const QString outro = QStringLiteral("exercicios/10_maior_da_lista.asm");
    // Three programs make 3 * 2 / 2 = 3 pairs, but only ana with bia is listed. Status 1 here is a
    // finding, not a failure: the error text stays empty.
    QTest::newRow("cópia disfarçada achada")
        << QStringList{ana, bia, outro} << 1
        << ParAnaBia + "Resumo: 3 programas comparados (3 pares), 1 par com semelhança de 75 % ou "
                       "mais.\n"
        << QByteArray();
    // Without a pair the summary is the whole output. Its wording follows the count: "1 par" but
    // "0 pares".
    QTest::newRow("nenhum par") << QStringList{ana, outro} << 0
                                << QByteArray("Resumo: 2 programas comparados (1 par), 0 pares "
                                              "com semelhança de 75 % ou mais.\n")
                                << QByteArray();
    // The summary must show the limit given, not the 75 of the other rows. This row also covers
    // the joined form of the option; later rows pass the value as a separate argument.
    QTest::newRow("--limiar") << QStringList{ana, outro, "--limiar=1"} << 0
                              << QByteArray("Resumo: 2 programas comparados (1 par), 0 pares com "
                                            "semelhança de 1 % ou mais.\n")
                              << QByteArray();
    // With Ana's program as the base, nothing of the copy is left to compare.
    QTest::newRow("--base tira o que veio do modelo")
        << QStringList{ana, bia, "--base", ana} << 0
        << QByteArray("Resumo: 2 programas comparados (1 par), 0 pares com semelhança de 75 % "
                      "ou mais.\n")
        << QByteArray();
    // Three programs are given and one is dropped, which leaves 2 programs and 1 pair. The warning
    // does not alter the status, which still comes from the pair found.
    QTest::newRow("programa com erros fica de fora")
        << QStringList{ana, "semelhantes/com_erros.asm", bia} << 1
        << ParAnaBia + "Resumo: 2 programas comparados (1 par), 1 par com semelhança de 75 % ou "
                       "mais; 1 programa fora da comparação.\n"
        << QByteArray("zevovizazo-cli: aviso: semelhantes/com_erros.asm não foi montado (linha 2: "
                      "Instrução não reconhecida); fica fora da comparação\n");
    // A missing program costs only a warning, while a missing base, further down, ends the run
    // with 66.
    QTest::newRow("programa ausente fica de fora")
        << QStringList{"semelhantes/nao_existe.asm", ana, outro} << 0
        << QByteArray("Resumo: 2 programas comparados (1 par), 0 pares com semelhança de 75 % "
                      "ou mais; 1 programa fora da comparação.\n")
        << QByteArray("zevovizazo-cli: aviso: não foi possível abrir o arquivo "
                      "semelhantes/nao_existe.asm: o arquivo não existe; fica fora da "
                      "comparação\n");
    // Comparing ana with itself would give a full match and status 1. The repeat is dropped with a
    // warning and is not counted in the summary as a program left out.
    QTest::newRow("programa dado duas vezes")
        << QStringList{ana, outro, ana} << 0
        << QByteArray("Resumo: 2 programas comparados (1 par), 0 pares com semelhança de 75 % "
                      "ou mais.\n")
        << QByteArray("zevovizazo-cli: aviso: semelhantes/ana.asm foi dado mais de uma vez; "
                      "comparado uma vez só\n");
    QTest::newRow("base ausente")
        << QStringList{ana, bia, "--base", "semelhantes/modelo.asm"} << 66 << QByteArray()
        << QByteArray("zevovizazo-cli: não foi possível abrir o arquivo semelhantes/modelo.asm: o "
                      "arquivo não existe\n");
    // The same faulty file that is merely skipped as a program stops the run when it is the base,
    // and nothing is printed as output.
    QTest::newRow("base com erros")
        << QStringList{ana, bia, "--base", "semelhantes/com_erros.asm"} << 65 << QByteArray()
        << QByteArray("zevovizazo-cli: o programa-base semelhantes/com_erros.asm tem erros de "
                      "montagem (linha 2: Instrução não reconhecida)\n");
    QTest::newRow("um programa só")
        << QStringList{ana} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: semelhantes compara dois ou mais programas; veja --help\n");
    // The values 0 and 101 lie just outside the two ends of the accepted range, 1 to 100.
    QTest::newRow("--limiar 0") << QStringList{ana, bia, "--limiar", "0"} << 64 << QByteArray()
                                << QByteArray("zevovizazo-cli: valor inválido para --limiar: '0' "
                                              "(use uma porcentagem de 1 a 100)\n");
    // With no newline at its end, this text is only searched for in the errors, not compared
    // whole.
    QTest::newRow("--limiar 101") << QStringList{ana, bia, "--limiar", "101"} << 64 << QByteArray()
                                  << QByteArray("valor inválido para --limiar: '101'");
    // The value must be a number from end to end: "80%" is refused, not read as 80.
    QTest::newRow("--limiar não numérico")
        << QStringList{ana, bia, "--limiar", "80%"} << 64 << QByteArray()
        << QByteArray("valor inválido para --limiar: '80%'");
    // The report's format is taken from the end of its name, and a name of another kind is refused
    // before any pair is printed.
    QTest::newRow("relatório que não é CSV")
        << QStringList{ana, bia, "--report", "pares.json"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: formato de relatório desconhecido: 'pares.json' (use um "
                      "nome terminado em .csv)\n");
    QTest::newRow("--base vazio") << QStringList{ana, bia, "--base="} << 64 << QByteArray()
                                  << QByteArray("zevovizazo-cli: nome vazio para --base\n");
    QTest::newRow("opção de check")
        << QStringList{ana, bia, "--solucoes", "x"} << 64 << QByteArray()
        << QByteArray("zevovizazo-cli: opção desconhecida para "
                      "semelhantes: --solucoes; veja --help\n");
}

void TstCliSemelhantes::codigosDeSaida() {
    QFETCH(QStringList, args);
    QFETCH(int, codigo);
    QFETCH(QByteArray, saida);
    QFETCH(QByteArray, erros);
    const TResultado r = Executa(QStringList{QStringLiteral("semelhantes")} + args);
    // QCOMPARE leaves the function when it fails, so a wrong status is reported first and hides
    // differences in the texts.
    QCOMPARE(r.Codigo, codigo);
    QCOMPARE(r.Saida, saida);
    // The final newline in the expected text picks the check: a complete message must match
    // exactly, a fragment need only occur. An empty text falls in the second branch, where
    // contains accepts whatever was printed.
    if (erros.endsWith('\n'))
        QCOMPARE(r.Erros, erros);
    else
        QVERIFY2(r.Erros.contains(erros), r.Erros.constData());
}

void TstCliSemelhantes::relatorio() {
    // The extension is in capitals on purpose: it must be accepted just like .csv.
    const QString nome = temp.filePath(QStringLiteral("pares.CSV"));
    const TResultado r =
        Executa({"semelhantes", "semelhantes/ana.asm", "exercicios/10_maior_da_lista.asm",
                 "semelhantes/bia.asm", "--report", nome});
    QCOMPARE(r.Codigo, 1);
    QFile f(nome);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the pair that reached the limit gets a row, though three were compared. The line ranges
    // contain commas, so those fields are quoted; the percentage is a bare 100.
    QCOMPARE(f.readAll(), QByteArray("semelhanca,programa_a,programa_b,linhas_a,linhas_b\n"
                                     "100,semelhantes/ana.asm,semelhantes/bia.asm,\"2-18, "
                                     "21-22\",\"2-3, 5-21\"\n"));
}

// A report that cannot be written: status 73 after the pairs were printed.
void TstCliSemelhantes::relatorioNaoGravado() {
    // The folder nao/existe is never created inside temp, so opening the report fails.
    const QString nome = temp.filePath(QStringLiteral("nao/existe/pares.csv"));
    const TResultado r =
        Executa({"semelhantes", "semelhantes/ana.asm", "semelhantes/bia.asm", "--report", nome});
    QCOMPARE(r.Codigo, 73);
    // Only the start is compared, because the summary that may follow is not the subject here.
    QVERIFY(r.Saida.startsWith(ParAnaBia));
    QCOMPARE(r.Erros, "zevovizazo-cli: não foi possível gravar o arquivo " + nome.toUtf8() +
                          ": a pasta \"" + temp.filePath(QStringLiteral("nao/existe")).toUtf8() +
                          "\" não existe\n");
}

QTEST_APPLESS_MAIN(TstCliSemelhantes)
#include "tst_cli_semelhantes.moc"
