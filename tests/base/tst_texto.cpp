// Text as bytes: quoting a value in a message (short values whole, long
// ones cut between characters with "…"), cutting a UTF-8 text to a width in bytes without cutting a
// character, and the quoted one-line form of a banner.

#include "uTexto.h"

#include <QByteArray>
#include <QTest>

// Three independent pairs of a data table and a test. The tables hold bytes, not QString, because
// the cuts and escapes are defined on UTF-8 bytes and some rows are not valid UTF-8 at all.
class TstTexto : public QObject {
    Q_OBJECT

  private slots:
    // The limit is 60 characters, not bytes, and the "…" comes on top of the 60.
    void citacao_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QByteArray>("citado");
        const QByteArray sessenta(60, 'a');
        QTest::newRow("vazio") << QByteArray() << QByteArray();
        QTest::newRow("60 caracteres, inteiro") << sessenta << sessenta;
        // One character over the limit: the b goes and "…" takes its place, so the quoted form is
        // no shorter in characters than the text.
        QTest::newRow("61 caracteres, cortado") << sessenta + "b" << sessenta + "…";
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'x') << QByteArray(60, 'x') + "…";
        // 60 two-byte characters are 120 bytes and fit; the 61st is cut whole.
        QByteArray acentos;
        // Built by appending because the QByteArray constructor with a count repeats a single
        // byte, and "ç" is two.
        for (int i = 0; i < 60; ++i)
            acentos += "ç";
        QTest::newRow("acentos contam como um") << acentos << acentos;
        // The text has 61 characters in 63 bytes. The cut keeps 59 letters and the whole "ç", 61
        // bytes, and drops "ã"; a cut at byte 60 would have split the "ç".
        QTest::newRow("não corta no meio de um caractere")
            << QByteArray(59, 'a') + "çã" << QByteArray(59, 'a') + "ç…";
    }
    void citacao() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, citado);
        QCOMPARE(QByteArray::fromStdString(Citacao(texto.toStdString())), citado);
    }

    // The limit here is in bytes. A character that would cross it is dropped whole, so the result
    // may be shorter than the limit.
    void CortaNoCaractere_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QByteArray>("cortado");

        QTest::newRow("cabe") << QByteArray("ABC") << 3 << QByteArray("ABC");
        QTest::newRow("vazio") << QByteArray() << 0 << QByteArray();
        QTest::newRow("ASCII") << QByteArray("ABCDEF") << 4 << QByteArray("ABCD");
        QTest::newRow("limite zero") << QByteArray("\xc3\xa9") << 0 << QByteArray();
        // Two bytes would take the A and the first half of the "é", so the cut moves back to 1.
        QTest::newRow("dois bytes partidos") << QByteArray("A\xc3\xa9") << 2 << QByteArray("A");
        QTest::newRow("dois bytes inteiros")
            << QByteArray("A\xc3\xa9Z") << 3 << QByteArray("A\xc3\xa9");
        QTest::newRow("tres bytes, um dentro")
            << QByteArray("A\xe2\x82\xac") << 2 << QByteArray("A");
        QTest::newRow("tres bytes, dois dentro")
            << QByteArray("A\xe2\x82\xac") << 3 << QByteArray("A");
        // The only character needs four bytes and three are allowed, so nothing is left.
        QTest::newRow("quatro bytes, tres dentro")
            << QByteArray("\xf0\x9f\x98\x80") << 3 << QByteArray();
        QTest::newRow("so o inicio") << QByteArray("\xc3\xa9") << 1 << QByteArray();
        // A byte that starts no whole, well-formed sequence is a character
        // of its own: the cut falls where the limit says.
        QTest::newRow("inicio sem continuacao")
            << QByteArray("AB\xc3X") << 3 << QByteArray("AB\xc3");
        QTest::newRow("continuacoes soltas")
            << QByteArray("\x80\x80\x80\x80") << 2 << QByteArray("\x80\x80");
        // C0 AF is a two-byte spelling of a character that fits in one byte, which UTF-8 forbids.
        // The two bytes count separately, and the cut may fall between them.
        QTest::newRow("longa demais") << QByteArray("A\xc0\xafZ") << 2 << QByteArray("A\xc0");
        // ED A0 80 would encode D800, a surrogate, which UTF-8 does not allow. The cut at 3 is
        // therefore not moved back to before ED.
        QTest::newRow("surrogate") << QByteArray("A\xed\xa0\x80") << 3 << QByteArray("A\xed\xa0");
        // F4 90 80 80 would encode 110000, just past the last code point, so a limit of 2 keeps
        // two of its bytes.
        QTest::newRow("acima de 10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << 2 << QByteArray("\xf4\x90");
    }
    void CortaNoCaractere() {
        QFETCH(QByteArray, texto);
        QFETCH(int, limite);
        QFETCH(QByteArray, cortado);
        // The result is a view, so the text is held in a named string that lives until the
        // comparison.
        const std::string s = texto.toStdString();
        // The leading :: reaches the free function; without it the name would mean this test
        // method.
        const std::string_view r = ::CortaNoCaractere(s, static_cast<std::size_t>(limite));
        QCOMPARE(QByteArray(r.data(), static_cast<qsizetype>(r.size())), cortado);
    }

    // The result is in quotes, with a backslash before a quote or a backslash, and two upper-case
    // hexadecimal digits for a byte that is not printable ASCII.
    void BannerLegivel_data() {
        QTest::addColumn<QByteArray>("banner");
        QTest::addColumn<QByteArray>("legivel");

        QTest::newRow("vazio") << QByteArray() << QByteArray("\"\"");
        QTest::newRow("ASCII") << QByteArray("OLA 12") << QByteArray("\"OLA 12\"");
        QTest::newRow("aspas e barra") << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("controle") << QByteArray("O\x01\n", 3) << QByteArray("\"O\\x01\\x0A\"");
        // The length 2 keeps the zero byte and the A after it. The A stays a plain letter behind
        // the two digits 00.
        QTest::newRow("nulo") << QByteArray("\0A", 2) << QByteArray("\"\\x00A\"");
        // Bytes are escaped one at a time, so the "é" shows as its two bytes and not as a
        // character.
        QTest::newRow("acima de 126")
            << QByteArray("\x7f\xc3\xa9") << QByteArray("\"\\x7F\\xC3\\xA9\"");
    }
    void BannerLegivel() {
        QFETCH(QByteArray, banner);
        QFETCH(QByteArray, legivel);
        // The view is built with its size so that a zero byte does not end the banner. The ::
        // again picks the free function over the method.
        const std::string s = ::BannerLegivel(
            std::string_view(banner.constData(), static_cast<std::size_t>(banner.size())));
        QCOMPARE(QByteArray::fromStdString(s), legivel);
    }
};

QTEST_APPLESS_MAIN(TstTexto)
#include "tst_texto.moc"
