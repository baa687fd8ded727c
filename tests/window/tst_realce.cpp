// The editor's highlighting reads each line as the assembler does: every
// coloured span is one part the assembler finds, at the same characters,
// with the colour of its kind, whatever the line holds before it (accents,
// characters outside the basic plane, tabs). Which colour each kind gets is
// tested with the editor, in tst_depurar.

#include "uAssemb.h"
#include "uRealce.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A span and what tells its kind apart, as text that QCOMPARE can show.
QString Descreve(int Inicio, int Tamanho, const QTextCharFormat& Formato) {
    return QStringLiteral("%1+%2 %3 %4 %5")
        .arg(Inicio)
        .arg(Tamanho)
        .arg(Formato.foreground().color().name())
        .arg(Formato.fontWeight())
        .arg(Formato.fontItalic());
}

} // namespace

class TstRealce : public QObject {
    Q_OBJECT

  private slots:
    void realceIgualAoAssembler_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("partes"); // how many parts the assembler finds

        QTest::newRow("rotulo, arroba, comentario") << "Volta: lda @x ; c" << 5;
        QTest::newRow("equ") << "TAM EQU 4 ; tamanho" << 4;
        QTest::newRow("rotulo antes do equ") << "L: x equ 0FH" << 4;
        QTest::newRow("db") << "dado: DB 5" << 3;
        QTest::newRow("ds") << "  buf:   ds \t3  " << 3;
        QTest::newRow("linha de comentario") << "\t;LDA 5 ; é" << 1;
        QTest::newRow("tab colado ao mnemonico") << "LDA\tX ; c" << 0;
        QTest::newRow("tab colado ao operando") << "LDA X\t;c" << 2;
        QTest::newRow("comentario no lugar do operando") << "LDA ; comentário" << 2;
        QTest::newRow("arroba sozinho e comentario") << "NOP @ ; c" << 3;
        QTest::newRow("palavra onde vai o comentario") << "LDA X Y ;c" << 2;
        QTest::newRow("acentos antes de tudo") << "Ação: JMP ação ; é" << 4;
        QTest::newRow("acentos no operando") << "ÉPOCA: LDA @época ;fim" << 5;
        QTest::newRow("fora do plano basico") << "\U0001F600: JMP \U0001F600x ; \U0001F600" << 4;
        QTest::newRow("espaco sem quebra nao separa") << "LDA\u00a0X ; c" << 0;
        QTest::newRow("desconhecida com rotulo") << "X: xyz abc" << 1;
    }
    void realceIgualAoAssembler() {
        QFETCH(QString, linha);
        QFETCH(int, partes);

        QTextDocument documento;
        TRealce realce(&documento);
        documento.setPlainText(linha);
        realce.rehighlight();
        QStringList pintadas;
        for (const QTextLayout::FormatRange& f : documento.firstBlock().layout()->formats())
            pintadas << Descreve(f.start, f.length, f.format);

        // The assembler's parts, at the characters their bytes encode.
        const QByteArray bytes = linha.toUtf8();
        TLinhaAnalisada analise;
        AnalisaLinha(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     analise);
        QCOMPARE(static_cast<int>(analise.Pecas.size()), partes);
        QStringList esperadas;
        for (const TPeca& p : analise.Pecas) {
            const auto inicio = static_cast<int>(
                QString::fromUtf8(bytes.left(static_cast<qsizetype>(p.Trecho.Inicio))).size());
            const auto fim = static_cast<int>(
                QString::fromUtf8(bytes.left(static_cast<qsizetype>(p.Trecho.Fim))).size());
            esperadas << Descreve(inicio, fim - inicio,
                                  realce.Formato(TRealce::TipoDaPeca(p.Classe), false));
        }
        QCOMPARE(pintadas, esperadas);
    }
};

QTEST_MAIN(TstRealce)
#include "tst_realce.moc"
