// The colours of the marks and texts, for a light, a dark and two
// high-contrast palettes: every mark at least 3:1 against what surrounds it
// and against the marks beside it, every text at least 4.5:1 against its
// background. The ratio itself is checked against known values first.

#include "uPaleta.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

namespace {

// Sets five roles, each for the active, inactive and disabled groups alike. The other roles keep
// what a default QPalette holds, so a colour taken from one of them would not follow the row's
// palette.
QPalette Paleta(QColor Janela, QColor TextoJanela, QColor Base, QColor Texto, QColor Destaque) {
    QPalette p;
    p.setColor(QPalette::Window, Janela);
    p.setColor(QPalette::WindowText, TextoJanela);
    p.setColor(QPalette::Base, Base);
    p.setColor(QPalette::Text, Texto);
    p.setColor(QPalette::Highlight, Destaque);
    return p;
}

// The lamp pictures' colours (images/led_on.svg, led_off.svg): the lit
// body and its ring, the dark body and its inner ring.
const QColor CorpoAceso(255, 32, 32);
// The ring carries the contrast where the body alone is too close to the panel, as the last loop
// of pares() checks.
const QColor AroAceso(0x40, 0, 0);
// Lit against dark body gives about 3.5:1. Neither depends on the palette, so that pair has the
// same ratio in every row.
const QColor CorpoApagado(0x50, 0x20, 0x20);
const QColor AroApagado(0xC8, 0xC8, 0xC8);

} // namespace

// razao() establishes that Contraste can be relied on, pares() then uses it to judge what CoresDe
// derives from each palette, and painelClaroComoDesenhado() pins exact values that a ratio alone
// would let drift. No window is shown: the colours are compared as values.
class TstPaleta : public QObject {
    Q_OBJECT

