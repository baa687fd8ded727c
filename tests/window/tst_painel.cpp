// The main window's front panel and hand editing, driven headless: the
// switches and the "Entrar" key as a running program reads them, the
// "Informe" boxes for PC, ACC, Z and N, and the memory-edit fields.

#include "Janelas.h"
#include "Maquina.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

class TstPainel : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void chaves_data();
    void chaves();
    void programaLeChavesETecla();
    void limparApagaPronto();
    void chaveDuranteExecucao();

    void dialogosDeRegistro_data();
    void dialogosDeRegistro();

    void endereco_data();
    void endereco();
    void valor_data();
    void valor();
    void setas_data();
    void setas();
    void teclaSolta_data();
    void teclaSolta();
    void digitaPrograma();
    void editaDuranteExecucao();
    void selecaoDuranteExecucao_data();
    void selecaoDuranteExecucao();
    void campoIntocadoNaoDesfazGravacao();
    void enterNoEndereco_data();
    void enterNoEndereco();
    void zerarMemoria_data();
    void zerarMemoria();

  private:
    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;

    void ClicaChave(int Peso);
    void PoePrograma(std::initializer_list<int32_t> Palavras);
};

void TstPainel::init() {
    janelas = std::make_unique<TJanelas>();
    w = janelas->Principal;
    w->AtualizaInterface();
}

void TstPainel::cleanup() {
    w = nullptr;
    FechaJanelas(janelas);
}

// Clicks the switch of the given weight as a user would: on whichever of its
// two pictures is showing.
void TstPainel::ClicaChave(int Peso) {
    for (int k = 0; k < 8; ++k) {
        if (w->chOff[k]->Tag != Peso) continue;
        QVERIFY(w->chOff[k]->isHidden() != w->chOn[k]->isHidden());
        (w->chOff[k]->isHidden() ? w->chOn[k] : w->chOff[k])->click();
        return;
    }
    QFAIL("no switch of that weight");
}

void TstPainel::PoePrograma(std::initializer_list<int32_t> Palavras) {
    Coloca(0, Palavras);
    w->AtualizaInterface();
}

void TstPainel::chaves_data() {
    QTest::addColumn<QList<int>>("cliques");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("posicoes"); // the switches left to right, 1 = on

    QTest::newRow("nenhuma") << QList<int>{} << 0x00 << "00"
                             << "00000000";
    QTest::newRow("bit 7 e bit 0") << QList<int>{128, 1} << 0x81 << "81"
                                   << "10000001";
    QTest::newRow("todas ligadas") << QList<int>{128, 64, 32, 16, 8, 4, 2, 1} << 0xFF << "FF"
                                   << "11111111";
    QTest::newRow("liga e desliga") << QList<int>{16, 4, 16} << 0x04 << "04"
                                    << "00000100";
    QTest::newRow("5A") << QList<int>{64, 16, 8, 2} << 0x5A << "5A"
                        << "01011010";
}

// The pictures, KeyReg and l_teclado agree after each click, and "Reset"
// keeps the switches while it clears the data-ready status.
void TstPainel::chaves() {
    QFETCH(QList<int>, cliques);
    QFETCH(int, valor);
    QFETCH(QString, mostrado);
    QFETCH(QString, posicoes);

    KeyStatusReg = 1;
    for (int peso : cliques)
        ClicaChave(peso);

    auto confere = [&] {
        QCOMPARE(KeyReg, valor);
        QCOMPARE(w->l_teclado->text(), mostrado);
        QString vistas;
        for (int k = 0; k < 8; ++k) {
            QVERIFY(w->chOn[k]->isHidden() != w->chOff[k]->isHidden());
            vistas += w->chOn[k]->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        }
        QCOMPARE(vistas, posicoes);
    };
    confere();
    QCOMPARE(KeyStatusReg, 1); // switches leave the status alone

    w->b_reset->click();
    confere();
    QCOMPARE(KeyStatusReg, 0);
    QVERIFY(w->LedOn_dado->isHidden());
}

