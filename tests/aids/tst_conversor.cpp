// The base converter window: its controls at start, which radio button
// selects which base, how each outcome of the conversion is shown, and that
// only the button converts. The arithmetic itself is in tst_conversao.

#include "Respostas.h"
#include "TformHex.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Selects the bases by their radio buttons' names.
void EscolheBases(TformHex& F, const QString& De, const QString& Para) {
    auto* de = F.findChild<QRadioButton*>(De);
    auto* para = F.findChild<QRadioButton*>(Para);
    QVERIFY2(de, qPrintable(De));
    QVERIFY2(para, qPrintable(Para));
    de->setChecked(true);
    para->setChecked(true);
}

} // namespace

class TstConversor : public QObject {
    Q_OBJECT

  private slots:
    void estadoInicial();
    void basesEscolhidas_data();
    void basesEscolhidas();
    void inconsistenteMostraMensagem();
    void inteiroInvalidoMostraErro();
    void soOBotaoConverte();
    void entradaLongaInteira_data();
    void entradaLongaInteira();
};

void TstConversor::estadoInicial() {
    TformHex f(nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Conversão entre bases"));
    QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Converter"));
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0000"));
    QCOMPARE(f.GroupBox1->title(), QStringLiteral("De"));
    QCOMPARE(f.GroupBox2->title(), QStringLiteral("Para"));
    QVERIFY(f.de_decimal->isChecked());
    QVERIFY(f.para_hexa->isChecked());
    for (QRadioButton* r : {f.de_binario, f.para_binario})
        QCOMPARE(r->text(), QStringLiteral("Binário"));
    for (QRadioButton* r : {f.de_decimal, f.para_decimal})
        QCOMPARE(r->text(), QStringLiteral("Decimal"));
    for (QRadioButton* r : {f.de_hexa, f.para_hexa})
        QCOMPARE(r->text(), QStringLiteral("Hexadecimal"));
}

void TstConversor::basesEscolhidas_data() {
    // The same digits "10" read in each source base and shown in each target
    // base: every pair of radio buttons gives its own answer.
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("resposta");

    QTest::newRow("bin>bin") << "de_binario"
                             << "para_binario"
                             << "0000000000000010";
    QTest::newRow("bin>dec") << "de_binario"
                             << "para_decimal"
                             << "2";
    QTest::newRow("bin>hex") << "de_binario"
                             << "para_hexa"
                             << "0002";
    QTest::newRow("dec>bin") << "de_decimal"
                             << "para_binario"
                             << "0000000000001010";
    QTest::newRow("dec>dec") << "de_decimal"
                             << "para_decimal"
                             << "10";
    QTest::newRow("dec>hex") << "de_decimal"
                             << "para_hexa"
                             << "000A";
    QTest::newRow("hex>bin") << "de_hexa"
                             << "para_binario"
                             << "0000000000010000";
    QTest::newRow("hex>dec") << "de_hexa"
                             << "para_decimal"
                             << "16";
    QTest::newRow("hex>hex") << "de_hexa"
                             << "para_hexa"
                             << "0010";
}

void TstConversor::basesEscolhidas() {
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(QString, resposta);

    TRespostas caixas;
    TformHex f(nullptr);
    EscolheBases(f, de, para);
    f.Edit1->setText(QStringLiteral(" 10 "));
    f.Button1->click();
    QCOMPARE(f.l_resposta->text(), resposta);
    QVERIFY(caixas.Pedidos.isEmpty());
}

// A character outside the source base's digits: a plain message box, and the
// answer keeps its previous text.
void TstConversor::inconsistenteMostraMensagem() {
    TRespostas caixas;
    caixas.Responde(true);
    TformHex f(nullptr);
    f.Edit1->setText(QStringLiteral("7"));
    f.Button1->click();
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0007"));

    f.Edit1->setText(QStringLiteral("1A"));
    f.Button1->click();
    QCOMPARE(caixas.Pedidos.size(), 1);
    QCOMPARE(caixas.Pedidos[0].Tipo, TDialogos::TTipo::Mensagem);
    QCOMPARE(caixas.Pedidos[0].Texto,
             QStringLiteral("Valor digitado inconsistente com a base especificada"));
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0007"));
}

// An empty decimal: Button1Click throws, and the button's connection shows
// the message in an error box instead of letting it reach Qt's signal code;
// the answer keeps its previous text.
void TstConversor::inteiroInvalidoMostraErro() {
    TRespostas caixas;
    caixas.Responde(true);
    TformHex f(nullptr);
    f.Edit1->setText(QStringLiteral("7"));
    f.Button1->click();
    f.Edit1->setText(QStringLiteral("  "));

    QVERIFY_THROWS_EXCEPTION(ErroDeAcao, f.Button1Click());
    QVERIFY(caixas.Pedidos.isEmpty());

    f.Button1->click();
    QCOMPARE(caixas.Pedidos.size(), 1);
    QCOMPARE(caixas.Pedidos[0].Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(caixas.Pedidos[0].Texto, QStringLiteral("'' não é um número inteiro válido"));
    QCOMPARE(caixas.Inesperados, 0);
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0007"));
}

void TstConversor::soOBotaoConverte() {
    TformHex f(nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Edit1->setFocus();
    f.Edit1->selectAll();
    QTest::keyClicks(f.Edit1, QStringLiteral("255"));
    f.para_binario->click();
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0000"));

    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0000000011111111"));
}

// A number longer than a line edit's default limit (32,767 characters),
// typed or pasted: the edit keeps every digit, so the answer comes from the
// lowest ones. Cut at the limit, 32,767 ones then 000 would read as -1.
void TstConversor::entradaLongaInteira_data() {
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("resposta");

    QTest::newRow("32767 ones then 000, bin>dec")
        << "de_binario"
        << "para_decimal" << QString(32767, QLatin1Char('1')) + QStringLiteral("000") << "-8";
    QTest::newRow("40000 F then 0001, hex>hex")
        << "de_hexa"
        << "para_hexa" << QString(40000, QLatin1Char('F')) + QStringLiteral("0001") << "FFFF0001";
}

void TstConversor::entradaLongaInteira() {
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(QString, digitado);
    QFETCH(QString, resposta);

    TRespostas caixas;
    TformHex f(nullptr);
    EscolheBases(f, de, para);
    f.Edit1->setText(digitado);
    QCOMPARE(f.Edit1->text().size(), digitado.size());
    f.Button1->click();
    QCOMPARE(f.l_resposta->text(), resposta);

    // Pasted after what is already there.
    f.Edit1->setText(QStringLiteral("1"));
    f.Edit1->end(false);
    QGuiApplication::clipboard()->setText(digitado);
    f.Edit1->paste();
    QCOMPARE(f.Edit1->text().size(), digitado.size() + 1);
    f.Button1->click();
    QCOMPARE(f.l_resposta->text(), resposta);
    QVERIFY(caixas.Pedidos.isEmpty());
}

QTEST_MAIN(TstConversor)
#include "tst_conversor.moc"
