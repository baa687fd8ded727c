// The base converter's arithmetic without its window: the worked examples,
// the wrap to 32 bits, and the two ways a typed number is refused.

#include "uConversor.h"

#include <QtTest>

// Runs ConverteNumero over tables of typed numbers and compares both the kind of result and the
// text it returns. Three pairs of slots split the outcomes: a converted answer, a character that
// does not belong to the source base, and a decimal that cannot be read as a 64-bit integer. Qt
// Test runs a check slot once per row of its _data slot. The rows carry the bases as TBase values,
// so that type is declared to the metatype system before the tables use it. The checks share no
// state, so rows need no particular order.
Q_DECLARE_METATYPE(TBase)

namespace {

constexpr TBase Bin = TBase::Binaria;
constexpr TBase Dec = TBase::Decimal;
constexpr TBase Hex = TBase::Hexadecimal;

using TResultado = TConversao::TResultado;

} // namespace

// Qt Test finds the slots through the meta-object and pairs each check with the slot of the same
// name plus _data; renaming one without the other leaves the check without its rows.
class TstConversao : public QObject {
    Q_OBJECT

  private slots:
    void convertido_data();
    void convertido();
    void inconsistente_data();
    void inconsistente();
    void inteiroInvalido_data();
    void inteiroInvalido();
};

