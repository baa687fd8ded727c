// The main window: its start state, the refresh of the machine state and
// the execution control, driven headless on the real widgets.

#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
const char* const Traco = ";---------------------------------------------------";

// Places words into memory from an address on.
void Coloca(int ender, std::initializer_list<int> palavras) {
    for (int p : palavras)
        Memoria[(ender++) & 0xFF] = p;
}
} // namespace

class TestJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<TformPrincipal> w;

    QString Texto(const char* nome) {
        auto* l = w->findChild<QLabel*>(QLatin1String(nome));
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(nome));
    }

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        EnderAlterado = 0;
        NomeArq.clear();
        w = std::make_unique<TformPrincipal>();
        formPrincipal = w.get();
    }
    void cleanup() {
        formPrincipal = nullptr;
        w.reset();
    }

    void estadoInicial() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Simulador do processador Mirlato/X3"));
        QCOMPARE(w->size(), QSize(532, 497));
        QCOMPARE(w->MinWidth, 532);
        QCOMPARE(w->MinHeight, 497);
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 100);
        QVERIFY(!ExecucaoRapida);

        // Design texts until the first activation.
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("NOP"));
        QCOMPARE(Texto("l_PC"), QStringLiteral("00"));

        // 32 dump lines of zeros.
        QCOMPARE(w->dumpMem->count(), 32);
        for (int i = 0; i < 32; ++i)
            QCOMPARE(w->dumpMem->item(i)->text(), QStringLiteral("%1: 00 00 00 00 00 00 00 00 ")
                                                      .arg(i * 8, 2, 16, QLatin1Char('0'))
                                                      .toUpper());

        // The editor holds the five lines of the header template, each ended
        // by a line feed, and the caret after them.
        QCOMPARE(
            w->editor->toPlainText(),
            QStringLiteral("%1\n; Programa:\n; Autor:\n; Data:\n%1\n").arg(QLatin1String(Traco)));
        QCOMPARE(QString::fromLatin1(Traco).size(), 52);
        QCOMPARE(w->editor->textCursor().position(), w->editor->toPlainText().size());

        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("NOP"));
        QCOMPARE(Texto("l_operInstrucao"), QString());
        QCOMPARE(Texto("l_PC"), QStringLiteral("00"));
        QCOMPARE(Texto("l_ACC"), QStringLiteral("00"));
        QCOMPARE(Texto("l_Z"), QStringLiteral("0"));
        QCOMPARE(Texto("l_N"), QStringLiteral("0"));
        QCOMPARE(Texto("l_display"), QStringLiteral("00"));
        QCOMPARE(Texto("l_teclado"), QStringLiteral("00"));
        QCOMPARE(w->e_ender->text(), QStringLiteral("00"));
        QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
        QCOMPARE(w->dumpMem->currentRow(), 0);
        QVERIFY(w->ledOff_exec->isVisible());
        QVERIFY(!w->ledOn_exec->isVisible());
        QVERIFY(w->ledOff_dado->isVisible());
        QVERIFY(!w->LedOn_dado->isVisible());
        for (int k = 0; k < 8; ++k) {
            QVERIFY(w->chOff[k]->isVisible());
            QVERIFY(!w->chOn[k]->isVisible());
        }
    }

    // Where the controls stand, and what they say.
    void disposicao_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("geometria");
        QTest::addColumn<QString>("texto");
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(0, 25, 524, 134) << "";
        QTest::newRow("ch128off") << "ch128off" << QRect(14, 18, 23, 41) << "";
        QTest::newRow("ch1off") << "ch1off" << QRect(182, 18, 23, 41) << "";
        QTest::newRow("ch64on") << "ch64on" << QRect(38, 20, 23, 41) << "";
        QTest::newRow("l_teclado") << "l_teclado" << QRect(129, 82, 22, 22) << "00";
        QTest::newRow("b_entrar") << "b_entrar" << QRect(158, 74, 49, 33) << "Entrar";
        QTest::newRow("b_zera") << "b_zera" << QRect(6, 98, 41, 17) << "Limpar";
        QTest::newRow("l_display") << "l_display" << QRect(230, 42, 57, 43) << "00";
        QTest::newRow("b_executar") << "b_executar" << QRect(318, 18, 67, 41) << "Executar";
        QTest::newRow("b_passoAPasso")
            << "b_passoAPasso" << QRect(422, 18, 88, 25) << "Passo a passo";
        QTest::newRow("b_parar") << "b_parar" << QRect(422, 50, 33, 25) << "Parar";
        QTest::newRow("b_reset") << "b_reset" << QRect(462, 50, 39, 25) << "Reset";
        QTest::newRow("ledOn_exec") << "ledOn_exec" << QRect(86, 34, 23, 22) << "";
        QTest::newRow("cb_rapido") << "cb_rapido" << QRect(6, 56, 74, 24) << "Rápido";
        QTest::newRow("p_banner") << "p_banner" << QRect(240, 32, 48, 22) << "";
        QTest::newRow("LedOn_dado") << "LedOn_dado" << QRect(14, 74, 23, 22) << "";
        QTest::newRow("PasteBtn") << "PasteBtn" << QRect(139, 0, 25, 25) << "";
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(177, 0, 25, 25) << "";
        QTest::newRow("Label6") << "Label6" << QRect() << " Valor";
        QTest::newRow("Label1") << "Label1" << QRect() << "Pronto";
        QTest::newRow("Label3") << "Label3" << QRect() << "Endereço";
        QTest::newRow("Label8") << "Label8" << QRect() << "Novo valor";
        QTest::newRow("b_recua") << "b_recua" << QRect() << "<<";
        QTest::newRow("b_avanca") << "b_avanca" << QRect() << ">>";
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect() << "Próxima instrução e registradores";
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect() << "Controle de execução";
    }
    void disposicao() {
        QFETCH(QString, nome);
        QFETCH(QRect, geometria);
        QFETCH(QString, texto);
        auto* c = w->findChild<QWidget*>(nome);
        QVERIFY2(c, qPrintable(nome));
        if (!geometria.isNull()) QCOMPARE(c->geometry(), geometria);
        if (auto* l = qobject_cast<QLabel*>(c))
            QCOMPARE(l->text(), texto);
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            QCOMPARE(b->text(), texto);
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            QCOMPARE(g->title(), texto);
    }

    void chaves() {
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(w->chOff[k]->Tag, 128 >> k);
            QCOMPARE(w->chOn[k]->Tag, 128 >> k);
            QCOMPARE(w->chOff[k]->objectName(), QStringLiteral("ch%1off").arg(128 >> k));
            QCOMPARE(w->chOn[k]->objectName(), QStringLiteral("ch%1on").arg(128 >> k));
        }
    }

    void fontes() {
        QVERIFY(QFontInfo(w->editor->font()).fixedPitch());
        QVERIFY(QFontInfo(w->dumpMem->font()).fixedPitch());
        QVERIFY(QFontInfo(w->l_teclado->font()).fixedPitch());
        QVERIFY(QFontInfo(w->p_banner->font()).fixedPitch());
        QCOMPARE(w->editor->font().pixelSize(), 13);
        QCOMPARE(w->l_display->font().pixelSize(), 37);
        QVERIFY(w->l_display->font().bold());
    }

    void menu_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("atalho");
        QTest::newRow("Novo1") << "Novo1"
                               << "&Novo"
                               << "";
        QTest::newRow("Abrir1") << "Abrir1"
                                << "&Abrir"
                                << "";
        QTest::newRow("Salvar1") << "Salvar1"
                                 << "&Salvar"
                                 << "";
        QTest::newRow("SalvarComo1") << "SalvarComo1"
                                     << "Salvar &Como"
                                     << "";
        QTest::newRow("AbrirLingMquina1") << "AbrirLingMquina1"
                                          << "&Carregar Hexa"
                                          << "";
        QTest::newRow("SalvarLingMquina1") << "SalvarLingMquina1"
                                           << "&Descarregar Hexa"
                                           << "";
        QTest::newRow("Zerarmemria1") << "Zerarmemria1"
                                      << "&Zerar memória"
                                      << "";
        QTest::newRow("Sair1") << "Sair1"
                               << "Sai&r"
                               << "";
        QTest::newRow("Desfazer1") << "Desfazer1"
                                   << "&Desfazer"
                                   << "Ctrl+Z";
        QTest::newRow("Copiar1") << "Copiar1"
                                 << "&Copiar"
                                 << "Ctrl+C";
        QTest::newRow("cOlar1") << "cOlar1"
                                << "Co&lar"
                                << "Ctrl+V";
        QTest::newRow("Recortar1") << "Recortar1"
                                   << "&Recortar"
                                   << "Ctrl+X";
        QTest::newRow("Assistente1") << "Assistente1"
                                     << "&Tutor de programação"
                                     << "";
        QTest::newRow("Compilar1") << "Compilar1"
                                   << "&Compilar"
                                   << "";
        QTest::newRow("DecHex1") << "DecHex1"
                                 << "Conversor de &bases"
                                 << "";
        QTest::newRow("Ajuda2") << "Ajuda2"
                                << "&Ajuda"
                                << "";
        QTest::newRow("Ajuda1") << "Ajuda1"
                                << "&Lista de instruções"
                                << "";
        QTest::newRow("Sobreoprograma1") << "Sobreoprograma1"
                                         << "&Sobre o programa"
                                         << "";
    }
    void menu() {
        QFETCH(QString, nome);
        auto* a = w->findChild<QAction*>(nome);
        QVERIFY2(a, qPrintable(nome));
        QTEST(a->text(), "texto");
        QFETCH(QString, atalho);
        QCOMPARE(a->shortcut(), QKeySequence(atalho));
    }

    void ordemDoMenu() {
        QStringList barra;
        for (QAction* a : w->menuBar()->actions())
            barra << a->text();
        // "&Depurar" is the one menu added to the original bar, before "&?".
        QCOMPARE(barra, QStringList({"&Arquivo", "&Editar", "&Tutor de programação", "&Compilar",
                                     "Conversor de &bases", "&Depurar", "&?"}));
        QStringList arquivo;
        for (QAction* a : w->Arquivo1->actions())
            arquivo << a->objectName();
        QCOMPARE(arquivo,
                 QStringList({"Novo1", "Abrir1", "Salvar1", "SalvarComo1", "AbrirLingMquina1",
                              "SalvarLingMquina1", "Zerarmemria1", "Sair1"}));
        QStringList ajuda;
        for (QAction* a : w->N1->actions())
            ajuda << a->objectName();
        QCOMPARE(ajuda, QStringList({"Ajuda2", "Ajuda1", "Sobreoprograma1"}));
    }

    void imagens() {
        for (const char* nome : {"chave_on", "chave_off", "led_on", "led_off", "novo", "abrir",
                                 "salvar", "cortar", "copiar", "colar", "fonte", "zevovizazo"}) {
            const QString caminho = QStringLiteral(":/images/%1.svg").arg(QLatin1String(nome));
            QImage imagem(caminho);
            QVERIFY2(!imagem.isNull(), qPrintable(caminho));
        }
        QCOMPARE(QImage(QStringLiteral(":/images/chave_on.svg")).size(), QSize(17, 40));
        QCOMPARE(QImage(QStringLiteral(":/images/led_on.svg")).size(), QSize(16, 16));
    }

    // The register box's decoded next instruction.
    void proximaInstrucao_data() {
        QTest::addColumn<int>("pc");
        QTest::addColumn<int>("palavra");
        QTest::addColumn<int>("seguinte");
        QTest::addColumn<QString>("mnemonico");
        QTest::addColumn<QString>("operando");
        QTest::newRow("NOT with bit 0") << 0x10 << 0x61 << 0x40 << "NOT"
                                        << "";
        QTest::newRow("JMP indirect") << 0x10 << 0x81 << 0x40 << "JMP"
                                      << "@40";
        QTest::newRow("LDA direct") << 0x10 << 0x20 << 0x0A << "LDA"
                                    << "0A";
        QTest::newRow("HLT") << 0x10 << 0xF0 << 0x12 << "HLT"
                             << "";
        QTest::newRow("operand at 00 for PC FF") << 0xFF << 0x30 << 0x7E << "ADD"
                                                 << "7E";
    }
    void proximaInstrucao() {
        QFETCH(int, pc);
        QFETCH(int, palavra);
        QFETCH(int, seguinte);
        PC = pc;
        Memoria[pc] = palavra;
        Memoria[(pc + 1) & 0xFF] = seguinte;
        w->AtualizaInterface();
        QTEST(Texto("l_instrucao"), "mnemonico");
        QTEST(Texto("l_operInstrucao"), "operando");
        QCOMPARE(Texto("l_PC"), QStringLiteral("%1").arg(pc, 2, 16, QLatin1Char('0')).toUpper());
    }

    void linhasDoDump() {
        Coloca(0x08, {0x00, 0x1F, 0x20, 0x80, 0xF0, 0x00, 0x00, 0x00});
        Memoria[0xFE] = 0xAB;
        w->AtualizaDump();
        QCOMPARE(w->dumpMem->item(1)->text(), QStringLiteral("08: 00 1F 20 80 F0 00 00 00 "));
        QCOMPARE(w->dumpMem->item(1)->text().size(), 28);
        QCOMPARE(w->dumpMem->item(31)->text(), QStringLiteral("F8: 00 00 00 00 00 00 AB 00 "));
    }

    // A store by the program shows at the next refresh, while the edit fields
    // and the selected line stay on the edit address.
    void gravacaoDoProgramaNaoMudaAEdicao() {
        EnderAlterado = 0x21;
        Coloca(0, {0xE0, 0x5A, 0x10, 0xC3, 0xF0}); // LDI 5A; STA C3; HLT
        w->AtualizaInterface();
        QCOMPARE(w->dumpMem->currentRow(), 4);
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QCOMPARE(w->dumpMem->item(0xC0 / 8)->text(),
                 QStringLiteral("C0: 00 00 00 5A 00 00 00 00 "));
        QCOMPARE(w->dumpMem->currentRow(), 4);
        QCOMPARE(w->e_ender->text(), QStringLiteral("21"));
        QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
        QCOMPARE(w->e_valor->selectedText(), QStringLiteral("00"));
    }

    void passoAPasso() {
        // LDA 10; ADD 11; OUT 0; HLT
        Coloca(0, {0x20, 0x10, 0x30, 0x11, 0xD0, 0x00, 0xF0});
        Memoria[0x10] = 0x7F;
        Memoria[0x11] = 0x01;
        w->AtualizaInterface();
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("LDA"));
        QCOMPARE(Texto("l_operInstrucao"), QStringLiteral("10"));

        w->b_passoAPassoClick();
        QCOMPARE(Texto("l_ACC"), QStringLiteral("7F"));
        QCOMPARE(Texto("l_PC"), QStringLiteral("02"));
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("ADD"));
        w->b_passoAPassoClick();
        QCOMPARE(Texto("l_ACC"), QStringLiteral("80"));
        QCOMPARE(Texto("l_N"), QStringLiteral("1"));
        QCOMPARE(Texto("l_Z"), QStringLiteral("0"));
        w->b_passoAPassoClick();
        QCOMPARE(Texto("l_display"), QStringLiteral("80"));
        w->b_passoAPassoClick();
        QCOMPARE(Texto("l_PC"), QStringLiteral("06"));
        w->b_passoAPassoClick(); // a HLT is executed again and PC stays
        QCOMPARE(PC, 6);
        QVERIFY(!Running);
        QVERIFY(!w->Timer1->isActive());
    }

    void executarNormal() {
        // LDI 1; ADD 20 (=1); JMP 02 — one instruction per tick.
        Coloca(0, {0xE0, 0x01, 0x30, 0x20, 0x80, 0x02});
        Memoria[0x20] = 1;
        w->show();
        w->b_executarClick();
        QVERIFY(Running);
        QVERIFY(w->Timer1->isActive());
        QVERIFY(w->ledOn_exec->isVisible());
        QCOMPARE(PC, 0); // nothing runs before the first tick
        w->Timer1Timer();
        QCOMPARE(PC, 2);
        QCOMPARE(Texto("l_PC"), QStringLiteral("02"));
        w->Timer1Timer();
        QCOMPARE(Texto("l_ACC"), QStringLiteral("02"));
        w->Timer1Timer();
        QCOMPARE(PC, 2);

        // "Parar" then "Executar" before the next tick: the run goes on.
        w->b_pararClick();
        QVERIFY(!Running);
        QVERIFY(w->ledOff_exec->isVisible());
        w->b_executarClick();
        w->Timer1Timer();
        QCOMPARE(PC, 4);
        QVERIFY(w->Timer1->isActive());

        // "Executar" while running changes nothing.
        w->b_executarClick();
        QCOMPARE(PC, 4);

        // "Parar": the tick that finds Running false switches the timer off
        // and executes nothing.
        w->b_pararClick();
        QVERIFY(w->Timer1->isActive());
        w->Timer1Timer();
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(PC, 4);
    }

    void executarAteHLT() {
        Memoria[0] = 0xF0;
        w->show();
        w->b_executarClick();
        w->Timer1Timer();
        QVERIFY(!Running);
        QCOMPARE(PC, 0);
        QVERIFY(w->ledOff_exec->isVisible()); // dark in the same tick's refresh
        QVERIFY(w->Timer1->isActive());
        w->Timer1Timer();
        QVERIFY(!w->Timer1->isActive());
    }

    void rapidoParaNoHLT() {
        // 36 NOPs then HLT: the HLT is the 37th instruction.
        for (int i = 0; i < 36; ++i)
            Memoria[i] = 0x00;
        Memoria[36] = 0xF0;
        w->cb_rapido->click();
        QVERIFY(ExecucaoRapida);
        w->b_executarClick();
        w->Timer1Timer();
        QVERIFY(!Running);
        QCOMPARE(PC, 36);
        QCOMPARE(Texto("l_PC"), QStringLiteral("24"));
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("HLT"));
    }

    void rapidoLacoInfinito() {
        // LDI 0; ADD 30; STA 31 ... counts instructions in memory 31:
        // 00 LDA 31 ; 02 ADD 30 ; 04 STA 31 ; 06 JMP 00  (4 instructions a loop)
        Coloca(0, {0x20, 0x31, 0x30, 0x30, 0x10, 0x31, 0x80, 0x00});
        Memoria[0x30] = 1;
        w->cb_rapido->click();
        w->b_executarClick();
        w->Timer1Timer();
        QVERIFY(Running);
        QCOMPARE(Memoria[0x31], 25); // 100 instructions = 25 loops
        QCOMPARE(PC, 0);
        w->Timer1Timer();
        QCOMPARE(Memoria[0x31], 50);

        // Switching "Rápido" off takes effect from the next tick.
        w->cb_rapido->click();
        QVERIFY(!ExecucaoRapida);
        w->Timer1Timer();
        QCOMPARE(PC, 2);
    }

    void rapidoIgualAPassoAPasso() {
        // A small program run fast and step by step ends in the same state.
        // Sums 5+4+3+2+1 into 41 and shows it.
        Coloca(0, {0x20, 0x40, // 00 LDA 40
                   0xA0, 0x12, // 02 JZ 12
                   0x30, 0x41, // 04 ADD 41
                   0x10, 0x41, // 06 STA 41
                   0x20, 0x40, // 08 LDA 40
                   0x70, 0x42, // 0A SUB 42
                   0x10, 0x40, // 0C STA 40
                   0x80, 0x00, // 0E JMP 00
                   0x00, 0x00, // 10
                   0x20, 0x41, // 12 LDA 41
                   0xD0, 0x00, // 14 OUT 0
                   0xF0});     // 16 HLT
        Memoria[0x40] = 5;
        Memoria[0x42] = 1;
        int32_t inicial[256];
        std::copy(std::begin(Memoria), std::end(Memoria), inicial);

        w->cb_rapido->click();
        w->b_executarClick();
        for (int t = 0; t < 10 && Running; ++t)
            w->Timer1Timer();
        QVERIFY(!Running);
        const int pcRapido = PC, accRapido = ACC, dispRapido = DisplayReg;
        int32_t memRapida[256];
        std::copy(std::begin(Memoria), std::end(Memoria), memRapida);
        QCOMPARE(dispRapido, 15);

        std::copy(std::begin(inicial), std::end(inicial), Memoria);
        InicMaquina(false);
        for (int i = 0; i < 1000 && !(Memoria[PC] == 0xF0); ++i)
            w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QCOMPARE(PC, pcRapido);
        QCOMPARE(ACC, accRapido);
        QCOMPARE(DisplayReg, dispRapido);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(Memoria[i], memRapida[i]);
    }

    void reset() {
        Coloca(0, {0xE0, 0x33, 0xD0, 0x00});
        KeyReg = 0x5A;
        w->l_teclado->setText(QStringLiteral("5A"));
        w->AtualizaInterface();
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        KeyStatusReg = 1;
        BannerReg = "OLA";
        EnderAlterado = 0xF3;
        w->show();
        w->dumpMem->scrollToBottom();
        w->b_executarClick();

        w->b_resetClick();
        QVERIFY(!Running);
        QCOMPARE(PC, 0);
        QCOMPARE(ACC, 0);
        QVERIFY(!ALU_N && !ALU_Z);
        QCOMPARE(DisplayReg, 0);
        QCOMPARE(KeyReg, 0x5A);
        QCOMPARE(KeyStatusReg, 0);
        QVERIFY(BannerReg.empty());
        QCOMPARE(Texto("l_teclado"), QStringLiteral("5A"));
        QCOMPARE(Texto("l_display"), QStringLiteral("00"));
        QCOMPARE(Texto("p_banner"), QString());
        QCOMPARE(Memoria[1], 0x33); // memory untouched
        QCOMPARE(EnderAlterado, 0xF3);
        QCOMPARE(w->dumpMem->currentRow(), 0);
        QCOMPARE(w->dumpMem->verticalScrollBar()->value(), 0);
        QVERIFY(w->ledOff_dado->isVisible());
        // The timer stops itself at the next tick.
        w->Timer1Timer();
        QVERIFY(!w->Timer1->isActive());
    }

    void banner() {
        BannerReg = "ABC";
        w->AtualizaInterface();
        QCOMPARE(Texto("p_banner"), QStringLiteral("ABC"));
    }

    void tamanhoMinimo_data() {
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("obtido");
        QTest::newRow("narrower") << QSize(400, 600) << QSize(532, 600);
        QTest::newRow("lower") << QSize(700, 300) << QSize(700, 497);
        QTest::newRow("both") << QSize(100, 100) << QSize(532, 497);
        QTest::newRow("larger") << QSize(800, 650) << QSize(800, 650);
    }
    void tamanhoMinimo() {
        QFETCH(QSize, pedido);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(pedido);
        QApplication::processEvents();
        QTEST(w->size(), "obtido");
    }

    // Controls anchored to the right and bottom follow a larger window.
    void ancoras() {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect dump = w->dumpMem->geometry();
        const QRect ed = w->editor->geometry();
        const QRect valor = w->e_valor->geometry();
        const QRect regs = w->GroupBox1->geometry();
        w->resize(w->width() + 100, w->height() + 50);
        QApplication::processEvents();
        QCOMPARE(w->dumpMem->geometry(), dump.translated(100, 0).adjusted(0, 0, 0, 50));
        QCOMPARE(w->editor->geometry(), ed.adjusted(0, 0, 100, 50));
        QCOMPARE(w->e_valor->geometry(), valor.translated(100, 50));
        QCOMPARE(w->GroupBox1->geometry(), regs.translated(100, 0));
        QCOMPARE(w->GroupBox2->geometry(), QRect(0, 25, 524, 134));
    }
};

QTEST_MAIN(TestJanela)
#include "tst_janela.moc"
