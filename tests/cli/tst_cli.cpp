// The command-line companion, run as a program on small fixtures: its
// listing, image file, runs, and its answers to bad input.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TResultado {
    int Codigo = -1;
    QByteArray Saida;
    QByteArray Erros;
};

// Runs the tool in the fixtures' folder, so that paths are given as typed.
TResultado Executa(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(DIR_DADOS));
    p.start(QStringLiteral(CLI), args);
    TResultado r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.Codigo = p.exitCode();
    r.Saida = p.readAllStandardOutput();
    r.Erros = p.readAllStandardError();
    return r;
}

QByteArray LeDado(const QString& nome) {
    QFile f(QStringLiteral(DIR_DADOS "/") + nome);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return f.readAll();
}

// The listing with its date line taken out.
QList<QByteArray> SemData(const QByteArray& listagem) {
    QList<QByteArray> linhas = listagem.split('\n');
    if (linhas.size() > 1 && linhas[1].startsWith("Em "))
        linhas.removeAt(1);
    else
        linhas.prepend("<no date line>");
    return linhas;
}

} // namespace

class TesteCli : public QObject {
    Q_OBJECT

    QTemporaryDir temp;

  private slots:
    void initTestCase() {
        QVERIFY(temp.isValid());
        // Bad input files made on the spot.
        QFile binario(temp.filePath("binario.asm"));
        QVERIFY(binario.open(QIODevice::WriteOnly));
        binario.write(QByteArray("HLT\n\0\x01\x02", 7));
        binario.close();
        QVERIFY(QFile::copy(binario.fileName(), temp.filePath("binario.hxf")));
        QFile grande(temp.filePath("grande.asm"));
        QVERIFY(grande.open(QIODevice::WriteOnly));
        QVERIFY(grande.resize(65LL * 1024 * 1024));
        grande.close();
    }

