// Where the secondary windows open: beside the main window where the screen
// has room, else where they cover the least of it; afterwards where the user
// left them; always whole on the screen; dialog boxes keep their own place.

#include "Janelas.h"
#include "uMirlato.h"
#include "uPosicaoJanela.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QtTest>

#include <memory>

class TstPosicaoJanela : public QObject {
    Q_OBJECT

  private slots:
    void lugarAoLado_data();
    void lugarAoLado();
    void dentroDaArea_data();
    void dentroDaArea();
    void abreAoLadoDepoisOndeFicou();
    void caixaDeDialogoNaoEMovida();
    void janelasDoProgramaInteirasNaTela_data();
    void janelasDoProgramaInteirasNaTela();
};

void TstPosicaoJanela::lugarAoLado_data() {
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("esperado");

    const QRect sxga(0, 0, 1280, 1024);
    QTest::newRow("room on the right") << QRect(100, 100, 532, 497) << QSize(300, 200)
                                       << QRect(0, 0, 1920, 1080) << QRect(632, 100, 300, 200);
    QTest::newRow("right too narrow, left has room")
        << QRect(700, 100, 532, 497) << QSize(300, 200) << sxga << QRect(400, 100, 300, 200);
    QTest::newRow("room only below")
        << QRect(0, 0, 1000, 400) << QSize(545, 380) << sxga << QRect(0, 400, 545, 380);
    QTest::newRow("beside, slid up to stay on the screen")
        << QRect(100, 700, 532, 300) << QSize(300, 400) << sxga << QRect(632, 624, 300, 400);
    QTest::newRow("beside, below a panel at the top")
        << QRect(100, 10, 532, 497) << QSize(300, 200) << QRect(0, 30, 1280, 994)
        << QRect(632, 30, 300, 200);
    // The listing over a main window at 375,295: no side has room. The top
    // left corner would cover least (170 × 85), but of the menu, toolbar and
    // panel; the bottom left corner covers 170 × 148 of the editor only.
    QTest::newRow("no room: the least covered, the top spared")
        << QRect(375, 295, 532, 497) << QSize(545, 380) << sxga << QRect(0, 644, 545, 380);
    QTest::newRow("larger than the screen: cut to it")
        << QRect(0, 0, 400, 300) << QSize(1000, 700) << QRect(0, 0, 800, 600)
        << QRect(0, 0, 800, 600);
}

void TstPosicaoJanela::lugarAoLado() {
    QFETCH(QRect, principal);
    QFETCH(QSize, tamanho);
    QFETCH(QRect, area);
    QFETCH(QRect, esperado);
    QCOMPARE(LugarAoLado(principal, tamanho, area), esperado);
}

void TstPosicaoJanela::dentroDaArea_data() {
    QTest::addColumn<QRect>("janela");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("esperado");

    const QRect sxga(0, 0, 1280, 1024);
    QTest::newRow("inside: unchanged")
        << QRect(10, 20, 300, 200) << sxga << QRect(10, 20, 300, 200);
    // "Explicação" opened at y = 799, 240 high, on a 1024-high screen.
    QTest::newRow("off the bottom")
        << QRect(380, 799, 520, 240) << sxga << QRect(380, 784, 520, 240);
    QTest::newRow("off the right") << QRect(1200, 10, 300, 200) << sxga << QRect(980, 10, 300, 200);
    QTest::newRow("off the top left")
        << QRect(-50, -40, 300, 200) << QRect(0, 30, 1280, 994) << QRect(0, 30, 300, 200);
    QTest::newRow("taller than the area")
        << QRect(0, 500, 300, 2000) << sxga << QRect(0, 0, 300, 1024);
}

void TstPosicaoJanela::dentroDaArea() {
    QFETCH(QRect, janela);
    QFETCH(QRect, area);
    QFETCH(QRect, esperado);
    QCOMPARE(DentroDaArea(janela, area), esperado);
}

// A tool window of a small main window at the top left opens to its right;
// moved by the user, hidden and shown again, it stays where it was left,
// and a place partly off the screen is brought back onto it.
void TstPosicaoJanela::abreAoLadoDepoisOndeFicou() {
    QWidget principal;
    principal.setGeometry(0, 0, 300, 200);
    PosicionaJanelasDe(&principal);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    const QRect area = principal.screen()->availableGeometry();

    auto* ferramenta = new QWidget(&principal, Qt::Tool);
    ferramenta->resize(200, 100);
    ferramenta->show();
    QVERIFY(QTest::qWaitForWindowExposed(ferramenta));
    QCOMPARE(ferramenta->frameGeometry().topLeft(),
             principal.frameGeometry().topRight() + QPoint(1, 0));
    QVERIFY(!ferramenta->frameGeometry().intersects(principal.frameGeometry()));

    ferramenta->move(area.left() + 350, area.top() + 250);
    ferramenta->hide();
    ferramenta->show();
    QCOMPARE(ferramenta->pos(), QPoint(area.left() + 350, area.top() + 250));

    ferramenta->move(area.right() - 50, area.bottom() - 20);
    ferramenta->hide();
    ferramenta->show();
    QVERIFY(area.contains(ferramenta->frameGeometry()));
}

// The about box and the questions are dialog boxes: they keep their place.
void TstPosicaoJanela::caixaDeDialogoNaoEMovida() {
    QWidget principal;
    principal.setGeometry(0, 0, 300, 200);
    PosicionaJanelasDe(&principal);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));

    auto* caixa = new QDialog(&principal);
    caixa->resize(100, 80);
    caixa->move(50, 60);
    caixa->show();
    QCOMPARE(caixa->pos(), QPoint(50, 60));
    caixa->close();
}

void TstPosicaoJanela::janelasDoProgramaInteirasNaTela_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("janela");
    QTest::newRow("Tutor de programação") << "Assistente1"
                                          << "formAutoMonta";
    QTest::newRow("Conversor de bases") << "DecHex1"
                                        << "formHex";
    QTest::newRow("Lista de instruções") << "Ajuda1"
                                         << "formAjuda";
    QTest::newRow("Compilar: the listing") << "Compilar1"
                                           << "formAssembler";
    QTest::newRow("Explicação") << "Explicacao1"
                                << "formExplicacao";
}

// Each window of the program opens whole on the screen, and where the main
// window is small enough to leave room beside it, it covers none of it.
void TstPosicaoJanela::janelasDoProgramaInteirasNaTela() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);

    auto janelas = std::make_unique<TJanelas>();
    TformPrincipal* p = janelas->Principal;
    const QRect area = p->screen()->availableGeometry();
    // The main window at the bottom right corner of the screen.
    p->move(area.right() - p->width(), area.bottom() - p->height());
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));

    QVERIFY(janelas->Aciona(entrada));
    auto* alvo = p->findChild<QWidget*>(janela);
    QVERIFY(alvo);
    QVERIFY(alvo->isVisible());
    QVERIFY2(area.contains(alvo->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4×%5")
                            .arg(janela)
                            .arg(alvo->frameGeometry().x())
                            .arg(alvo->frameGeometry().y())
                            .arg(alvo->frameGeometry().width())
                            .arg(alvo->frameGeometry().height())));
    // Not over the menu, toolbar and panel at the main window's top.
    const QRect topo(p->frameGeometry().topLeft(), QSize(p->frameGeometry().width(), 150));
    if (alvo->frameGeometry().width() <= area.width() - p->frameGeometry().width())
        QVERIFY(!alvo->frameGeometry().intersects(topo));
    FechaJanelas(janelas);
}

ZEVO_TESTE_DE_JANELAS(TstPosicaoJanela)
#include "tst_posicao_janela.moc"