  private slots:
    void razao_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("razao");
        // The two ends of the scale: (1 + 0.05) / (0 + 0.05) = 21 here, and 1 for equal colours in
        // the next row.
        QTest::newRow("branco e preto") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("iguais") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        // The running line's old yellow on white, as measured: 1.19:1.
        QTest::newRow("amarelo antigo") << QColor(255, 236, 140) << QColor(Qt::white) << 1.19;
        // Just above the 4.5:1 asked of texts, so an error in the formula near that limit shows up
        // here.
        QTest::newRow("cinza 767676") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }
    void razao() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, razao);
        // The expected ratios are rounded to two decimals, hence the tolerance.
        QVERIFY2(qAbs(Contraste(a, b) - razao) < 0.01,
                 qPrintable(QString::number(Contraste(a, b))));
        // The order of the colours must not matter, since pares() lists text or mark first without
        // regard to which is lighter.
        QCOMPARE(Contraste(a, b), Contraste(b, a));
    }

    void pares_data() {
        QTest::addColumn<QPalette>("paleta");
        QTest::newRow("clara") << Paleta(QColor(239, 239, 239), Qt::black, Qt::white, Qt::black,
                                         QColor(48, 140, 198));
        QTest::newRow("escura") << Paleta(QColor(53, 53, 53), Qt::white, QColor(42, 42, 42),
                                          QColor(230, 230, 230), QColor(42, 130, 218));
        QTest::newRow("alto contraste preto")
            << Paleta(Qt::black, Qt::white, Qt::black, Qt::white, QColor(0, 255, 255));
        // Pure blue on black reaches only (0.0722 + 0.05) / 0.05, about 2.4:1, so a mark painted
        // in this highlight unchanged would miss the 3:1 asked against the background.
        QTest::newRow("alto contraste amarelo")
            << Paleta(Qt::black, Qt::yellow, Qt::black, Qt::yellow, QColor(0, 0, 255));
        QTest::newRow("alto contraste branco")
            << Paleta(Qt::white, Qt::black, Qt::white, Qt::black, QColor(0, 0, 128));
    }
    void pares() {
        QFETCH(QPalette, paleta);
        const TCores c = CoresDe(paleta);
        struct TPar {
            const char* Nome;
            QColor A;
            QColor B;
            double Minimo;
        };
        // The pairs are linked, so moving one colour can break several rows. LinhaExecucao, for
        // example, must stay 3:1 from Fundo, Margem and Parada and still leave 4.5:1 for
        // TextoExecucao on top of it; TextoPainel has to be readable on three backgrounds at once.
        const TPar pares[] = {
            // Texts.
            {"texto no editor", c.Texto, c.Fundo, 4.5},
            {"texto da linha em execução", c.TextoExecucao, c.LinhaExecucao, 4.5},
            {"texto da linha alterada", c.TextoAlterada, c.LinhaAlterada, 4.5},
            {"números da margem", c.NumeroLinha, c.Margem, 4.5},
            {"rótulo", c.Sintaxe[0], c.Fundo, 4.5},
            {"mnemônico", c.Sintaxe[1], c.Fundo, 4.5},
            {"diretiva", c.Sintaxe[2], c.Fundo, 4.5},
            {"número", c.Sintaxe[3], c.Fundo, 4.5},
            {"símbolo", c.Sintaxe[4], c.Fundo, 4.5},
            {"arroba", c.Sintaxe[5], c.Fundo, 4.5},
            {"comentário", c.Sintaxe[6], c.Fundo, 4.5},
            {"outro", c.Sintaxe[7], c.Fundo, 4.5},
            {"texto do PC no dump", c.TextoPC, c.MarcaPC, 4.5},
            {"texto no painel", c.TextoPainel, c.PainelCeu, 4.5},
            {"texto no quadro de execução", c.TextoPainel, c.PainelCiano, 4.5},
            {"visor", c.TextoPainel, c.Visor, 4.5},
            {"faixa", c.TextoFaixa, c.Faixa, 4.5},
            {"caso que passou", c.TextoResultado, c.Passou, 4.5},
            {"caso que falhou", c.TextoResultado, c.Falhou, 4.5},
            // Marks against what surrounds them and against each other.
            {"linha em execução no editor", c.LinhaExecucao, c.Fundo, 3},
            {"sinal da linha na margem", c.LinhaExecucao, c.Margem, 3},
            {"ponto de parada na margem", c.Parada, c.Margem, 3},
            {"ponto de parada e sinal da linha", c.Parada, c.LinhaExecucao, 3},
            {"linha alterada no editor", c.LinhaAlterada, c.Fundo, 3},
            {"sinal da linha alterada na margem", c.LinhaAlterada, c.Margem, 3},
            {"ponto de parada e linha alterada", c.Parada, c.LinhaAlterada, 3},
            {"sublinhado de erro", c.Erro, c.Fundo, 3},
            {"PC no dump", c.MarcaPC, c.Fundo, 3},
            {"última escrita no dump", c.MarcaEscrita, c.Fundo, 3},
            {"PC e última escrita", c.MarcaPC, c.MarcaEscrita, 3},
            {"lâmpada acesa e apagada", CorpoAceso, CorpoApagado, 3},
        };
        // QVERIFY2 leaves the slot at the first failure, so a palette reports one pair at a time,
        // with its ratio and both colours.
        for (const TPar& p : pares)
            QVERIFY2(Contraste(p.A, p.B) >= p.Minimo,
                     qPrintable(QStringLiteral("%1: %2 (%3 sobre %4)")
                                    .arg(QString::fromUtf8(p.Nome))
                                    .arg(Contraste(p.A, p.B), 0, 'f', 2)
                                    .arg(p.A.name(), p.B.name())));
        // A lamp, lit or dark, stands out from both panels by its body or its ring.
        for (const QColor& painel : {c.PainelCeu, c.PainelCiano}) {
            // On the light panel (166, 202, 240) the lit body reaches only about 2.2:1, but its
            // dark ring about 10:1, so the larger of the two decides.
            QVERIFY2(std::max(Contraste(CorpoAceso, painel), Contraste(AroAceso, painel)) >= 3,
                     qPrintable(painel.name()));
            // Here the light ring helps on dark panels: against black the body would give about
            // 1.6:1, the ring about 12.5:1.
            QVERIFY2(std::max(Contraste(CorpoApagado, painel), Contraste(AroApagado, painel)) >= 3,
                     qPrintable(painel.name()));
        }
    }

    // On a light palette the panel keeps the colours it was drawn with.
    void painelClaroComoDesenhado() {
        // The same colours as the row "clara" in pares_data(), so the values fixed here are also
        // the ones whose contrast is checked there.
        const TCores c = CoresDe(
            Paleta(QColor(239, 239, 239), Qt::black, Qt::white, Qt::black, QColor(48, 140, 198)));
        // QColor equality compares the colour model as well as the components, so CoresDe must
        // return these as RGB colours.
        QCOMPARE(c.PainelCeu, QColor(166, 202, 240));
        QCOMPARE(c.PainelCiano, QColor(170, 255, 255));
        QCOMPARE(c.Visor, QColor(189, 205, 180));
        QCOMPARE(c.Faixa, QColor(0, 128, 128));
        QVERIFY(!c.Escura);
        QVERIFY(CoresDe(Paleta(Qt::black, Qt::white, Qt::black, Qt::white, Qt::blue)).Escura);
    }
};

QTEST_MAIN(TstPaleta)
#include "tst_paleta.moc"
