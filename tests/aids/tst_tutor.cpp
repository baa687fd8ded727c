// The programming tutor window: what each item button shows, which fields
// reach the composed line, and how the line lands on the clipboard and in
// the editor. The column layout itself is in tst_linha_tutor.

#include "uAutoPrg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A tutor wired to its own editor, as the program builds it.
struct TTutor {
    // The form keeps a pointer to this editor, so the order of the two members matters: members
    // are built top to bottom and destroyed in reverse, which puts the editor there before the
    // form and takes it away after.
    QPlainTextEdit editor;
    std::unique_ptr<TformAutoMonta> form{new TformAutoMonta(nullptr, &editor)};

    // Clicks the button named Botao; false when there is none.
    bool clica(const QString& Botao) {
        // findChild matches both the object name and the type, at any depth, so the name of a
        // label or an edit field yields null here just as an unknown name does.
        auto* b = form->findChild<QPushButton*>(Botao);
        if (!b) return false;
        // click() works although the window is never shown, but it does nothing on a disabled
        // button. True therefore means that the button was found, not that its handler ran.
        b->click();
        return true;
    }
};

// Padding for the expected lines. Written out as counts, it keeps the columns countable: 10 blanks
// before the mnemonic, two between a three-letter mnemonic and the operand.
QByteArray Brancos(int N) {
    return QByteArray(N, ' ');
}

} // namespace

// Each test, and each data row, builds its own TTutor, so fields and editor text do not carry
// over. Operador and the clipboard live outside the form and do outlast it. The checks on an empty
// Operador therefore need a newly built form to start with it cleared.
class TstTutor : public QObject {
    Q_OBJECT

  private slots:
    void estadoInicial();
    // Qt Test calls the slot with the _data suffix first and then runs its namesake once per row.
    // The suffix is what ties the two together, so rename them as a pair.
    void itemMostraCampos_data();
    void itemMostraCampos();
    void linhaComposta_data();
    void linhaComposta();
    void inclusaoEsvaziaSoOperandoEComentario();
    void inclusoesSeEmpilhamNoCursor();
    void inclusaoSubstituiSelecao();
    void ordemDeFoco();
};

void TstTutor::estadoInicial() {
    TTutor t;
    QCOMPARE(t.form->windowTitle(), QStringLiteral("Criação tutorada de programas"));
    QVERIFY(Operador.isEmpty());
    QVERIFY(t.form->l_instr->text().isEmpty());
    QVERIFY(t.form->l_descricao->text().isEmpty());
    QCOMPARE(t.form->Label1->text(), QStringLiteral("Descrição:"));
    QCOMPARE(t.form->b_incluir->text(), QStringLiteral("Incluir no programa fonte"));
    QCOMPARE(t.form->l_rotulo->text(), QStringLiteral("Rótulo"));
    QCOMPARE(t.form->l_oper->text(), QStringLiteral("Operando"));
    QCOMPARE(t.form->c_indireto->text(), QStringLiteral("Indireto"));
    QVERIFY(!t.form->c_indireto->isChecked());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child here, because the window is never shown. The casts give the braced list a single
    // element type, which the loop needs to deduce it.
    for (QWidget* w :
         {static_cast<QWidget*>(t.form->l_rotulo), static_cast<QWidget*>(t.form->e_rotulo),
          static_cast<QWidget*>(t.form->l_oper), static_cast<QWidget*>(t.form->e_operando),
          static_cast<QWidget*>(t.form->c_indireto)})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // The comment field and the insert button are there before an item is chosen, so a line can be
    // composed without a mnemonic; the row "no item chosen" of linhaComposta does so.
    QVERIFY(!t.form->e_comentario->isHidden());
    QVERIFY(!t.form->b_incluir->isHidden());
}

