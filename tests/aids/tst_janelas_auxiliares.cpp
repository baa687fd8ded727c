// What the four secondary windows of the learning aids share: created hidden,
// shown without modality, tool windows of the main window (all but the about
// box, an ordinary window), none above every other program, and hidden, not
// destroyed, when closed. Then the about box itself.

#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <functional>

using TFabrica = std::function<QWidget*(QWidget* Pai)>;
// Makes the factory type known to Qt's meta-type system, through which addColumn and QFETCH carry
// the values of a data table.
Q_DECLARE_METATYPE(TFabrica)

class TstJanelasAuxiliares : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void fecharSoEsconde_data();
    void fecharSoEsconde();
    void conteudoSobreviveAoFechar_data();
    void conteudoSobreviveAoFechar();
    void caixaSobre();
    void caixaSobreFechaComEnter();
};

// The rows hold factories, not windows: a window is built when its row runs, with the parent which
// that run has just made.
void TstJanelasAuxiliares::fecharSoEsconde_data() {
    QTest::addColumn<TFabrica>("cria");
    QTest::addColumn<QString>("titulo");
    // A tool window of the main window floats above it only; the window
    // manager learns whose window it is from its transient parent.
    QTest::addColumn<bool>("ferramenta");

    QTest::newRow("tutor") << TFabrica([](QWidget* Pai) -> QWidget* {
        // The tutor also takes a QPlainTextEdit, looked up among the parent's children, so the
        // test must create that edit before it calls cria.
        return new TformAutoMonta(Pai, Pai->findChild<QPlainTextEdit*>());
    }) << "Criação tutorada de programas"
                           << true;
    QTest::newRow("converter") << TFabrica(
                                      [](QWidget* Pai) -> QWidget* { return new TformHex(Pai); })
                               << "Conversão entre bases" << true;
    QTest::newRow("summary") << TFabrica([](QWidget* Pai) -> QWidget* {
        return new TformAjuda(Pai);
    }) << "Resumo" << true;
    QTest::newRow("about box") << TFabrica([](QWidget* Pai) -> QWidget* {
        return new TAboutBox(Pai);
    }) << "Sobre o programa" << false;
}

