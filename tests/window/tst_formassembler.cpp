// The listing window as the program uses it: shown by "&Compilar" from the
// main window, replaced by each assembly, hidden on close, and its
// clipboard button; the listing's text control: its lines, caret,
// selection and editing.

#include "Arquivos.h"
#include "Janelas.h"
#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

QString Dado(const QString& Nome) {
    return QString::fromUtf8(LeDado(Nome));
}

// A golden listing as the window holds it: no final line end, and the date
// line left out of the comparison.
QStringList SemData(QString Listagem) {
    // One line feed at the end is dropped, because a file ends its last line with one and the
    // control's text does not.
    if (Listagem.endsWith('\n')) Listagem.chop(1);
    QStringList linhas = Listagem.split('\n');
    // The date stands at index 1, below the title: "T\nEm ...\n\nA\n" becomes {T, "", A}. The size
    // test leaves a one-line text as it is.
    if (linhas.size() > 1) linhas.removeAt(1);
    return linhas;
}

// Types Texto into W one key at a time, accented letters included (which
// QTest::keyClicks does not send).
void Digita(QWidget* W, const QString& Texto) {
    // The event goes straight to W with an unknown key code, so the control has the character
    // alone to go by. The loop takes UTF-16 units, which is enough for Portuguese letters.
    for (QChar c : Texto)
        QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// QtTest runs init and cleanup around each test and each data row, so the windows are built anew
// for every case. The tests then act on shared globals: Compila sets NomeArq and drives
// formPrincipal, and the results are read from formAssembler, Memoria, PC and the main window's
// labels.
class TstFormAssembler : public QObject {
    Q_OBJECT

    std::unique_ptr<TJanelas> janelas;

    QString Rotulo(const char* Nome) const { return janelas->Texto(QLatin1String(Nome)); }

    // Types a program into the editor and chooses "&Compilar".
    void Compila(const QString& Nome, const QString& Fonte) {
        // Set before the command is triggered: the listing's title line names the file, as in
        // "texto x.asm", and the golden listings are compared with that line included.
        NomeArq = Nome;
        formPrincipal->editor->setPlainText(Fonte);
        // trigger() calls the connected slots before it returns, so a test can check listing,
        // memory and labels on the next line without running the event loop.
        formPrincipal->Compilar1->trigger();
    }

  private slots:
    void init() { janelas = std::make_unique<TJanelas>(); }
    void cleanup() { FechaJanelas(janelas); }

    void Desenho() {
        TformAssembler* f = JanelaListagem();
        QVERIFY(f->isWindow());
        QVERIFY(f->isHidden());
        QCOMPARE(f->windowType(), Qt::Tool); // above the main window only
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f->windowTitle(), QStringLiteral("Assembler - saída da compilação"));
        QCOMPARE(f->geometry(), QRect(181, 107, 545, 380));
        QCOMPARE(f->findChild<QPushButton*>("b_clipboard"), f->b_clipboard);
        QCOMPARE(f->b_clipboard->text(), QStringLiteral("Copiar para o Clipboard"));
        QCOMPARE(f->b_clipboard->geometry(), QRect(0, 0, 129, 25));
        QCOMPARE(f->findChild<TVisaoListagem*>("listagem"), f->listagem);
        QCOMPARE(f->listagem->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f->listagem->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f->listagem->font().pixelSize(), 13);
        QVERIFY(QFontInfo(f->listagem->font()).fixedPitch());

        // Anchored on all sides: it follows the window's size.
        f->show();
        QCOMPARE(f->listagem->geometry().topLeft(), QPoint(0, 24));
        f->resize(700, 500);
        // The top edge stays 24 pixels down, below the button, so a client height of 500 leaves
        // 500 - 24 = 476 for the listing, at the full width of 700.
        QCOMPARE(f->listagem->geometry(), QRect(0, 24, 700, 476));
    }

    void CompilarMostraListagem() {
        // Fills the memory with a value that the program's bytes do not use, so what the assembly
        // writes can be told from what it leaves alone.
        for (int32_t& w : Memoria)
            w = 0x77;
        Compila("soma.asm", Dado("soma.asm"));

        QVERIFY(formAssembler->isVisible());
        const QString listagem = formAssembler->listagem->Texto();
        QCOMPARE(SemData(listagem), SemData(Dado("soma.lst")));
        // SemData took the date line out of both sides, so its place is checked here; value(1)
        // gives an empty string if there is no such line, and the check fails cleanly.
        QVERIFY(listagem.split('\n').value(1).startsWith("Em "));
        // Ten assembled bytes and then the filler. Address 0A is the target of the store 10 0A, so
        // 77 there shows both that the assembly wrote nothing at 0A and that it did not run the
        // program.
        const int esperado[] = {0x20, 0x07, 0x31, 0x08, 0x10, 0x0A, 0xF0, 0x05, 0x0C, 0x0A, 0x77};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(Memoria[i], esperado[i]);
        QCOMPARE(PC, 0);
        // The main window shows the new state: the instruction at PC.
        QCOMPARE(Rotulo("l_instrucao"), QStringLiteral("LDA"));
        QCOMPARE(Rotulo("l_operInstrucao"), QStringLiteral("X (07)"));
    }

    void fecharEscondeProximaCompilacaoSubstitui() {
        Compila("soma.asm", Dado("soma.asm"));
        // A QPointer turns null when its object is destroyed, so the checks after close() can tell
        // a hidden window from a deleted one.
        QPointer<TformAssembler> janela = formAssembler;
        // The student types a note below the listing.
        TVisaoListagem* l = janela->listagem;
        l->setFocus();
        QTest::keyClick(l, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(l, Qt::Key_Return);
        Digita(l, "anotação do aluno");
        QVERIFY(l->Texto().endsWith("\nanotação do aluno"));
        janela->close();
        QVERIFY(janela);
        QVERIFY(janela->isHidden());

        Compila("erros.asm", Dado("erros.asm"));
        QVERIFY(janela->isVisible());
        QCOMPARE(SemData(janela->listagem->Texto()), SemData(Dado("erros.lst")));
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
        TVisaoListagem* l = formAssembler->listagem;
        if (inicio >= 0) {
            // The first call puts caret and anchor together; the second, with true, moves the
            // caret and leaves the anchor, so 10 then 0 selects backwards.
            l->PosicionaCursor({0, inicio});
            l->PosicionaCursor({0, fim}, true);
        } else {
            l->PosicionaCursor({0, 5});
        }
        // An old value on the clipboard makes the test fail if the button copies nothing.
        QApplication::clipboard()->setText("antes");

        QTest::mouseClick(formAssembler->b_clipboard, Qt::LeftButton);

        const QString todo = l->Texto();
        if (inicio < 0) {
            QCOMPARE(QApplication::clipboard()->text(), todo);
            QVERIFY(todo.endsWith("   1   00     F0        HLT"));
            QVERIFY(!l->TemSelecao());
            QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({0, 5}));
        } else {
            QCOMPARE(QApplication::clipboard()->text(), copiado);
            QVERIFY(l->TemSelecao());
            QCOMPARE(l->TextoSelecionado(), copiado);
        }
    }
    // The control's lines as they were given: split at line feeds, nothing
    // added or lost, accented letters counted as one column each.
    void visaoLinhas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("ultima");

        QTest::newRow("vazio e uma linha vazia") << "" << 1 << "";
        QTest::newRow("uma linha")
            << "   1   00     F0        HLT" << 1 << "   1   00     F0        HLT";
        QTest::newRow("line feed final abre uma linha vazia") << "a\n" << 2 << "";
        QTest::newRow("linhas vazias no meio") << "a\n\n\nb" << 4 << "b";
        QTest::newRow("acentos") << "Símbolo         Linha   Endereço\nções" << 2 << "ções";
    }
    void visaoLinhas() {
        QFETCH(QString, texto);
        QFETCH(int, linhas);
        QFETCH(QString, ultima);

        TVisaoListagem* l = JanelaListagem()->listagem;
        // Earlier content, so the line count and text below also prove that TrocaTexto replaces
        // rather than appends.
        l->AcrescentaLinha("texto anterior");
        l->TrocaTexto(texto.toStdString());
        QCOMPARE(l->NumLinhas(), linhas);
        QCOMPARE(l->Texto(), texto);
        QCOMPARE(l->Linha(linhas - 1), ultima);
        QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({0, 0}));
        QVERIFY(!l->TemSelecao());
    }

    // Editing by keyboard, from a caret (and an anchor) in "ab\ncd".
    void visaoEdicao_data() {
        QTest::addColumn<QPoint>("ancora"); // (column, line)
        QTest::addColumn<QPoint>("cursor");
        // 0 is no Qt key code, so it can mark the rows that type text; the named keys are cast to
        // int because a data row must match the column's type exactly.
        QTest::addColumn<int>("tecla"); // 0: type the text
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QPoint>("fim");

        const int digita = 0;
        QTest::newRow("digita no meio") << QPoint(1, 0) << QPoint(1, 0) << digita << "X"
                                        << "aXb\ncd" << QPoint(2, 0);
        QTest::newRow("acento") << QPoint(2, 1) << QPoint(2, 1) << digita << "ção"
                                << "ab\ncdção" << QPoint(5, 1);
        QTest::newRow("enter divide a linha")
            << QPoint(1, 0) << QPoint(1, 0) << int(Qt::Key_Return) << ""
            << "a\nb\ncd" << QPoint(0, 1);
        QTest::newRow("backspace no inicio junta as linhas")
            << QPoint(0, 1) << QPoint(0, 1) << int(Qt::Key_Backspace) << ""
            << "abcd" << QPoint(2, 0);
        QTest::newRow("backspace no inicio do texto nada muda")
            << QPoint(0, 0) << QPoint(0, 0) << int(Qt::Key_Backspace) << ""
            << "ab\ncd" << QPoint(0, 0);
        QTest::newRow("delete no fim da linha junta as linhas")
            << QPoint(2, 0) << QPoint(2, 0) << int(Qt::Key_Delete) << ""
            << "abcd" << QPoint(2, 0);
        QTest::newRow("delete no fim do texto nada muda")
            << QPoint(2, 1) << QPoint(2, 1) << int(Qt::Key_Delete) << ""
            << "ab\ncd" << QPoint(2, 1);
        // The range from (1, 0) to (1, 1) holds "b\nc"; removing it leaves "a" and "d" on one
        // line, and Z goes between them with the caret after it.
        QTest::newRow("digitar substitui a selecao entre linhas")
            << QPoint(1, 0) << QPoint(1, 1) << digita << "Z"
            << "aZd" << QPoint(2, 0);
        QTest::newRow("selecao de tras para frente apagada")
            << QPoint(1, 1) << QPoint(1, 0) << int(Qt::Key_Backspace) << ""
            << "ad" << QPoint(1, 0);
        QTest::newRow("tab e texto") << QPoint(0, 1) << QPoint(0, 1) << int(Qt::Key_Tab) << ""
                                     << "ab\n\tcd" << QPoint(1, 1);
    }
    void visaoEdicao() {
        QFETCH(QPoint, ancora);
        QFETCH(QPoint, cursor);
        QFETCH(int, tecla);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        QFETCH(QPoint, fim);

        TVisaoListagem* l = JanelaListagem()->listagem;
        l->TrocaTexto("ab\ncd");
        // The points are (column, line) and TPosicao is {line, column}, hence y before x. Equal
        // anchor and caret make an empty selection, so one path serves both kinds of row.
        l->PosicionaCursor({ancora.y(), ancora.x()});
        l->PosicionaCursor({cursor.y(), cursor.x()}, true);
        if (tecla == 0)
            Digita(l, digitado);
        else
            QTest::keyClick(l, Qt::Key(tecla));
        QCOMPARE(l->Texto(), esperado);
        QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({fim.y(), fim.x()}));
        QVERIFY(!l->TemSelecao());
    }

    // The clipboard keys: copy the selection, paste text with any line ends.
    void visaoCopiaCola() {
        TVisaoListagem* l = JanelaListagem()->listagem;
        l->TrocaTexto("ab\ncd");
        // From column 1, three steps right pass "b", the line break and "c", since a line break
        // counts as one position.
        l->PosicionaCursor({0, 1});
        QTest::keyClick(l, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(l, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(l, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b\nc"));

        // The selection is still there, so the paste replaces "b\nc": CR LF counts as one line end
        // and a lone CR as another, giving "a1", "2" and "3d", with the caret after the 3.
        QApplication::clipboard()->setText("1\r\n2\r3");
        QTest::keyClick(l, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(l->Texto(), QStringLiteral("a1\n2\n3d"));
        QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({2, 1}));

        QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(l->TextoSelecionado(), l->Texto());
    }

    // A long listing: the view follows the caret to the last line and back,
    // and a click lands on the line under the mouse.
    void visaoRolagemEClique() {
        JanelaListagem()->show();
        TVisaoListagem* l = formAssembler->listagem;
        std::string texto;
        // A thousand lines with a line feed plus "fim" make 1001, so the last one has index 1000
        // and its end is column 3.
        for (int i = 1; i <= 1000; ++i)
            texto += "linha " + std::to_string(i) + "\n";
        texto += "fim";
        l->TrocaTexto(texto);
        QCOMPARE(l->verticalScrollBar()->value(), 0);

        QTest::keyClick(l, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({1000, 3}));
        QCOMPARE(l->verticalScrollBar()->value(), l->verticalScrollBar()->maximum());
        // The bar's value is a line index, as the click below relies on; a range above 900 means
        // that no more than about a hundred lines fit in view.
        QVERIFY(l->verticalScrollBar()->maximum() > 900);

        // The first line in view, at its left edge.
        const int primeira = l->verticalScrollBar()->value();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(1, 6));
        QCOMPARE(l->Cursor(), TVisaoListagem::TPosicao({primeira, 0}));
        QCOMPARE(l->Linha(primeira), QString("linha %1").arg(primeira + 1));

        QTest::keyClick(l, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(l->verticalScrollBar()->value(), 0);
    }
};

ZEVO_TESTE_DE_JANELAS(TstFormAssembler)
#include "tst_formassembler.moc"