// The three bool columns say whether the label field, the operand field and the Indireto box are
// shown. Mnemonics in codigo are padded to four characters, as in "OR  ", so that operands line up
// whatever the length of the name. The items for comments and labels carry a bare ";" and ":"
// instead. Values must be streamed in the order of the columns.
void TstTutor::itemMostraCampos_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("rotulo");
    QTest::addColumn<bool>("operando");
    QTest::addColumn<bool>("indireto");
    QTest::addColumn<QString>("descricao");

    // Being a QString, it turns the EQU description below into a QString sum; string literals
    // alone could not be added with +.
    const QString nl = QStringLiteral("\n");
    QTest::newRow("NOP") << "b_nop"
                         << "NOP"
                         << "NOP " << false << false << false
                         << "O comando NOP é usado apenas para gastar tempo.";
    // STA stands for the items that work on a memory address: they show the operand and Indireto
    // together. IN, OUT, LDI and the directives take an operand without Indireto.
    QTest::newRow("STA") << "b_sta"
                         << "STA"
                         << "STA " << false << true << true
                         << "O comando STA transfere o valor do acumulador para a posição de "
                            "memória indicada pelo operando.";
    QTest::newRow("LDA") << "b_lda"
                         << "LDA"
                         << "LDA " << false << true << true
                         << "O comando LDA atribui ao acumulador o conteúdo da posição de memória "
                            "indicada pelo operando.";
    QTest::newRow("ADD") << "b_add"
                         << "ADD"
                         << "ADD " << false << true << true
                         << "O comando ADD soma ao acumulador o conteúdo de uma posição de memória "
                            "indicada pelo operando.";
    // Descriptions are compared character by character, so the two blanks before "de uma posição"
    // count, here and in the AND row, where the second blank opens the next literal.
    QTest::newRow("OR") << "b_or"
                        << "OR"
                        << "OR  " << false << true << true
                        << "O comando OR realiza um \"ou\" lógico entre o acumulador e o conteúdo  "
                           "de uma posição de memória indicada pelo operando.";
    QTest::newRow("AND") << "b_and"
                         << "AND"
                         << "AND " << false << true << true
                         << "O comando AND realiza um \"e\" lógico entre o acumulador e o conteúdo "
                            " de uma posição de memória indicada pelo operando.";
    QTest::newRow("NOT") << "b_not"
                         << "NOT"
                         << "NOT " << false << false << false
                         << "O comando NOT inverte os bits do acumulador";
    QTest::newRow("SUB") << "b_sub"
                         << "SUB"
                         << "SUB " << false << true << true
                         << "O comando SUB subtrai do acumulador o conteúdo de uma posição de "
                            "memória indicada pelo operando.";
    QTest::newRow("JMP") << "b_jmp"
                         << "JMP"
                         << "JMP " << false << true << true
                         << "O comando JMP (jump) desvia a execução do programa para o endereço "
                            "indicado pelo operando.";
    QTest::newRow("JN") << "b_jn"
                        << "JN"
                        << "JN  " << false << true << true
                        << "O comando JN (jump if negative) desvia a execução do programa para o "
                           "endereço indicado pelo operando, apenas quando a última operação "
                           "realizada produziu um valor com o bit 7 ligado.";
    QTest::newRow("JZ")
        << "b_jz"
        << "JZ"
        << "JZ  " << false << true << true
        << "O comando JZ (jump if zero) desvia a execução do programa para o endereço indicado "
           "pelo operando, apenas quando a última operação realizada produziu um valor zero";
    QTest::newRow("JNZ") << "b_jnz"
                         << "JNZ"
                         << "JNZ " << false << true << true
                         << "O comando JNZ (jump if not zero) desvia a execução do programa para o "
                            "endereço indicado pelo operando ender, apenas quando a última "
                            "operação realizada produziu um valor diferente de zero.";
    QTest::newRow("IN")
        << "b_in"
        << "IN"
        << "IN  " << false << true << false
        << "O comando IN (input) carrega no acumulador o valor lido num dispositivo externo "
           "indicado pelo operando.  Nesse simulador os dispositivos são: chaves (endereço 0) e o "
           "status de \"dado disponível\" das chaves (endereço 1).";
    QTest::newRow("OUT") << "b_out"
                         << "OUT"
                         << "OUT " << false << true << false
                         << "O comando OUT (output) transfere o valor do acumulador para um "
                            "dispositivo externo indicado pelo operando.  Nesse simulador o único "
                            "dispositivo disponível é um visor (endereço 0).";
    QTest::newRow("LDI") << "b_ldi"
                         << "LDI"
                         << "LDI " << false << true << false
                         << "O comando LDI (load immediate) carrega no acumulador o valor imediato "
                            "dado pelo operando.";
    QTest::newRow("HLT") << "b_hlt"
                         << "HLT"
                         << "HLT " << false << false << false
                         << "O comando HLT (halt) para a máquina.";
    QTest::newRow("ORG") << "b_org"
                         << "ORG"
                         << "ORG " << false << true << false
                         << "A pseudo-instrução ORG (origin) indica ao assembler a posição de "
                            "memória onde será colocada a próxima instrução.";
    // The three lines of the EQU description are separated by carriage
    // returns; the label shows each as a line break.
    QTest::newRow("EQU")
        << "b_equ"
        << "EQU"
        << "EQU " << true << true << false
        << "A pseudo-instrução EQU (equate) atribui um nome a um certo valor.Esse comando é "
           "frequentemente usado para especificar variáveis que são posicionadas em certo endereço "
           "de memória." +
               nl + "Por exemplo para posicionar a variável x no endereço hexa f0 use:" + nl +
               "            X EQU 0F0H";
    QTest::newRow("END")
        << "b_end"
        << "END"
        << "END " << false << true << false
        << "A pseudo-instrução END indica que o programa fonte acabou.  O operando é usado para "
           "pré-carregar o PC com o endereço inicial de execução do programa.";
    QTest::newRow("DS") << "b_ds"
                        << "DS"
                        << "DS  " << false << true << false
                        << "A pseudo-instrução DS (define storage) reserva um número de palavras "
                           "na memória definido pelo operando.";
    QTest::newRow("DB") << "b_db"
                        << "DB"
                        << "DB  " << false << true << false
                        << "A pseudo-instrução DB (define bytes) carrega nesta palavra de memória "
                           "o valor definido pelo operando.";
    // No field is shown for this item because its text comes from the comment field, which does
    // not depend on the choice of item.
    QTest::newRow("Comentários") << "b_coment"
                                 << "Comentários"
                                 << ";" << false << false << false
                                 << "Os comentários são começados por ponto e vírgula.";
    // The name of the label is typed into the operand field, not into the label field, which stays
    // hidden. The row "label item" of linhaComposta shows the result: operand LOOP gives "LOOP:".
    QTest::newRow("Rótulo") << "b_rotulo"
                            << "Rótulo"
                            << ":" << false << true << false
                            << "Um rótulo é um nome dado à próxima posição de memória. O nome é "
                               "seguido por dois pontos";
}