void TstJanelasAuxiliares::fecharSoEsconde() {
    QFETCH(TFabrica, cria);
    QFETCH(QString, titulo);
    QFETCH(bool, ferramenta);

    QWidget principal;
    // Owned by principal and there for the tutor's factory to find; the other factories ignore it.
    new QPlainTextEdit(&principal);
    principal.show();
    // The main window has to be on screen first: its windowHandle is compared below with the
    // transient parent of the tool windows.
    QVERIFY(QTest::qWaitForWindowExposed(&principal));

    // A QPointer turns null when its object is destroyed, which is what lets the check after
    // close() tell a hidden window from a deleted one. The window itself belongs to principal,
    // which deletes it when the test ends.
    QPointer<QWidget> janela = cria(&principal);
    QCOMPARE(janela->windowTitle(), titulo);
    QVERIFY(janela->isWindow());
    QVERIFY(janela->isHidden());
    QVERIFY(!janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(janela->windowType(), ferramenta ? Qt::Tool : Qt::Window);

    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    // Checked after show(), because a widget has no windowHandle until its native window exists.
    if (ferramenta) QCOMPARE(janela->windowHandle()->transientParent(), principal.windowHandle());
    QVERIFY(!janela->isModal());
    QVERIFY(principal.isEnabled());
    janela->show(); // showing it again changes nothing
    QVERIFY(janela->isVisible());

    QVERIFY(janela->close());
    // A window set to delete itself on close does so through a posted event. Delivering those
    // events here makes such a deletion happen before the next check; otherwise the pointer would
    // still be valid and prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(janela);
    QVERIFY(janela->isHidden());
}

void TstJanelasAuxiliares::conteudoSobreviveAoFechar_data() {
    // A text typed into campo, then a click on botao that writes texto into
    // rotulo: both survive closing the window and showing it again.
    QTest::addColumn<TFabrica>("cria");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("texto");

    // Kept in a variable because three rows share this factory.
    const TFabrica tutor = [](QWidget* Pai) -> QWidget* {
        return new TformAutoMonta(Pai, Pai->findChild<QPlainTextEdit*>());
    };
    const TFabrica conversor = [](QWidget* Pai) -> QWidget* { return new TformHex(Pai); };
    QTest::newRow("tutor label") << tutor << "e_rotulo"
                                 << "b_equ"
                                 << "l_instr"
                                 << "EQU ";
    // The expected label is the mnemonic and a blank, without the 255 typed as operand.
    QTest::newRow("tutor operand") << tutor << "e_operando"
                                   << "b_sta"
                                   << "l_instr"
                                   << "STA ";
    QTest::newRow("tutor comment") << tutor << "e_comentario"
                                   << "b_coment"
                                   << "l_instr"
                                   << ";";
    // A new converter goes from decimal to hexadecimal, so 255 is shown as 00FF, padded to four
    // digits.
    QTest::newRow("converter") << conversor << "Edit1"
                               << "Button1"
                               << "l_resposta"
                               << "00FF";
}

void TstJanelasAuxiliares::conteudoSobreviveAoFechar() {
    QFETCH(TFabrica, cria);
    QFETCH(QString, campo);
    QFETCH(QString, botao);
    QFETCH(QString, rotulo);
    QFETCH(QString, texto);

    QWidget principal;
    new QPlainTextEdit(&principal);
    QPointer<QWidget> janela = cria(&principal);
    // The children are found by object name, so renaming one in a window breaks its row. A failed
    // QVERIFY leaves the test before a null pointer is used.
    auto* edicao = janela->findChild<QLineEdit*>(campo);
    auto* botaoAcao = janela->findChild<QPushButton*>(botao);
    auto* legenda = janela->findChild<QLabel*>(rotulo);
    QVERIFY(edicao);
    QVERIFY(botaoAcao);
    QVERIFY(legenda);

    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    // The same text serves all rows: as label, operand, comment or number to convert.
    edicao->setText(QStringLiteral("255"));
    botaoAcao->click();
    QCOMPARE(legenda->text(), texto);

    QVERIFY(janela->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // edicao and legenda point inside this window, so it must be known to be alive before they are
    // read again.
    QVERIFY(janela);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QCOMPARE(edicao->text(), QStringLiteral("255"));
    QCOMPARE(legenda->text(), texto);
}

void TstJanelasAuxiliares::caixaSobre() {
    QWidget principal;
    TAboutBox caixa(&principal);
    QCOMPARE(caixa.ProductName->text(),
             QStringLiteral("MIRLATO/X - Simulador de uma CPU didática hipotética com arquitetura "
                            "baseada em uso de acumulador."));
    QVERIFY(caixa.ProductName->wordWrap());
    // The alignment may also carry a vertical flag, so one bit is tested instead of the whole
    // value.
    QVERIFY(caixa.ProductName->alignment() & Qt::AlignHCenter);
    for (QLabel* l : {caixa.Version, caixa.Copyright, caixa.Comments, caixa.Agradecimentos})
        QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
    QCOMPARE(caixa.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(caixa.OKButton->isDefault());

    // A dialog border: it cannot be resized.
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa));
    // Equal minimum and maximum sizes leave no room for resizing.
    QCOMPARE(caixa.minimumSize(), caixa.maximumSize());

    // Centred on its screen.
    const QPoint centro = caixa.screen()->availableGeometry().center();
    // Allows for rounding of the centres and counts both axes together: 1 pixel across and 1 down
    // gives 2 and passes, 2 across and 1 down gives 3 and fails. The frame is measured, so the
    // title bar counts.
    QVERIFY2((caixa.frameGeometry().center() - centro).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2")
                            .arg(caixa.frameGeometry().center().x())
                            .arg(caixa.frameGeometry().center().y())));

    caixa.OKButton->click();
    QVERIFY(caixa.isHidden());
}

void TstJanelasAuxiliares::caixaSobreFechaComEnter() {
    TAboutBox caixa(nullptr);
    caixa.show();
    caixa.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&caixa));
    // The key goes to the window, not to the OK button, so the window itself must turn Return into
    // closing.
    QTest::keyClick(&caixa, Qt::Key_Return);
    QVERIFY(caixa.isHidden());
}

// The Q_OBJECT class is declared in this source file, not in a header, so its moc output has to be
// included here.
QTEST_MAIN(TstJanelasAuxiliares)
#include "tst_janelas_auxiliares.moc"
