// MostraJanela, the way a menu entry opens a secondary window: a hidden or
// minimised window comes back in front, active, with what it held; then
// every entry of the main window that opens a secondary window, with the
// windows created as the program creates them.

#include "Janelas.h"
#include "Respostas.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uMostraJanela.h"
#include "uSimula.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TstMostraJanela : public QObject {
    Q_OBJECT

  private slots:
    void trazParaAFrente_data();
    void trazParaAFrente();
    void maximizadaContinuaMaximizada();
    void entradaRestauraMinimizada_data();
    void entradaRestauraMinimizada();
};

void TstMostraJanela::trazParaAFrente_data() {
    QTest::addColumn<bool>("mostrada");
    QTest::addColumn<bool>("minimizada");
    QTest::newRow("hidden") << false << false;
    QTest::newRow("minimised") << true << true;
    QTest::newRow("behind the main window") << true << false;
}

void TstMostraJanela::trazParaAFrente() {
    QFETCH(bool, mostrada);
    QFETCH(bool, minimizada);

    QWidget principal;
    auto* janela = new QWidget(&principal, Qt::Tool);
    auto* campo = new QLineEdit(QStringLiteral("guardado"), janela);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    if (mostrada) {
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
    }
    if (minimizada) janela->setWindowState(Qt::WindowMinimized);
    principal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    QCOMPARE(janela->isMinimized(), minimizada);

    MostraJanela(janela);
    QVERIFY(janela->isVisible());
    QVERIFY(!janela->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(janela));
    QCOMPARE(campo->text(), QStringLiteral("guardado"));
}

// Restoring a window that was maximised before it was minimised gives it
// back maximised, as the window's own title-bar button would.
void TstMostraJanela::maximizadaContinuaMaximizada() {
    QWidget janela;
    janela.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    janela.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    QVERIFY(janela.isMinimized());

    MostraJanela(&janela);
    QVERIFY(!janela.isMinimized());
    QVERIFY(janela.isMaximized());
}

void TstMostraJanela::entradaRestauraMinimizada_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("janela");

    QTest::newRow("Tutor de programação") << "Assistente1"
                                          << "formAutoMonta";
    QTest::newRow("toolbar A button") << "SpeedButton1"
                                      << "formAutoMonta";
    QTest::newRow("Conversor de bases") << "DecHex1"
                                        << "formHex";
    QTest::newRow("Lista de instruções") << "Ajuda1"
                                         << "formAjuda";
    QTest::newRow("Sobre o programa") << "Sobreoprograma1"
                                      << "AboutBox";
    QTest::newRow("Compilar: the new listing") << "Compilar1"
                                               << "formAssembler";
}

// The student minimised a secondary window; its menu entry brings it back in
// front and active instead of leaving it out of sight.
void TstMostraJanela::entradaRestauraMinimizada() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);

    TRespostas caixas;
    InicMaquina(true);
    NomeArq.clear();
    CriaJanelas();
    const auto fim = qScopeGuard([] { DestroiJanelas(); });
    formPrincipal->show();
    QVERIFY(QTest::qWaitForWindowExposed(formPrincipal));

    auto* alvo = JanelaSecundaria(formPrincipal, janela);
    QVERIFY(alvo);
    alvo->show();
    QVERIFY(QTest::qWaitForWindowExposed(alvo));
    alvo->setWindowState(Qt::WindowMinimized);
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    QVERIFY(alvo->isMinimized());

    if (auto* acao = formPrincipal->findChild<QAction*>(entrada))
        acao->trigger();
    else if (auto* botao = formPrincipal->findChild<QAbstractButton*>(entrada))
        botao->click();
    else
        QFAIL(qPrintable(QStringLiteral("no entry named ") + entrada));

    QVERIFY(alvo->isVisible());
    QVERIFY(!alvo->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(alvo));
    QCOMPARE(caixas.Inesperados, 0);
}

QTEST_MAIN(TstMostraJanela)
#include "tst_mostra_janela.moc"