// Chooses EQU, fills the fields, then chooses the item of the row and checks three things: the
// code and description shown, which fields are visible, and that the contents typed earlier are
// still there.
void TstTutor::itemMostraCampos() {
    QFETCH(QString, botao);
    QFETCH(QString, legenda);
    QFETCH(QString, codigo);
    QFETCH(bool, rotulo);
    QFETCH(bool, operando);
    QFETCH(bool, indireto);
    QFETCH(QString, descricao);

    TTutor t;
    // Start from an item that shows every field, and type into them: the
    // choice must hide fields without touching their contents.
    QVERIFY(t.clica(QStringLiteral("b_equ")));
    t.form->e_rotulo->setText(QStringLiteral("R"));
    t.form->e_operando->setText(QStringLiteral("O"));
    // EQU hides Indireto, so this ticks a box that is not on view. setChecked works all the same,
    // and the tick has to survive the next choice too.
    t.form->c_indireto->setChecked(true);

    // Looked up directly rather than through clica because the caption is checked as well. QVERIFY
    // leaves the function when the pointer is null, so the lines below can use it.
    auto* b = t.form->findChild<QPushButton*>(botao);
    QVERIFY(b);
    QCOMPARE(b->text(), legenda);
    b->click();

    // The global and the label on the form must hold the same string, trailing blanks included:
    // "JN  " and not "JN".
    QCOMPARE(Operador, codigo);
    QCOMPARE(t.form->l_instr->text(), codigo);
    QCOMPARE(t.form->l_descricao->text(), descricao);
    QCOMPARE(!t.form->l_rotulo->isHidden(), rotulo);
    QCOMPARE(!t.form->e_rotulo->isHidden(), rotulo);
    QCOMPARE(!t.form->l_oper->isHidden(), operando);
    QCOMPARE(!t.form->e_operando->isHidden(), operando);
    QCOMPARE(!t.form->c_indireto->isHidden(), indireto);
    QCOMPARE(t.form->e_rotulo->text(), QStringLiteral("R"));
    QCOMPARE(t.form->e_operando->text(), QStringLiteral("O"));
    QVERIFY(t.form->c_indireto->isChecked());
}