// IN 1 reads the status that "Entrar" raised, IN 0 reads the switches and
// puts the "Pronto" lamp out.
void TstPainel::programaLeChavesETecla() {
    PoePrograma({0xC0, 0x01, // IN 1
                 0xD0, 0x00, // OUT 0
                 0xC0, 0x00, // IN 0
                 0xD0, 0x00, // OUT 0
                 0xC0, 0x01, // IN 1
                 0xF0});     // HLT
    for (int peso : {32, 16, 8, 4})
        ClicaChave(peso);

    w->b_entrar->click();
    w->b_entrar->click();
    QCOMPARE(KeyStatusReg, 1);
    QVERIFY(!w->LedOn_dado->isHidden());
    QVERIFY(w->ledOff_dado->isHidden());

    w->b_passoAPasso->click();
    w->b_passoAPasso->click();
    QCOMPARE(w->l_display->text(), QStringLiteral("01"));
    QVERIFY(!w->LedOn_dado->isHidden());

    w->b_passoAPasso->click();
    w->b_passoAPasso->click();
    QCOMPARE(w->l_display->text(), QStringLiteral("3C"));
    QCOMPARE(KeyStatusReg, 0);
    QVERIFY(w->LedOn_dado->isHidden());
    QVERIFY(!w->ledOff_dado->isHidden());

    w->b_passoAPasso->click();
    QCOMPARE(w->l_ACC->text(), QStringLiteral("00"));
}

// "Limpar" puts the lamp out and refreshes the whole window.
void TstPainel::limparApagaPronto() {
    w->b_entrar->click();
    QVERIFY(!w->LedOn_dado->isHidden());
    DisplayReg = 0x99; // changed behind the window's back
    w->b_zera->click();
    QCOMPARE(KeyStatusReg, 0);
    QVERIFY(w->LedOn_dado->isHidden());
    QVERIFY(!w->ledOff_dado->isHidden());
    QCOMPARE(w->l_display->text(), QStringLiteral("99"));

    w->b_zera->click(); // with the status already 0: no change
    QCOMPARE(KeyStatusReg, 0);
}

// A switch toggled during a run does not stop it; the next IN 0 sees it.
void TstPainel::chaveDuranteExecucao() {
    PoePrograma({0xC0, 0x00,   // IN 0
                 0xD0, 0x00,   // OUT 0
                 0x80, 0x00}); // JMP 00
    w->b_executar->click();
    QVERIFY(Running);

    ClicaChave(1);
    QVERIFY(Running);
    for (int i = 0; i < 3; ++i)
        w->Timer1Timer();
    QCOMPARE(w->l_display->text(), QStringLiteral("01"));

    ClicaChave(128);
    for (int i = 0; i < 3; ++i)
        w->Timer1Timer();
    QCOMPARE(w->l_display->text(), QStringLiteral("81"));
    QVERIFY(Running);
    w->Timer1->stop();
}

namespace {

int32_t LeRegistro(const QString& Botao) {
    if (Botao == QLatin1String("b_PC")) return PC;
    if (Botao == QLatin1String("b_ACC")) return ACC;
    return Botao == QLatin1String("b_Z") ? ALU_Z : ALU_N;
}

void PoeRegistro(const QString& Botao, int32_t V) {
    if (Botao == QLatin1String("b_PC"))
        PC = V;
    else if (Botao == QLatin1String("b_ACC"))
        ACC = V;
    else if (Botao == QLatin1String("b_Z"))
        ALU_Z = V != 0;
    else
        ALU_N = V != 0;
}

} // namespace

