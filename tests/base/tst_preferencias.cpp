// The text of the preferences file: read back as written, whatever the
// values hold, and refused with a reason when it is not such a file.

#include "uPreferencias.h"

#include <QtTest>

// The tests join the writer and the reader: idaEVolta passes values through both, textoEscrito
// pins the exact text, and recusado and linhasIgnoradas feed the reader texts the writer would not
// give. A change to the escapes has to hold in all of them.
class TstPreferencias : public QObject {
    Q_OBJECT

  private slots:
    void idaEVolta_data();
    void idaEVolta();
    void textoEscrito();
    void recusado_data();
    void recusado();
    void linhasIgnoradas();
};

// Values that could break a format of one key=value per line if they were written as they are.
void TstPreferencias::idaEVolta_data() {
    QTest::addColumn<QString>("valor");
    QTest::newRow("empty") << "";
    QTest::newRow("path with blanks and accents") << "/home/ana/Área de trabalho/soma.asm";
    // The line becomes recente.1=a=b#c. It must be split at the first equals sign, and the hash
    // inside a value must not start a comment.
    QTest::newRow("equals sign and hash") << "a=b#c";
    // The value holds a backslash before the letters n and r, and another at its end. Unless
    // backslashes are escaped too, these could be read back as line breaks or as an unfinished
    // escape.
    QTest::newRow("backslashes") << "C:\\aulas\\n\\r\\";
    QTest::newRow("line breaks") << "um\ndois\r\ntrês\r";
}

// The second key, zoom, shows that the tested value does not spill into the entry next to it.
void TstPreferencias::idaEVolta() {
    QFETCH(QString, valor);
    const TValoresPreferencias valores{{"recente.1", valor.toStdString()}, {"zoom", "150"}};
    QCOMPARE(LePreferencias(EscrevePreferencias(valores)), valores);
}

void TstPreferencias::textoEscrito() {
    // The keys are given in the opposite order to the expected text, which has pasta.abrir.asm
    // before zoom: the output follows the order of the keys, not that of the list here.
    const TValoresPreferencias valores{{"zoom", "150"}, {"pasta.abrir.asm", "/tmp/a\\b"}};
    // The one backslash in the value is written as two; the four in this literal are those two
    // after C++ escaping.
    QCOMPARE(QString::fromStdString(EscrevePreferencias(valores)),
             QStringLiteral("zevovizazo-preferencias 1\npasta.abrir.asm=/tmp/a\\\\b\nzoom=150\n"));
}

void TstPreferencias::recusado_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("empty file") << QByteArray()
                                << "a primeira linha não é \"zevovizazo-preferencias 1\"";
    QTest::newRow("other version") << QByteArray("zevovizazo-preferencias 2\nzoom=100\n")
                                   << "a primeira linha não é \"zevovizazo-preferencias 1\"";
    // The literal is split because E and F are hexadecimal digits and would join the escape \x7f.
    // The size 6 leaves out the closing zero.
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\x02\x01",
                                                  6)
                                    << "a primeira linha não é \"zevovizazo-preferencias 1\"";
    // Lines are counted from 1 with the heading included, so the third line of the text is "linha
    // 3".
    QTest::newRow("line without =")
        << QByteArray("zevovizazo-preferencias 1\nzoom=100\nlixo\n") << "linha 3 sem \"=\"";
    QTest::newRow("empty key") << QByteArray("zevovizazo-preferencias 1\n=100\n")
                               << "linha 2 sem chave";
    // The text holds a backslash and the letter t, not a tab. An escape the format does not know
    // is refused, not kept as it stands.
    QTest::newRow("unknown escape") << QByteArray("zevovizazo-preferencias 1\na=x\\ty\n")
                                    << "linha 2: barra invertida sem sentido";
    // A backslash just before the line feed does not continue the line; it is an escape with
    // nothing after it.
    QTest::newRow("backslash at the end") << QByteArray("zevovizazo-preferencias 1\na=x\\\n")
                                          << "linha 2: barra invertida sem sentido";
}

void TstPreferencias::recusado() {
    QFETCH(QByteArray, texto);
    QFETCH(QString, motivo);
    try {
        LePreferencias(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
        // Reached only if the reader returned normally. QFAIL records the failure and leaves the
        // function.
        QFAIL("accepted");
    } catch (const ErroDePreferencias& e) {
        QCOMPARE(QString::fromUtf8(e.what()), motivo);
    }
}

// Blank lines, comments and CR LF line ends, as an editor might leave them.
void TstPreferencias::linhasIgnoradas() {
    // The heading must match although a CR follows it, and the value must come back as 200 without
    // a CR at its end.
    const TValoresPreferencias lidos =
        LePreferencias("zevovizazo-preferencias 1\r\n\r\n# comentário\r\nzoom=200\r\n");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(lidos, (TValoresPreferencias{{"zoom", "200"}}));
}

QTEST_APPLESS_MAIN(TstPreferencias)
#include "tst_preferencias.moc"