void TstTutor::linhaComposta_data() {
    // antes: an item chosen before the fields are filled (empty: none);
    // item: the item chosen after (empty: none). The fields are filled in
    // between, so a field hidden by the last choice keeps its content. The
    // rows check which fields the window hands to the composer.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<bool>("indireto");
    QTest::addColumn<QString>("operando");
    QTest::addColumn<QString>("comentario");
    // The expected line is held as UTF-8 bytes, line end included, because the width of the label
    // field is counted in bytes, as the accented row shows.
    QTest::addColumn<QByteArray>("linha");

    const QByteArray fim = "\r\n";
    // The basic layout: 10 columns for the label, the four characters of "STA ", one more blank,
    // then the operand. That puts the operand at offset 15 and explains the two blanks after the
    // mnemonic.
    QTest::newRow("STA X") << ""
                           << "b_sta"
                           << "" << false << "X"
                           << "" << Brancos(10) + "STA" + Brancos(2) + "X" + fim;
    // The tick becomes an "@" directly before the operand, so PTR starts one column further right.
    QTest::newRow("LDA @PTR") << ""
                              << "b_lda"
                              << "" << true << "PTR"
                              << "" << Brancos(10) + "LDA" + Brancos(2) + "@PTR" + fim;
    QTest::newRow("EQU label shown") << ""
                                     << "b_equ"
                                     << "X" << false << "0F0H"
                                     << ""
                                     << "X" + Brancos(9) + "EQU" + Brancos(2) + "0F0H" + fim;
    // The label is cut to 9 bytes and followed by a blank. A, Ç, Ã, O, A, Ç take 1+2+2+1+1+2 = 9
    // bytes; the next à would need 11, so it is dropped whole and no character is split.
    QTest::newRow("EQU accented label")
        << ""
        << "b_equ"
        << "AÇÃOAÇÃO" << false << "5"
        << "" << QByteArray("AÇÃOAÇ") + " EQU" + Brancos(2) + "5" + fim;
    // EQU is chosen first, X is typed as label, then STA hides that field. Its content stays in
    // the widget but must not reach the line, which starts with 10 blanks.
    QTest::newRow("hidden label not used") << "b_equ"
                                           << "b_sta"
                                           << "X" << false << "Y"
                                           << "" << Brancos(10) + "STA" + Brancos(2) + "Y" + fim;
    // The box is ticked while STA shows it and then hidden by LDI. The tick remains, yet the
    // operand comes out as 5 and not @5.
    QTest::newRow("hidden Indireto not used") << "b_sta"
                                              << "b_ldi"
                                              << "" << true << "5"
                                              << "" << Brancos(10) + "LDI" + Brancos(2) + "5" + fim;
    QTest::newRow("Indireto hidden on directive")
        << "b_sta"
        << "b_org"
        << "" << true << "10H"
        << "" << Brancos(10) + "ORG" + Brancos(2) + "10H" + fim;
    // The operand differs from the label and Indireto: it goes into the line even when the chosen
    // item hides its field, so NOP comes out followed by X.
    QTest::newRow("hidden operand still used")
        << "b_sta"
        << "b_nop"
        << "" << false << "X"
        << "" << Brancos(10) + "NOP" + Brancos(2) + "X" + fim;
    // With the code ":" the column layout does not apply. The operand starts at the left margin
    // and the colon follows it directly.
    QTest::newRow("label item") << ""
                                << "b_rotulo"
                                << "" << false << "LOOP"
                                << ""
                                << "LOOP:" + fim;
    QTest::newRow("comment item") << ""
                                  << "b_coment"
                                  << "" << false << ""
                                  << "início"
                                  << "; início" + fim;
    // The comment starts at offset 30. The line before it has 10 + 3 + 2 + 1 = 16 characters, so
    // 14 blanks are added.
    QTest::newRow("comment after short line")
        << ""
        << "b_add"
        << "" << false << "Y"
        << "soma" << Brancos(10) + "ADD" + Brancos(2) + "Y" + Brancos(14) + "; soma" + fim;
    // With Operador empty only the 10 label columns and the one blank before the operand remain,
    // hence 11. The row fails if a code from an earlier row is still set.
    QTest::newRow("no item chosen") << ""
                                    << ""
                                    << "" << false << "X"
                                    << "" << Brancos(11) + "X" + fim;
}

