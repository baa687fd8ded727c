// Numbers laid out from their digits' advances against QStaticText: the
// same size and the same pixels, in several fonts and sizes.

#include "TAlgarismos.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QStaticText>
#include <QTest>

// Each row's font goes to Define once, then every number is measured with Tamanho and painted with
// Desenha by that one object, so anything it keeps between numbers is exercised too. soAlgarismos
// covers the other side, the texts that Serve must turn down.
class TstAlgarismos : public QObject {
    Q_OBJECT

  private slots:
    void comoQStaticText_data() {
        QTest::addColumn<QFont>("fonte");
        const QFont base = QApplication::font();
        QTest::newRow("a do programa") << base;
        QFont negrito = base;
        negrito.setBold(true);
        QTest::newRow("negrito") << negrito;
        QFont grande = base;
        grande.setPointSizeF(base.pointSizeF() * 2.5);
        QTest::newRow("grande") << grande;
        QTest::newRow("fixa") << QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    void comoQStaticText() {
        QFETCH(QFont, fonte);
        TAlgarismos algarismos;
        algarismos.Define(fonte);
        const QStringList numeros = {QStringLiteral("0"),
                                     QStringLiteral("7"),
                                     QStringLiteral("10"),
                                     QStringLiteral("1111"),
                                     QStringLiteral("12345"),
                                     QStringLiteral("4711"),
                                     QStringLiteral("98765432109876543210")};
        QVERIFY(algarismos.Serve(numeros.first()));
        for (const QString& n : numeros) {
            QStaticText s(n);
            s.setTextFormat(Qt::PlainText);
            // Lays the text out in the row's font, so that size() below is measured in it and not
            // in the application's default font.
            s.prepare(QTransform(), fonte);
            QCOMPARE(algarismos.Tamanho(n), s.size());
            QImage deQt(320, 80, QImage::Format_RGB32);
            QImage nossa(deQt.size(), deQt.format());
            // Both pictures get the same background, font, pen and origin; only the drawing call
            // differs, so an unequal pixel comes from the digits.
            for (QImage* imagem : {&deQt, &nossa}) {
                imagem->fill(Qt::white);
                QPainter p(imagem);
                p.setFont(fonte);
                p.setPen(QColor(20, 40, 90));
                if (imagem == &deQt)
                    p.drawStaticText(QPointF(3, 5), s);
                else
                    algarismos.Desenha(&p, QPointF(3, 5), n);
            }
            QVERIFY2(nossa == deQt, qPrintable(n));
        }
    }

    void soAlgarismos() {
        TAlgarismos algarismos;
        algarismos.Define(QApplication::font());
        // Empty text is refused as well. The Arabic-Indic three counts as a digit for
        // QChar::isDigit, so a check with that function would wrongly let it through.
        for (const char* texto : {"", "12a", "-3", "1 2", "٣", "1.5"})
            QVERIFY2(!algarismos.Serve(QString::fromUtf8(texto)), texto);
        // All ones, one character over the limit: only the length can be the reason for refusing
        // it.
        QVERIFY(!algarismos.Serve(QString(TAlgarismos::MaxAlgarismos + 1, QLatin1Char('1'))));
    }
};

QTEST_MAIN(TstAlgarismos)
#include "tst_algarismos.moc"
