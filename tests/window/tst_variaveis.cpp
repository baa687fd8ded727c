// Names, run to the cursor, the "Variáveis" window and stops on data, on the
// real widgets: what the register box and the dump say, F4's stop, the
// watched values in every base through a step and a step back, each kind of
// data stop in normal and fast mode, and the rows as a screen reader reads
// them.

#include "Janelas.h"
#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TformVariaveis.h"
#include "uMapaFonte.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Counts in X and shows it; line numbers are those of the editor.
const char* const Contador = ";---\n"               // 1
                             "; contador\n"         // 2
                             "INICIO: LDA X\n"      // 3  00
                             "        ADD UM\n"     // 4  02
                             "        STA X\n"      // 5  04
                             "        OUT 0\n"      // 6  06
                             "        JMP INICIO\n" // 7  08
                             "X:      DB 0\n"       // 8  0A
                             "UM:     DB 1\n"       // 9  0B
                             "        END INICIO\n";

} // namespace

class TstVariaveis : public QObject {
    Q_OBJECT

    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;
    TEditorFonte* editor = nullptr;

    void Compila(const char* Fonte) {
        w->editor->setPlainText(QString::fromUtf8(Fonte));
        QVERIFY(janelas->Aciona("Compilar1"));
    }
    void RodaAteParar(int Limite = 5000) {
        for (int ticks = 0; Running && ticks < Limite; ++ticks)
            w->Timer1Timer();
    }
    void CursorNaLinha(int Linha) {
        QTextCursor c(editor->document()->findBlockByNumber(Linha - 1));
        editor->setTextCursor(c);
    }
    TformVariaveis* AbreVariaveis() {
        w->Depuracao->Variaveis1->trigger();
        return w->Depuracao->formVariaveis;
    }
    // The row's cells from Nome to Binário.
    static QStringList Linha(QTableWidget* T, int L) {
        QStringList s;
        for (int c = 0; c < 6; ++c)
            s << T->item(L, c)->text();
        return s;
    }

  private slots:
    void init() {
        janelas = std::make_unique<TJanelas>();
        w = janelas->Principal;
        editor = qobject_cast<TEditorFonte*>(w->editor);
        Running = false;
        ExecucaoRapida = false;
    }
    void cleanup() {
        Running = false;
        w = nullptr;
        FechaJanelas(janelas);
    }

    // The register box and the dump name what the source named.
    void nomesNaJanela() {
        Compila(Contador);
        QCOMPARE(w->l_operInstrucao->text(), QStringLiteral("X (0A)"));
        QCOMPARE(w->dumpMem->item(1)->toolTip(), QStringLiteral("X = 0A, UM = 0B"));
        QCOMPARE(w->dumpMem->item(1)->text().size(), 28);
        QCOMPARE(w->dumpMem->item(0)->toolTip(), QStringLiteral("INICIO = 00"));
        // A name too long for the box loses its middle, never the address.
        Compila("INICIO: LDA CONTADOR_DE_VOLTAS\n HLT\nCONTADOR_DE_VOLTAS: DB 0\n END INICIO\n");
        const QString t = w->l_operInstrucao->text();
        QVERIFY2(t.endsWith(" (03)") && t.contains(QChar(0x2026)) && t.startsWith("C"),
                 qPrintable(t));
        QVERIFY(w->l_operInstrucao->fontMetrics().horizontalAdvance(t) <=
                w->l_operInstrucao->width());
    }

    // F4 runs until the caret's instruction is next, in both modes; from
    // that very line it makes one lap. A line without an instruction says so.
    void ateOCursor_data() {
        QTest::addColumn<bool>("rapido");
        QTest::newRow("normal") << false;
        QTest::newRow("rapido") << true;
    }
    void ateOCursor() {
        QFETCH(bool, rapido);
        Compila(Contador);
        if (rapido) w->cb_rapido->click();
        CursorNaLinha(6);
        QVERIFY(janelas->Aciona("ExecutarAteCursor1"));
        QVERIFY(Running);
        RodaAteParar();
        QCOMPARE(PC, 0x06);
        QCOMPARE(Memoria[0x0A], 1);
        QCOMPARE(editor->LinhaMarcada(), 6);
        QVERIFY(janelas->Aciona("ExecutarAteCursor1"));
        RodaAteParar();
        QCOMPARE(PC, 0x06);
        QCOMPARE(Memoria[0x0A], 2);
        // Executar afterwards no longer stops there.
        QVERIFY(janelas->Aciona("Executar1"));
        w->Timer1Timer();
        w->Timer1Timer();
        QVERIFY(Running);
        QVERIFY(janelas->Aciona("Parar1"));

        CursorNaLinha(8);
        janelas->Respostas.Responde(true);
        QVERIFY(janelas->Aciona("ExecutarAteCursor1"));
        QVERIFY(!Running);
        QCOMPARE(janelas->Respostas.Pedidos.last().Texto,
                 QStringLiteral("A linha 8 não colocou nenhuma instrução na memória: ponha o "
                                "cursor numa linha com instrução."));
    }

