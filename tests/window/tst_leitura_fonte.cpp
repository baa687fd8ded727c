// One reading of a source in the window and in the command-line tool: the
// same file, opened with "Abrir" and assembled with "Compilar", or given to
// "zevovizazo-cli assemble", gives the same listing byte for byte; and the
// file that "Salvar Como" writes from the editor assembles in the tool as
// the editor's text did in the window. Lines end at LF, CR LF, a CR alone,
// U+2028 and U+2029; every other character belongs to its line.

#include "Respostas.h"
#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "uAplicacao.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// The tool's listing of the file at Caminho, empty when it did not run.
QByteArray ListagemDaFerramenta(const QString& Caminho) {
    QProcess p;
    p.start(QStringLiteral(CLI), {QStringLiteral("assemble"), Caminho});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return {};
    return p.readAllStandardOutput();
}

// The listing window's text as it holds it, with nothing converted, one LF
// per line.
QByteArray ListagemDaJanela() {
    return formAssembler->listagem->Texto().toUtf8() + '\n';
}

// Lines of a listing from the third on: the title names the file as given
// and the second line holds the date.
QList<QByteArray> DaTerceiraLinha(const QByteArray& Listagem) {
    return Listagem.split('\n').mid(2);
}

} // namespace

class TstLeituraFonte : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<TRespostas> r;

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        NomeArq.clear();
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
        r = std::make_unique<TRespostas>();
        formPrincipal = new TformPrincipal;
        formAssembler = new TformAssembler(formPrincipal);
    }
    void cleanup() {
        delete formPrincipal;
        formPrincipal = nullptr;
        formAssembler = nullptr;
        r.reset();
        pasta.reset();
    }

    void mesmaListagem_data() {
        QTest::addColumn<bool>("doEditor"); // the text is put in the editor, not opened
        QTest::addColumn<QByteArray>("fonte");
        QTest::addColumn<int>("linhas"); // source lines in the listing
        QTest::addColumn<int>("erros");

        QTest::newRow("LF") << false << QByteArray("; soma\nLDA X\nHLT\nX: DB 5\n") << 4 << 0;
        QTest::newRow("CR sozinho")
            << false << QByteArray("; soma\rLDA X\rHLT\rX: DB 5\r") << 4 << 0;
        QTest::newRow("CR LF") << false << QByteArray("; soma\r\nLDA X\r\nHLT\r\nX: DB 5\r\n") << 4
                               << 0;
        QTest::newRow("espaço sem quebra")
            << false << QByteArray("; soma\nLDA\xC2\xA0X\nHLT\nX: DB 5\n") << 4 << 1;
        QTest::newRow("U+2028") << false
                                << QByteArray("; soma\xE2\x80\xA8LDA X\nHLT\xE2\x80\xA8X: DB 5\n")
                                << 4 << 0;
        QTest::newRow("U+2029") << false
                                << QByteArray("; soma\xE2\x80\xA9LDA X\nHLT\xE2\x80\xA9X: DB 5\n")
                                << 4 << 0;
        QTest::newRow("Windows-1252")
            << false
            << QByteArray("; soma \x93\x61\xE7\xE3o\x94 \x85\r\nLDA X\r\nHLT\r\nX: DB 5\r\n") << 4
            << 0;
        QTest::newRow("BOM") << false << QByteArray("\xEF\xBB\xBFLDA X\nHLT\nX: DB 5\n") << 3 << 0;
        QTest::newRow("NEL e FF num comentário")
            << false << QByteArray("; a\xC2\x85\x62\x0C\x63\nLDA X\nHLT\nX: DB 5\n") << 4 << 0;
        QTest::newRow("U+FDD0 num comentário")
            << false << QByteArray("; a\xEF\xB7\x90\x62\nLDA X\nHLT\nX: DB 5\n") << 4 << 0;
        // Pasted into the editor: a line separator stays inside the editor's
        // paragraph, but it is shown, assembled and saved as a line end.
        QTest::newRow("U+2028 colado no editor")
            << true << QByteArray("LDA X\xE2\x80\xA8HLT\nX: DB 5") << 3 << 0;
        QTest::newRow("espaço sem quebra colado no editor")
            << true << QByteArray("LDA\xC2\xA0X\nHLT\nX: DB 5") << 3 << 1;
    }
    void mesmaListagem() {
        QFETCH(bool, doEditor);
        QFETCH(QByteArray, fonte);
        QFETCH(int, linhas);
        QFETCH(int, erros);

        const QString arquivo = pasta->filePath(QStringLiteral("prog.asm"));
        if (doEditor) {
            formPrincipal->editor->setPlainText(QString::fromUtf8(fonte));
        } else {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(fonte), fonte.size());
            f.close();
            r->Responde(true, arquivo);
            formPrincipal->Abrir1->trigger();
            QCOMPARE(NomeArq, arquivo);
        }
        formPrincipal->Compilar1->trigger();
        const QByteArray janela = ListagemDaJanela();

        // What the rule says of this source, counted in the window's listing.
        const QList<QByteArray> linhasDaJanela = janela.split('\n');
        const QRegularExpression linhaDeFonte(QStringLiteral("^ *\\d+ "));
        QCOMPARE(std::count_if(linhasDaJanela.begin(), linhasDaJanela.end(),
                               [&](const QByteArray& l) {
                                   return linhaDeFonte.match(QString::fromUtf8(l)).hasMatch();
                               }),
                 linhas);
        QCOMPARE(std::count_if(linhasDaJanela.begin(), linhasDaJanela.end(),
                               [](const QByteArray& l) { return l.startsWith("********* Erro:"); }),
                 erros);

        if (!doEditor) {
            // Same name in both titles: only the date line is left out.
            QList<QByteArray> daFerramenta = ListagemDaFerramenta(arquivo).split('\n');
            QList<QByteArray> daJanela = linhasDaJanela;
            QVERIFY(daFerramenta.size() > 2);
            daFerramenta.removeAt(1);
            daJanela.removeAt(1);
            QCOMPARE(daJanela, daFerramenta);
        }

        const QString copia = pasta->filePath(QStringLiteral("copia.asm"));
        r->Responde(true, copia);
        formPrincipal->SalvarComo1->trigger();
        QCOMPARE(NomeArq, copia);
        QCOMPARE(DaTerceiraLinha(ListagemDaFerramenta(copia)), DaTerceiraLinha(janela));
        QCOMPARE(r->Inesperados, 0);
    }
};

int main(int argc, char** argv) {
    TAplicacao app(argc, argv);
    TstLeituraFonte teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_leitura_fonte.moc"
