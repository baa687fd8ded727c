// What assistive technology reads from the windows, and the keyboard alone:
// every control named, the switches and lamps with their state, values read
// with their captions, the listing and the dump as text, Ctrl+Tab out of the
// editor, the panel's digit keys, Esc on every secondary window, one
// accelerator letter per menu entry, and a session driven by keys only.

#include "Janelas.h"
#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TJanelaAdiada.h"
#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "TformExplicacao.h"
#include "TformHex.h"
#include "uAbout.h"
#include "uAcessibilidade.h"
#include "uAjuda.h"
#include "uAutoPrg.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uPaleta.h"
#include "uSimula.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

namespace {

QString Nome(QObject* Objeto) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Objeto);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<sem interface>");
}

// Names a screen reader would read that tell nothing or mislead.
bool NomeRuim(const QString& N) {
    static const QStringList ruins = {QStringLiteral("Fonte na tela"),
                                      QStringLiteral("Controle de execução"),
                                      QStringLiteral("<sem interface>")};
    return N.trimmed().isEmpty() || ruins.contains(N);
}

// The controls a user acts on or reads a value from.
bool Interativo(QWidget* W) {
    return qobject_cast<QAbstractButton*>(W) || qobject_cast<QLineEdit*>(W) ||
           qobject_cast<QAbstractItemView*>(W) || qobject_cast<QPlainTextEdit*>(W) ||
           qobject_cast<TVisaoListagem*>(W);
}

} // namespace

