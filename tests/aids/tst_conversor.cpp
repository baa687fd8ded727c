// The base converter: the worked examples, the wrap to 32 bits, and the two
// ways a typed number is refused.

#include "Respostas.h"
#include "TformHex.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString Inconsistente =
    QStringLiteral("Valor digitado inconsistente com a base especificada");

// Selects the bases by their captions' initials: "bin", "dec", "hex".
void escolheBases(TformHex& f, const QString& de, const QString& para) {
    (de == "bin" ? f.de_binario : de == "dec" ? f.de_decimal : f.de_hexa)->setChecked(true);
    (para == "bin"   ? f.para_binario
     : para == "dec" ? f.para_decimal
                     : f.para_hexa)
        ->setChecked(true);
}

} // namespace

class TesteConversor : public QObject {
    Q_OBJECT

  private slots:
    void estadoInicial();
    void conversao_data();
    void conversao();
    void inconsistente_data();
    void inconsistente();
    void inteiroInvalido_data();
    void inteiroInvalido();
    void soOBotaoConverte();
};

void TesteConversor::estadoInicial() {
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

void TesteConversor::conversao_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<QString>("resposta");

    // The worked examples.
    QTest::newRow("255 dec>hex") << "255"
                                 << "dec"
                                 << "hex"
                                 << "00FF";
    QTest::newRow("255 dec>bin") << "255"
                                 << "dec"
                                 << "bin"
                                 << "0000000011111111";
    QTest::newRow("ff hex>dec") << "ff"
                                << "hex"
                                << "dec"
                                << "255";
    QTest::newRow("12345 hex>hex") << "12345"
                                   << "hex"
                                   << "hex"
                                   << "12345";
    QTest::newRow("70000 dec>bin") << "70000"
                                   << "dec"
                                   << "bin"
                                   << "0001000101110000";
    QTest::newRow("70000 dec>hex") << "70000"
                                   << "dec"
                                   << "hex"
                                   << "11170";
    QTest::newRow("2147483647 dec>hex") << "2147483647"
                                        << "dec"
                                        << "hex"
                                        << "7FFFFFFF";
    QTest::newRow("32 ones bin>dec") << QString(32, '1') << "bin"
                                     << "dec"
                                     << "-1";
    QTest::newRow("FFFFFFFF hex>hex") << "FFFFFFFF"
                                      << "hex"
                                      << "hex"
                                      << "FFFFFFFF";
    QTest::newRow("1FFFFFFFF hex>dec") << "1FFFFFFFF"
                                       << "hex"
                                       << "dec"
                                       << "-1";
    QTest::newRow("empty bin>hex") << ""
                                   << "bin"
                                   << "hex"
                                   << "0000";

    // Blanks around the number, letter case, same base.
    QTest::newRow("blanks around hex") << "  1A \t"
                                       << "hex"
                                       << "dec"
                                       << "26";
    QTest::newRow("lower-case hex>hex") << "ff"
                                        << "hex"
                                        << "hex"
                                        << "00FF";
    QTest::newRow("007 dec>dec") << "007"
                                 << "dec"
                                 << "dec"
                                 << "7";
    QTest::newRow("empty hex>dec") << ""
                                   << "hex"
                                   << "dec"
                                   << "0";

    // Seventeen binary digits: bit 16 is beyond the 16-digit binary answer.
    const QString b17 = QStringLiteral("1") + QString(16, '0');
    QTest::newRow("17 digits bin>dec") << b17 << "bin"
                                       << "dec"
                                       << "65536";
    QTest::newRow("17 digits bin>hex") << b17 << "bin"
                                       << "hex"
                                       << "10000";
    QTest::newRow("17 digits bin>bin") << b17 << "bin"
                                       << "bin" << QString(16, '0');
    QTest::newRow("33 digits bin>dec") << QStringLiteral("1") + QString(32, '0') << "bin"
                                       << "dec"
                                       << "0";

    // Decimal read in 64 bits, kept in 32.
    QTest::newRow("2147483648 dec>dec") << "2147483648"
                                        << "dec"
                                        << "dec"
                                        << "-2147483648";
    QTest::newRow("2147483648 dec>hex") << "2147483648"
                                        << "dec"
                                        << "hex"
                                        << "80000000";
    QTest::newRow("80000000 hex>dec") << "80000000"
                                      << "hex"
                                      << "dec"
                                      << "-2147483648";
    QTest::newRow("4294967295 dec>dec") << "4294967295"
                                        << "dec"
                                        << "dec"
                                        << "-1";
    QTest::newRow("4294967295 dec>hex") << "4294967295"
                                        << "dec"
                                        << "hex"
                                        << "FFFFFFFF";
    QTest::newRow("4294967296 dec>dec") << "4294967296"
                                        << "dec"
                                        << "dec"
                                        << "0";
    QTest::newRow("4294967296 dec>hex") << "4294967296"
                                        << "dec"
                                        << "hex"
                                        << "0000";
    QTest::newRow("99999999999 dec>dec") << "99999999999"
                                         << "dec"
                                         << "dec"
                                         << "1215752191";
    QTest::newRow("99999999999 dec>hex") << "99999999999"
                                         << "dec"
                                         << "hex"
                                         << "4876E7FF";
    QTest::newRow("largest 64-bit dec>dec") << "9223372036854775807"
                                            << "dec"
                                            << "dec"
                                            << "-1";
    QTest::newRow("negative to bin") << "FFFFFFFE"
                                     << "hex"
                                     << "bin"
                                     << "1111111111111110";
}