void TstPainel::dialogosDeRegistro_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("inicial");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("final");
    QTest::addColumn<QString>("mostrado");

    const QString pc = QStringLiteral("Novo valor do PC");
    const QString acc = QStringLiteral("Novo valor do ACC");
    const QString z = QStringLiteral("Novo valor do flag Z");
    const QString n = QStringLiteral("Novo valor do flag N");

    QTest::newRow("PC ff minúsculo")
        << "b_PC" << 0x12 << pc << "12" << true << "ff" << 0xFF << "FF";
    QTest::newRow("PC FF") << "b_PC" << 0x12 << pc << "12" << true << "FF" << 0xFF << "FF";
    QTest::newRow("PC 10 é dezesseis")
        << "b_PC" << 0x12 << pc << "12" << true << "10" << 0x10 << "10";
    QTest::newRow("PC 1FF cortado")
        << "b_PC" << 0x12 << pc << "12" << true << "1FF" << 0xFF << "FF";
    QTest::newRow("PC 100 cortado")
        << "b_PC" << 0x12 << pc << "12" << true << "100" << 0x00 << "00";
    QTest::newRow("PC cancelado") << "b_PC" << 0x12 << pc << "12" << false << "77" << 0x12 << "12";
    QTest::newRow("ACC 3c") << "b_ACC" << 0xA0 << acc << "A0" << true << "3c" << 0x3C << "3C";
    QTest::newRow("ACC 00 não mexe em Z")
        << "b_ACC" << 0x05 << acc << "05" << true << "00" << 0x00 << "00";
    QTest::newRow("ACC cancelado")
        << "b_ACC" << 0xA0 << acc << "A0" << false << "3c" << 0xA0 << "A0";
    QTest::newRow("Z 1 liga") << "b_Z" << 0 << z << "0" << true << "1" << 1 << "1";
    QTest::newRow("Z 0 desliga") << "b_Z" << 1 << z << "1" << true << "0" << 0 << "0";
    QTest::newRow("Z vazio desliga") << "b_Z" << 1 << z << "1" << true << "" << 0 << "0";
    QTest::newRow("Z branco e 1 desliga") << "b_Z" << 1 << z << "1" << true << " 1" << 0 << "0";
    QTest::newRow("Z 1 e branco desliga") << "b_Z" << 1 << z << "1" << true << "1 " << 0 << "0";
    QTest::newRow("Z 01 desliga") << "b_Z" << 1 << z << "1" << true << "01" << 0 << "0";
    QTest::newRow("Z palavra desliga") << "b_Z" << 1 << z << "1" << true << "sim" << 0 << "0";
    QTest::newRow("Z cancelado") << "b_Z" << 1 << z << "1" << false << "0" << 1 << "1";
    QTest::newRow("N 1 liga") << "b_N" << 0 << n << "0" << true << "1" << 1 << "1";
    QTest::newRow("N cancelado") << "b_N" << 0 << n << "0" << false << "1" << 0 << "0";
}

// Each box halts a run before it opens, shows the current value on the
// label and in the box, and the window is refreshed after OK and Cancel.
void TstPainel::dialogosDeRegistro() {
    QFETCH(QString, botao);
    QFETCH(int, inicial);
    QFETCH(QString, prompt);
    QFETCH(QString, preset);
    QFETCH(bool, ok);
    QFETCH(QString, digitado);
    QFETCH(int, final);
    QFETCH(QString, mostrado);

    auto* b = w->findChild<QPushButton*>(botao);
    QVERIFY2(b, qPrintable(botao));
    auto* rotulo = w->findChild<QLabel*>(QLatin1String("l_") + botao.mid(2));
    QVERIFY(rotulo);

    PoeRegistro(botao, inicial);
    w->b_executar->click();
    QVERIFY(!w->ledOn_exec->isHidden());
    DisplayReg = 0x5E; // changed behind the window's back: shows whether it refreshes

    QList<TDialogos::TPedido> pedidos;
    bool rodandoNaCaixa = true;
    bool lampadaAcesaNaCaixa = true;
    QString rotuloNaCaixa;
    TDialogos::DefineRespondedor([&](const TDialogos::TPedido& P) {
        pedidos.append(P);
        rodandoNaCaixa = Running;
        lampadaAcesaNaCaixa = !w->ledOn_exec->isHidden();
        rotuloNaCaixa = rotulo->text();
        return TDialogos::TResposta{ok, digitado};
    });
    b->click();

    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos[0].Tipo, TDialogos::TTipo::Texto);
    QCOMPARE(pedidos[0].Titulo, QStringLiteral("Informe"));
    QCOMPARE(pedidos[0].Texto, prompt);
    QCOMPARE(pedidos[0].Preset, preset);
    QCOMPARE(rotuloNaCaixa, preset);
    QVERIFY(!rodandoNaCaixa);
    QVERIFY(!lampadaAcesaNaCaixa);

    QCOMPARE(LeRegistro(botao), final);
    QCOMPARE(rotulo->text(), mostrado);
    QVERIFY(!Running);
    QCOMPARE(w->l_display->text(), QStringLiteral("5E"));
    if (botao == QLatin1String("b_PC") || botao == QLatin1String("b_ACC")) {
        QVERIFY(!ALU_Z); // editing a register leaves the flags as they were
        QVERIFY(!ALU_N);
    }
}

void TstPainel::endereco_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("ender");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("valor");

    QTest::newRow("1FF dá FF") << "1FF" << 0xFF << "FF"
                               << "42";
    QTest::newRow("FF") << "FF" << 0xFF << "FF"
                        << "42";
    QTest::newRow("vazio dá 00") << "" << 0x00 << "00"
                                 << "11";
    QTest::newRow("100 dá 00") << "100" << 0x00 << "00"
                               << "11";
    QTest::newRow("a minúsculo") << "a" << 0x0A << "0A"
                                 << "B0";
    QTest::newRow("brancos em volta") << " 3 " << 0x03 << "03"
                                      << "33";
}

