// The debugging side of the main window, on the real widgets: the
// "&Depurar" menu, the running-line mark, breakpoints in normal and fast
// runs, the step back, the dump marks and clicks, the listing leading to
// the source, the gutter and the highlighting.

#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TVisaoListagem.h"
#include "TVoltaHistorico.h"
#include "Tela.h"
#include "TformAssembler.h"
#include "TformExplicacao.h"
#include "TformHistorico.h"
#include "TformSaidas.h"
#include "uHex.h"
#include "uMirlato.h"
#include "uRealce.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>

namespace {

// Counts in X and shows it; line numbers are those of the editor.
const char* const Contador = ";---\n"               // 1
                             "; contador\n"         // 2
                             "INICIO: LDA X\n"      // 3   00
                             "        ADD UM\n"     // 4  02
                             "        STA X\n"      // 5  04
                             "        OUT 0\n"      // 6  06
                             "        JMP INICIO\n" // 7 08
                             "X:      DB 0\n"       // 8 0A
                             "UM:     DB 1\n"       // 9 0B
                             "        END INICIO\n";

// Reads a key, shows it, writes a letter and stops.
const char* const ComHLT = "        IN 0\n"    // 1  00
                           "        OUT 0\n"   // 2  02
                           "        LDI 41H\n" // 3  04
                           "        OUT 2\n"   // 4  06
                           "        HLT\n";    // 5  08

} // namespace

class TstDepurar : public QObject {
    Q_OBJECT

    TformPrincipal* w = nullptr;
    TEditorFonte* editor = nullptr;

    void Compila(const char* Fonte) {
        w->editor->setPlainText(QString::fromUtf8(Fonte));
        w->Compilar1->trigger();
    }
    // Ticks of the timer until the run stops, at most Limite.
    int RodaAteParar(int Limite = 1000) {
        int ticks = 0;
        while (Running && ticks < Limite) {
            w->Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    // A run in "Rápido" whose ticks come by hand only.
    void CorreRapidoAMao() {
        w->cb_rapido->setChecked(true);
        w->cb_rapidoClick();
        w->b_executarClick();
        w->Timer1->stop();
    }
    // A tick late enough for the lists of what ran to be redrawn.
    void RefrescaListas() {
        QTest::qWait(TDepuracao::IntervaloListasMs + 20);
        w->Timer1Timer();
    }

    // What the window last painted of Area of W (grabbed from the screen)
    // against W drawn afresh there.
    bool PintadoComoNovo(QWidget* W, const QRect& Area) {
        return PintadoNaTela(W, Area) == DesenhadoAfresco(W, Area);
    }

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        EnderAlterado = 0;
        NomeArq.clear();
        ExecucaoRapida = false;
        formPrincipal = w = new TformPrincipal;
        formAssembler = new TformAssembler(w);
        editor = qobject_cast<TEditorFonte*>(w->editor);
    }
    void cleanup() {
        delete w;
        formPrincipal = w = nullptr;
        formAssembler = nullptr;
    }

    // The editor keeps its name, place and font; the gutter is inside it.
    void editorComMargem() {
        QVERIFY(editor);
        QCOMPARE(w->findChild<QPlainTextEdit*>("editor"), w->editor);
        QCOMPARE(editor->geometry(), QRect(0, 160, 297, 290));
        QCOMPARE(editor->font().pixelSize(), 13);
        QWidget* margem = editor->findChild<QWidget*>("margemEditor");
        QVERIFY(margem);
        QVERIFY(editor->viewport()->geometry().left() >= editor->LarguraMargem());
        QVERIFY(editor->LarguraMargem() > 10 && editor->LarguraMargem() < 60);
    }

    void menuDepurar() {
        struct TItem {
            const char* nome;
            const char* texto;
            QKeySequence atalho;
        };
        const TItem itens[] = {
            {"AlternarParada1", "&Alternar ponto de parada", QKeySequence(Qt::Key_F9)},
            {"RemoverParadas1", "Remover &todos os pontos de parada",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)},
            {"VoltarPasso1", "&Voltar um passo", QKeySequence(Qt::Key_F7)},
            {"Explicacao1", "E&xplicação", QKeySequence()},
            {"Variaveis1", "Var&iáveis", QKeySequence()},
            {"Saidas1", "&Saídas", QKeySequence()},
            {"Executar1", "&Executar", QKeySequence(Qt::Key_F5)},
            {"ExecutarAteCursor1", "Executar até o &cursor", QKeySequence(Qt::Key_F4)},
            {"PassoAPasso1", "&Passo a passo", QKeySequence(Qt::Key_F8)},
            {"Parar1", "Pa&rar", QKeySequence(Qt::SHIFT | Qt::Key_F5)}};
        for (const TItem& i : itens) {
            auto* a = w->findChild<QAction*>(QLatin1String(i.nome));
            QVERIFY2(a, i.nome);
            QCOMPARE(a->text(), QString::fromUtf8(i.texto));
            QCOMPARE(a->shortcut(), i.atalho);
        }
        // No shortcut of the menu is used twice in the window.
        QList<QKeySequence> atalhos;
        for (QAction* a : w->findChildren<QAction*>())
            if (!a->shortcut().isEmpty()) {
                QVERIFY2(!atalhos.contains(a->shortcut()), qPrintable(a->objectName()));
                atalhos << a->shortcut();
            }
    }