    void Montagem_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("codigo");
        QTest::newRow("sem erros") << "soma" << 0;
        QTest::newRow("com erros") << "erros" << 1;
    }
    void Montagem() {
        QFETCH(QString, nome);
        QFETCH(int, codigo);
        const TResultado r = Executa({"assemble", nome + ".asm"});
        QCOMPARE(r.Codigo, codigo);
        QCOMPARE(SemData(r.Saida), SemData(LeDado(nome + ".lst")));
        QCOMPARE(r.Erros, QByteArray());
    }

    void ImagemGravada() {
        const QString imagem = temp.filePath("soma.hxf");
        QFile velho(imagem);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("conteúdo antigo, mais longo que a imagem nova\n\n\n");
        velho.close();

        const TResultado r = Executa({"assemble", "soma.asm", "-o", imagem});
        QCOMPARE(r.Codigo, 0);
        QFile f(imagem);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), LeDado("soma.hxf"));
    }

    void Execucao_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArrayList>("linhas");

        QTest::newRow("fila de entrada ate o HLT")
            << QStringList{"run", "eco.asm", "--input", "05,2a,00"} << 0
            << QByteArrayList{"PC: 0E", "ACC: 00", "N: 0", "Z: 1", "Visor: 00"};
        QTest::newRow("limite de passos")
            << QStringList{"run", "eco.asm", "--input=05,2A,00", "--steps", "10"} << 2
            << QByteArrayList{"PC: 06", "Visor: 05"};
        QTest::newRow("sem entrada espera para sempre")
            << QStringList{"run", "eco.asm", "--steps=1000"} << 2 << QByteArrayList{"Visor: 00"};
        QTest::newRow("chaves e banner")
            << QStringList{"run", "banner.asm", "--switches", "3C", "--trace"} << 0
            << QByteArrayList{"04: LDI @0D  ACC=4B N=0 Z=0", "PC: 0C", "Visor: 3C",
                              "Banner: \"OK\""};
    }
    void Execucao() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArrayList, linhas);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, codigo);
        QCOMPARE(r.Erros, QByteArray());
        const QList<QByteArray> saida = r.Saida.split('\n');
        for (const QByteArray& l : linhas)
            QVERIFY2(saida.contains(l), l.constData());
        // The dump closes the output: 32 lines of the main window's form.
        QCOMPARE(saida.size(), 32 + 6 + (args.contains("--trace") ? 7 : 0) + 1);
        QVERIFY(saida[saida.size() - 2].startsWith("F8: "));
        QCOMPARE(saida[saida.size() - 2].size(), 28);
    }

    // Source and image of the same program end in the same state.
    void FonteEImagem() {
        const QByteArray esperado = LeDado("soma.run");
        const TResultado fonte = Executa({"run", "soma.asm", "--trace"});
        QCOMPARE(fonte.Codigo, 0);
        QCOMPARE(fonte.Saida, esperado);

        const TResultado imagem = Executa({"run", "soma.hxf"});
        QCOMPARE(imagem.Codigo, 0);
        QCOMPARE(imagem.Saida, esperado.mid(esperado.indexOf("PC: ")));
    }

    // A program with assembly errors runs all the same, after its errors.
    void ErrosDeMontagemNaoImpedem() {
        const TResultado r = Executa({"run", "erros.asm", "--steps", "7"});
        QCOMPARE(r.Codigo, 2);
        QCOMPARE(r.Erros, QByteArray("********* Erro: X - rótulo duplicado\n"
                                     "********* Erro: Instrução não usa operando\n"
                                     "   3   12     00                NOP 5\n"
                                     "********* Erro: Operando inválido\n"
                                     "   5   15               X:      DB 300\n"
                                     "Número de erros encontrados: 3\n"));
        // LDA X, NOP, JMP INICIO, ... from PC = 10: the seventh step is a LDA.
        QVERIFY(r.Saida.startsWith("PC: 12\n"));
    }

    void Ajuda() {
        const TResultado r = Executa({"--help"});
        QCOMPARE(r.Codigo, 0);
        for (const char* termo : {"assemble", "run", "check", "-o", "--steps", "--switches",
                                  "--input", "--trace", "--report", "--solucoes", "64", "65", "66"})
            QVERIFY2(r.Saida.contains(termo), termo);
    }

    void EntradaRuim_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("mensagem");

        QTest::newRow("sem comando") << QStringList{} << 64 << QByteArray("falta o comando");
        QTest::newRow("comando desconhecido")
            << QStringList{"build", "soma.asm"} << 64 << QByteArray("comando desconhecido: build");
        QTest::newRow("sem arquivo")
            << QStringList{"assemble"} << 64 << QByteArray("falta o arquivo");
        QTest::newRow("dois arquivos") << QStringList{"assemble", "soma.asm", "eco.asm"} << 64
                                       << QByteArray("arquivo a mais: eco.asm");
        QTest::newRow("opcao de outro comando")
            << QStringList{"assemble", "soma.asm", "--steps", "5"} << 64
            << QByteArray("opção desconhecida para assemble: --steps");
        QTest::newRow("opcao desconhecida") << QStringList{"run", "soma.asm", "--depressa"} << 64
                                            << QByteArray("opção desconhecida para run");
        QTest::newRow("-o sem valor")
            << QStringList{"assemble", "soma.asm", "-o"} << 64 << QByteArray("falta o valor de -o");
        QTest::newRow("passos nao numericos") << QStringList{"run", "soma.asm", "--steps", "dez"}
                                              << 64 << QByteArray("--steps: 'dez'");
        QTest::newRow("passos negativos")
            << QStringList{"run", "soma.asm", "--steps=-1"} << 64 << QByteArray("--steps: '-1'");
        QTest::newRow("chaves com tres digitos")
            << QStringList{"run", "soma.asm", "--switches", "100"} << 64
            << QByteArray("--switches: '100'");
        QTest::newRow("chaves nao hexa") << QStringList{"run", "soma.asm", "--switches", "G"} << 64
                                         << QByteArray("--switches: 'G'");
        QTest::newRow("entrada com item vazio")
            << QStringList{"run", "soma.asm", "--input", "01,,02"} << 64
            << QByteArray("--input: '01,,02'");
        QTest::newRow("entrada acima de FF") << QStringList{"run", "soma.asm", "--input", "1FF"}
                                             << 64 << QByteArray("--input: '1FF'");
        QTest::newRow("arquivo ausente") << QStringList{"assemble", "nao_existe.asm"} << 66
                                         << QByteArray("arquivo não encontrado: nao_existe.asm");
        QTest::newRow("pasta") << QStringList{"run", "."} << 66
                               << QByteArray(". é uma pasta, não um arquivo");
        QTest::newRow("fonte binaria") << QStringList{"assemble", temp.filePath("binario.asm")}
                                       << 66 << QByteArray("não é um arquivo de texto");
        QTest::newRow("imagem binaria") << QStringList{"run", temp.filePath("binario.hxf")} << 66
                                        << QByteArray("não é um arquivo de texto");
        QTest::newRow("arquivo grande demais")
            << QStringList{"assemble", temp.filePath("grande.asm")} << 66
            << QByteArray("grande demais");
        QTest::newRow("imagem sem onde gravar")
            << QStringList{"assemble", "soma.asm", "-o", temp.filePath("nao/existe/x.hxf")} << 73
            << QByteArray("não foi possível gravar");
    }
    void EntradaRuim() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArray, mensagem);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, codigo);
        QVERIFY2(r.Erros.startsWith("zevovizazo-cli: "), r.Erros.constData());
        QVERIFY2(r.Erros.contains(mensagem), r.Erros.constData());
        QCOMPARE(r.Erros.count('\n'), 1);
        QVERIFY(r.Erros.endsWith('\n'));
        if (codigo != 73) QCOMPARE(r.Saida, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TesteCli)
#include "tst_cli.moc"