// Leaving the address field selects the address, cut to eight bits, shows
// its word selected and selects its dump line; memory is not changed.
void TstPainel::endereco() {
    QFETCH(QString, digitado);
    QFETCH(int, ender);
    QFETCH(QString, mostrado);
    QFETCH(QString, valor);

    Memoria[0x00] = 0x11;
    Memoria[0x03] = 0x33;
    Memoria[0x0A] = 0xB0;
    Memoria[0xFF] = 0x42;
    EnderAlterado = 0x80;
    w->AtualizaInterface();
    const QList<int32_t> antes = CopiaDaMemoria();

    w->e_ender->setText(digitado);
    w->e_enderExit();

    QCOMPARE(EnderAlterado, ender);
    QCOMPARE(w->e_ender->text(), mostrado);
    QCOMPARE(w->e_valor->text(), valor);
    QCOMPARE(w->e_valor->selectedText(), valor);
    QCOMPARE(w->dumpMem->currentRow(), ender / 8);
    QCOMPARE(CopiaDaMemoria(), antes);
}

void TstPainel::valor_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("palavra");
    QTest::addColumn<QString>("linha");

    QTest::newRow("1FF grava FF") << "1FF" << 0xFF << "08: 00 00 00 00 FF 00 00 00 ";
    QTest::newRow("vazio grava 00") << "" << 0x00 << "08: 00 00 00 00 00 00 00 00 ";
    QTest::newRow("a5 minúsculo") << "a5" << 0xA5 << "08: 00 00 00 00 A5 00 00 00 ";
    QTest::newRow("sem mudar regrava") << "77" << 0x77 << "08: 00 00 00 00 77 00 00 00 ";
}

// Leaving the value field stores it at the address under edit, which does
// not move; a run goes on.
void TstPainel::valor() {
    QFETCH(QString, digitado);
    QFETCH(int, palavra);
    QFETCH(QString, linha);

    Memoria[0x0C] = 0x77;
    EnderAlterado = 0x0C;
    w->AtualizaInterface();
    Running = true;

    w->e_valor->setText(digitado);
    w->e_valorExit();

    QCOMPARE(Memoria[0x0C], palavra);
    QCOMPARE(EnderAlterado, 0x0C);
    QCOMPARE(w->e_ender->text(), QStringLiteral("0C"));
    QCOMPARE(w->dumpMem->item(1)->text(), linha);
    QVERIFY(Running);
}

void TstPainel::setas_data() {
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("fim");
    QTest::addColumn<int>("guardado");     // the word at inicio afterwards
    QTest::addColumn<QString>("mostrado"); // the value field afterwards

    QTest::newRow(">> em FF volta a 00") << 0xFF << ">>"
                                         << "" << 0x00 << 0x42 << "11";
    QTest::newRow("<< em 00 vai a FF") << 0x00 << "<<"
                                       << "" << 0xFF << 0x11 << "42";
    QTest::newRow(">> no meio") << 0x41 << ">>"
                                << "" << 0x42 << 0x00 << "00";
    QTest::newRow("<< no meio") << 0x42 << "<<"
                                << "" << 0x41 << 0x00 << "00";
    QTest::newRow(">> não grava o campo") << 0x10 << ">>"
                                          << "77" << 0x11 << 0x00 << "00";
    QTest::newRow("Enter grava e avança") << 0x10 << "Enter"
                                          << "3c" << 0x11 << 0x3C << "00";
    QTest::newRow("Enter em FF grava e volta a 00") << 0xFF << "Enter"
                                                    << "5a" << 0x00 << 0x5A << "11";
}