// A row streams its values in column order: typed text, source base, target base, expected answer.
// QFETCH looks columns up by name and type, so a change to a column must be made in convertido
// too.
void TstConversao::convertido_data() {
    QTest::addColumn<QByteArray>("digitado");
    QTest::addColumn<TBase>("de");
    QTest::addColumn<TBase>("para");
    QTest::addColumn<QByteArray>("resposta");

    // The worked examples.
    QTest::newRow("255 dec>hex") << QByteArray("255") << Dec << Hex << QByteArray("00FF");
    // The binary answer is filled to sixteen digits: 255 needs eight, so eight zeros go in front.
    QTest::newRow("255 dec>bin") << QByteArray("255") << Dec << Bin
                                 << QByteArray("0000000011111111");
    QTest::newRow("ff hex>dec") << QByteArray("ff") << Hex << Dec << QByteArray("255");
    // Hexadecimal is padded to four digits but not cut to four: 255 gives 00FF, while five digits
    // come back as five.
    QTest::newRow("12345 hex>hex") << QByteArray("12345") << Hex << Hex << QByteArray("12345");
    // 70000 is 11170 in hexadecimal. Sixteen binary digits hold only the 1170, so the top 1 is
    // lost here, while the hexadecimal row below keeps it.
    QTest::newRow("70000 dec>bin")
        << QByteArray("70000") << Dec << Bin << QByteArray("0001000101110000");
    QTest::newRow("70000 dec>hex") << QByteArray("70000") << Dec << Hex << QByteArray("11170");
    QTest::newRow("2147483647 dec>hex")
        << QByteArray("2147483647") << Dec << Hex << QByteArray("7FFFFFFF");
    // All 32 bits set are read as a signed number, which gives -1 and not 4294967295.
    QTest::newRow("32 ones bin>dec") << QByteArray(32, '1') << Bin << Dec << QByteArray("-1");
    QTest::newRow("FFFFFFFF hex>hex")
        << QByteArray("FFFFFFFF") << Hex << Hex << QByteArray("FFFFFFFF");
    // Nine digits are 36 bits: the leading 1 falls off the top and the remaining FFFFFFFF is -1.
    QTest::newRow("1FFFFFFFF hex>dec") << QByteArray("1FFFFFFFF") << Hex << Dec << QByteArray("-1");
    // Empty input counts as zero in binary and hexadecimal and is then padded like other values;
    // in decimal it is refused, as inteiroInvalido_data shows.
    QTest::newRow("empty bin>hex") << QByteArray() << Bin << Hex << QByteArray("0000");

    // Blanks and control characters around the number, letter case, same base.
    QTest::newRow("blanks around hex") << QByteArray("  1A \t") << Hex << Dec << QByteArray("26");
    QTest::newRow("blanks around dec") << QByteArray("\t 42\r\n") << Dec << Dec << QByteArray("42");
    QTest::newRow("lower-case hex>hex") << QByteArray("ff") << Hex << Hex << QByteArray("00FF");
    QTest::newRow("mixed-case hex>hex")
        << QByteArray("aBcDeF") << Hex << Hex << QByteArray("ABCDEF");
    // Decimal answers have no padding, so typed leading zeros disappear even when the base stays
    // the same.
    QTest::newRow("007 dec>dec") << QByteArray("007") << Dec << Dec << QByteArray("7");
    QTest::newRow("empty hex>dec") << QByteArray() << Hex << Dec << QByteArray("0");
    QTest::newRow("blanks only, bin") << QByteArray("   ") << Bin << Dec << QByteArray("0");

    // Seventeen binary digits: bit 16 is beyond the 16-digit binary answer.
    const QByteArray b17 = "1" + QByteArray(16, '0');
    QTest::newRow("17 digits bin>dec") << b17 << Bin << Dec << QByteArray("65536");
    QTest::newRow("17 digits bin>hex") << b17 << Bin << Hex << QByteArray("10000");
    QTest::newRow("17 digits bin>bin") << b17 << Bin << Bin << QByteArray(16, '0');
    // The leading 1 is worth 2^32, one place above the 32 bits kept, so zero is left. With one
    // digit fewer, in the next row, it lands on the sign bit.
    QTest::newRow("33 digits bin>dec")
        << "1" + QByteArray(32, '0') << Bin << Dec << QByteArray("0");
    QTest::newRow("32nd bit set bin>dec")
        << "1" + QByteArray(31, '0') << Bin << Dec << QByteArray("-2147483648");

    // Hexadecimal keeps its last eight digits.
    QTest::newRow("nine hex digits")
        << QByteArray("123456789") << Hex << Hex << QByteArray("23456789");
    QTest::newRow("eighth digit 8, hex>dec")
        << QByteArray("80000000") << Hex << Dec << QByteArray("-2147483648");

    // Decimal read in 64 bits, kept in 32.
    QTest::newRow("2147483648 dec>dec")
        << QByteArray("2147483648") << Dec << Dec << QByteArray("-2147483648");
    QTest::newRow("2147483648 dec>hex")
        << QByteArray("2147483648") << Dec << Hex << QByteArray("80000000");
    QTest::newRow("4294967295 dec>dec")
        << QByteArray("4294967295") << Dec << Dec << QByteArray("-1");
    QTest::newRow("4294967295 dec>hex")
        << QByteArray("4294967295") << Dec << Hex << QByteArray("FFFFFFFF");
    QTest::newRow("4294967296 dec>dec")
        << QByteArray("4294967296") << Dec << Dec << QByteArray("0");
    QTest::newRow("4294967296 dec>hex")
        << QByteArray("4294967296") << Dec << Hex << QByteArray("0000");
    // 99999999999 less 23 times 4294967296 is 1215752191, which is below 2^31 and so comes out
    // positive.
    QTest::newRow("99999999999 dec>dec")
        << QByteArray("99999999999") << Dec << Dec << QByteArray("1215752191");
    QTest::newRow("99999999999 dec>hex")
        << QByteArray("99999999999") << Dec << Hex << QByteArray("4876E7FF");
    // 2^63 - 1 is the largest decimal accepted. Its low 32 bits are all ones, hence -1.
    QTest::newRow("largest 64-bit dec>dec")
        << QByteArray("9223372036854775807") << Dec << Dec << QByteArray("-1");

    // Input of any length: far beyond what a line edit keeps by default
    // (32,767 characters), only the low 32 bits count. 32,767 ones then 000
    // end in ...11111000, which is -8.
    QTest::newRow("32767 ones then 000 bin>dec")
        << QByteArray(32767, '1') + "000" << Bin << Dec << QByteArray("-8");
    // The last 32 digits are 28 ones and then 0101: seven F digits and a 5.
    QTest::newRow("100000 digits bin>hex")
        << QByteArray(99996, '1') + "0101" << Bin << Hex << QByteArray("FFFFFFF5");
    // The last eight digits are FFFF0001, or 4294901761; less 2^32 that is -65535.
    QTest::newRow("40000 F then 0001 hex>dec")
        << QByteArray(40000, 'F') + "0001" << Hex << Dec << QByteArray("-65535");

    // The binary answer is the low 16 bits of any value.
    QTest::newRow("negative to bin")
        << QByteArray("FFFFFFFE") << Hex << Bin << QByteArray("1111111111111110");
    QTest::newRow("65535 dec>bin") << QByteArray("65535") << Dec << Bin << QByteArray(16, '1');
}