void TesteConversor::conversao() {
    QFETCH(QString, texto);
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(QString, resposta);

    TRespostas caixas;
    TformHex f(nullptr);
    escolheBases(f, de, para);
    f.Edit1->setText(texto);
    f.Button1->click();
    QCOMPARE(f.l_resposta->text(), resposta);
    QVERIFY(caixas.Pedidos.isEmpty());
}

void TesteConversor::inconsistente_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("de");

    QTest::newRow("inner blank, hex") << "1 A"
                                      << "hex";
    QTest::newRow("hex digit in decimal") << "1A"
                                          << "dec";
    QTest::newRow("sign in decimal") << "-5"
                                     << "dec";
    QTest::newRow("decimal point") << "1.5"
                                   << "dec";
    QTest::newRow("hex prefix") << "0x1F"
                                << "hex";
    QTest::newRow("hex suffix") << "1FH"
                                << "hex";
    QTest::newRow("digit 2 in binary") << "1012"
                                       << "bin";
    QTest::newRow("accented letter in hex") << "Á"
                                            << "hex";
}

void TesteConversor::inconsistente() {
    QFETCH(QString, texto);
    QFETCH(QString, de);

    TRespostas caixas;
    caixas.Responde(true);
    TformHex f(nullptr);
    f.Edit1->setText(QStringLiteral("7"));
    f.Button1->click(); // answer "0007"
    escolheBases(f, de, QStringLiteral("dec"));
    f.Edit1->setText(texto);
    f.Button1->click();

    QCOMPARE(caixas.Pedidos.size(), 1);
    QCOMPARE(caixas.Pedidos[0].tipo, Dialogos::Tipo::Mensagem);
    QCOMPARE(caixas.Pedidos[0].Texto, Inconsistente);
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0007"));
}

void TesteConversor::inteiroInvalido_data() {
    QTest::addColumn<QString>("texto");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("largest 64-bit plus one") << "9223372036854775808";
    QTest::newRow("twenty digits") << "99999999999999999999";
}

void TesteConversor::inteiroInvalido() {
    QFETCH(QString, texto);

    TRespostas caixas;
    TformHex f(nullptr);
    f.Edit1->setText(QStringLiteral("7"));
    f.Button1Click(); // answer "0007"
    f.Edit1->setText(texto);

    QString mensagem;
    try {
        f.Button1Click();
        QFAIL("no error raised");
    } catch (const ErroDeAcao& e) {
        mensagem = QString::fromUtf8(e.what());
    }
    QCOMPARE(mensagem, QStringLiteral("'%1' não é um número inteiro válido").arg(texto.trimmed()));
    QCOMPARE(f.l_resposta->text(), QStringLiteral("0007"));
    QVERIFY(caixas.Pedidos.isEmpty());
}

void TesteConversor::soOBotaoConverte() {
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

QTEST_MAIN(TesteConversor)
#include "tst_conversor.moc"
