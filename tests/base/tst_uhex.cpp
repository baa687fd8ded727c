// HexToInt, the one reader of hexadecimal text, and IntToHex.

#include "uHex.h"

#include <QTest>

// The table fixes how the reader treats digits, blanks and other bytes; it refuses none of the
// texts here, so callers that must reject bad text have to check it themselves.
class TstUHex : public QObject {
    Q_OBJECT

  private slots:
    void hexToInt_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks only") << QByteArray("  \t ") << 0;
        QTest::newRow("FF") << QByteArray("FF") << 255;
        QTest::newRow("lower case") << QByteArray("ff") << 255;
        QTest::newRow("mixed case") << QByteArray("aB") << 0xAB;
        QTest::newRow("10 is sixteen") << QByteArray("10") << 16;
        QTest::newRow("blanks and controls at the ends") << QByteArray(" \t\r1A\n ") << 0x1A;
        // Only blanks at the ends are trimmed. The inner one holds a place: 1 * 256 + 0 * 16 + 2 =
        // 102H.
        QTest::newRow("inner blank is digit 0") << QByteArray("1 2") << 0x102;
        QTest::newRow("G is digit 0") << QByteArray("1G") << 0x10;
        // The value agrees with the low four bits of the character code less 55: 90 - 55 = 35 =
        // 23H, so 3. For G it is 71 - 55 = 16 = 10H, so 0.
        QTest::newRow("Z is digit 3") << QByteArray("Z") << 3;
        // Below the letters the same holds with 48: 46 - 48 = -2, whose low four bits are E.
        QTest::newRow("period is digit E") << QByteArray(".") << 0xE;
        QTest::newRow("eight digits") << QByteArray("7FFFFFFF") << 0x7FFFFFFF;
        // Eight digits fill all 32 bits, so the top bit becomes the sign.
        QTest::newRow("eight digits negative") << QByteArray("FFFFFFFF") << -1;
        // The leading 1 is pushed out by the eight digits after it; a longer text is no error.
        QTest::newRow("only last eight count") << QByteArray("123456789") << 0x23456789;
        QTest::newRow("1FF") << QByteArray("1FF") << 0x1FF;
        // Two bytes give two digits: C3H - 55 = 140 = 8CH gives C, and A9H - 55 = 114 = 72H gives
        // 2.
        QTest::newRow("byte above 127 counts as a digit") << QByteArray("\xC3\xA9") << 0xC2;
    }
    void hexToInt() {
        QFETCH(QByteArray, texto);
        // QTEST compares with the column "valor" of the current row, so that column needs no
        // QFETCH.
        QTEST(HexToInt(std::string_view(texto.constData(), texto.size())), "valor");
    }

    void intToHex() {
        QCOMPARE(IntToHex(0, 2), std::string("00"));
        QCOMPARE(IntToHex(0x0A, 2), std::string("0A"));
        // The second argument is the least number of digits, not a limit: a longer value is not
        // cut to two.
        QCOMPARE(IntToHex(0x1FF, 2), std::string("1FF"));
        QCOMPARE(IntToHex(0xA, 3), std::string("00A"));
        // A negative number shows its 32-bit pattern, eight digits, whatever smaller width is
        // asked for.
        QCOMPARE(IntToHex(-1, 4), std::string("FFFFFFFF"));
    }
};

QTEST_APPLESS_MAIN(TstUHex)
#include "tst_uhex.moc"