// Plays one row through the window: first item, fields, second item, insert. The order matters,
// since the fields must be filled before the second item can hide them.
void TstTutor::linhaComposta() {
    QFETCH(QString, antes);
    QFETCH(QString, item);
    QFETCH(QString, rotulo);
    QFETCH(bool, indireto);
    QFETCH(QString, operando);
    QFETCH(QString, comentario);
    QFETCH(QByteArray, linha);

    TTutor t;
    if (!antes.isEmpty()) QVERIFY(t.clica(antes));
    t.form->e_rotulo->setText(rotulo);
    t.form->c_indireto->setChecked(indireto);
    t.form->e_operando->setText(operando);
    t.form->e_comentario->setText(comentario);
    if (!item.isEmpty()) QVERIFY(t.clica(item));
    QVERIFY(t.clica(QStringLiteral("b_incluir")));

    // The clipboard gets the line with its CR LF. It is compared as UTF-8 so that it can be set
    // against the byte layout of the row.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), linha);
    // In the editor the CR LF is one line break, and the caret stands after it.
    const QString esperado = QString::fromUtf8(linha.chopped(2)) + QLatin1Char('\n');
    // chopped(2) removes the CR LF, since toPlainText gives "\n" for a line break.
    QCOMPARE(t.editor.toPlainText(), esperado);
    // The caret counts UTF-16 units, not bytes, so the size is taken after decoding. For the
    // accented label the 16 bytes before the line end are 13 characters, and with the break the
    // caret stands at 14.
    QCOMPARE(t.editor.textCursor().position(), esperado.size());
}

// Inserting empties the operand and the comment and leaves the label, the tick, the chosen item
// and its description, so that a second line of the same kind can follow without a new choice.
void TstTutor::inclusaoEsvaziaSoOperandoEComentario() {
    TTutor t;
    QVERIFY(t.clica(QStringLiteral("b_equ")));
    t.form->e_rotulo->setText(QStringLiteral("X"));
    t.form->e_operando->setText(QStringLiteral("5"));
    t.form->e_comentario->setText(QStringLiteral("cinco"));
    t.form->c_indireto->setChecked(true);
    const QString descricao = t.form->l_descricao->text();
    QVERIFY(t.clica(QStringLiteral("b_incluir")));

    QVERIFY(t.form->e_operando->text().isEmpty());
    QVERIFY(t.form->e_comentario->text().isEmpty());
    QCOMPARE(t.form->e_rotulo->text(), QStringLiteral("X"));
    QVERIFY(t.form->c_indireto->isChecked());
    QCOMPARE(Operador, QStringLiteral("EQU "));
    QCOMPARE(t.form->l_descricao->text(), descricao);
    QVERIFY(!t.form->e_rotulo->isHidden());

    // The label stays for the next EQU line.
    t.form->e_operando->setText(QStringLiteral("6"));
    QVERIFY(t.clica(QStringLiteral("b_incluir")));
    // The second line ends right after the 6: the comment was emptied, and no padding is added
    // when there is none. The hidden tick puts no "@" into either line.
    QCOMPARE(t.editor.toPlainText(), QStringLiteral("X         EQU  5") + QString(14, ' ') +
                                         QStringLiteral("; cinco\n"
                                                        "X         EQU  6\n"));
}

