// What the four secondary windows of the learning aids share: created hidden,
// shown without modality, floating above the main window (all but the about
// box), and hidden, not destroyed, when closed. Then the about box itself.

#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

using Fabrica = std::function<QWidget*(QWidget* pai)>;
Q_DECLARE_METATYPE(Fabrica)

class TesteJanelasAuxiliares : public QObject {
    Q_OBJECT

  private slots:
    void fecharSoEsconde_data();
    void fecharSoEsconde();
    void caixaSobre();
    void caixaSobreFechaComEnter();
};

void TesteJanelasAuxiliares::fecharSoEsconde_data() {
    QTest::addColumn<Fabrica>("cria");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("porCima");

    QTest::newRow("tutor") << Fabrica([](QWidget* pai) -> QWidget* {
        return new TformAutoMonta(pai, pai->findChild<QPlainTextEdit*>());
    }) << "Criação tutorada de programas"
                           << true;
    QTest::newRow("converter") << Fabrica(
                                      [](QWidget* pai) -> QWidget* { return new TformHex(pai); })
                               << "Conversão entre bases" << true;
    QTest::newRow("summary") << Fabrica([](QWidget* pai) -> QWidget* {
        return new TformAjuda(pai);
    }) << "Resumo" << true;
    QTest::newRow("about box") << Fabrica([](QWidget* pai) -> QWidget* {
        return new TAboutBox(pai);
    }) << "Sobre o programa" << false;
}

void TesteJanelasAuxiliares::fecharSoEsconde() {
    QFETCH(Fabrica, cria);
    QFETCH(QString, titulo);
    QFETCH(bool, porCima);

    QWidget principal;
    new QPlainTextEdit(&principal);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));

    QPointer<QWidget> janela = cria(&principal);
    QCOMPARE(janela->windowTitle(), titulo);
    QVERIFY(janela->isWindow());
    QVERIFY(janela->isHidden());
    QCOMPARE(janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint), porCima);

    // A field's content survives closing and showing again.
    QLineEdit* campo = janela->findChild<QLineEdit*>();
    QLabel* rotulo = janela->findChild<QLabel*>();
    if (campo) campo->setText(QStringLiteral("guardado"));
    const QString textoRotulo = rotulo ? rotulo->text() : QString();

    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QVERIFY(!janela->isModal());
    QVERIFY(principal.isEnabled());
    janela->show(); // showing it again changes nothing
    QVERIFY(janela->isVisible());

    QVERIFY(janela->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(janela);
    QVERIFY(janela->isHidden());

    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    if (campo) QCOMPARE(campo->text(), QStringLiteral("guardado"));
    if (rotulo) QCOMPARE(rotulo->text(), textoRotulo);
}

void TesteJanelasAuxiliares::caixaSobre() {
    QWidget principal;
    TAboutBox caixa(&principal);
    QCOMPARE(caixa.ProductName->text(),
             QStringLiteral("MIRLATO/X - Simulador de uma CPU didática hipotética com arquitetura "
                            "baseada em uso de acumulador."));
    QVERIFY(caixa.ProductName->wordWrap());
    QVERIFY(caixa.ProductName->alignment() & Qt::AlignHCenter);
    for (QLabel* l : {caixa.Version, caixa.Copyright, caixa.Comments, caixa.Agradecimentos})
        QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
    QCOMPARE(caixa.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(caixa.OKButton->isDefault());

    // A dialog border: it cannot be resized.
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa));
    QCOMPARE(caixa.minimumSize(), caixa.maximumSize());

    // Centred on its screen.
    const QPoint centro = caixa.screen()->availableGeometry().center();
    QVERIFY2((caixa.frameGeometry().center() - centro).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2")
                            .arg(caixa.frameGeometry().center().x())
                            .arg(caixa.frameGeometry().center().y())));

    caixa.OKButton->click();
    QVERIFY(caixa.isHidden());
}

void TesteJanelasAuxiliares::caixaSobreFechaComEnter() {
    TAboutBox caixa(nullptr);
    caixa.show();
    caixa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&caixa));
    QTest::keyClick(&caixa, Qt::Key_Return);
    QVERIFY(caixa.isHidden());
}

QTEST_MAIN(TesteJanelasAuxiliares)
#include "tst_janelas_auxiliares.moc"
