// The listing window as the program uses it: shown by "&Compilar" from the
// main window, replaced by each assembly, hidden on close, and its
// clipboard button.

#include "TformAssembler.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QString LeDado(const QString& nome) {
    QFile f(QStringLiteral(DIR_DADOS "/") + nome);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

// A golden listing as the window holds it: no final line end, and the date
// line left out of the comparison.
QStringList SemData(QString listagem) {
    if (listagem.endsWith('\n')) listagem.chop(1);
    QStringList linhas = listagem.split('\n');
    if (linhas.size() > 1) linhas.removeAt(1);
    return linhas;
}

} // namespace

class TesteFormAssembler : public QObject {
    Q_OBJECT

    QString Rotulo(const char* nome) {
        auto* l = formPrincipal->findChild<QLabel*>(QLatin1String(nome));
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(nome));
    }

    // Types a program into the editor and chooses "&Compilar".
    void Compila(const QString& nomeArq, const QString& fonte) {
        NomeArq = nomeArq;
        formPrincipal->editor->setPlainText(fonte);
        formPrincipal->Compilar1->trigger();
    }

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        NomeArq.clear();
        formPrincipal = new TformPrincipal;
        formAssembler = new TformAssembler(formPrincipal);
    }
    void cleanup() {
        delete formPrincipal;
        formPrincipal = nullptr;
        formAssembler = nullptr;
    }

    void Desenho() {
        TformAssembler* f = formAssembler;
        QVERIFY(f->isWindow());
        QVERIFY(f->isHidden());
        QCOMPARE(f->windowType(), Qt::Tool); // above the main window only
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f->windowTitle(), QStringLiteral("Assembler - saída da compilação"));
        QCOMPARE(f->geometry(), QRect(181, 107, 545, 380));
        QCOMPARE(f->findChild<QPushButton*>("b_clipboard"), f->b_clipboard);
        QCOMPARE(f->b_clipboard->text(), QStringLiteral("Copiar para o Clipboard"));
        QCOMPARE(f->b_clipboard->geometry(), QRect(0, 0, 129, 25));
        QCOMPARE(f->findChild<QPlainTextEdit*>("listagem"), f->listagem);
        QVERIFY(!f->listagem->isReadOnly());
        QCOMPARE(f->listagem->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(f->listagem->font().pixelSize(), 13);
        QVERIFY(QFontInfo(f->listagem->font()).fixedPitch());

        // Anchored on all sides: it follows the window's size.
        f->show();
        QCOMPARE(f->listagem->geometry().topLeft(), QPoint(0, 24));
        f->resize(700, 500);
        QCOMPARE(f->listagem->geometry(), QRect(0, 24, 700, 476));
    }

    void CompilarMostraListagem() {
        for (int32_t& w : Memoria)
            w = 0x77;
        Compila("soma.asm", LeDado("soma.asm"));

        QVERIFY(formAssembler->isVisible());
        const QString listagem = formAssembler->listagem->toPlainText();
        QCOMPARE(SemData(listagem), SemData(LeDado("soma.lst")));
        QVERIFY(listagem.split('\n').value(1).startsWith("Em "));
        const int esperado[] = {0x20, 0x07, 0x31, 0x08, 0x10, 0x0A, 0xF0, 0x05, 0x0C, 0x0A, 0x77};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(Memoria[i], esperado[i]);
        QCOMPARE(PC, 0);
        // The main window shows the new state: the instruction at PC.
        QCOMPARE(Rotulo("l_instrucao"), QStringLiteral("LDA"));
        QCOMPARE(Rotulo("l_operInstrucao"), QStringLiteral("07"));
    }

    void FecharEsconde_ProximaCompilacaoSubstitui() {
        Compila("soma.asm", LeDado("soma.asm"));
        QPointer<TformAssembler> janela = formAssembler;
        janela->listagem->appendPlainText("anotação do aluno");
        janela->close();
        QVERIFY(janela);
        QVERIFY(janela->isHidden());

        Compila("erros.asm", LeDado("erros.asm"));
        QVERIFY(janela->isVisible());
        QCOMPARE(SemData(janela->listagem->toPlainText()), SemData(LeDado("erros.lst")));
        QCOMPARE(PC, 0x10);
        QCOMPARE(Rotulo("l_PC"), QStringLiteral("10"));
    }

    void Clipboard_data() {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QString>("copiado");

        // The listing of "HLT", line by line:
        //   Compilação (assembly) do texto x.asm / Em ... / "" / "   1   00     F0        HLT"
        QTest::newRow("sem selecao copia tudo") << -1 << -1 << "";
        QTest::newRow("selecao copia so ela") << 0 << 10 << "Compilação";
        QTest::newRow("selecao de tras para frente") << 10 << 0 << "Compilação";
    }
    void Clipboard() {
        QFETCH(int, inicio);
        QFETCH(int, fim);
        QFETCH(QString, copiado);

        Compila("x.asm", "HLT");
        QPlainTextEdit* l = formAssembler->listagem;
        QTextCursor c = l->textCursor();
        if (inicio >= 0) {
            c.setPosition(inicio);
            c.setPosition(fim, QTextCursor::KeepAnchor);
        } else {
            c.setPosition(5);
        }
        l->setTextCursor(c);
        QApplication::clipboard()->setText("antes");

        QTest::mouseClick(formAssembler->b_clipboard, Qt::LeftButton);

        const QString todo = l->toPlainText();
        if (inicio < 0) {
            QCOMPARE(QApplication::clipboard()->text(), todo);
            QVERIFY(todo.endsWith("   1   00     F0        HLT"));
            QVERIFY(!l->textCursor().hasSelection());
            QCOMPARE(l->textCursor().position(), 5);
        } else {
            QCOMPARE(QApplication::clipboard()->text(), copiado);
            QVERIFY(l->textCursor().hasSelection());
            QCOMPARE(l->textCursor().selectedText(), copiado);
        }
    }
};

QTEST_MAIN(TesteFormAssembler)
#include "tst_formassembler.moc"
