// The history in the window: running backwards to the previous breakpoint
// and to a data stop, the "Entrada" queue delivered and undone, and the
// "Histórico" rows, copied and double-clicked, their columns whole.

#include "Respostas.h"
#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TVoltaHistorico.h"
#include "TformAssembler.h"
#include "TformEntrada.h"
#include "TformHistorico.h"
#include "TformVariaveis.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Counts in X and shows it; line numbers are those of the editor.
const char* const Contador = "INICIO: LDA X\n"      // 1 00
                             "        ADD UM\n"     // 2 02
                             "        STA X\n"      // 3 04
                             "        OUT 0\n"      // 4 06
                             "        JMP INICIO\n" // 5 08
                             "X:      DB 0\n"       // 6 0A
                             "UM:     DB 1\n";      // 7 0B

// Waits for "Pronto", shows the value read, stops.
const char* const Eco = "ESPERA: IN 1\n"
                        "        OR ZERO\n"
                        "        JZ ESPERA\n"
                        "        IN 0\n"
                        "        OUT 0\n"
                        "        HLT\n"
                        "ZERO:   DB 0\n";

} // namespace

class TstHistoricoJanela : public QObject {
    Q_OBJECT

    TformPrincipal* w = nullptr;
    TVoltaHistorico* volta = nullptr;

