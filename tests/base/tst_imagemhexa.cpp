// The memory image format (".hxf"): the exact bytes written for a memory,
// and what the reader stores from a text, in one table. A row marked
// "escrito" is the writer's own form: the writer must give exactly that text
// for a memory holding those words (zero elsewhere), and reading it back
// must give the words again.

#include "uImagemHexa.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Every word equal to its address: written in full, 32 lines and an empty one.
const QByteArray TodosOsValores = QByteArrayLiteral("0001020304050607\n"
                                                    "08090A0B0C0D0E0F\n"
                                                    "1011121314151617\n"
                                                    "18191A1B1C1D1E1F\n"
                                                    "2021222324252627\n"
                                                    "28292A2B2C2D2E2F\n"
                                                    "3031323334353637\n"
                                                    "38393A3B3C3D3E3F\n"
                                                    "4041424344454647\n"
                                                    "48494A4B4C4D4E4F\n"
                                                    "5051525354555657\n"
                                                    "58595A5B5C5D5E5F\n"
                                                    "6061626364656667\n"
                                                    "68696A6B6C6D6E6F\n"
                                                    "7071727374757677\n"
                                                    "78797A7B7C7D7E7F\n"
                                                    "8081828384858687\n"
                                                    "88898A8B8C8D8E8F\n"
                                                    "9091929394959697\n"
                                                    "98999A9B9C9D9E9F\n"
                                                    "A0A1A2A3A4A5A6A7\n"
                                                    "A8A9AAABACADAEAF\n"
                                                    "B0B1B2B3B4B5B6B7\n"
                                                    "B8B9BABBBCBDBEBF\n"
                                                    "C0C1C2C3C4C5C6C7\n"
                                                    "C8C9CACBCCCDCECF\n"
                                                    "D0D1D2D3D4D5D6D7\n"
                                                    "D8D9DADBDCDDDEDF\n"
                                                    "E0E1E2E3E4E5E6E7\n"
                                                    "E8E9EAEBECEDEEEF\n"
                                                    "F0F1F2F3F4F5F6F7\n"
                                                    "F8F9FAFBFCFDFEFF\n"
                                                    "\n");

// Builds the words 00, 01, 02 and so on up to N - 1. With N = 256 it gives one byte of each value,
// the memory where a word equals its address. An N above 256 would start again at 00.
QByteArray Sequencia(int N) {
    QByteArray palavras;
    // From i = 128 on, char(i) is negative where char is signed, but the bits are those wanted.
    // The comparisons below go through unsigned char for that reason.
    for (int i = 0; i < N; ++i)
        palavras += char(i);
    return palavras;
}

} // namespace

// One table drives both directions of the format. imagem_data pairs a text with the words it
// stands for, and imagem loads the text into a prefilled memory, checks words, count and overflow
// flag, and then, for the rows marked escrito, generates the text again from those words. A new
// writer case therefore needs a text that is exact to the last line feed, while a reader case may
// use any accepted spelling.
class TstImagemHexa : public QObject {
    Q_OBJECT