// The arrows and Enter move the address under edit with wrap-around and
// bring up the new word selected; only Enter stores the field.
void TstPainel::setas() {
    QFETCH(int, inicio);
    QFETCH(QString, acao);
    QFETCH(QString, digitado);
    QFETCH(int, fim);
    QFETCH(int, guardado);
    QFETCH(QString, mostrado);

    Memoria[0x00] = 0x11;
    Memoria[0xFF] = 0x42;
    EnderAlterado = inicio;
    w->AtualizaInterface();

    QTest::keyClicks(w->e_valor, digitado); // replaces the selected value
    if (acao == QLatin1String("Enter"))
        QTest::keyClick(w->e_valor, Qt::Key_Return);
    else
        (acao == QLatin1String(">>") ? w->b_avanca : w->b_recua)->click();

    QCOMPARE(EnderAlterado, fim);
    QCOMPARE(Memoria[inicio], guardado);
    QCOMPARE(w->e_valor->text(), mostrado);
    QCOMPARE(w->e_valor->selectedText(), mostrado);
    QCOMPARE(w->dumpMem->currentRow(), fim / 8);
}

void TstPainel::teclaSolta_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("pressionada"); // the key went down in the field first
    QTest::addColumn<bool>("repetida");    // the release is one that a held key repeats
    QTest::addColumn<int>("guardado");     // the word at 10 afterwards
    QTest::addColumn<QString>("fim");      // the address field afterwards

    QTest::newRow("Enter grava e avança") << int(Qt::Key_Return) << true << false << 0x3C << "11";
    QTest::newRow("Enter do teclado numérico")
        << int(Qt::Key_Enter) << true << false << 0x3C << "11";
    QTest::newRow("Enter repetido não grava")
        << int(Qt::Key_Return) << true << true << 0x00 << "10";
    QTest::newRow("Enter numérico repetido") << int(Qt::Key_Enter) << true << true << 0x00 << "10";
    QTest::newRow("Enter que fechou uma caixa")
        << int(Qt::Key_Return) << false << false << 0x00 << "10";
    QTest::newRow("Enter numérico que fechou uma caixa")
        << int(Qt::Key_Enter) << false << false << 0x00 << "10";
    QTest::newRow("outra tecla solta") << int(Qt::Key_A) << true << false << 0x00 << "10";
}

// Only an Enter pressed and really released in "Novo valor" stores and moves
// on: the releases that a held key repeats are filtered out, and so is the
// release of an Enter pressed elsewhere (in a box or a file dialog that it
// closed, after which the focus came back to the field).
void TstPainel::teclaSolta() {
    QFETCH(int, tecla);
    QFETCH(bool, pressionada);
    QFETCH(bool, repetida);
    QFETCH(int, guardado);
    QFETCH(QString, fim);

    EnderAlterado = 0x10;
    w->AtualizaInterface();
    w->e_valor->setText(QStringLiteral("3c"));

    if (pressionada) {
        QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w->e_valor, &aperta);
    }
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(), repetida);
    QApplication::sendEvent(w->e_valor, &solta);

    QCOMPARE(Memoria[0x10], guardado);
    QCOMPARE(w->e_ender->text(), fim);
}

// With real focus and keys: an address typed and left, then a program keyed
// in as value, Enter, value, Enter; it runs. Leaving the value field stores it.
void TstPainel::digitaPrograma() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    w->e_ender->setFocus();
    QTRY_VERIFY(w->e_ender->hasFocus());
    w->e_ender->selectAll();
    QTest::keyClicks(w->e_ender, QStringLiteral("10"));
    w->e_valor->setFocus();
    QTRY_VERIFY(w->e_valor->hasFocus());
    QCOMPARE(EnderAlterado, 0x10);

    for (const char* v : {"e0", "2A", "d0", "0", "F0"}) {
        QTest::keyClicks(w->e_valor, QLatin1String(v));
        QTest::keyClick(w->e_valor, Qt::Key_Return);
    }
    const int32_t esperado[] = {0xE0, 0x2A, 0xD0, 0x00, 0xF0};
    QVERIFY(std::equal(std::begin(esperado), std::end(esperado), Memoria + 0x10));
    QCOMPARE(EnderAlterado, 0x15);
    QCOMPARE(w->e_ender->text(), QStringLiteral("15"));

    QTest::keyClicks(w->e_valor, QStringLiteral("7"));
    w->e_ender->setFocus();
    QTRY_VERIFY(w->e_ender->hasFocus());
    QCOMPARE(Memoria[0x15], 0x07);

    PC = 0x10;
    for (int i = 0; i < 3; ++i)
        w->b_passoAPasso->click();
    QCOMPARE(w->l_display->text(), QStringLiteral("2A"));
    QCOMPARE(w->l_instrucao->text(), QStringLiteral("HLT"));
}