class TstAcessibilidade : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        janelas = std::make_unique<TJanelas>();
        w = janelas->Principal;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->AtualizaInterface();
    }
    void cleanup() {
        w = nullptr;
        FechaJanelas(janelas);
    }

    // Every showing control of every window has a name that tells what it is.
    void todosTemNome() {
        QList<QWidget*> janelasAbertas = {w,
                                          JanelaListagem(),
                                          JanelaConversor(),
                                          JanelaTutor(),
                                          JanelaResumo(),
                                          w->Depuracao->Explicacao->Janela()};
        for (QWidget* j : janelasAbertas) {
            j->show();
            QApplication::processEvents();
            for (QWidget* c : j->findChildren<QWidget*>()) {
                if (!c->isVisible() || !Interativo(c)) continue;
                QVERIFY2(!NomeRuim(Nome(c)),
                         qPrintable(j->objectName() + "." + c->objectName() + ": " + Nome(c)));
            }
            if (j != w) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(j);
                QCOMPARE(i->role(), QAccessible::Dialog);
                QCOMPARE(i->text(QAccessible::Name), j->windowTitle());
            }
        }
    }

    void nomes_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("nome");
        QTest::newRow("novo") << "NewBnt"
                              << "Novo";
        QTest::newRow("tutor") << "SpeedButton1"
                               << "Tutor de programação";
        QTest::newRow("chave 7") << "ch128off"
                                 << "Chave 7, valor 128";
        QTest::newRow("chave 0") << "ch1on"
                                 << "Chave 0, valor 1";
        QTest::newRow("pronto apagado") << "ledOff_dado"
                                        << "Pronto: apagado";
        QTest::newRow("execucao acesa") << "ledOn_exec"
                                        << "Execução: aceso";
        QTest::newRow("visor") << "l_display"
                               << "Visor 00";
        QTest::newRow("valor") << "l_teclado"
                               << "Valor 00";
        QTest::newRow("PC") << "l_PC"
                            << "PC 00";
        QTest::newRow("Z") << "l_Z"
                           << "Z 0";
        QTest::newRow("memoria") << "dumpMem"
                                 << "Memória";
        QTest::newRow("programa") << "editor"
                                  << "Programa";
        QTest::newRow("endereco") << "e_ender"
                                  << "Endereço";
        QTest::newRow("novo valor") << "e_valor"
                                    << "Novo valor";
    }
    void nomes() {
        QFETCH(QString, objeto);
        QFETCH(QString, nome);
        QWidget* c = w->findChild<QWidget*>(objeto);
        QVERIFY(c);
        QCOMPARE(Nome(c), nome);
    }

    // A value follows the machine and is labelled by its caption.
    void valoresComLegenda() {
        DisplayReg = 0x05;
        PC = 0x0C;
        w->AtualizaInterface();
        QCOMPARE(Nome(w->l_display), QStringLiteral("Visor 05"));
        QCOMPARE(Nome(w->l_PC), QStringLiteral("PC 0C"));
        QAccessibleInterface* visor = QAccessible::queryAccessibleInterface(w->l_display);
        const auto rotulos = visor->relations(QAccessible::Label);
        QVERIFY(!rotulos.isEmpty());
        QCOMPARE(rotulos.first().first->object(), static_cast<QObject*>(w->Label5));
    }

    // Each switch is checkable and checked exactly when it is on; Space on
    // it toggles it and the focus stays on the switch.
    void chavesComEspaco() {
        for (int k = 0; k < 8; ++k) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w->chOff[k]);
            QVERIFY(i->state().checkable);
            QVERIFY(!i->state().checked);
        }
        w->chOff[0]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(KeyReg, 0x80);
        QVERIFY(w->chOn[0]->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->chOn[0]);
        QVERIFY(QAccessible::queryAccessibleInterface(w->chOn[0])->state().checked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(KeyReg, 0x00);
        QCOMPARE(QApplication::focusWidget(), w->chOff[0]);
        QVERIFY(!QAccessible::queryAccessibleInterface(w->chOff[0])->state().checked);
    }

    // With the panel focused, 0 to 7 toggle those bits; two hex digits typed
    // quickly set all eight; a pause between them makes two toggles.
    void teclasDoPainel_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("pausa");
        QTest::addColumn<int>("valor");
        QTest::newRow("bit 0") << "0" << 0 << 0x01;
        QTest::newRow("bit 7") << "7" << 0 << 0x80;
        QTest::newRow("par 81") << "81" << 0 << 0x81;
        QTest::newRow("par 5a") << "5a" << 0 << 0x5A;
        QTest::newRow("par FF") << "FF" << 0 << 0xFF;
        QTest::newRow("dois bits com pausa") << "03" << TTeclasPainel::TempoPar + 200 << 0x09;
        QTest::newRow("letra sozinha") << "A" << 0 << 0x00;
    }
    void teclasDoPainel() {
        QFETCH(QString, teclas);
        QFETCH(int, pausa);
        QFETCH(int, valor);
        w->chOff[3]->setFocus();
        for (QChar c : teclas) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            if (pausa > 0) QTest::qWait(pausa);
        }
        QCOMPARE(KeyReg, valor);
        QCOMPARE(w->l_teclado->text(), Hex2(valor));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(w->chOn[k]->isVisible(), (valor & (128 >> k)) != 0);
        // The focus stayed on the panel's fourth switch.
        QVERIFY(QApplication::focusWidget() == w->chOff[3] ||
                QApplication::focusWidget() == w->chOn[3]);
    }

    // The lamps are named lit or dark as they show.
    void lampadas() {
        QVERIFY(w->ledOff_dado->isVisible());
        w->b_entrar->click();
        QVERIFY(w->LedOn_dado->isVisible());
        QCOMPARE(Nome(w->LedOn_dado), QStringLiteral("Pronto: aceso"));
        w->b_zera->click();
        QVERIFY(w->ledOff_dado->isVisible());
    }

    // Ctrl+Tab leaves the editor forwards, Ctrl+Shift+Tab backwards; Tab
    // alone stays in it.
    void ctrlTabSaiDoEditor() {
        w->editor->setFocus();
        QTest::keyClick(w->editor, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != w->editor);
        QVERIFY(QApplication::focusWidget() != nullptr);
        w->editor->setFocus();
        QTest::keyClick(w->editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != w->editor);
    }

    // The listing reads as text, symbol table included, and the dump line
    // that holds PC says so.
    void listagemEDumpComoTexto() {
        w->editor->setPlainText(QStringLiteral("N: DB 5\nINICIO: LDA N\nHLT\n"));
        w->Compilar1Click();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(formAssembler->listagem);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const QString tudo = formAssembler->listagem->Texto();
        QCOMPARE(t->characterCount(), static_cast<int>(tudo.size()));
        QCOMPARE(t->text(0, t->characterCount()), tudo);
        QVERIFY(tudo.contains(QLatin1String("INICIO")));
        int inicio = 0;
        int fim = 0;
        const QString primeira = t->textAtOffset(0, QAccessible::LineBoundary, &inicio, &fim);
        QCOMPARE(primeira.trimmed(), formAssembler->listagem->Linha(0).trimmed());
        QCOMPARE(inicio, 0);
        t->setCursorPosition(fim);
        QCOMPARE(formAssembler->listagem->Cursor().Linha, 1);

        PC = 0x0C;
        w->AtualizaInterface();
        QListWidgetItem* linha = w->dumpMem->item(1);
        QVERIFY(linha->data(Qt::AccessibleTextRole).toString().endsWith(QLatin1String("PC em 0C")));
        QVERIFY(w->dumpMem->item(0)->data(Qt::AccessibleTextRole).toString().isEmpty());
    }

    // After a step, a step back or a stop, one sentence tells a screen reader
    // what happened: the line that ran and its explanation. It is a
    // notification that appears, and the focus stays in the editor.
    void anuncioDoPasso_data() {
        QTest::addColumn<QString>("acoes"); // P step, V back, E run to the stop, T one tick, R stop
        QTest::addColumn<int>("parada");    // the line with a breakpoint, 0 for none
        QTest::addColumn<QString>("comeco");
        QTest::addColumn<QString>("contem");
        QTest::newRow("passo") << "P" << 0 << "Linha 1, INICIO: LDA N: "
                               << "pôs 05";
        QTest::newRow("segundo passo") << "PP" << 0 << "Linha 2, ADD N: "
                                       << "05 + 05 = 0A";
        QTest::newRow("voltar um passo")
            << "PPV" << 0 << "Voltou um passo, Linha 2, ADD N é a próxima"
            << "";
        QTest::newRow("ponto de parada")
            << "E" << 3 << "Ponto de parada, Linha 3, STA R é a próxima; a última: Linha 2, ADD N: "
            << "0A";
        QTest::newRow("HLT") << "E" << 0 << "Fim do programa. Linha 4, HLT: "
                             << "";
        QTest::newRow("parar")
            << "TR" << 0 << "Parado, Linha 2, ADD N é a próxima; a última: Linha 1, INICIO: LDA N: "
            << "pôs 05";
    }
    void anuncioDoPasso() {
        QFETCH(QString, acoes);
        QFETCH(int, parada);
        QFETCH(QString, comeco);
        QFETCH(QString, contem);
        w->editor->setPlainText(QStringLiteral(
            "INICIO: LDA N\nADD N\nSTA R ; guarda\nHLT\nN: DB 5\nR: DB 0\nEND INICIO\n"));
        w->Compilar1Click();
        w->activateWindow();
        w->editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->editor);
        if (parada > 0) qobject_cast<TEditorFonte*>(w->editor)->AlternaParada(parada);
        w->Depuracao->Narra = true;
        for (QChar a : acoes) {
            if (a == QLatin1Char('P')) w->Depuracao->PassoAPasso1->trigger();
            if (a == QLatin1Char('V')) w->Depuracao->VoltarPasso1->trigger();
            if (a == QLatin1Char('R')) w->Depuracao->Parar1->trigger();
            if (a == QLatin1Char('T') || a == QLatin1Char('E')) {
                w->Depuracao->Executar1->trigger();
                w->Timer1Timer();
            }
            for (int k = 0; a == QLatin1Char('E') && Running && k < 100; ++k)
                w->Timer1Timer();
        }
        const QString dito = w->Depuracao->UltimoAnuncio();
        QVERIFY2(dito.startsWith(comeco), qPrintable(dito));
        QVERIFY2(dito.contains(contem), qPrintable(dito));
        QCOMPARE(QApplication::focusWidget(), w->editor);

        auto* aviso = w->findChild<QWidget*>(QStringLiteral("avisoLeitor"));
        QVERIFY(aviso);
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(aviso);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Notification);
        QCOMPARE(i->text(QAccessible::Name), dito);
    }

    // A palette changed while the program runs (light to dark and back) is
    // taken up at once: the running line, the display and the banner are
    // painted with the colours of the new palette.
    void paletaMudaComOProgramaAberto() {
        w->editor->setPlainText(QStringLiteral("INICIO: LDA N\nHLT\nN: DB 5\nEND INICIO\n"));
        w->Compilar1Click();
        w->AtualizaInterface();
        auto* editor = qobject_cast<TEditorFonte*>(w->editor);
        QCOMPARE(editor->LinhaMarcada(), 1);
        const QPalette antiga = QApplication::palette();
        QPalette escura(QColor(0x3C, 0x3C, 0x3C), QColor(0x20, 0x20, 0x20));
        escura.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        escura.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        escura.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        for (const QPalette& paleta : {escura, antiga}) {
            const TCores esperadas = CoresDe(paleta);
            QApplication::setPalette(paleta);
            QTRY_COMPARE(w->l_display->palette().color(QPalette::Window), esperadas.Visor);
            QCOMPARE(w->p_banner->palette().color(QPalette::Window), esperadas.Faixa);
            QCOMPARE(w->p_banner->palette().color(QPalette::WindowText), esperadas.TextoFaixa);
            const auto selecoes = editor->extraSelections();
            QCOMPARE(selecoes.size(), 1);
            QCOMPARE(selecoes.front().format.background().color(), esperadas.LinhaExecucao);
            QCOMPARE(editor->LinhaMarcada(), 1);
        }
        QVERIFY(CoresDe(escura).Visor != CoresDe(antiga).Visor);
    }

    // Under a style sheet with wide padding the main window's buttons keep
    // all their room for the caption ("Limpar" had too little to show it).
    void legendasSobFolhaDeEstilo() {
        FechaJanelas(janelas);
        qApp->setStyleSheet(
            QStringLiteral("QWidget { background: #202020; color: #eeeeee; }"
                           "QPushButton { padding: 6px 12px; border: 1px solid #888888; }"));
        janelas = std::make_unique<TJanelas>();
        w = janelas->Principal;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int vistos = 0;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->window() != w || !b->isVisible() || b->text().isEmpty()) continue;
            QStyleOptionButton opcao;
            opcao.initFrom(b);
            opcao.text = b->text();
            const QRect dentro =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, b);
            // Only the border is taken from the caption's room.
            QVERIFY2(dentro.width() >= b->width() - 4, qPrintable(QStringLiteral("%1: %2 de %3")
                                                                      .arg(b->text())
                                                                      .arg(dentro.width())
                                                                      .arg(b->width())));
            ++vistos;
        }
        QVERIFY(vistos >= 6);
        qApp->setStyleSheet(QString());
    }

    // Esc closes every secondary window, each one of which takes the focus
    // when it opens, on the control a student works in first.
    void escFechaJanelas_data() {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("tutor") << "Assistente1"
                               << "formAutoMonta"
                               << "b_lda";
        QTest::newRow("conversor") << "DecHex1"
                                   << "formHex"
                                   << "Edit1";
        QTest::newRow("lista") << "Ajuda1"
                               << "formAjuda"
                               << "memoAjuda";
        QTest::newRow("listagem") << "Compilar1"
                                  << "formAssembler"
                                  << "listagem";
        QTest::newRow("explicacao") << "Explicacao1"
                                    << "formExplicacao"
                                    << "listaExplicacao";
        QTest::newRow("variaveis") << "Variaveis1"
                                   << "formVariaveis"
                                   << "tabelaVariaveis";
        QTest::newRow("historico") << "Historico1"
                                   << "formHistorico"
                                   << "tabelaHistorico";
        QTest::newRow("entrada") << "Entrada1"
                                 << "formEntrada"
                                 << "e_valores";
    }
    void escFechaJanelas() {
        QFETCH(QString, acao);
        QFETCH(QString, janela);
        QFETCH(QString, primeiro);
        QVERIFY(janelas->Aciona(acao));
        auto* j = w->findChild<QWidget*>(janela);
        QVERIFY(j);
        QVERIFY(QTest::qWaitForWindowActive(j));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                    QApplication::focusWidget()->window() == j);
        QCOMPARE(QApplication::focusWidget()->objectName(), primeiro);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!j->isVisible());
    }

    // In every menu, no two entries share an accelerator letter; "Arquivo"
    // keeps the captions it was given.
    void letrasDosMenus() {
        auto letra = [](const QString& Texto) {
            const int i = static_cast<int>(Texto.indexOf(QLatin1Char('&')));
            return i >= 0 && i + 1 < Texto.size() ? Texto.at(i + 1).toLower() : QChar();
        };
        QList<QMenu*> menus = w->findChildren<QMenu*>();
        menus.append(nullptr); // the bar itself
        for (QMenu* m : menus) {
            if (m == w->Arquivo1) continue;
            const QList<QAction*> acoes = m ? m->actions() : w->menuBar()->actions();
            QList<QChar> vistas;
            for (QAction* a : acoes) {
                if (a->isSeparator()) continue;
                const QChar l = letra(a->text());
                QVERIFY2(!l.isNull(), qPrintable(a->text()));
                QVERIFY2(!vistas.contains(l), qPrintable(a->text()));
                vistas << l;
            }
        }
    }

    // A whole session with key events only: type a program, Compilar, set the
    // switches to 81, Entrar, step, read the display, store a word.
    void sessaoSoComTeclado() {
        QPlainTextEdit* ed = w->editor;
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
        for (const char* linha : {"IN 0", "OUT 0", "HLT"}) {
            QTest::keyClicks(ed, QLatin1String(linha));
            QTest::keyClick(ed, Qt::Key_Return);
        }
        QTest::keyClick(ed, Qt::Key_C, Qt::AltModifier); // "&Compilar"
        QTRY_VERIFY(formAssembler->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        // Out of the editor and Tab on to the first switch.
        ed->setFocus();
        QWidget* f = nullptr;
        for (int n = 0; n < 40; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            n == 0 ? Qt::ControlModifier : Qt::NoModifier);
            f = QApplication::focusWidget();
            if (f == w->chOff[0]) break;
        }
        QCOMPARE(f, w->chOff[0]);
        QTest::keyClicks(f, QStringLiteral("81"));
        QCOMPARE(KeyReg, 0x81);
        // On to "Entrar" and press it.
        for (int n = 0; n < 20 && QApplication::focusWidget() != w->b_entrar; ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->b_entrar);
        QTest::keyClick(w->b_entrar, Qt::Key_Space);
        QCOMPARE(KeyStatusReg, 1);

        // Two steps by F8: IN 0 then OUT 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QCOMPARE(Nome(w->l_display), QStringLiteral("Visor 81"));

        // Store 3C at address 20 through the memory fields.
        w->e_ender->setFocus();
        QTest::keyClick(w->e_ender, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->e_ender, QStringLiteral("20"));
        QTest::keyClick(w->e_ender, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->e_valor);
        QTest::keyClick(w->e_valor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->e_valor, QStringLiteral("3C"));
        QTest::keyClick(w->e_valor, Qt::Key_Return);
        QCOMPARE(Memoria[0x20], 0x3C);
    }

  private:
    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;
};

ZEVO_TESTE_DE_JANELAS(TstAcessibilidade)
#include "tst_acessibilidade.moc"