    // The running line follows the steps, stays at HLT, and is not shown
    // when the text or the word at PC changed since "Compilar".
    void marcaDaLinha_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("linha");
        QTest::newRow("compilado") << "compilado" << 1;
        QTest::newRow("dois passos") << "passos" << 3;
        QTest::newRow("no HLT") << "hlt" << 5;
        QTest::newRow("texto editado") << "editado" << 0;
        QTest::newRow("memoria editada a mao") << "memoria" << 0;
        QTest::newRow("PC fora do programa") << "pc" << 0;
    }
    void marcaDaLinha() {
        QFETCH(QString, caso);
        QFETCH(int, linha);
        Compila(ComHLT);
        KeyStatusReg = 1;
        const int desfazer = editor->document()->availableUndoSteps();
        if (caso == "passos" || caso == "editado") {
            w->b_passoAPassoClick();
            w->b_passoAPassoClick();
        }
        if (caso == "hlt") {
            w->b_executarClick();
            RodaAteParar();
        }
        if (caso == "editado") {
            QTextCursor c(editor->document());
            c.insertText(QStringLiteral("; novo\n"));
            w->AtualizaInterface();
        }
        if (caso == "memoria") {
            w->e_ender->setText(QStringLiteral("00"));
            w->e_enderExit();
            w->e_valor->setText(QStringLiteral("C1"));
            w->e_valorExit();
        }
        if (caso == "pc") {
            PC = 0x40;
            w->AtualizaInterface();
        }
        QCOMPARE(editor->LinhaMarcada(), linha);
        if (linha != 0) {
            QCOMPARE(editor->extraSelections().size(), 1);
            QCOMPARE(editor->extraSelections()[0].cursor.blockNumber(), linha - 1);
            // A view only: the text and its undo history are untouched.
            QCOMPARE(editor->document()->availableUndoSteps(), desfazer);
            QVERIFY(editor->toPlainText() == QString::fromUtf8(ComHLT) || caso == "editado");
        } else {
            QVERIFY(editor->extraSelections().isEmpty());
        }
    }

    // A breakpoint stops a run before its instruction, in both speeds; the
    // lamp goes dark and the timer stops at its next tick. Executar goes
    // on from there, and stops at the next lap.
    void paradas_data() {
        QTest::addColumn<bool>("rapido");
        QTest::newRow("normal") << false;
        QTest::newRow("rapido") << true;
    }
    void paradas() {
        QFETCH(bool, rapido);
        Compila(Contador);
        if (rapido) w->cb_rapido->click();
        editor->AlternaParada(5); // STA X
        QCOMPARE(editor->LinhasComParada(), QList<int>{5});

        w->b_executarClick();
        QVERIFY(w->Timer1->isActive());
        RodaAteParar();
        QVERIFY(!Running);
        QCOMPARE(PC, 0x04);
        QCOMPARE(ACC, 1);           // LDA and ADD ran
        QCOMPARE(Memoria[0x0A], 0); // STA did not
        QVERIFY(w->ledOff_exec->isVisibleTo(w));
        QVERIFY(!w->ledOn_exec->isVisibleTo(w));
        QCOMPARE(editor->LinhaMarcada(), 5);
        w->Timer1Timer();
        QVERIFY(!w->Timer1->isActive());

        w->b_executarClick();
        RodaAteParar();
        QCOMPARE(PC, 0x04);
        QCOMPARE(Memoria[0x0A], 1); // one lap: the STA ran once
        QCOMPARE(ACC, 2);

        // "Passo a passo" ignores it.
        w->b_passoAPassoClick();
        QCOMPARE(PC, 0x06);
    }

    // In fast mode the stop falls in the middle of a 100-instruction batch.
    void paradaNoLoteRapido() {
        Compila(Contador);
        w->cb_rapido->click();
        w->b_executarClick();
        w->Timer1Timer(); // 100 instructions: 20 laps of 5
        QCOMPARE(Memoria[0x0A], 20);
        editor->AlternaParada(6); // OUT 0, the 4th instruction of the next batch
        w->Timer1Timer();
        QVERIFY(!Running);
        QCOMPARE(PC, 0x06);
        QCOMPARE(Memoria[0x0A], 21);
        QCOMPARE(DisplayReg, 20);
    }

    // Breakpoints follow their line while the text is edited and survive
    // "Compilar"; a line without an instruction keeps its dot, stops nothing.
    void paradaSegueALinha() {
        Compila(Contador);
        editor->AlternaParada(8); // X: DB 0
        editor->AlternaParada(5);
        QTextCursor c(editor->document());
        c.insertText(QStringLiteral("; acima\n; acima\n"));
        QCOMPARE(editor->LinhasComParada(), (QList<int>{7, 10}));
        w->Compilar1->trigger();
        QCOMPARE(editor->LinhasComParada(), (QList<int>{7, 10}));
        QCOMPARE(editor->EnderecosDasParadas(), std::vector<int32_t>{0x04});
        w->Depuracao->RemoverParadas1->trigger();
        QVERIFY(editor->LinhasComParada().isEmpty());
        // Not in the text.
        QVERIFY(!editor->toPlainText().contains(QStringLiteral("●")));
    }

    // F9 toggles the caret's line; a click in the gutter toggles the
    // clicked line.
    void alternaPeloTecladoEPelaMargem() {
        Compila(Contador);
        w->show();
        QTextCursor c(editor->document()->findBlockByNumber(3));
        editor->setTextCursor(c);
        w->Depuracao->AlternarParada1->trigger();
        QCOMPARE(editor->LinhasComParada(), QList<int>{4});
        QWidget* margem = editor->findChild<QWidget*>("margemEditor");
        const QTextBlock bloco = editor->document()->findBlockByNumber(6);
        const int y = editor->cursorRect(QTextCursor(bloco)).center().y();
        QTest::mouseClick(margem, Qt::LeftButton, {}, QPoint(5, y));
        QCOMPARE(editor->LinhasComParada(), (QList<int>{4, 7}));
        QTest::mouseClick(margem, Qt::LeftButton, {}, QPoint(5, y));
        QCOMPARE(editor->LinhasComParada(), QList<int>{4});
    }

    // What the window last painted of the margin matches the margin drawn
    // afresh, step after step and after a fast run: the running-line mark
    // leaves no trace beside the line it left and shows beside the line it
    // reached.
    void margemSegueAMarca() {
        Compila(Contador);
        editor->AlternaParada(7); // JMP INICIO
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* margem = editor->findChild<QWidget*>(QStringLiteral("margemEditor"));
        // Beside the text only: the scroll bar lies over the margin's foot.
        const QRect aoLado(QPoint(0, 0), QSize(margem->width(), editor->viewport()->height()));
        for (int i = 0; i < 6; ++i) {
            w->b_passoAPassoClick();
            QVERIFY2(PintadoComoNovo(margem, aoLado), "after a step");
        }
        w->cb_rapido->click();
        w->b_executarClick();
        RodaAteParar();
        QVERIFY2(PintadoComoNovo(margem, aoLado), "after a fast run stopped at a breakpoint");
        editor->AlternaParada(7);
        QVERIFY2(PintadoComoNovo(margem, aoLado), "after the breakpoint went");
    }

    void dumpSegueAsMarcas_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<bool>("rapido");
        // One instruction a tick: the frame and the bold of 30H (row 6) must
        // go when the next write lands in another row, though row 6's text
        // stays as it is.
        QTest::newRow("normal") << QStringLiteral("        LDI 1\n"
                                                  "        STA 30H\n"
                                                  "        STA 28H\n"
                                                  "LACO:   JMP LACO\n")
                                << false;
        QTest::newRow("rapido") << QString::fromLatin1(Contador) << true;
    }
    // While a run goes on, the dump repaints only the rows whose marks may
    // have moved: what the window painted of it matches the dump drawn
    // afresh at every tick, and after the run stops.
    void dumpSegueAsMarcas() {
        QFETCH(QString, fonte);
        QFETCH(bool, rapido);
        w->editor->setPlainText(fonte);
        w->Compilar1->trigger();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* dump = w->dumpMem->viewport();
        if (rapido) w->cb_rapido->click();
        w->b_executarClick();
        for (int i = 0; i < 6; ++i) {
            w->Timer1Timer();
            QVERIFY(Running);
            QVERIFY2(PintadoComoNovo(dump, dump->rect()),
                     qPrintable(QStringLiteral("tick %1").arg(i)));
        }
        w->b_pararClick();
        QVERIFY2(PintadoComoNovo(dump, dump->rect()), "after the run stopped");
    }

    // Step back through IN, OUT to the display and the banner, and after a
    // fast run: every part of the state returns, the dump and the mark follow.
    void voltaUmPasso() {
        Compila(ComHLT);
        KeyReg = 0x2A;
        KeyStatusReg = 1;
        w->b_entrarClick();
        w->AtualizaInterface();
        const QString dumpAntes = w->dumpMem->item(0)->text();
        for (int i = 0; i < 5; ++i)
            w->b_passoAPassoClick();
        QCOMPARE(BannerReg, std::string("A"));
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(w->l_display->text(), QStringLiteral("2A"));
        QVERIFY(!w->LedOn_dado->isVisibleTo(w));

        w->Depuracao->VoltarPasso1->trigger(); // HLT
        w->Depuracao->VoltarPasso1->trigger(); // OUT 2
        QCOMPARE(BannerReg, std::string());
        QCOMPARE(PC, 0x06);
        QCOMPARE(editor->LinhaMarcada(), 4);
        w->Depuracao->VoltarPasso1->trigger(); // LDI
        w->Depuracao->VoltarPasso1->trigger(); // OUT 0
        QCOMPARE(w->l_display->text(), QStringLiteral("00"));
        w->Depuracao->VoltarPasso1->trigger(); // IN 0
        QCOMPARE(PC, 0);
        QCOMPARE(ACC, 0);
        QCOMPARE(KeyStatusReg, 1);
        QVERIFY(w->LedOn_dado->isVisibleTo(w));
        QCOMPARE(w->l_PC->text(), QStringLiteral("00"));
        QCOMPARE(w->dumpMem->item(0)->text(), dumpAntes);
        QCOMPARE(editor->LinhaMarcada(), 1);
    }

    void voltaDepoisDeRodarRapido() {
        Compila(Contador);
        w->cb_rapido->click();
        w->b_executarClick();
        for (int i = 0; i < 110; ++i)
            w->Timer1Timer(); // 11,000 instructions, 2,200 laps
        w->b_pararClick();
        QCOMPARE(Memoria[0x0A], 2200 & 0xFF);
        for (int i = 0; i < 9999; ++i)
            QVERIFY(w->Depuracao->Depurador.VoltaPasso());
        w->Depuracao->VoltarPasso1->trigger();
        // 200 laps remain.
        QCOMPARE(Memoria[0x0A], 200);
        QCOMPARE(PC, 0x00);
        QVERIFY(!Running);
        QCOMPARE(w->l_display->text(), QStringLiteral("C8"));
        QCOMPARE(editor->LinhaMarcada(), 3);

        // Reset is a new starting point: nothing before it can be undone.
        w->b_resetClick();
        w->Depuracao->VoltarPasso1->trigger();
        QCOMPARE(PC, 0x00);
        QCOMPARE(w->Depuracao->Depurador.PassosGuardados(), std::size_t(0));
    }

    // "Voltar um passo" is offered only while there is a step to undo; F7
    // with nothing to undo does nothing. Real keys, as a student steps.
    void voltarPassoSoComPasso() {
        Compila(Contador);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAction* voltar = w->Depuracao->VoltarPasso1;
        QVERIFY(!voltar->isEnabled());
        QTest::keyClick(w->editor, Qt::Key_F7);
        QCOMPARE(PC, 0x00);

        QTest::keyClick(w->editor, Qt::Key_F8);
        QTest::keyClick(w->editor, Qt::Key_F8);
        QCOMPARE(PC, 0x04);
        QVERIFY(voltar->isEnabled());
        QTest::keyClick(w->editor, Qt::Key_F7);
        QCOMPARE(PC, 0x02);
        QVERIFY(voltar->isEnabled());
        QTest::keyClick(w->editor, Qt::Key_F7);
        QCOMPARE(PC, 0x00);
        QVERIFY(!voltar->isEnabled());

        // A change by hand is a new starting point: nothing left to undo.
        QTest::keyClick(w->editor, Qt::Key_F8);
        QVERIFY(voltar->isEnabled());
        w->b_resetClick();
        QVERIFY(!voltar->isEnabled());
    }

    // Typing drops the running line; undoing back to exactly the text
    // compiled brings it back, and the breakpoints stop again.
    void marcaVoltaComDesfazer() {
        Compila(ComHLT);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        editor->AlternaParada(4);
        w->b_passoAPassoClick();
        QCOMPARE(editor->LinhaMarcada(), 2);

        w->editor->setFocus();
        QTest::keyClick(w->editor, Qt::Key_X);
        QVERIFY(editor->AlteradoDesdeMontagem());
        QCOMPARE(editor->LinhaMarcada(), 0);
        QTest::keyClick(w->editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->editor->toPlainText(), QString::fromUtf8(ComHLT));
        QVERIFY(!editor->AlteradoDesdeMontagem());
        QCOMPARE(editor->LinhaMarcada(), 2);
        QCOMPARE(editor->EnderecosDasParadas(), std::vector<int32_t>{0x06});

        // Not the compiled text, though as long: no mark.
        QTest::keyClick(w->editor, Qt::Key_Delete);
        QTest::keyClick(w->editor, Qt::Key_Y);
        QCOMPARE(w->editor->toPlainText().size(), QString::fromUtf8(ComHLT).size());
        QVERIFY(editor->AlteradoDesdeMontagem());
        QCOMPARE(editor->LinhaMarcada(), 0);
    }

    // PC at an instruction the program overwrote: the running line gets its
    // own colour, the gutter its "*", and the register box shows what will
    // really run. The step back undoes the write and the mark with it.
    void marcaDeInstrucaoAlterada() {
        Compila("        LDA NOVO\n"  // 1  00
                "        STA ALVO\n"  // 2  02
                "        OUT 0\n"     // 3  04
                "ALVO:   NOP\n"       // 4  06
                "        HLT\n"       // 5  07
                "NOVO:   DB 0F0H\n"); // 6  08
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QCOMPARE(editor->LinhaMarcada(), 3);
        QVERIFY(!editor->MarcaDeAlterada());
        const QColor normal = editor->extraSelections()[0].format.background().color();
        w->b_passoAPassoClick();
        QCOMPARE(PC, 0x06);
        QCOMPARE(editor->LinhaMarcada(), 4);
        QVERIFY(editor->MarcaDeAlterada());
        QVERIFY(editor->extraSelections()[0].format.background().color() != normal);
        QCOMPARE(w->l_instrucao->text(), QStringLiteral("HLT"));

        w->Depuracao->VoltarPasso1->trigger();
        w->Depuracao->VoltarPasso1->trigger();
        QCOMPARE(PC, 0x02);
        QCOMPARE(editor->LinhaMarcada(), 2);
        QVERIFY(!editor->MarcaDeAlterada());
        QCOMPARE(Memoria[0x06], 0x00);
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QVERIFY(editor->MarcaDeAlterada());
    }

    // Dump marks keep the 28-character lines; a click fills the memory fields.
    void cliqueNoDump() {
        Compila(Contador);
        w->show();
        for (int i = 0; i < 3; ++i)
            w->b_passoAPassoClick();
        for (int i = 0; i < 32; ++i)
            QCOMPARE(w->dumpMem->item(i)->text().size(), 28);
        QCOMPARE(w->Depuracao->Depurador.UltimaEscrita(), 0x0A);
        QVERIFY(w->Depuracao->Depurador.AlteradaNoLote(0x0A));
        const QRect r = w->dumpMem->visualItemRect(w->dumpMem->item(1));
        QTest::mouseClick(w->dumpMem->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->e_ender->text(), QStringLiteral("08"));
        QCOMPARE(w->e_valor->text(), QStringLiteral("80")); // JMP at 08
        QCOMPARE(EnderAlterado, 8);
    }

    // Double-click or Enter on an error line or a listed line puts the
    // editor's caret on the source line, selected.
    void listagemLevaALinha_data() {
        QTest::addColumn<QString>("inicio"); // of the listing line
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("linha");
        QTest::newRow("erro, duplo clique") << "********* Erro: Instrução não usa" << false << 2;
        QTest::newRow("linha listada, Enter") << "   3" << true << 3;
    }
    void listagemLevaALinha() {
        QFETCH(QString, inicio);
        QFETCH(bool, enter);
        QFETCH(int, linha);
        Compila("        LDA 5\n        NOP 5\n        HLT\n");
        formAssembler->show();
        TVisaoListagem* l = formAssembler->listagem;
        int indice = 0;
        while (indice < l->NumLinhas() && !l->Linha(indice).startsWith(inicio))
            ++indice;
        QVERIFY(indice < l->NumLinhas());
        const int linhas = l->NumLinhas();
        l->PosicionaCursor({indice, 0});
        if (enter) {
            QTest::keyClick(l, Qt::Key_Return);
        } else {
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->PontoDaLinha(indice));
        }
        QCOMPARE(l->NumLinhas(), linhas); // nothing typed into the listing
        QCOMPARE(editor->textCursor().blockNumber() + 1, linha);
        QCOMPARE(editor->textCursor().selectedText(),
                 editor->document()->findBlockByNumber(linha - 1).text());
        // The error count stays where it is.
        QVERIFY(l->Texto().endsWith(QStringLiteral("Número de erros encontrados: 1")));
    }

    // The kinds of text by the assembler's rules, and an error underlined.
    void realce_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("trecho");
        QTest::addColumn<int>("tipo");
        QTest::newRow("rotulo") << "Volta: lda @x ; c"
                                << "Volta:" << int(TRealce::Rotulo);
        QTest::newRow("mnemonico minusculo") << "Volta: lda @x ; c"
                                             << "lda" << int(TRealce::Mnemonico);
        QTest::newRow("arroba") << "Volta: lda @x ; c"
                                << "@" << int(TRealce::Arroba);
        QTest::newRow("simbolo") << "Volta: lda @x ; c"
                                 << "x" << int(TRealce::Simbolo);
        QTest::newRow("comentario") << "Volta: lda @x ; c"
                                    << "; c" << int(TRealce::Comentario);
        QTest::newRow("diretiva") << "   ORG 10H"
                                  << "ORG" << int(TRealce::Diretiva);
        QTest::newRow("literal") << "   ORG 10H"
                                 << "10H" << int(TRealce::Literal);
        QTest::newRow("EQU nome") << "TAM EQU 4"
                                  << "TAM" << int(TRealce::Rotulo);
        QTest::newRow("EQU") << "TAM EQU 4"
                             << "EQU" << int(TRealce::Diretiva);
        QTest::newRow("linha de comentario") << "  ;LDA 5"
                                             << ";LDA 5" << int(TRealce::Comentario);
    }
    void realce() {
        QFETCH(QString, linha);
        QFETCH(QString, trecho);
        QFETCH(int, tipo);
        editor->setPlainText(linha);
        const QTextBlock b = editor->document()->firstBlock();
        const int inicio = static_cast<int>(linha.indexOf(trecho));
        const QTextCharFormat esperado = editor->Realce()->Formato(TRealce::TTipo(tipo), false);
        bool achou = false;
        for (const QTextLayout::FormatRange& f : b.layout()->formats())
            if (f.start == inicio && f.length == trecho.size()) {
                QCOMPARE(f.format.foreground(), esperado.foreground());
                QCOMPARE(f.format.fontWeight(), esperado.fontWeight());
                achou = true;
            }
        QVERIFY(achou);
        // Highlighting is no edit: a compiled text stays compiled.
        w->Compilar1->trigger();
        editor->Realce()->rehighlight();
        QVERIFY(!editor->AlteradoDesdeMontagem());
    }

    void erroSublinhado() {
        Compila("        LDA 5\n        NOP 5\n        HLT\n");
        auto sublinhada = [&](int Bloco) {
            for (const QTextLayout::FormatRange& f :
                 editor->document()->findBlockByNumber(Bloco).layout()->formats())
                if (f.format.underlineStyle() == QTextCharFormat::WaveUnderline) return true;
            return false;
        };
        QVERIFY(sublinhada(1));
        QVERIFY(!sublinhada(0));
        QTextCursor c(editor->document()->findBlockByNumber(1));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("        NOP"));
        w->Compilar1->trigger();
        QVERIFY(!sublinhada(1));
    }

    // The "Explicação" window lists a sentence per instruction, naming the
    // addresses the source named, and follows the step back.
    void janelaExplicacao() {
        Compila(Contador);
        w->Depuracao->Explicacao1->trigger();
        TformExplicacao* f = w->Depuracao->formExplicacao;
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Explicação"));
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QCOMPARE(f->listaExplicacao->model()->rowCount(), 2);
        QCOMPARE(
            f->listaExplicacao->model()->index(0, 0).data().toString(),
            QStringLiteral(
                "00: LDA X (0A) pôs 00, a palavra do endereço 0A, no ACC e deixou N=0 e Z=1."));
        // Every sentence is whole in its row, wrapped at a narrow window's width.
        f->resize(220, 300);
        QTest::qWait(150); // the list lays out again a moment after a resize
        QApplication::processEvents();
        QListView* lista = f->listaExplicacao;
        for (int i = 0; i < 2; ++i) {
            const QModelIndex indice = lista->model()->index(i, 0);
            const QRect texto = lista->fontMetrics().boundingRect(
                QRect(0, 0, lista->viewport()->width() - 8, 10000), Qt::TextWordWrap,
                indice.data().toString());
            QVERIFY(texto.height() > 2 * lista->fontMetrics().height()); // it does wrap
            QVERIFY2(lista->visualRect(indice).height() >= texto.height(),
                     qPrintable(QStringLiteral("row %1: %2 < %3")
                                    .arg(i)
                                    .arg(lista->visualRect(indice).height())
                                    .arg(texto.height())));
        }
        w->Depuracao->VoltarPasso1->trigger();
        QCOMPARE(f->listaExplicacao->model()->rowCount(), 1);
        f->hide();
        w->b_passoAPassoClick();
        QCOMPARE(w->Depuracao->Depurador.Explicacoes().size(), std::size_t(1));
    }

    // "Saídas" lists each OUT of the run with its step, line and address,
    // whether it was open during the run or not; a step back takes the
    // undone row away; "Limpar" empties it. A screen reader hears what the
    // list is.
    void janelaSaidas() {
        Compila(Contador);
        for (int i = 0; i < 9; ++i)
            w->b_passoAPassoClick();
        w->Depuracao->Saidas1->trigger();
        TformSaidas* f = w->Depuracao->formSaidas;
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Saídas"));
        QTreeView* lista = f->listaSaidas;
        auto linha = [lista](int I) {
            QStringList colunas;
            for (int c = 0; c < lista->model()->columnCount(); ++c)
                colunas << lista->model()->index(I, c).data().toString();
            return colunas.join(QLatin1Char('|'));
        };
        QStringList titulos;
        for (int c = 0; c < lista->model()->columnCount(); ++c)
            titulos << lista->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos.join(QLatin1Char('|')),
                 QStringLiteral("Passo|Linha|Endereço|Saída|Valor"));
        QCOMPARE(lista->model()->rowCount(), 2);
        QCOMPARE(linha(0), QStringLiteral("4|6|06|visor|01 (1)"));
        QCOMPARE(linha(1), QStringLiteral("9|6|06|visor|02 (2)"));
        QCOMPARE(lista->accessibleName(),
                 QStringLiteral("Saídas: valores escritos no visor e na faixa"));

        w->Depuracao->VoltarPasso1->trigger();
        QCOMPARE(lista->model()->rowCount(), 1);
        QCOMPARE(linha(0), QStringLiteral("4|6|06|visor|01 (1)"));

        f->b_limparSaidas->click();
        QCOMPARE(lista->model()->rowCount(), 0);
    }

    // "Explicação" and "Saídas" follow a long run in fast mode, whose oldest
    // rows leave as new ones come, tick by tick, and the step back after it:
    // each view shows exactly what the debugger kept, the newest last.
    void vistasSeguemExecucaoLonga() {
        Compila(Contador);
        w->Depuracao->ExplicacaoClick();
        w->Depuracao->SaidasClick();
        w->cb_rapido->setChecked(true);
        w->cb_rapidoClick();
        w->b_executarClick();
        for (int i = 0; i < 60; ++i)
            w->Timer1Timer(); // 6,000 instructions, 1,200 outputs
        w->b_pararClick();
        for (int volta = 0; volta < 2; ++volta) {
            const auto& frases = w->Depuracao->Depurador.Explicacoes();
            const QAbstractItemModel* explicacao =
                w->Depuracao->formExplicacao->listaExplicacao->model();
            QCOMPARE(explicacao->rowCount(), static_cast<int>(frases.size()));
            QCOMPARE(explicacao->rowCount(), 1000 - volta);
            for (const int linha : {0, 499, explicacao->rowCount() - 1}) {
                const TExplicacao& f = frases[static_cast<std::size_t>(linha)];
                QVERIFY(explicacao->index(linha, 0).data().toString().endsWith(
                    QString::fromStdString(f.Texto())));
                QVERIFY(explicacao->index(linha, 0).data().toString().startsWith(
                    QString::fromStdString(Hexa2(f.Ender) + ": ")));
            }
            const auto& saidas = w->Depuracao->Saidas.Saidas();
            const QAbstractItemModel* lista = w->Depuracao->formSaidas->listaSaidas->model();
            QCOMPARE(lista->rowCount(), static_cast<int>(saidas.size()));
            QCOMPARE(lista->index(0, 0).data().toString(), QString::number(saidas.front().Passo));
            QCOMPARE(lista->index(lista->rowCount() - 1, 0).data().toString(),
                     QString::number(saidas.back().Passo));
            QCOMPARE(lista->index(lista->rowCount() - 1, 4).data().toString(),
                     QStringLiteral("%1 (%2)")
                         .arg(QString::fromStdString(Hexa2(saidas.back().Valor)))
                         .arg(saidas.back().Valor));
            w->Depuracao->VoltarPasso1->trigger();
        }
    }

    // While a run goes on, "Explicação", "Saídas" and "Histórico" are given
    // only their newest rows, ending with the newest; when it stops, every
    // row the debugger kept is back, though nothing ran since.
    void vistasDuranteACorrida() {
        Compila(Contador);
        w->Depuracao->ExplicacaoClick();
        w->Depuracao->SaidasClick();
        w->Depuracao->VoltaHistorico->HistoricoClick();
        w->cb_rapido->setChecked(true);
        w->cb_rapidoClick();
        w->b_executarClick();
        for (int i = 0; i < 60; ++i)
            w->Timer1Timer(); // 6,000 instructions, 1,200 outputs
        // The lists are redrawn by their clock while a run goes on.
        QTest::qWait(TDepuracao::IntervaloListasMs + 20);
        w->Timer1Timer();
        QVERIFY(Running);
        const QAbstractItemModel* explicacao =
            w->Depuracao->formExplicacao->listaExplicacao->model();
        const QAbstractItemModel* saidas = w->Depuracao->formSaidas->listaSaidas->model();
        const QAbstractItemModel* historico =
            w->Depuracao->VoltaHistorico->formHistorico->tabelaHistorico->model();
        auto ultimas = [&] {
            return QStringList{explicacao->index(explicacao->rowCount() - 1, 0).data().toString(),
                               saidas->index(saidas->rowCount() - 1, 0).data().toString(),
                               historico->index(historico->rowCount() - 1, 0).data().toString()};
        };
        const QString passo = QString::number(w->Depuracao->Depurador.NumeroPasso());
        const QStringList emCorrida = ultimas();
        QCOMPARE(emCorrida.at(1), QString::number(w->Depuracao->Saidas.Saidas().back().Passo));
        QCOMPARE(emCorrida.at(2), passo);
        // Each holds a screenful of rows and not much more.
        for (const QAbstractItemView* v :
             {static_cast<QAbstractItemView*>(w->Depuracao->formExplicacao->listaExplicacao),
              static_cast<QAbstractItemView*>(w->Depuracao->formSaidas->listaSaidas),
              static_cast<QAbstractItemView*>(
                  w->Depuracao->VoltaHistorico->formHistorico->tabelaHistorico)}) {
            const int naVista = v->viewport()->height() / v->fontMetrics().height();
            QVERIFY2(v->model()->rowCount() >= naVista, qPrintable(v->objectName()));
            QVERIFY2(v->model()->rowCount() <= naVista + 16, qPrintable(v->objectName()));
        }

        w->b_pararClick();
        QCOMPARE(ultimas(), emCorrida);
        for (const QAbstractItemModel* m : {explicacao, saidas, historico})
            QCOMPARE(m->rowCount(), 1000);
    }

    // While a run goes on, "Histórico" and "Saídas" change their rows in
    // place at each refresh: they hold the newest rows, and what they paint
    // is what their rows now say.
    void vistasMudadasNoLugar() {
        Compila(Contador);
        w->Depuracao->SaidasClick();
        w->Depuracao->VoltaHistorico->HistoricoClick();
        QAbstractItemView* saidas = w->Depuracao->formSaidas->listaSaidas;
        QAbstractItemView* historico = w->Depuracao->VoltaHistorico->formHistorico->tabelaHistorico;
        CorreRapidoAMao();
        for (int vez = 0; vez < 3; ++vez) {
            RefrescaListas();
            for (QAbstractItemView* v : {saidas, historico}) {
                const int n = v->model()->rowCount();
                QVERIFY(n > 0);
                QCOMPARE(v->model()->index(n - 1, 0).data().toString(),
                         QString::number(v == saidas ? w->Depuracao->Saidas.Saidas().back().Passo
                                                     : w->Depuracao->Depurador.NumeroPasso()));
                QVERIFY2(PintadoComoNovo(v->viewport(), {}),
                         qPrintable(QStringLiteral("%1, vez %2").arg(v->objectName()).arg(vez)));
            }
        }
        QVERIFY(Running);
    }

    // While a run goes on and taller sentences come, the rows of
    // "Explicação" grow to them at once, as tall as a list laid out afresh
    // makes them, and it paints what they say.
    void explicacaoCresceDuranteACorrida() {
        // Short sentences until N is set by hand, then long ones.
        Compila("INICIO: JN  LONGO\n        JMP INICIO\nLONGO:  ADD UM\n        JMP LONGO\n"
                "UM:     DB 1\n");
        w->Depuracao->ExplicacaoClick();
        TformExplicacao* f = w->Depuracao->formExplicacao;
        f->resize(220, 300);
        QTest::qWait(150); // the list lays out again a moment after a resize
        QListView* lista = f->listaExplicacao;
        CorreRapidoAMao();
        const auto altura = [lista] {
            return lista->visualRect(lista->model()->index(lista->model()->rowCount() - 1, 0))
                .height();
        };
        RefrescaListas();
        RefrescaListas();
        const int curta = altura();
        ALU_N = true;
        for (int vez = 0; vez < 2; ++vez) {
            RefrescaListas();
            QVERIFY(altura() > curta);
            QVERIFY2(PintadoComoNovo(lista->viewport(), {}), qPrintable(QString::number(vez)));
            const int dada = altura();
            lista->doItemsLayout();
            QCOMPARE(altura(), dada);
        }
        QVERIFY(Running);
    }

    // While a run goes on "Explicação" measures only the sentences in sight;
    // once it stops, every row is as tall as the tallest sentence, also
    // one that ran early and scrolled away unmeasured.
    void explicacaoMedidaAoParar() {
        // One long sentence (ADD), then a loop of shorter ones.
        Compila("        ADD UM\nLACO:   JMP LACO\nUM:     DB 1\n");
        w->Depuracao->ExplicacaoClick();
        TformExplicacao* f = w->Depuracao->formExplicacao;
        f->resize(220, 300);
        QTest::qWait(150); // the list lays out again a moment after a resize
        w->cb_rapido->setChecked(true);
        w->cb_rapidoClick();
        w->b_executarClick();
        // Two ticks, the lists' interval apart: the second redraws them.
        w->Timer1Timer();
        QTest::qWait(260);
        w->Timer1Timer();
        QApplication::processEvents();
        QListView* lista = f->listaExplicacao;
        // A row's text wrapped where the style wraps it: at the row's width
        // less the margin the style keeps on each side.
        const int margens =
            2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1);
        auto altura = [lista, margens](int Linha) {
            return lista->fontMetrics()
                .boundingRect(QRect(0, 0, lista->viewport()->width() - margens, 10000),
                              Qt::TextWordWrap, lista->model()->index(Linha, 0).data().toString())
                .height();
        };
        w->b_pararClick();
        QApplication::processEvents();
        const int ultima = lista->model()->rowCount() - 1;
        QVERIFY(ultima > 20);
        QVERIFY(lista->model()->index(0, 0).data().toString().contains(QStringLiteral("ADD")));
        QVERIFY(altura(0) > altura(ultima)); // the case this checks
        QVERIFY2(lista->visualRect(lista->model()->index(ultima, 0)).height() >= altura(0),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(lista->visualRect(lista->model()->index(ultima, 0)).height())
                                .arg(altura(0))));
    }

    // The banner's rows: the character written and the banner after it,
    // and the banner cleared.
    void saidasDaFaixa() {
        Compila("   LDI 41H\n   OUT 2\n   LDI 0AH\n   OUT 2\n   OUT 3\n   HLT\n");
        w->b_executarClick();
        RodaAteParar();
        w->Depuracao->SaidasClick();
        const QAbstractItemModel* lista = w->Depuracao->formSaidas->listaSaidas->model();
        auto texto = [lista](int Linha, int Coluna) {
            return lista->index(Linha, Coluna).data().toString();
        };
        QCOMPARE(lista->rowCount(), 3);
        QCOMPARE(texto(0, 4), QStringLiteral("41 \"A\", a faixa: \"A\""));
        QCOMPARE(texto(1, 4), QStringLiteral("0A \"\\x0A\", a faixa: \"A\\x0A\""));
        QCOMPARE(texto(2, 3), QStringLiteral("faixa"));
        QCOMPARE(texto(2, 4), QStringLiteral("apagada"));
        QCOMPARE(texto(2, 1), QStringLiteral("5"));
    }
};

QTEST_MAIN(TstDepurar)
#include "tst_depurar.moc"
