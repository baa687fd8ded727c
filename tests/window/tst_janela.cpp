// The main window: its start state, the refresh of the machine state and
// the execution control, driven headless on the real widgets.

#include "Janelas.h"
#include "Maquina.h"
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
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

namespace {
const char* const Traco = ";---------------------------------------------------";
} // namespace

// The tests set the machine's globals (PC, Memoria, KeyReg, BannerReg and others) by hand, ask the
// window to refresh or call its click handlers, and read the widgets back. A run is driven by
// calling Timer1Timer() directly, one call for one tick, so the number of ticks is exact; the real
// timer can fire only while events are processed, and the tests that start a run do not process
// events. init and cleanup surround each test and each data row.
class TstJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<TJanelas> janelas;
    // Borrowed from janelas->Principal and not deleted here; usable only between init and cleanup.
    TformPrincipal* w = nullptr;

    QString Texto(const char* Nome) const { return janelas->Texto(QLatin1String(Nome)); }

  private slots:
    void init() {
        janelas = std::make_unique<TJanelas>();
        w = janelas->Principal;
    }
    void cleanup() {
        w = nullptr;
        FechaJanelas(janelas);
    }

    // Looks at the window twice: as built, with the texts of its design, and after activation,
    // when the labels come from the machine state.
    void estadoInicial() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Simulador do processador Mirlato/X3"));
        QCOMPARE(w->width(), 532);
        QCOMPARE(w->MinWidth, 532);
        QCOMPARE(w->MinHeight, w->height());
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 100);
        QVERIFY(!ExecucaoRapida);

        // Design texts until the first activation.
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("NOP"));
        QCOMPARE(Texto("l_PC"), QStringLiteral("00"));

        // 32 dump lines of zeros, from 00 to F8.
        QCOMPARE(w->dumpMem->count(), 32);
        QCOMPARE(w->dumpMem->item(0)->text(), QStringLiteral("00: 00 00 00 00 00 00 00 00 "));
        QCOMPARE(w->dumpMem->item(1)->text(), QStringLiteral("08: 00 00 00 00 00 00 00 00 "));
        QCOMPARE(w->dumpMem->item(20)->text(), QStringLiteral("A0: 00 00 00 00 00 00 00 00 "));
        QCOMPARE(w->dumpMem->item(31)->text(), QStringLiteral("F8: 00 00 00 00 00 00 00 00 "));

        // The editor holds the five lines of the header template, each ended
        // by a line feed, and the caret after them.
        QCOMPARE(
            w->editor->toPlainText(),
            QStringLiteral("%1\n; Programa:\n; Autor:\n; Data:\n%1\n").arg(QLatin1String(Traco)));
        QCOMPARE(QString::fromLatin1(Traco).size(), 52);
        QCOMPARE(w->editor->textCursor().position(), w->editor->toPlainText().size());

        w->show();
        w->activateWindow();
        // Waits with the event loop running, because the first activation is handled from there;
        // the checks below are meant to read refreshed labels, not the design texts.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(Texto("l_instrucao"), QStringLiteral("NOP"));
        // NOP, the decoding of byte 00, has no operand, so the label is empty although a next byte
        // exists.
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
        // Each lamp and switch is a pair of widgets, an on and an off picture, of which one is
        // visible. Both are checked, because showing one without hiding the other would otherwise
        // go unnoticed.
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
        // A null QRect means that the position is not checked, and an empty text also serves for
        // controls that have none. geometry() is relative to the control's parent, so controls
        // inside a box are not measured from the window's corner.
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
        QTest::newRow("GroupBox1")
            << "GroupBox1" << QRect(304, 137, 218, 113) << "Próxima instrução e registradores";
        QTest::newRow("b_PC") << "b_PC" << QRect(30, 34, 41, 25) << "PC";
        QTest::newRow("b_N") << "b_N" << QRect(126, 66, 41, 25) << "N";
        QTest::newRow("dumpMem") << "dumpMem" << QRect(304, 256, 218, 121) << "";
        QTest::newRow("e_ender") << "e_ender" << QRect(362, 385, 42, 24) << "";
        QTest::newRow("e_valor") << "e_valor" << QRect(362, 415, 41, 24) << "";
        QTest::newRow("b_avanca") << "b_avanca" << QRect(464, 403, 41, 25) << ">>";
        QTest::newRow("editor") << "editor" << QRect(0, 160, 297, 290) << "";
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect() << "Controle de execução";
    }
    // On the open window: the client area below the menu bar has the design
    // size, so the controls anchored to the bottom stand where they were drawn.
    void disposicao() {
        QFETCH(QString, nome);
        QFETCH(QRect, geometria);
        QFETCH(QString, texto);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The menu bar's height depends on style and font, so the top is taken from it;
        // QRect::bottom() is top + height - 1, hence the + 1. The size is the fixed 532 by 455 of
        // the design.
        QCOMPARE(w->centralWidget()->geometry(),
                 QRect(0, w->menuBar()->geometry().bottom() + 1, 532, 455));
        auto* c = w->findChild<QWidget*>(nome);
        QVERIFY2(c, qPrintable(nome));
        if (!geometria.isNull()) QCOMPARE(c->geometry(), geometria);
        // The text is read through the first type that fits: QAbstractButton covers push buttons,
        // tool buttons and check boxes. In the last branch the control has no text to compare, so
        // a row that expects one fails instead of passing unseen.
        if (auto* l = qobject_cast<QLabel*>(c))
            QCOMPARE(l->text(), texto);
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            QCOMPARE(b->text(), texto);
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            QCOMPARE(g->title(), texto);
        else
            QVERIFY2(texto.isEmpty(), qPrintable(nome + QStringLiteral(" has no text to check")));
    }

    // The next instruction's text is drawn below the register box's caption,
    // so the caption stays readable.
    void legendaDosRegistradores() {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->l_instrucao->pos(), QPoint(70, 2));
        QCOMPARE(w->l_operInstrucao->pos(), QPoint(126, 2));
        QStyleOptionGroupBox opcao;
        // The style is asked for the caption's rectangle with the box's own font, state and title,
        // because where it stands differs from style to style.
        opcao.initFrom(w->GroupBox1);
        opcao.text = w->GroupBox1->title();
        opcao.subControls = QStyle::SC_GroupBoxLabel;
        const QRect legenda = w->GroupBox1->style()->subControlRect(
            QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, w->GroupBox1);
        // A label's geometry() and the caption's rectangle share one origin as long as both labels
        // are children of GroupBox1.
        for (QLabel* l : {w->l_instrucao, w->l_operInstrucao}) {
            l->setText(QStringLiteral("JMP"));
            const QFontMetrics m(l->font());
            // Bottom-aligned text: its capitals start an ascent above the baseline.
            const int topoDoTexto = l->geometry().bottom() + 1 - m.descent() - m.capHeight();
            // With a lower edge at 24, a descent of 4 and capitals of 10, say, the text starts at
            // 24 - 4 - 10 = 10, and the caption must end above that. The edge is bottom() + 1
            // because QRect::bottom() is the last row inside.
            QVERIFY2(topoDoTexto > legenda.bottom(),
                     qPrintable(QStringLiteral("%1: text from %2, caption to %3")
                                    .arg(l->objectName())
                                    .arg(topoDoTexto)
                                    .arg(legenda.bottom())));
        }
    }

    // The toolbar's pictures say what they do in a tooltip.
    void dicas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("dica");
        QTest::newRow("NewBnt") << "NewBnt"
                                << "Novo";
        QTest::newRow("OpenBtn") << "OpenBtn"
                                 << "Abrir";
        QTest::newRow("SaveBtn") << "SaveBtn"
                                 << "Salvar";
        QTest::newRow("CutBtn") << "CutBtn"
                                << "Cortar seleção";
        QTest::newRow("CopyBtn") << "CopyBtn"
                                 << "Copiar seleção";
        QTest::newRow("PasteBtn") << "PasteBtn"
                                  << "Colar";
        QTest::newRow("SpeedButton1") << "SpeedButton1"
                                      << "Tutor de programação";
    }
    void dicas() {
        QFETCH(QString, nome);
        auto* botao = w->findChild<QWidget*>(nome);
        QVERIFY2(botao, qPrintable(nome));
        QTEST(botao->toolTip(), "dica");
    }

    // The switches from left to right, bit 7 first: their weights and names.
    void chaves() {
        // Position k has weight 128 >> k; the on and the off picture of a switch carry the same
        // Tag, so either one identifies the same bit.
        const int pesos[8] = {128, 64, 32, 16, 8, 4, 2, 1};
        const char* const desligadas[8] = {"ch128off", "ch64off", "ch32off", "ch16off",
                                           "ch8off",   "ch4off",  "ch2off",  "ch1off"};
        const char* const ligadas[8] = {"ch128on", "ch64on", "ch32on", "ch16on",
                                        "ch8on",   "ch4on",  "ch2on",  "ch1on"};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(w->chOff[k]->Tag, pesos[k]);
            QCOMPARE(w->chOn[k]->Tag, pesos[k]);
            QCOMPARE(w->chOff[k]->objectName(), QLatin1String(desligadas[k]));
            QCOMPARE(w->chOn[k]->objectName(), QLatin1String(ligadas[k]));
        }
    }

    void fontes() {
        // QFontInfo tells about the font the system really picked, while font() holds the one
        // asked for; a missing family could otherwise be replaced by a proportional one and the
        // dump's columns would no longer line up.
        QVERIFY(QFontInfo(w->editor->font()).fixedPitch());
        QVERIFY(QFontInfo(w->dumpMem->font()).fixedPitch());
        QVERIFY(QFontInfo(w->l_teclado->font()).fixedPitch());
        QVERIFY(QFontInfo(w->p_banner->font()).fixedPitch());
        // pixelSize() is -1 for a font set in points, so these checks also hold the sizes to
        // pixels, whatever the screen's resolution.
        QCOMPARE(w->editor->font().pixelSize(), 13);
        QCOMPARE(w->l_display->font().pixelSize(), 37);
        QVERIFY(w->l_display->font().bold());
    }

    void menu_data() {
        // nome is the action's object name, which findChild matches with case, so "cOlar1" has to
        // stay as it is written. The & marks the access key and is part of the compared text.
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
        // An empty atalho makes an empty key sequence, so rows without one check that the action
        // has no shortcut.
        QCOMPARE(a->shortcut(), QKeySequence(atalho));
    }

    void ordemDoMenu() {
        QStringList barra;
        for (QAction* a : w->menuBar()->actions())
            barra << a->text();
        // The menus added to the original bar, "E&xercício" and "&Depurar", stand before "&?".
        QCOMPARE(barra, QStringList({"&Arquivo", "&Editar", "&Tutor de programação", "&Compilar",
                                     "Conversor de &bases", "E&xercício", "&Depurar", "&?"}));
        QStringList arquivo;
        // The submenu of recent files comes after the original entries.
        for (QAction* a : w->Arquivo1->actions())
            arquivo << (a->menu() ? a->menu()->objectName() : a->objectName());
        // Entries are listed by object name, a submenu by the name of its QMenu; the empty string
        // is an entry without a name, as a separator is.
        QCOMPARE(arquivo, QStringList({"Novo1", "Abrir1", "Salvar1", "SalvarComo1",
                                       "AbrirLingMquina1", "SalvarLingMquina1", "Zerarmemria1",
                                       "Sair1", "", "Recentes1", "SalvarSessao1", "AbrirSessao1"}));
        QStringList ajuda;
        for (QAction* a : w->N1->actions())
            ajuda << a->objectName();
        QCOMPARE(ajuda, QStringList({"Ajuda2", "Ajuda1", "Sobreoprograma1"}));
    }

    void imagens() {
        // Loading gives a null image if the resource is not linked in or Qt has no SVG image
        // plugin, so the test covers both.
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
        // pc is the address, palavra the instruction byte there and seguinte the byte after it. In
        // the rows bit 0 marks an indirect operand: 81 with 40 gives "JMP @40", while 20 with 0A
        // gives "LDA 0A". NOT and HLT take no operand, so the label stays empty whatever bit 0 or
        // the next byte holds.
        QTest::addColumn<int>("pc");
        QTest::addColumn<int>("palavra");
        QTest::addColumn<int>("seguinte");
        QTest::addColumn<QString>("mnemonico");
        QTest::addColumn<QString>("operando");
        QTest::addColumn<QString>("mostradoPC");
        QTest::newRow("NOT with bit 0") << 0x10 << 0x61 << 0x40 << "NOT"
                                        << ""
                                        << "10";
        QTest::newRow("JMP indirect") << 0x10 << 0x81 << 0x40 << "JMP"
                                      << "@40"
                                      << "10";
        QTest::newRow("LDA direct") << 0x0A << 0x20 << 0x0A << "LDA"
                                    << "0A"
                                    << "0A";
        QTest::newRow("HLT") << 0x10 << 0xF0 << 0x12 << "HLT"
                             << ""
                             << "10";
        QTest::newRow("operand at 00 for PC FF") << 0xFF << 0x30 << 0x7E << "ADD"
                                                 << "7E"
                                                 << "FF";
    }
    void proximaInstrucao() {
        QFETCH(int, pc);
        QFETCH(int, palavra);
        QFETCH(int, seguinte);
        PC = pc;
        Memoria[pc] = palavra;
        // Addresses have eight bits: (FF + 1) & FF is 00, where the last row's operand lies;
        // without the mask the write would go to index 256, past the last address.
        Memoria[(pc + 1) & 0xFF] = seguinte;
        w->AtualizaInterface();
        QTEST(Texto("l_instrucao"), "mnemonico");
        QTEST(Texto("l_operInstrucao"), "operando");
        QTEST(Texto("l_PC"), "mostradoPC");
    }

    void linhasDoDump() {
        Coloca(0x08, {0x00, 0x1F, 0x20, 0x80, 0xF0, 0x00, 0x00, 0x00});
        Memoria[0xFE] = 0xAB;
        w->AtualizaDump();
        QCOMPARE(w->dumpMem->item(1)->text(), QStringLiteral("08: 00 1F 20 80 F0 00 00 00 "));
        // Four characters for "08: " and three for each of the eight bytes: 4 + 8 * 3 = 28.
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
        // C3 is the fourth byte of the line that starts at C0, which is item C0 / 8 = 24.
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
        // ADD makes 7F + 01 = 80: bit 7 is set, so N becomes 1, and Z stays 0 because the result
        // is not zero.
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
        // A child widget reports isVisible() only while its window is shown, so the lamp checks
        // need this.
        w->show();
        w->b_executarClick();
        QVERIFY(Running);
        QVERIFY(w->Timer1->isActive());
        QVERIFY(w->ledOn_exec->isVisible());
        QCOMPARE(PC, 0); // nothing runs before the first tick
        // Over three ticks, LDI leaves PC at 02, ADD makes 1 + 1 = 02 in ACC with PC at 04, and
        // JMP goes back to 02.
        w->Timer1Timer();
        QCOMPARE(PC, 2);
        QCOMPARE(Texto("l_PC"), QStringLiteral("02"));
        w->Timer1Timer();
        QCOMPARE(Texto("l_ACC"), QStringLiteral("02"));
        w->Timer1Timer();
        QCOMPARE(PC, 2);

        // "Parar" then "Executar" before the next tick: the run goes on.
        w->b_pararClick();
        // b_pararClick() clears Running and puts out the lamp at once, but leaves the timer to the
        // next tick; that is why a new b_executarClick() in between just carries on.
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
        // HLT at address 0, so the first tick meets it: Running becomes false, PC stays on the
        // HLT, and the timer needs one more tick to switch off.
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
        QVERIFY(!w->cb_rapido->isChecked());
        // 36 NOPs then HLT: the HLT is the 37th instruction.
        for (int i = 0; i < 36; ++i)
            Memoria[i] = 0x00;
        // Address 36 is 24 in hexadecimal, which l_PC shows; the 37 instructions fit in the batch
        // of 100 that one fast tick can run, so a single call is enough.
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
        // One fast tick runs 100 instructions when no HLT stops it, and a lap takes 4, so the
        // counter grows by 25 and PC is back at 00. The limit is what lets the tick return from an
        // endless loop, with Running still true.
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
        // Taken before the run, because the program itself changes 40 and 41; the second run has
        // to start from the same bytes.
        const QList<int32_t> inicial = CopiaDaMemoria();

        w->cb_rapido->click();
        w->b_executarClick();
        // The five laps have 8 instructions each and the exit has 5, LDA, JZ, LDA, OUT and HLT: 45
        // in all, less than one fast tick. The bound of 10 ends the loop if HLT is not reached.
        for (int t = 0; t < 10 && Running; ++t)
            w->Timer1Timer();
        QVERIFY(!Running);
        const int pcRapido = PC, accRapido = ACC, dispRapido = DisplayReg;
        const QList<int32_t> memRapida = CopiaDaMemoria();
        // 5 + 4 + 3 + 2 + 1 = 15 checks the result by itself; two runs that agree could still be
        // wrong in the same way.
        QCOMPARE(dispRapido, 15);

        // Memory is put back first and then the machine restarted with false, which has to leave
        // the memory alone: the steps below run the restored program from 00.
        std::copy(inicial.begin(), inicial.end(), Memoria);
        InicMaquina(false);
        // Stops with PC on the HLT byte, before it is executed; the extra step after the loop
        // executes it as the fast run did. The bound of 1000 keeps a program that misses it from
        // hanging the test.
        for (int i = 0; i < 1000 && !(Memoria[PC] == 0xF0); ++i)
            w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        QCOMPARE(PC, pcRapido);
        QCOMPARE(ACC, accRapido);
        QCOMPARE(DisplayReg, dispRapido);
        QCOMPARE(CopiaDaMemoria(), memRapida);
    }

    void reset() {
        Coloca(0, {0xE0, 0x33, 0xD0, 0x00});
        // Reset must keep the keyboard value but clear its status, so KeyReg and KeyStatusReg are
        // both given values other than zero beforehand.
        KeyReg = 0x5A;
        w->l_teclado->setText(QStringLiteral("5A"));
        w->AtualizaInterface();
        w->b_passoAPassoClick();
        w->b_passoAPassoClick();
        KeyStatusReg = 1;
        BannerReg = "OLA";
        EnderAlterado = 0xF3;
        w->show();
        // Away from the top, so the check for 0 afterwards means something; the list has to be
        // shown to have a scroll range.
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

    // The banner holds bytes: printable ones (32 to 126, 160 to 255) show as
    // their Latin-1 characters, control bytes (0 to 31, 127 to 159) as a
    // middle dot.
    void banner_data() {
        // The rows take both sides of each limit: 31 and 32, 126 and 127, 159 and 160. B7 is
        // printable and is itself the middle dot, so a dot on the panel can also stand for that
        // byte.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("letters") << QByteArray("ABC") << QStringLiteral("ABC");
        QTest::newRow("32 and 126") << QByteArray(" ~") << QStringLiteral(" ~");
        QTest::newRow("0") << QByteArray("A\0B", 3) << QStringLiteral("A\u00B7B");
        QTest::newRow("10 and 13") << QByteArray("\n\r") << QStringLiteral("\u00B7\u00B7");
        QTest::newRow("31") << QByteArray("\x1F") << QStringLiteral("\u00B7");
        QTest::newRow("127") << QByteArray("\x7F") << QStringLiteral("\u00B7");
        QTest::newRow("128") << QByteArray("\x80") << QStringLiteral("\u00B7");
        QTest::newRow("159") << QByteArray("\x9F") << QStringLiteral("\u00B7");
        QTest::newRow("160") << QByteArray("\xA0") << QStringLiteral("\u00A0");
        QTest::newRow("161 and 183") << QByteArray("\xA1\xB7") << QStringLiteral("\u00A1\u00B7");
        QTest::newRow("233") << QByteArray("OL\xC1 \xE9") << QStringLiteral("OL\u00C1 \u00E9");
        QTest::newRow("255") << QByteArray("\xFF") << QStringLiteral("\u00FF");
        QTest::newRow("twenty mixed") << QByteArray("0123456789\x07\x90\xE7\xE3o XYZ!")
                                      << QStringLiteral("0123456789\u00B7\u00B7\u00E7\u00E3o XYZ!");
    }
    void banner() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mostrado);
        // assign with a length keeps zero bytes, which assigning the char pointer alone would cut
        // off.
        BannerReg.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        w->AtualizaInterface();
        QCOMPARE(Texto("p_banner"), mostrado);
        // The panel shows a few characters; the whole text is in its
        // accessible name and its tooltip.
        QCOMPARE(w->p_banner->accessibleName(), mostrado);
        // The tooltip is rich text, so it is parsed back before the comparison. toRawText() keeps
        // a no-break space as it is, which the row for 160 needs; toPlainText() would turn it into
        // an ordinary space.
        QTextDocument dica;
        dica.setHtml(w->p_banner->toolTip());
        QCOMPARE(dica.toRawText(), mostrado);
    }

    // The banner's tooltip follows the banner and shows markup as typed.
    void bannerDica() {
        // Tags and two spaces: unescaped, the tooltip would show OLA in bold and run the spaces
        // together.
        BannerReg = "<b>OLA</b>  MUNDO";
        w->AtualizaInterface();
        QTextDocument dica;
        dica.setHtml(w->p_banner->toolTip());
        QCOMPARE(dica.toPlainText(), QStringLiteral("<b>OLA</b>  MUNDO"));
        BannerReg.clear();
        w->AtualizaInterface();
        // An empty banner needs an empty string here, not empty markup, so that Qt shows no
        // tooltip.
        QCOMPARE(w->p_banner->toolTip(), QString());
        QCOMPARE(w->p_banner->accessibleName(), QString());
    }

    // A height of 0 below stands for the window's opening height.
    void tamanhoMinimo_data() {
        // pedido is the size asked for, obtido the one expected: a side below the minimum is
        // raised to it and the other is kept, so 400 by 600 gives 532 by 600.
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("obtido");
        QTest::newRow("narrower") << QSize(400, 600) << QSize(532, 600);
        QTest::newRow("lower") << QSize(700, 300) << QSize(700, 0);
        QTest::newRow("both") << QSize(100, 100) << QSize(532, 0);
        QTest::newRow("larger") << QSize(800, 650) << QSize(800, 650);
    }
    void tamanhoMinimo() {
        QFETCH(QSize, pedido);
        QFETCH(QSize, obtido);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Read after the window is shown, since the menu bar is part of the height and its size
        // comes from the style; the zeros in the table are replaced by it.
        const int alturaInicial = w->height();
        if (obtido.height() == 0) obtido.setHeight(alturaInicial);
        w->resize(pedido);
        QApplication::processEvents();
        QCOMPARE(w->size(), obtido);
    }

    // Controls anchored to the right and bottom follow a larger window.
    void ancoras() {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect dump = w->dumpMem->geometry();
        const QRect ed = w->editor->geometry();
        const QRect valor = w->e_valor->geometry();
        const QRect regs = w->GroupBox1->geometry();
        w->resize(w->width() + 100, w->height() + 50);
        QApplication::processEvents();
        // translated moves the rectangle and adjusted moves its edges: the dump, held at right,
        // top and bottom, goes from (304, 256) with 218 by 121 to (404, 256) with 218 by 171. The
        // editor is held on four sides, so it grows both ways.
        QCOMPARE(w->dumpMem->geometry(), dump.translated(100, 0).adjusted(0, 0, 0, 50));
        QCOMPARE(w->editor->geometry(), ed.adjusted(0, 0, 100, 50));
        // Held at right and bottom, the field moves by (100, 50) and keeps its size; the register
        // box is held at right and top, so it moves sideways only.
        QCOMPARE(w->e_valor->geometry(), valor.translated(100, 50));
        QCOMPARE(w->GroupBox1->geometry(), regs.translated(100, 0));
        QCOMPARE(w->GroupBox2->geometry(), QRect(0, 25, 524, 134));
    }
};

ZEVO_TESTE_DE_JANELAS(TstJanela)
#include "tst_janela.moc"