void TstTutor::inclusoesSeEmpilhamNoCursor() {
    TTutor t;
    t.editor.setPlainText(QStringLiteral("; início\n; fim"));
    QTextCursor c = t.editor.textCursor();
    // "; início\n" has 9 characters, so the caret goes to the start of the second line, between
    // the two comments.
    c.setPosition(QStringLiteral("; início\n").size());
    // textCursor() returns a copy; the editor's own caret moves only when the copy is set back.
    t.editor.setTextCursor(c);

    QVERIFY(t.clica(QStringLiteral("b_lda")));
    t.form->e_operando->setText(QStringLiteral("X"));
    QVERIFY(t.clica(QStringLiteral("b_incluir")));
    QVERIFY(t.clica(QStringLiteral("b_hlt")));
    QVERIFY(t.clica(QStringLiteral("b_incluir")));

    // The second insertion lands below the first because the first leaves the caret after its
    // line. HLT has no operand, since the insertion before it emptied the field, but it keeps its
    // two trailing blanks.
    QCOMPARE(t.editor.toPlainText(), QStringLiteral("; início\n"
                                                    "          LDA  X\n"
                                                    "          HLT  \n"
                                                    "; fim"));
    // Two lines at the start plus one per insertion. If CR and LF each broke the line there would
    // be more.
    QCOMPARE(t.editor.document()->blockCount(), 4);
}

void TstTutor::inclusaoSubstituiSelecao() {
    TTutor t;
    t.editor.setPlainText(QStringLiteral("A\nTROCAR\nB"));
    QTextCursor c = t.editor.textCursor();
    c.setPosition(2);
    // KeepAnchor leaves the anchor at 2 and moves just the caret, which selects the six characters
    // 2 to 7.
    c.setPosition(8, QTextCursor::KeepAnchor);
    t.editor.setTextCursor(c);
    QCOMPARE(c.selectedText(), QStringLiteral("TROCAR"));

    QVERIFY(t.clica(QStringLiteral("b_not")));
    QVERIFY(t.clica(QStringLiteral("b_incluir")));
    // The inserted line brings its own line break, and the one that followed TROCAR was not part
    // of the selection. Both remain, which leaves an empty line before B.
    QCOMPARE(t.editor.toPlainText(), QStringLiteral("A\n          NOT  \n\nB"));
}

// Walks the focus chain from the first item button and collects the widgets that Tab can reach.
// Fields hidden at the start are listed too, since hiding a widget does not take it out of the
// chain.
void TstTutor::ordemDeFoco() {
    TTutor t;
    const QStringList esperada = {
        "b_nop", "b_sta",    "b_lda",    "b_add",      "b_or",       "b_and",        "b_not",
        "b_sub", "b_jmp",    "b_jn",     "b_jz",       "b_jnz",      "b_in",         "b_out",
        "b_ldi", "b_hlt",    "b_org",    "b_equ",      "b_end",      "b_rotulo",     "b_ds",
        "b_db",  "b_coment", "e_rotulo", "c_indireto", "e_operando", "e_comentario", "b_incluir"};
    QStringList ordem;
    QWidget* w = t.form->b_nop;
    // The chain is circular and also holds labels and containers, which the policy test filters
    // out. The size limit ends the walk one name past the 28 expected, so an extra widget shows up
    // as a failed comparison.
    do {
        if (w->focusPolicy() & Qt::TabFocus) ordem << w->objectName();
        w = w->nextInFocusChain();
    } while (w != t.form->b_nop && ordem.size() <= esperada.size());
    QCOMPARE(ordem, esperada);
}

// Widgets and the clipboard need a running QApplication, which this macro creates. The moc file is
// included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstTutor)
#include "tst_tutor.moc"