// While a program runs, each tick's refresh leaves alone a field that has
// the keyboard focus, typed in or not; what was typed is then stored by the
// usual rules.
void TstPainel::editaDuranteExecucao() {
    PoePrograma({0x80, 0x00}); // JMP 00: runs until stopped
    EnderAlterado = 0x20;
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->b_executar->click();
    QVERIFY(Running);

    w->e_valor->setFocus();
    QTRY_VERIFY(w->e_valor->hasFocus());
    w->Timer1Timer();
    QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
    Memoria[0x20] = 0x99; // changed under the field that has the focus
    w->Timer1Timer();
    QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
    QCOMPARE(w->e_valor->selectedText(), QStringLiteral("00"));

    QTest::keyClicks(w->e_valor, QStringLiteral("5"));
    w->Timer1Timer();
    w->Timer1Timer();
    QCOMPARE(w->e_valor->text(), QStringLiteral("5"));
    QCOMPARE(w->e_ender->text(), QStringLiteral("20"));
    QTest::keyClick(w->e_valor, Qt::Key_Return);
    QCOMPARE(Memoria[0x20], 0x05);
    QCOMPARE(EnderAlterado, 0x21);
    QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
    QCOMPARE(w->e_ender->text(), QStringLiteral("21"));

    w->e_ender->setFocus();
    QTRY_VERIFY(w->e_ender->hasFocus());
    w->e_ender->selectAll();
    QTest::keyClicks(w->e_ender, QStringLiteral("4"));
    w->Timer1Timer();
    QCOMPARE(w->e_ender->text(), QStringLiteral("4"));
    QCOMPARE(EnderAlterado, 0x21);
    w->e_valor->setFocus();
    QTRY_VERIFY(w->e_valor->hasFocus());
    QCOMPARE(EnderAlterado, 0x04);
    w->Timer1Timer();
    QCOMPARE(w->e_ender->text(), QStringLiteral("04"));
    QVERIFY(Running);
}

void TstPainel::selecaoDuranteExecucao_data() {
    QTest::addColumn<QString>("campo");   // the field the student works in
    QTest::addColumn<QString>("preparo"); // how the text is selected or the caret placed
    QTest::addColumn<QString>(
        "teclas"); // typed one by one, a tick after each; \b BackSpace, \x7f Delete
    QTest::addColumn<int>("ender");   // the address under edit afterwards
    QTest::addColumn<int>("palavra"); // the word at 20 afterwards

    QTest::newRow("duplo clique no Endereço") << "e_ender"
                                              << "duplo clique"
                                              << "5" << 0x05 << 0xC0;
    QTest::newRow("Ctrl+A no Endereço") << "e_ender"
                                        << "Ctrl+A"
                                        << "21" << 0x21 << 0xC0;
    QTest::newRow("BackSpace no fim do Novo valor") << "e_valor"
                                                    << "End"
                                                    << "\b5" << 0x21 << 0xC5;
    QTest::newRow("cursor no início do Novo valor") << "e_valor"
                                                    << "Home"
                                                    << "\x7f"
                                                       "A"
                                                    << 0x21 << 0xA0;
}

// A run's refresh never undoes what the student did in a field with the
// focus: the selection made by a double-click or Ctrl+A, or the caret placed
// at one end, stays through the ticks, so the keys act where the student
// put them. Enter then takes the field.
void TstPainel::selecaoDuranteExecucao() {
    QFETCH(QString, campo);
    QFETCH(QString, preparo);
    QFETCH(QString, teclas);
    QFETCH(int, ender);
    QFETCH(int, palavra);

    PoePrograma({0x80, 0x00}); // JMP 00: runs until stopped
    Memoria[0x20] = 0xC0;
    Memoria[0x15] = 0x15;
    EnderAlterado = campo == QLatin1String("e_ender") ? 0x15 : 0x20;
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->b_executar->click();
    auto* edit = campo == QLatin1String("e_ender") ? w->e_ender : w->e_valor;

    if (preparo == QLatin1String("duplo clique")) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::mouseDClick(edit, Qt::LeftButton);
    } else {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keySequence(edit, QKeySequence(preparo));
    }
    QTRY_VERIFY(edit->hasFocus());
    const QString selecionado = edit->selectedText();
    const int cursor = edit->cursorPosition();
    for (int i = 0; i < 3; ++i)
        w->Timer1Timer();
    QCOMPARE(edit->selectedText(), selecionado);
    QCOMPARE(edit->cursorPosition(), cursor);
    for (const QChar c : teclas) {
        if (c == QLatin1Char('\x7f'))
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClick(edit, c.toLatin1());
        w->Timer1Timer();
    }
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(EnderAlterado, ender);
    QCOMPARE(Memoria[0x20], palavra);
    QVERIFY(Running);
}

