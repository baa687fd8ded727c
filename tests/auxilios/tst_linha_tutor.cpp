// The tutor's line composer without its window: the fixed column layout of
// an instruction line, the label column, the comment column, and the label
// and comment items.

#include "uLinhaTutor.h"

#include <QtTest>

namespace {

// Gives blanks as a count, so that a row shows its column widths in numbers that can be added up.
QByteArray Brancos(int N) {
    return QByteArray(N, ' ');
}

// The composed line carries its own CR LF, so each expected line has to end with it.
const QByteArray Fim = "\r\n";

} // namespace

// Compares the line from MontaLinha byte for byte with one put together by hand. In an instruction
// line the operand starts after fifteen bytes: ten of label column, four of operator code with its
// own padding, and one blank. A comment starts after byte 30, or directly after the line when that
// is already as long. The label and comment items follow shapes of their own.
class TstLinhaTutor : public QObject {
    Q_OBJECT

  private slots:
    void linha_data();
    void linha();
};

void TstLinhaTutor::linha_data() {
    QTest::addColumn<QByteArray>("operador");
    QTest::addColumn<bool>("comRotulo");
    QTest::addColumn<QByteArray>("rotulo");
    QTest::addColumn<bool>("indireto");
    QTest::addColumn<QByteArray>("operando");
    QTest::addColumn<QByteArray>("comentario");
    QTest::addColumn<QByteArray>("linha");

    // The worked shapes.
    QTest::newRow("STA X") << QByteArray("STA ") << false << QByteArray() << false
                           << QByteArray("X") << QByteArray()
                           << Brancos(10) + "STA" + Brancos(2) + "X" + Fim;
    // The @ stands directly before the operand and takes a byte of the line, which counts towards
    // the comment column.
    QTest::newRow("LDA @PTR") << QByteArray("LDA ") << false << QByteArray() << true
                              << QByteArray("PTR") << QByteArray()
                              << Brancos(10) + "LDA" + Brancos(2) + "@PTR" + Fim;
    // Without an operand the two blanks stay: one belongs to the four-byte code, the other is the
    // separator, and neither is trimmed.
    QTest::newRow("HLT ends in blanks")
        << QByteArray("HLT ") << false << QByteArray() << false << QByteArray() << QByteArray()
        << Brancos(10) + "HLT" + Brancos(2) + Fim;
    QTest::newRow("EQU X 0F0H") << QByteArray("EQU ") << true << QByteArray("X") << false
                                << QByteArray("0F0H") << QByteArray()
                                << "X" + Brancos(9) + "EQU" + Brancos(2) + "0F0H" + Fim;
    // With the code ":" the name comes from the operand field, not from rotulo, and starts at the
    // first byte with no label column before it.
    QTest::newRow("label item") << QByteArray(":") << false << QByteArray() << false
                                << QByteArray("LOOP") << QByteArray() << "LOOP:" + Fim;
    QTest::newRow("comment item") << QByteArray(";") << false << QByteArray() << false
                                  << QByteArray() << QByteArray("início") << "; início" + Fim;
    // Ten, three, two and one bytes make 16, so 14 blanks bring the comment to its place after
    // byte 30.
    QTest::newRow("ADD Y with comment")
        << QByteArray("ADD ") << false << QByteArray() << false << QByteArray("Y")
        << QByteArray("soma")
        << Brancos(10) + "ADD" + Brancos(2) + "Y" + Brancos(14) + "; soma" + Fim;

    // A two-letter code keeps its two blanks.
    QTest::newRow("JN two-letter code")
        << QByteArray("JN  ") << false << QByteArray() << false << QByteArray("L") << QByteArray()
        << Brancos(10) + "JN" + Brancos(3) + "L" + Fim;

    // The label column: exactly ten bytes, padded or cut, never inside a
    // UTF-8 character, and only when the label field is shown.
    QTest::newRow("EQU label of nine")
        << QByteArray("EQU ") << true << QByteArray("ABCDEFGHI") << false << QByteArray("5")
        << QByteArray() << "ABCDEFGHI EQU" + Brancos(2) + "5" + Fim;
    // Ten bytes fill the column and no separator is added, so label and code touch.
    QTest::newRow("EQU label of ten")
        << QByteArray("EQU ") << true << QByteArray("ABCDEFGHIJ") << false << QByteArray("5")
        << QByteArray() << "ABCDEFGHIJEQU" + Brancos(2) + "5" + Fim;
    QTest::newRow("EQU label cut to ten")
        << QByteArray("EQU ") << true << QByteArray("ABCDEFGHIJKLM") << false << QByteArray("5")
        << QByteArray() << "ABCDEFGHIJEQU" + Brancos(2) + "5" + Fim;
    QTest::newRow("EQU empty label")
        << QByteArray("EQU ") << true << QByteArray() << false << QByteArray("5") << QByteArray()
        << Brancos(10) + "EQU" + Brancos(2) + "5" + Fim;
    // "AÇÃOAÇÃO" is 12 bytes; ten would end inside the second "Ã", so the
    // cut falls before it and a blank fills the column.
    QTest::newRow("label cut before a character")
        << QByteArray("EQU ") << true << QByteArray("AÇÃOAÇÃO") << false << QByteArray("5")
        << QByteArray() << QByteArray("AÇÃOAÇ") + " EQU" + Brancos(2) + "5" + Fim;
    // The label field still holds X, but comRotulo is false, so the column stays blank.
    QTest::newRow("label not shown is not used")
        << QByteArray("STA ") << false << QByteArray("X") << false << QByteArray("Y")
        << QByteArray() << Brancos(10) + "STA" + Brancos(2) + "Y" + Fim;

    // The comment column.
    QTest::newRow("label item with comment")
        << QByteArray(":") << false << QByteArray() << false << QByteArray("LOOP")
        << QByteArray("laço") << "LOOP:" + Brancos(25) + "; laço" + Fim;
    // The ";" item writes its mark and blank even without text. An instruction with an empty
    // comment gets neither the mark nor the padding.
    QTest::newRow("comment item, empty") << QByteArray(";") << false << QByteArray() << false
                                         << QByteArray() << QByteArray() << "; " + Fim;
    QTest::newRow("comment item ignores operand")
        << QByteArray(";") << false << QByteArray() << false << QByteArray("X")
        << QByteArray("nota") << "; nota" + Fim;
    // 10 + 3 + 2 + 14 is 29 bytes, so a single blank is enough to reach 30.
    QTest::newRow("line of 29 before comment")
        << QByteArray("LDA ") << false << QByteArray() << false << QByteArray("ABCDEFGHIJKLMN")
        << QByteArray("c") << Brancos(10) + "LDA" + Brancos(2) + "ABCDEFGHIJKLMN ; c" + Fim;
    // At exactly 30 bytes nothing is added, and the semicolon touches the operand.
    QTest::newRow("line of 30 before comment")
        << QByteArray("LDA ") << false << QByteArray() << false << QByteArray("ABCDEFGHIJKLMNO")
        << QByteArray("c") << Brancos(10) + "LDA" + Brancos(2) + "ABCDEFGHIJKLMNO; c" + Fim;
    // The @ makes it 31 bytes: the line is not cut to fit, and the comment moves right instead.
    QTest::newRow("line of 31 before comment")
        << QByteArray("LDA ") << false << QByteArray() << true << QByteArray("ABCDEFGHIJKLMNO")
        << QByteArray("c") << Brancos(10) + "LDA" + Brancos(2) + "@ABCDEFGHIJKLMNO; c" + Fim;

    // Before any item is chosen the code is empty.
    QTest::newRow("no item chosen") << QByteArray() << false << QByteArray() << false
                                    << QByteArray("X") << QByteArray() << Brancos(11) + "X" + Fim;
    // An empty code is not padded to four bytes. Ten blanks and the separator make 11, and 19 more
    // reach 30.
    QTest::newRow("no item chosen, comment")
        << QByteArray() << false << QByteArray() << false << QByteArray() << QByteArray("c")
        << Brancos(11) + Brancos(19) + "; c" + Fim;
}

void TstLinhaTutor::linha() {
    QFETCH(QByteArray, operador);
    QFETCH(bool, comRotulo);
    QFETCH(QByteArray, rotulo);
    QFETCH(bool, indireto);
    QFETCH(QByteArray, operando);
    QFETCH(QByteArray, comentario);
    QFETCH(QByteArray, linha);

    TCamposLinha campos;
    campos.Operador = operador.toStdString();
    campos.ComRotulo = comRotulo;
    campos.Rotulo = rotulo.toStdString();
    campos.Indireto = indireto;
    campos.Operando = operando.toStdString();
    campos.Comentario = comentario.toStdString();
    // Comparing as QByteArray keeps the check in bytes, the unit in which the label column is
    // measured; accented letters take more than one.
    QCOMPARE(QByteArray::fromStdString(MontaLinha(campos)), linha);
}

QTEST_APPLESS_MAIN(TstLinhaTutor)
#include "tst_linha_tutor.moc"