    // The data names with their values in every base, highlighted when the
    // last step changed them, back as they were after a step back; rows
    // added and removed by hand, a bad one refused with its reason.
    void variaveis() {
        Compila(Contador);
        TformVariaveis* f = AbreVariaveis();
        QVERIFY(f && f->isVisible());
        QTableWidget* t = f->tabelaVariaveis;
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(Linha(t, 0), (QStringList{"X", "0A", "00", "0", "0", "0000 0000"}));
        QCOMPARE(Linha(t, 1), (QStringList{"UM", "0B", "01", "1", "1", "0000 0001"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(janelas->Aciona("PassoAPasso1"));
        QCOMPARE(Linha(t, 0), (QStringList{"X", "0A", "01", "1", "1", "0000 0001"}));
        QVERIFY(t->item(0, 2)->font().bold());
        QVERIFY(!t->item(1, 2)->font().bold());
        QVERIFY(janelas->Aciona("PassoAPasso1")); // OUT 0 changes no word
        QVERIFY(!t->item(0, 2)->font().bold());
        QVERIFY(janelas->Aciona("VoltarPasso1"));
        QVERIFY(janelas->Aciona("VoltarPasso1")); // undoes the STA
        QCOMPARE(Linha(t, 0), (QStringList{"X", "0A", "00", "0", "0", "0000 0000"}));
        QVERIFY(t->item(0, 2)->font().bold());

        Memoria[0x80] = 0xF0;
        f->e_variavel->setText("80H");
        f->b_adicionar->click();
        QCOMPARE(Linha(t, 2), (QStringList{"—", "80", "F0", "240", "-16", "1111 0000"}));
        f->e_variavel->setText("Y");
        janelas->Respostas.Responde(true);
        f->b_adicionar->click();
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(janelas->Respostas.Pedidos.last().Texto,
                 QStringLiteral("Não foi possível acompanhar: 'Y' não é um nome do programa "
                                "montado nem um endereço de 0 a 255 (decimal, ou hexadecimal "
                                "terminado em H)."));
        QCOMPARE(f->e_variavel->text(), QStringLiteral("Y")); // nothing lost
        t->setCurrentCell(0, 0);
        f->b_remover->click();
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("UM"));
    }

    // The columns fit their values as they grow ("9" to "10", "-128"), in
    // bold when changed, and after a zoom of the window's font.
    void colunasCabemOsValores() {
        Compila(Contador);
        TformVariaveis* f = AbreVariaveis();
        QTableWidget* t = f->tabelaVariaveis;
        auto cabem = [t] {
            for (int l = 0; l < t->rowCount(); ++l)
                for (int c = 0; c < 6; ++c) {
                    const QTableWidgetItem* item = t->item(l, c);
                    const int largura = QFontMetrics(item->font()).horizontalAdvance(item->text());
                    if (t->columnWidth(c) < largura) return false;
                }
            return true;
        };
        QVERIFY(cabem());
        Memoria[0x0A] = 0x7F; // X
        QVERIFY(janelas->Aciona("PassoAPasso1"));
        QVERIFY(janelas->Aciona("PassoAPasso1"));
        QVERIFY(janelas->Aciona("PassoAPasso1")); // X = 80: 128, -128, in bold
        QCOMPARE(Linha(t, 0), (QStringList{"X", "0A", "80", "128", "-128", "1000 0000"}));
        QVERIFY(t->item(0, 3)->font().bold());
        QVERIFY(cabem());
        QFont maior = f->font();
        maior.setPointSizeF(maior.pointSizeF() * 2);
        f->setFont(maior);
        QVERIFY(cabem());
    }

    // While a run goes on, a value column narrowed by hand widens again to
    // fit the values as they change (each text measured once in a run),
    // also after a zoom in the middle of the run.
    void colunasCabemDuranteACorrida() {
        Compila(Contador);
        TformVariaveis* f = AbreVariaveis();
        QTableWidget* t = f->tabelaVariaveis;
        QVERIFY(janelas->Aciona("Executar1"));
        for (int volta = 0; volta < 3; ++volta) {
            for (int c = 2; c < 6; ++c)
                t->setColumnWidth(c, 4);
            // X changes at every lap of five instructions, through the same
            // values at each turn.
            Memoria[0x0A] = 0;
            for (int tick = 0; tick < 12; ++tick) {
                w->Timer1Timer();
                f->Atualiza();
            }
            for (int c = 2; c < 6; ++c)
                QVERIFY2(t->columnWidth(c) >= t->sizeHintForIndex(t->model()->index(0, c)).width(),
                         qPrintable(
                             QStringLiteral("volta %1: %2").arg(volta).arg(t->item(0, c)->text())));
            QFont maior = f->font();
            maior.setPointSizeF(maior.pointSizeF() * 1.5);
            f->setFont(maior);
        }
        QVERIFY(Running);
    }

    // Each kind of data stop ends the run right after the instruction that
    // fired it, with the running line on that instruction, in both modes.
    void paradaDeDado_data() {
        QTest::addColumn<bool>("rapido");
        QTest::addColumn<QString>("condicao"); // empty: "Parar quando mudar" on X
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("motivo");
        for (bool rapido : {false, true}) {
            const QByteArray modo = rapido ? " rapido" : " normal";
            QTest::newRow("mudar" + modo) << rapido << QString() << 1 << 5
                                          << "Parada de dado: X (0A) mudou de 00 para 01, na "
                                             "linha 5 (endereço 04).";
            QTest::newRow("palavra" + modo) << rapido << "[X] = 30" << 30 << 5
                                            << "Parada de dado: a condição [X] = 30 ficou "
                                               "verdadeira, na linha 5 (endereço 04).";
            QTest::newRow("ACC" + modo)
                << rapido << "ACC >= 0C8H" << 199 << 4
                << "Parada de dado: a condição ACC >= 0C8H ficou verdadeira, na linha 4 (endereço "
                   "02).";
        }
    }
    void paradaDeDado() {
        QFETCH(bool, rapido);
        QFETCH(QString, condicao);
        QFETCH(int, x);
        QFETCH(int, linha);
        QFETCH(QString, motivo);
        Compila(Contador);
        if (rapido) w->cb_rapido->click();
        TformVariaveis* f = AbreVariaveis();
        if (condicao.isEmpty()) {
            f->tabelaVariaveis->item(0, 6)->setCheckState(Qt::Checked);
        } else {
            f->e_condicao->setText(condicao);
            f->b_adicionarCondicao->click();
            QCOMPARE(f->listaCondicoes->count(), 1);
        }
        QVERIFY(janelas->Aciona("Executar1"));
        RodaAteParar();
        QVERIFY(!Running);
        QCOMPARE(Memoria[0x0A], x);
        QCOMPARE(editor->LinhaMarcada(), linha);
        QCOMPARE(f->l_motivo->text(), motivo);
        // A step moves the running line on to PC again.
        QVERIFY(janelas->Aciona("PassoAPasso1"));
        QCOMPARE(editor->LinhaMarcada(), MapaFonte.Linha(PC));
    }

    // A condition that does not read is refused with its reason.
    void condicaoRecusada() {
        Compila(Contador);
        TformVariaveis* f = AbreVariaveis();
        f->e_condicao->setText("[Y] = 1");
        janelas->Respostas.Responde(true);
        f->b_adicionarCondicao->click();
        QCOMPARE(f->listaCondicoes->count(), 0);
        QCOMPARE(janelas->Respostas.Pedidos.last().Texto,
                 QStringLiteral("Condição não aceita: endereço desconhecido: 'Y' (use um nome do "
                                "programa montado ou um número de 0 a 255)."));
    }

    // A screen reader reads a row whole, from its first cell.
    void linhaLidaInteira() {
        Compila(Contador);
        TformVariaveis* f = AbreVariaveis();
        for (int i = 0; i < 3; ++i)
            QVERIFY(janelas->Aciona("PassoAPasso1"));
        QAccessibleInterface* tabela = QAccessible::queryAccessibleInterface(f->tabelaVariaveis);
        QVERIFY(tabela && tabela->tableInterface());
        QCOMPARE(tabela->text(QAccessible::Name), QStringLiteral("Variáveis"));
        QAccessibleInterface* celula = tabela->tableInterface()->cellAt(0, 0);
        QVERIFY(celula);
        QCOMPARE(celula->text(QAccessible::Name),
                 QStringLiteral("X, endereço 0A, valor 01 hexadecimal, 1 decimal, 1 com sinal, "
                                "binário 0000 0001, mudou no último passo"));
    }
};

ZEVO_TESTE_DE_JANELAS(TstVariaveis)
#include "tst_variaveis.moc"