// A field that has the focus but was never typed in shows the word as it
// was when the focus came; a program that stores there meanwhile is not
// undone when the field is left: the new word is shown instead.
void TstPainel::campoIntocadoNaoDesfazGravacao() {
    PoePrograma({0x80, 0x00});
    EnderAlterado = 0x20;
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->b_executar->click();
    w->e_valor->setFocus();
    QTRY_VERIFY(w->e_valor->hasFocus());

    Memoria[0x20] = 0x99; // a program's STA 20
    w->Timer1Timer();
    QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
    w->e_ender->setFocus();
    QTRY_VERIFY(w->e_ender->hasFocus());

    QCOMPARE(Memoria[0x20], 0x99);
    QCOMPARE(w->e_valor->text(), QStringLiteral("99"));
    QVERIFY(Running);
}

void TstPainel::enterNoEndereco_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter do teclado numérico") << int(Qt::Key_Enter);
}

// Enter in "Endereço" takes the address at once and moves to "Novo valor",
// its word selected, so that an address and its words are keyed in without
// the mouse. Memory is not changed by the address.
void TstPainel::enterNoEndereco() {
    QFETCH(int, tecla);
    Memoria[0x3C] = 0x42;
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QList<int32_t> antes = CopiaDaMemoria();

    w->e_ender->setFocus();
    QTRY_VERIFY(w->e_ender->hasFocus());
    w->e_ender->selectAll();
    QTest::keyClicks(w->e_ender, QStringLiteral("3c"));
    QTest::keyClick(w->e_ender, Qt::Key(tecla));

    QCOMPARE(EnderAlterado, 0x3C);
    QCOMPARE(w->e_ender->text(), QStringLiteral("3C"));
    QTRY_VERIFY(w->e_valor->hasFocus());
    QCOMPARE(w->e_valor->selectedText(), QStringLiteral("42"));
    QCOMPARE(w->dumpMem->currentRow(), 0x3C / 8);
    QCOMPARE(CopiaDaMemoria(), antes);

    QTest::keyClicks(w->e_valor, QStringLiteral("7"));
    QTest::keyClick(w->e_valor, Qt::Key_Return);
    QCOMPARE(Memoria[0x3C], 0x07);
    QCOMPARE(EnderAlterado, 0x3D);
}

void TstPainel::zerarMemoria_data() {
    QTest::addColumn<bool>("foco"); // "Novo valor" has the keyboard focus
    QTest::newRow("sem foco") << false;
    QTest::newRow("com foco em Novo valor") << true;
}

// "Zerar memória" clears every word without a question and leaves the
// registers, the flags, the address under edit and a run alone; "Novo
// valor" shows the cleared word even when it has the focus.
void TstPainel::zerarMemoria() {
    QFETCH(bool, foco);
    for (int i = 0; i < 256; ++i)
        Memoria[i] = (i * 7 + 1) & 0xFF;
    PC = 0x05;
    ACC = 0x07;
    ALU_Z = true;
    ALU_N = true;
    EnderAlterado = 0x42;
    w->AtualizaInterface();
    if (foco) {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->e_valor->setFocus();
        QTRY_VERIFY(w->e_valor->hasFocus());
    }
    Running = true;

    w->Zerarmemria1->trigger();

    QVERIFY(janelas->Respostas.Pedidos.isEmpty());
    QCOMPARE(CopiaDaMemoria(), QList<int32_t>(256, 0));
    for (int linha = 0; linha < 32; ++linha)
        QVERIFY(
            w->dumpMem->item(linha)->text().endsWith(QStringLiteral(": 00 00 00 00 00 00 00 00 ")));
    QCOMPARE(w->dumpMem->currentRow(), 0);
    QCOMPARE(w->e_valor->text(), QStringLiteral("00"));
    QCOMPARE(w->e_ender->text(), QStringLiteral("42"));
    QCOMPARE(PC, 0x05);
    QCOMPARE(ACC, 0x07);
    QVERIFY(ALU_Z && ALU_N);
    QCOMPARE(EnderAlterado, 0x42);
    QVERIFY(Running);
}

ZEVO_TESTE_DE_JANELAS(TstPainel)
#include "tst_painel.moc"
