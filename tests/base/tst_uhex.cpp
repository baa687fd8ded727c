// HexToInt, the one reader of hexadecimal text, and the memory image format.

#include "uHex.h"
#include "uImagemHexa.h"

#include <QTest>

class TestUHex : public QObject {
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
        QTest::newRow("inner blank is digit 0") << QByteArray("1 2") << 0x102;
        QTest::newRow("G is digit 0") << QByteArray("1G") << 0x10;
        QTest::newRow("Z is digit 3") << QByteArray("Z") << 3;
        QTest::newRow("period is digit E") << QByteArray(".") << 0xE;
        QTest::newRow("eight digits") << QByteArray("7FFFFFFF") << 0x7FFFFFFF;
        QTest::newRow("eight digits negative") << QByteArray("FFFFFFFF") << -1;
        QTest::newRow("only last eight count") << QByteArray("123456789") << 0x23456789;
        QTest::newRow("1FF") << QByteArray("1FF") << 0x1FF;
        QTest::newRow("byte above 127 counts as a digit") << QByteArray("\xC3\xA9") << 0xC2;
    }
    void hexToInt() {
        QFETCH(QByteArray, texto);
        QTEST(HexToInt(std::string_view(texto.constData(), texto.size())), "valor");
    }

    void intToHex() {
        QCOMPARE(IntToHex(0, 2), std::string("00"));
        QCOMPARE(IntToHex(0x0A, 2), std::string("0A"));
        QCOMPARE(IntToHex(0x1FF, 2), std::string("1FF"));
        QCOMPARE(IntToHex(0xA, 3), std::string("00A"));
        QCOMPARE(IntToHex(-1, 4), std::string("FFFFFFFF"));
    }

    // The exact bytes of the image for the memories that matter.
    void geraImagem_data() {
        QTest::addColumn<QByteArray>("palavras"); // words from address 00
        QTest::addColumn<int>("ultimo");          // address of a last word set, -1 for none
        QTest::addColumn<QByteArray>("arquivo");
        QTest::newRow("all zero") << QByteArray() << -1 << QByteArray("00\n");
        QTest::newRow("only word 00") << QByteArray("\x2A") << -1 << QByteArray("2A\n");
        QTest::newRow("exactly eight words") << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8)
                                             << -1 << QByteArray("0102030405060708\n\n");
        QTest::newRow("nine words") << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9) << -1
                                    << QByteArray("0102030405060708\n09\n");
        QTest::newRow("example of twelve words")
            << QByteArray("\x20\x0A\x30\x0B\x10\x0C\xF0\x00\x00\x00\x05\x03", 12) << -1
            << QByteArray("200A300B100CF000\n00000503\n");
        QByteArray cheio;
        for (int i = 0; i < 31; ++i)
            cheio += "0000000000000000\n";
        cheio += "00000000000000FF\n\n";
        QTest::newRow("word FF set") << QByteArray() << 255 << cheio;
        QCOMPARE(cheio.size(), 545);
    }
    void geraImagem() {
        QFETCH(QByteArray, palavras);
        QFETCH(int, ultimo);
        QFETCH(QByteArray, arquivo);
        int32_t memoria[256] = {};
        for (int i = 0; i < palavras.size(); ++i)
            memoria[i] = static_cast<unsigned char>(palavras[i]);
        if (ultimo >= 0) memoria[ultimo] = 0xFF;
        const std::string texto = GeraImagemHexa(memoria);
        QCOMPARE(QByteArray::fromStdString(texto), arquivo);
    }

    void carregaImagem_data() {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QByteArray>("esperado"); // words from address 00
        QTest::addColumn<int>("palavras");
        QTest::newRow("odd line ends in a one-digit word")
            << QByteArray("1234\n5\n") << QByteArray("\x12\x34\x05", 3) << 3;
        QTest::newRow("blanks and tabs at the ends")
            << QByteArray("  \t1234\t \n") << QByteArray("\x12\x34", 2) << 2;
        QTest::newRow("CR LF") << QByteArray("1234\r\n56\r\n") << QByteArray("\x12\x34\x56", 3)
                               << 3;
        QTest::newRow("CR alone") << QByteArray("12\r34\r") << QByteArray("\x12\x34", 2) << 2;
        QTest::newRow("lower case") << QByteArray("a5") << QByteArray("\xA5", 1) << 1;
        QTest::newRow("empty lines add nothing")
            << QByteArray("01\n\n\n02\n") << QByteArray("\x01\x02", 2) << 2;
        QTest::newRow("inner blank belongs to a pair")
            << QByteArray("1 23") << QByteArray("\x01\x23", 2) << 2;
        QTest::newRow("no final line end") << QByteArray("0102") << QByteArray("\x01\x02", 2) << 2;
    }
    void carregaImagem() {
        QFETCH(QByteArray, arquivo);
        QFETCH(QByteArray, esperado);
        int32_t memoria[256];
        for (int32_t& w : memoria)
            w = 0x77;
        const TResultadoCarga r =
            CarregaImagemHexa(std::string_view(arquivo.constData(), arquivo.size()), memoria);
        QTEST(r.Palavras, "palavras");
        QVERIFY(!r.Excedeu);
        for (int i = 0; i < esperado.size(); ++i)
            QCOMPARE(memoria[i], int(static_cast<unsigned char>(esperado[i])));
        QCOMPARE(memoria[esperado.size()], 0x77); // words above are kept
    }

    void carregaImagemAlemDeFF() {
        QByteArray arquivo;
        for (int i = 0; i < 257; ++i)
            arquivo += QByteArray::number(i & 0xFF, 16).rightJustified(2, '0');
        int32_t memoria[256] = {};
        const TResultadoCarga r =
            CarregaImagemHexa(std::string_view(arquivo.constData(), arquivo.size()), memoria);
        QCOMPARE(r.Palavras, 256);
        QVERIFY(r.Excedeu);
        QCOMPARE(memoria[255], 0xFF);
        QCOMPARE(memoria[0], 0x00);

        // Exactly 256 words do not count as too many.
        arquivo.chop(2);
        const TResultadoCarga justo =
            CarregaImagemHexa(std::string_view(arquivo.constData(), arquivo.size()), memoria);
        QCOMPARE(justo.Palavras, 256);
        QVERIFY(!justo.Excedeu);
    }

    void idaEVolta() {
        int32_t memoria[256];
        for (int i = 0; i < 256; ++i)
            memoria[i] = (i * 37 + 11) & 0xFF;
        const std::string texto = GeraImagemHexa(memoria);
        int32_t lida[256] = {};
        CarregaImagemHexa(texto, lida);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(lida[i], memoria[i]);
    }
};

QTEST_APPLESS_MAIN(TestUHex)
#include "tst_uhex.moc"