    void Compila(const char* Fonte) {
        w->editor->setPlainText(QString::fromUtf8(Fonte));
        w->Compilar1->trigger();
    }
    void RodaAteParar() {
        for (int ticks = 0; Running && ticks < 1000; ++ticks)
            w->Timer1Timer();
    }

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        ExecucaoRapida = false;
        formPrincipal = w = new TformPrincipal;
        formAssembler = new TformAssembler(w);
        volta = w->Depuracao->VoltaHistorico;
    }
    void cleanup() {
        delete w;
        formPrincipal = w = nullptr;
        formAssembler = nullptr;
    }

    // Backwards from stop to stop, then to the start; with nothing left
    // the command is greyed and changes nothing.
    void voltaAteParadaAnterior() {
        auto* a = w->findChild<QAction*>(QStringLiteral("VoltarAteParada1"));
        QVERIFY(a);
        QCOMPARE(a->text(), QStringLiteral("V&oltar até a parada anterior"));
        QCOMPARE(a->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
        Compila(Contador);
        QVERIFY(!a->isEnabled());
        qobject_cast<TEditorFonte*>(w->editor)->AlternaParada(4);
        for (int vez = 0; vez < 3; ++vez) {
            w->b_executarClick();
            RodaAteParar();
            QCOMPARE(PC, 0x06);
        }
        QCOMPARE(Memoria[0x0A], 3);
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QVERIFY(a->isEnabled());
        const int esperados[] = {3, 2, 1};
        for (int x : esperados) {
            a->trigger();
            QCOMPARE(PC, 0x06);
            QCOMPARE(Memoria[0x0A], x);
            QVERIFY(!Running);
        }
        a->trigger();
        QCOMPARE(PC, 0x00);
        QCOMPARE(Memoria[0x0A], 0);
        QVERIFY(!a->isEnabled());
    }

    // Backwards to a data stop: the running line on the instruction that
    // fired it and the reason in "Variáveis", as after a run forwards.
    void voltaAteParadaDeDado() {
        Compila(Contador);
        w->Depuracao->Variaveis1->trigger();
        TformVariaveis* f = w->Depuracao->formVariaveis;
        f->e_condicao->setText(QStringLiteral("[X] = 2"));
        f->b_adicionarCondicao->click();
        for (int i = 0; i < 14; ++i) // three laps and a step: X is 3
            w->b_passoAPassoClick();
        QCOMPARE(Memoria[0x0A], 3);
        f->l_motivo->clear();
        volta->VoltarAteParada1->trigger();
        QCOMPARE(PC, 0x06);
        QCOMPARE(Memoria[0x0A], 2);
        QCOMPARE(qobject_cast<TEditorFonte*>(w->editor)->LinhaMarcada(), 3);
        QCOMPARE(f->l_motivo->text(), QStringLiteral("Parada de dado: a condição [X] = 2 ficou "
                                                     "verdadeira, na linha 3 (endereço 04)."));
        // Again: no earlier stop, back to the start.
        volta->VoltarAteParada1->trigger();
        QCOMPARE(PC, 0x00);
        QCOMPARE(Memoria[0x0A], 0);
    }

    // The queue's values reach the program; a malformed list is refused
    // with a message and the queue stays; stepping back returns the values
    // delivered after the first instruction.
    void filaDeEntrada() {
        TRespostas respostas;
        Compila(Eco);
        volta->EntradaClick();
        TformEntrada* f = volta->formEntrada;
        QVERIFY(f && f->isVisible());
        f->e_valores->setText(QStringLiteral("05, #10"));
        f->b_carregar->click();
        QCOMPARE(f->l_fila->text(), QStringLiteral("0 de 2 entregues; próximo: 05"));
        f->e_valores->setText(QStringLiteral("05, 1G"));
        f->b_carregar->click();
        QCOMPARE(respostas.Pedidos.size(), 1);
        QVERIFY(respostas.Pedidos[0].Texto.startsWith(QStringLiteral("Lista de entrada inválida")));
        QCOMPARE(volta->Fila.Valores().size(), std::size_t(2));

        w->b_executarClick();
        RodaAteParar();
        QCOMPARE(DisplayReg, 0x05);
        QCOMPARE(KeyReg, 10); // the second, as soon as IN 0 took the first
        QCOMPARE(f->l_fila->text(), QStringLiteral("Todos os 2 valores entregues."));
        auto* voltaUm = w->findChild<QAction*>(QStringLiteral("VoltarPasso1"));
        while (voltaUm->isEnabled())
            voltaUm->trigger();
        // Just before the first instruction, which found the first value there.
        QCOMPARE(PC, 0);
        QCOMPARE(KeyStatusReg, 1);
        QCOMPARE(KeyReg, 5);
        QCOMPARE(f->l_fila->text(), QStringLiteral("1 de 2 entregues; próximo: 0A"));
    }

    // One row per instruction; the selection copied as tab-separated text;
    // a double-click goes back to right after that step.
    void historicoDosRegistradores() {
        Compila(Contador);
        for (int i = 0; i < 6; ++i)
            w->b_passoAPassoClick();
        volta->HistoricoClick();
        TformHistorico* h = volta->formHistorico;
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->tabelaHistorico->model()->rowCount(), 6);
        h->tabelaHistorico->selectRow(1);
        h->tabelaHistorico->selectionModel()->select(h->tabelaHistorico->model()->index(2, 0),
                                                     QItemSelectionModel::Select |
                                                         QItemSelectionModel::Rows);
        QCOMPARE(h->TextoSelecionado(), QStringLiteral("2\t02\tADD UM (0B)\t01\t0\t0\t\n"
                                                       "3\t04\tSTA X (0A)\t01\t0\t0\t0A=01\n"));
        // At its first size every column shows whole: each as wide as what
        // it holds, and all of them inside the table.
        QTableView* t = h->tabelaHistorico;
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            QVERIFY2(t->columnWidth(c) >= t->horizontalHeader()->sectionSizeHint(c),
                     qPrintable(QString::number(c)));
            for (int l = 0; l < t->model()->rowCount(); ++l) {
                const QString campo = t->model()->index(l, c).data().toString();
                QVERIFY2(t->columnWidth(c) >= t->fontMetrics().horizontalAdvance(campo) + 6,
                         qPrintable(campo));
            }
        }
        QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
        h->VoltaParaLinha(1);
        QCOMPARE(PC, 0x04);
        QCOMPARE(ACC, 1);
        QCOMPARE(Memoria[0x0A], 0);
        QCOMPARE(h->tabelaHistorico->model()->rowCount(), 2);
    }
};

QTEST_MAIN(TstHistoricoJanela)
#include "tst_historico_janela.moc"
