// Quoting a value in a message: short values whole, long ones cut between
// characters with "…", so that a huge value never fills a message.

#include "uTexto.h"

#include <QTest>

class TstTexto : public QObject {
    Q_OBJECT

  private slots:
    void citacao_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QByteArray>("citado");
        const QByteArray sessenta(60, 'a');
        QTest::newRow("vazio") << QByteArray() << QByteArray();
        QTest::newRow("60 caracteres, inteiro") << sessenta << sessenta;
        QTest::newRow("61 caracteres, cortado") << sessenta + "b" << sessenta + "…";
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'x') << QByteArray(60, 'x') + "…";
        // 60 two-byte characters are 120 bytes and fit; the 61st is cut whole.
        QByteArray acentos;
        for (int i = 0; i < 60; ++i)
            acentos += "ç";
        QTest::newRow("acentos contam como um") << acentos << acentos;
        QTest::newRow("não corta no meio de um caractere")
            << QByteArray(59, 'a') + "çã" << QByteArray(59, 'a') + "ç…";
    }
    void citacao() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, citado);
        QCOMPARE(QByteArray::fromStdString(Citacao(texto.toStdString())), citado);
    }
};

QTEST_APPLESS_MAIN(TstTexto)
#include "tst_texto.moc"
