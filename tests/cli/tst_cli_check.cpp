// The tool's "check" command, run as a program: its exit statuses, the batch
// that goes on past a bad student file, and its three reports and terminal
// output against golden files.

#include "ExecutaCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs "check" in the fixtures' folder, so that paths are given as typed.
TResultado Verifica(const QStringList& Args) {
    return Executa(QStringList{QStringLiteral("check")} + Args);
}

QByteArray LeDado(const QString& Nome) {
    QFile f(QStringLiteral(DIR_DADOS "/exercicios/") + Nome);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return f.readAll();
}

// The programs of the golden reports: right, wrong, endless, with assembly
// errors, missing.
const QStringList Turma = {"exercicios/relatorio.toml", "exercicios/02_soma.asm",
                           "exercicios/errado.asm",     "exercicios/sem_hlt.asm",
                           "exercicios/com_erros.asm",  "exercicios/nao_existe.asm"};

} // namespace

class TstCliCheck : public QObject {
    Q_OBJECT

    QTemporaryDir temp;

  private slots:
    void initTestCase() {
        QVERIFY(temp.isValid());
        QFile binario(temp.filePath(QStringLiteral("binario.asm")));
        QVERIFY(binario.open(QIODevice::WriteOnly));
        binario.write(QByteArray("LDI 1\0\0\1HLT\n", 13));
    }
    void codigosDeSaida_data();
    void codigosDeSaida();
    void relatorios_data();
    void relatorios();
    void relatorioNaoGravado();
    void exercicioSemSolucaoAMao();
};

void TstCliCheck::codigosDeSaida_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("saida");
    QTest::addColumn<QByteArray>("erros");

    const QString ex = QStringLiteral("exercicios/relatorio.toml");
    QTest::newRow("todos passaram")
        << QStringList{ex, "exercicios/02_soma.asm"} << 0
        << QByteArray("Resumo: 1 programa, 2 casos verificados: 2 passaram, 0 falharam; 1 "
                      "programa passou em todos os casos.\n")
        << QByteArray();
    QTest::newRow("algum falhou") << QStringList{ex, "exercicios/02_soma.asm",
                                                 "exercicios/errado.asm"}
                                  << 1 << QByteArray("2 passaram, 2 falharam") << QByteArray();
    QTest::newRow("programa ausente não para o lote")
        << QStringList{ex, "exercicios/nao_existe.asm", "exercicios/02_soma.asm"} << 1
        << QByteArray("exercicios/02_soma.asm: \"5 + 7\": passou\n") << QByteArray();
    QTest::newRow("programa binário")
        << QStringList{ex, "@TEMP@/binario.asm"} << 1
        << QByteArray("@TEMP@/binario.asm: \"5 + 7\": programa inválido: o arquivo não é de "
                      "texto")
        << QByteArray();
    QTest::newRow("exercício inválido")
        << QStringList{"exercicios/invalido.toml", "exercicios/02_soma.asm"} << 65 << QByteArray()
        << QByteArray("exercicios/invalido.toml:4:20: valor fora de 00..FF em 'visor': 256\n"
                      "zevovizazo-cli: exercício inválido: exercicios/invalido.toml\n");
    QTest::newRow("exercício ausente")
        << QStringList{"exercicios/nao.toml", "exercicios/02_soma.asm"} << 66 << QByteArray()
        << QByteArray("zevovizazo-cli: exercício ilegível: exercicios/nao.toml: o arquivo não "
                      "existe\n");
    QTest::newRow("exercício que é pasta")
        << QStringList{"exercicios", "exercicios/02_soma.asm"} << 66 << QByteArray()
        << QByteArray("é uma pasta, não um arquivo");
    QTest::newRow("sem programa") << QStringList{ex} << 64 << QByteArray()
                                  << QByteArray("falta o programa a verificar");
    QTest::newRow("sem nada") << QStringList{} << 64 << QByteArray()
                              << QByteArray("falta o arquivo do exercício");
    QTest::newRow("relatório de formato desconhecido")
        << QStringList{ex, "exercicios/02_soma.asm", "--report", "notas.txt"} << 64 << QByteArray()
        << QByteArray("formato de relatório desconhecido: 'notas.txt'");
    QTest::newRow("opção desconhecida")
        << QStringList{ex, "exercicios/02_soma.asm", "--depressa"} << 64 << QByteArray()
        << QByteArray("opção desconhecida para check: --depressa");
}

void TstCliCheck::codigosDeSaida() {
    QFETCH(QStringList, args);
    QFETCH(int, codigo);
    QFETCH(QByteArray, saida);
    QFETCH(QByteArray, erros);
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
    QTest::newRow("extensão maiúscula") << "CSV";
}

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

void TstCliCheck::relatorioNaoGravado() {
    const TResultado r =
        Verifica({"exercicios/relatorio.toml", "exercicios/02_soma.asm", "--report",
                  temp.filePath(QStringLiteral("nao/existe/notas.csv"))});
    QCOMPARE(r.Codigo, 73);
    QVERIFY(r.Erros.contains("zevovizazo-cli: não foi possível gravar "));
    // The results were printed before the report failed.
    QVERIFY(r.Saida.contains("Resumo: 1 programa"));
}

void TstCliCheck::exercicioSemSolucaoAMao() {
    // A copy of an exercise without its solution beside it: the fixed cases
    // only, with a warning; given the folder of solutions, the random ones too.
    QFile::copy(QStringLiteral(DIR_DADOS "/../../exercicios/dados/02_soma.toml"),
                temp.filePath(QStringLiteral("02_soma.toml")));
    const QString ex = temp.filePath(QStringLiteral("02_soma.toml"));
    const TResultado sem = Verifica({ex, "exercicios/02_soma.asm"});
    QCOMPARE(sem.Codigo, 0);
    QVERIFY(sem.Saida.contains("3 casos verificados"));
    QCOMPARE(sem.Erros, QByteArray("zevovizazo-cli: aviso: a solução de referência 02_soma.asm "
                                   "não está à mão: os 5 casos aleatórios ficam de fora, só os "
                                   "casos fixos são verificados\n"));
    const TResultado com = Verifica({ex, "exercicios/02_soma.asm", "--solucoes", "exercicios"});
    QCOMPARE(com.Codigo, 0);
    QVERIFY(com.Saida.contains("8 casos verificados"));
    QVERIFY(com.Saida.contains("\"aleatório 5\": passou"));
    QVERIFY(com.Erros.isEmpty());
    const TResultado errada = Verifica({ex, "exercicios/errado.asm", "--solucoes", "."});
    QCOMPARE(errada.Codigo, 65);
    QVERIFY(errada.Erros.contains("solução de referência não encontrada ou ilegível"));
}

QTEST_GUILESS_MAIN(TstCliCheck)
#include "tst_cli_check.moc"