void TstConversao::convertido() {
    QFETCH(QByteArray, digitado);
    QFETCH(TBase, de);
    QFETCH(TBase, para);
    QFETCH(QByteArray, resposta);

    const TConversao c = ConverteNumero(digitado.toStdString(), de, para);
    // The kind is compared before the text because a refused number also fills Texto, with its
    // message.
    QCOMPARE(c.Resultado, TResultado::Convertido);
    QCOMPARE(QByteArray::fromStdString(c.Texto), resposta);
}

// There is no target column: the refusal depends on the source base alone, so the check tries each
// row with the three targets.
void TstConversao::inconsistente_data() {
    QTest::addColumn<QByteArray>("digitado");
    QTest::addColumn<TBase>("de");

    QTest::newRow("inner blank, hex") << QByteArray("1 A") << Hex;
    QTest::newRow("hex digit in decimal") << QByteArray("1A") << Dec;
    // A sign is refused even though decimal answers can be negative, so an answer such as -1
    // cannot be typed back in.
    QTest::newRow("sign in decimal") << QByteArray("-5") << Dec;
    QTest::newRow("plus sign in decimal") << QByteArray("+5") << Dec;
    QTest::newRow("decimal point") << QByteArray("1.5") << Dec;
    QTest::newRow("hex prefix") << QByteArray("0x1F") << Hex;
    QTest::newRow("hex suffix") << QByteArray("1FH") << Hex;
    QTest::newRow("letter after F") << QByteArray("1G") << Hex;
    QTest::newRow("digit 2 in binary") << QByteArray("1012") << Bin;
    QTest::newRow("hex letter in binary") << QByteArray("1B") << Bin;
    QTest::newRow("accented letter in hex") << QByteArray("Á") << Hex;
    // Checked before the decimal is read: a bad character after too many
    // digits is an inconsistency, not an invalid integer.
    QTest::newRow("bad character after twenty digits")
        << QByteArray("99999999999999999999x") << Dec;
}

void TstConversao::inconsistente() {
    QFETCH(QByteArray, digitado);
    QFETCH(TBase, de);

    // A failed QCOMPARE returns from the slot, so the first target base that fails hides those
    // after it.
    for (TBase para : {Bin, Dec, Hex}) {
        const TConversao c = ConverteNumero(digitado.toStdString(), de, para);
        QCOMPARE(c.Resultado, TResultado::Inconsistente);
        QCOMPARE(QString::fromStdString(c.Texto),
                 QStringLiteral("Valor digitado inconsistente com a base especificada"));
    }
}

void TstConversao::inteiroInvalido_data() {
    QTest::addColumn<QByteArray>("digitado");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("'' não é um número inteiro válido");
    // Blanks around the number are dropped before the message is built, so three blanks are quoted
    // as nothing, just like empty input.
    QTest::newRow("blanks only") << QByteArray("   ")
                                 << QStringLiteral("'' não é um número inteiro válido");
    QTest::newRow("largest 64-bit plus one")
        << QByteArray("9223372036854775808")
        << QStringLiteral("'9223372036854775808' não é um número inteiro válido");
    QTest::newRow("twenty digits, blanks around")
        << QByteArray(" 99999999999999999999 ")
        << QStringLiteral("'99999999999999999999' não é um número inteiro válido");
    // The message quotes at most 30 characters: a pasted number of any
    // length still gives a readable box.
    QTest::newRow("thirty digits, quoted whole")
        << QByteArray(30, '9')
        << QStringLiteral("'999999999999999999999999999999' não é um número inteiro válido");
    // The ellipsis comes on top of the thirty quoted characters and is not counted among them.
    QTest::newRow("forty thousand digits, cut")
        << QByteArray(40000, '9')
        << QStringLiteral("'999999999999999999999999999999…' não é um número inteiro válido");
}

void TstConversao::inteiroInvalido() {
    QFETCH(QByteArray, digitado);
    QFETCH(QString, mensagem);

    for (TBase para : {Bin, Dec, Hex}) {
        // The source base is fixed to Dec because empty or very long input converts in the other
        // two bases, as rows of convertido_data show.
        const TConversao c = ConverteNumero(digitado.toStdString(), Dec, para);
        QCOMPARE(c.Resultado, TResultado::InteiroInvalido);
        QCOMPARE(QString::fromStdString(c.Texto), mensagem);
    }
}

// The converter is called as a plain function, so the generated main needs no application object.
QTEST_APPLESS_MAIN(TstConversao)
#include "tst_conversao.moc"