  private slots:
    // Fills the table that imagem runs through. Words that hold a zero byte are given with an
    // explicit length, since a QByteArray made from a plain literal ends at the first zero.
    void imagem_data() {
        QTest::addColumn<QByteArray>("texto");
        // The size of this column is also the count expected in Palavras, so it holds just the
        // words the reader stores, not those it leaves out.
        QTest::addColumn<QByteArray>("palavras"); // the words from address 00
        QTest::addColumn<bool>("escrito");        // the writer's exact output for them
        QTest::addColumn<bool>("excedeu");        // the text held words beyond FF

        // Written: the edge cases of the format and its worked example.
        QTest::newRow("all zero: 00 and a line feed")
            << QByteArray("00\n") << QByteArray(1, '\0') << true << false;
        // The 255 zero words after 2A are not written. A reader therefore stores one word here and
        // leaves the rest of the memory alone.
        QTest::newRow("only word 00") << QByteArray("2A\n") << QByteArray("\x2A") << true << false;
        // A full line of eight words is followed by an empty line, so the text is 16 digits and
        // two line feeds. With a ninth word, as in the next row, the second line has digits and no
        // empty line follows it.
        QTest::newRow("eight words: a line, then an empty one")
            << QByteArray("0102030405060708\n\n") << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08")
            << true << false;
        QTest::newRow("nine words: a second line of two digits")
            << QByteArray("0102030405060708\n09\n")
            << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09") << true << false;
        // The length 12 is needed: without it the array would end before the first zero, after
        // seven words. Eight words make 16 digits and a line feed, four make 8 digits and a line
        // feed: 17 + 9 = 26 bytes.
        QTest::newRow("twelve words of the example, 26 bytes")
            << QByteArray("200A300B100CF000\n00000503\n")
            << QByteArray("\x20\x0A\x30\x0B\x10\x0C\xF0\x00\x00\x00\x05\x03", 12) << true << false;
        // The last word is not zero, so no word can be dropped from the end and the whole memory
        // is written.
        QTest::newRow("word FF set: all 256 words, 545 bytes")
            << TodosOsValores << Sequencia(256) << true << false;
        // Guards the table's own text: 32 lines of 16 digits and a line feed are 32 * 17 = 544
        // bytes, and the empty line adds one. A failure returns from this function at once, so the
        // rows below would not be added.
        QCOMPARE(TodosOsValores.size(), 545);

        // Read only: what the reader tolerates.
        QTest::newRow("lines 1234 and 5: odd last digit is a word")
            << QByteArray("1234\n5\n") << QByteArray("\x12\x34\x05") << false << false;
        QTest::newRow("CR LF") << QByteArray("1234\r\n56\r\n") << QByteArray("\x12\x34\x56")
                               << false << false;
        // A lone CR ends a line as well. If it were skipped instead, the digits 12345 would still
        // give 12 34 05, so this row checks the words and not where the lines end.
        QTest::newRow("CR alone") << QByteArray("12\r34\r5") << QByteArray("\x12\x34\x05") << false
                                  << false;
        QTest::newRow("no final line end")
            << QByteArray("0102") << QByteArray("\x01\x02") << false << false;
        QTest::newRow("blanks and tabs trimmed at both ends")
            << QByteArray("  \t1234\t \n") << QByteArray("\x12\x34") << false << false;
        // The literal is split after \x0B because a hexadecimal escape takes as many digits as
        // follow: joined, the 12 would become part of the escape.
        QTest::newRow("control characters trimmed at both ends")
            << QByteArray("\x01\x0B"
                          "12\x1F\x0C\n")
            << QByteArray("\x12") << false << false;
        // The pairs are "1 " and "23", giving 01 and 23. Dropping the blank would pair the digits
        // as 12 and 3 and give 12 03 instead.
        QTest::newRow("inner blank belongs to a pair")
            << QByteArray("1 23") << QByteArray("\x01\x23") << false << false;
        QTest::newRow("lower case")
            << QByteArray("a5ff\n") << QByteArray("\xA5\xFF") << false << false;
        // Empty lines made by LF, CR LF and a lone CR stand between the two words. They neither
        // store a zero nor skip an address, so 02 lands at address 01.
        QTest::newRow("empty lines add nothing")
            << QByteArray("01\n\n\r\n\r02\n") << QByteArray("\x01\x02") << false << false;
        // Ten words on one line, then one on the next: the reader does not need lines of eight.
        // mid(1) drops the leading 00, leaving the eleven words 01 to 0B.
        QTest::newRow("lines of any length")
            << QByteArray("0102030405060708090A\n0B\n") << Sequencia(12).mid(1) << false << false;
        // Exactly full is not too many: the 256th word goes to address FF and Excedeu stays false.
        QTest::newRow("256 words on one line are not too many")
            << QByteArray("01").repeated(256) << QByteArray(256, '\x01') << false << false;
        // The 257th word is 02 while the others are 01, so a reader that wrapped round to address
        // 00 would show a 02 there.
        QTest::newRow("257 words: the last is left out")
            << QByteArray("01").repeated(256) + "02\n"
            << QByteArray(256, '\x01') << false << true;
        // The limit counts words over the whole text, not in one line: 128 + 128 fill the memory,
        // and the 02 and 03 of the third line are left out.
        QTest::newRow("more than 256 words across lines")
            << QByteArray("01").repeated(128) + "\n" + QByteArray("01").repeated(128) + "\n0203\n"
            << QByteArray(256, '\x01') << false << true;
    }

    // Runs one row: first the reader on a prefilled memory, then the writer if the row is one of
    // its own texts.
    void imagem() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, palavras);
        QFETCH(bool, escrito);
        QFETCH(bool, excedeu);
        const auto n = static_cast<int>(palavras.size());

        // Reading into a memory that holds 77 everywhere: the words from 00,
        // and every word above the last one read keeps its value.
        int32_t memoria[256];
        // No row shorter than 256 words holds a 77, so a 77 above the last word read shows that
        // the reader did not touch that address. Zeros could not show it, since a reader that
        // cleared the memory would look the same.
        std::fill(std::begin(memoria), std::end(memoria), 0x77);
        const TResultadoCarga r = CarregaImagemHexa(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), memoria);
        // Palavras counts the words stored, not those found in the text: for 257 words it is 256,
        // with Excedeu set.
        QCOMPARE(r.Palavras, n);
        QCOMPARE(r.Excedeu, excedeu);
        // The cast to unsigned char keeps a word such as A5 at 165. Without it, a signed char
        // would give -91 and the comparison would fail.
        for (int i = 0; i < 256; ++i)
            QCOMPARE(memoria[i], i < n ? int(static_cast<unsigned char>(palavras[i])) : 0x77);

        // The other rows use spellings the writer does not produce, such as lower case or a lone
        // CR, so they end here.
        if (!escrito) return;
        // The words above n must be zero, not 77: the writer drops trailing zeros, and a 77 at FF
        // would make it write the full 256 words.
        int32_t escrita[256] = {};
        for (int i = 0; i < n; ++i)
            escrita[i] = static_cast<unsigned char>(palavras[i]);
        QCOMPARE(QByteArray::fromStdString(GeraImagemHexa(escrita)), texto);
    }
};

QTEST_APPLESS_MAIN(TstImagemHexa)
#include "tst_imagemhexa.moc"
