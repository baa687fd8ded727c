// One source line taken apart: tokens, the classifier with its error
// reports, numeric literals, operands, and the splitting of a text into lines.

#include "Coleta.h"
#include "uAssemb.h"

#include <QTest>

// Lets QTest::addColumn and QFETCH carry the enum as a column type. It has to stand at global
// scope and ahead of the class that uses it.
Q_DECLARE_METATYPE(TTipoOper)

class TstLinhas : public QObject {
    Q_OBJECT

    const TOrdemNomes ordem{};

  private slots:
    // Qt Test runs this after every test function and every data row. The listing given to
    // InicAssembler is a local of the test and is gone by now, so the global pointer to it must
    // not survive into the next row.
    void cleanup() {
        TabSimbolos.reset();
        ListagemAtual = nullptr;
    }

    // The word ends at the first space and comes back in upper case. The rest loses blanks and
    // control characters at both ends but keeps those inside, as "x  ;c" shows.
    void PegaToken_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("resto");

        QTest::newRow("duas palavras") << "lda x"
                                       << "LDA"
                                       << "x";
        QTest::newRow("varios espacos e brancos no fim") << "Lda    x  ;c \t "
                                                         << "LDA"
                                                         << "x  ;c";
        QTest::newRow("uma palavra so") << "hlt"
                                        << "HLT"
                                        << "";
        QTest::newRow("linha vazia") << ""
                                     << ""
                                     << "";
        // Leading blanks are not skipped: the word before the first space is empty, and LDA is
        // left for the next call.
        QTest::newRow("espaco no inicio da token vazia") << " LDA"
                                                         << ""
                                                         << "LDA";
        // Only a space separates words. A tab is trimmed from the ends of the rest, as the next
        // row shows, but inside a word it is an ordinary character.
        QTest::newRow("tab pertence a palavra") << "LDA\tX Y"
                                                << "LDA\tX"
                                                << "Y";
        QTest::newRow("tab depois do espaco e aparado") << "LDA \tX"
                                                        << "LDA"
                                                        << "X";
        QTest::newRow("controle no fim do resto e aparado") << QString("A B\x01") << "A"
                                                            << "B";
        // The text is UTF-8, and the bytes of ç and ã are left as they are, so "ação" becomes
        // "AçãO". Names that differ only in the case of an accented letter stay different.
        QTest::newRow("so letras ASCII mudam de caixa") << "ação fim"
                                                        << "AçãO"
                                                        << "fim";
        QTest::newRow("rotulo com dois pontos") << "fim: hlt"
                                                << "FIM:"
                                                << "hlt";
    }
    void PegaToken() {
        QFETCH(QString, linha);
        QFETCH(QString, token);
        QFETCH(QString, resto);
        // The string must be held in a variable: s is a view into it, and a view of the temporary
        // returned by Bytes would dangle after this statement.
        const std::string bytes = Bytes(linha);
        std::string_view s = bytes;
        // The call also moves s on to the rest, which the next line checks. The :: is needed
        // because this slot has the same name as the function under test.
        QCOMPARE(QString::fromStdString(::PegaToken(s)), token);
        QCOMPARE(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())), resto);
    }

    // instrucao is the index of a machine instruction, such as 2 for LDA, and -1 for anything
    // else. exige says that the instruction needs an operand, not that one was given. erros lists
    // the messages of pass 2 in order.
    void CompilaLinha_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<TTipoOper>("tipo");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<int>("instrucao");
        QTest::addColumn<QString>("operando");
        QTest::addColumn<bool>("indireto");
        QTest::addColumn<bool>("exige");
        QTest::addColumn<QStringList>("erros");

        using T = TTipoOper;
        const QStringList nenhum;
        QTest::newRow("minusculas")
            << "lda x" << T::Operacao << "" << 2 << "X" << false << true << nenhum;
        QTest::newRow("rotulo e comentario") << "Inicio: ADD @py ; soma" << T::Operacao << "INICIO"
                                             << 3 << "PY" << true << true << nenhum;
        QTest::newRow("sem operando")
            << "not" << T::Operacao << "" << 6 << "" << false << false << nenhum;
        QTest::newRow("rotulo sozinho")
            << "fim:" << T::Nulo << "FIM" << -1 << "" << false << false << nenhum;
        QTest::newRow("rotulo e comentario sem instrucao")
            << "X: ;nada" << T::Nulo << "X" << -1 << "" << false << false << nenhum;
        // A colon with nothing before it leaves the label empty and is not an error; the rest of
        // the line is read as usual.
        QTest::newRow("dois pontos sozinho nao e rotulo")
            << ": NOP" << T::Operacao << "" << 0 << "" << false << false << nenhum;
        QTest::newRow("comentario")
            << "; so comentario" << T::Nulo << "" << -1 << "" << false << false << nenhum;
        QTest::newRow("rotulo de digitos")
            << "10: NOP" << T::Operacao << "10" << 0 << "" << false << false << nenhum;
        // The operand runs to the next space, so a semicolon without a space before it belongs to
        // the operand.
        QTest::newRow("ponto e virgula colado ao operando")
            << "LDA X;FIM" << T::Operacao << "" << 2 << "X;FIM" << false << true << nenhum;
        QTest::newRow("tab colado ao mnemonico")
            << "LDA\tX" << T::Invalido << "" << -1 << "" << false << false
            << QStringList{"Instrução não reconhecida"};
        QTest::newRow("espaco antes do tab")
            << "LDA \tX" << T::Operacao << "" << 2 << "X" << false << true << nenhum;
        // Two messages from one slip: ";" is taken as the operand and counts as missing, and the
        // remaining "comentário" does not start with a semicolon. In the next row the comment is a
        // single word, so nothing remains to give the second message.
        QTest::newRow("comentario no lugar do operando")
            << "LDA ; comentário" << T::Operacao << "" << 2 << ";" << false << true
            << QStringList{"Faltou operando", "Comentário mal formado"};
        QTest::newRow("comentario colado no lugar do operando")
            << "LDA ;comentário" << T::Operacao << "" << 2 << ";COMENTáRIO" << false << true
            << QStringList{"Faltou operando"};
        QTest::newRow("comentario depois do comentario no lugar do operando")
            << "LDA ; ;x" << T::Operacao << "" << 2 << ";" << false << true
            << QStringList{"Faltou operando"};
        // An operand that is refused is still returned, as 5 is here.
        QTest::newRow("operando a mais") << "HLT 5" << T::Operacao << "" << 15 << "5" << false
                                         << false << QStringList{"Instrução não usa operando"};
        QTest::newRow("palavra a mais") << "LDA X Y" << T::Operacao << "" << 2 << "X" << false
                                        << true << QStringList{"Comentário mal formado"};
        QTest::newRow("arroba sozinho") << "LDA @" << T::Operacao << "" << 2 << "" << true << true
                                        << QStringList{"Faltou operando"};
        // The "@" is split off first, and what is left is empty, so NOP has no operand to complain
        // about although indireto is set.
        QTest::newRow("arroba sozinho sem operando")
            << "NOP @" << T::Operacao << "" << 0 << "" << true << false << nenhum;
        QTest::newRow("equ") << "x equ 0FH" << T::Equ << "X" << -1 << "0FH" << false << true
                             << nenhum;
        QTest::newRow("equ com valor que nao e literal")
            << "X EQU FFH" << T::Equ << "X" << -1 << "FFH" << false << true << nenhum;
        // EQU is recognised as the second word, after a name without a colon. Here "X:" is taken
        // off as a label, EQU becomes the first word, and it is not recognised there.
        QTest::newRow("equ com dois pontos")
            << "X: EQU 5" << T::Invalido << "X" << -1 << "" << false << false
            << QStringList{"Instrução não reconhecida"};
        // The name before EQU takes the place of the label with the colon, so X is returned and L
        // is lost.
        QTest::newRow("rotulo antes do equ")
            << "L: X EQU 5" << T::Equ << "X" << -1 << "5" << false << true << nenhum;
        QTest::newRow("palavra desconhecida") << "xyz" << T::Invalido << "" << -1 << "" << false
                                              << false << QStringList{"Instrução não reconhecida"};
        QTest::newRow("org") << "ORG 10H" << T::Org << "" << -1 << "10H" << false << true << nenhum;
        QTest::newRow("org com rotulo") << "A: ORG 10H" << T::Org << "A" << -1 << "10H" << false
                                        << true << QStringList{"Rótulo não pode vir em END ou ORG"};
        // The message about the label comes before the one about the operand. The line keeps its
        // type Org despite both.
        QTest::newRow("org com rotulo e sem operando")
            << "A: ORG" << T::Org << "A" << -1 << "" << false << true
            << QStringList{"Rótulo não pode vir em END ou ORG", "Faltou operando"};
        QTest::newRow("org indireto")
            << "ORG @5" << T::Org << "" << -1 << "5" << true << true << nenhum;
        QTest::newRow("ds") << "Z: DS 1" << T::DS << "Z" << -1 << "1" << false << true << nenhum;
        QTest::newRow("db") << "db 0ch" << T::DB << "" << -1 << "0CH" << false << true << nenhum;
        QTest::newRow("end com rotulo")
            << "F: END INICIO" << T::_End << "F" << -1 << "INICIO" << false << true
            << QStringList{"Rótulo não pode vir em END ou ORG"};
        QTest::newRow("end sem operando") << "END" << T::_End << "" << -1 << "" << false << true
                                          << QStringList{"Faltou operando"};
    }
    void CompilaLinha() {
        QFETCH(QString, linha);
        QFETCH(TTipoOper, tipo);
        QFETCH(QString, rotulo);
        QFETCH(int, instrucao);
        QFETCH(QString, operando);
        QFETCH(bool, indireto);
        QFETCH(bool, exige);
        QFETCH(QStringList, erros);

        QStringList esperadas;
        for (const QString& e : erros)
            esperadas << "********* Erro: " + e;

        const std::string bytes = Bytes(linha);
        // Both passes classify alike; only pass 2 reports.
        for (int passo : {1, 2}) {
            // A new listing for each pass, so that the messages of one cannot be counted in the
            // other.
            TColeta saida;
            // cleanup does not touch NumErros, so the counts below rely on this call to start them
            // at zero after a row that reported errors.
            InicAssembler(saida, ordem);
            Passo = passo;
            // These variables start without a value, so CompilaLinha has to set each of them on
            // every path, even for an empty or a refused line. The comparisons below would
            // otherwise read garbage.
            TTipoOper t;
            std::string r, o;
            int32_t i;
            bool ind, ex;
            ::CompilaLinha(bytes, t, r, i, o, ind, ex);
            QCOMPARE(t, tipo);
            QCOMPARE(QString::fromStdString(r), rotulo);
            QCOMPARE(i, instrucao);
            QCOMPARE(QString::fromStdString(o), operando);
            QCOMPARE(ind, indireto);
            QCOMPARE(ex, exige);
            QCOMPARE(saida.Linhas, passo == 2 ? esperadas : QStringList{});
            QCOMPARE(NumErros, passo == 2 ? esperadas.size() : 0);
        }
    }

    // The parts of a line and where they lie: what the editor colours. Each
    // part is "class|text": R label, M mnemonic, D directive, L literal,
    // S symbol, A '@', C comment.
    void AnalisaLinha_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QStringList>("pecas");

        // The parts keep the case of the source, unlike the words from CompilaLinha, and a label
        // includes its colon.
        QTest::newRow("rotulo, arroba e comentario")
            << "Volta: lda @x ; c" << QStringList{"R|Volta:", "M|lda", "A|@", "S|x", "C|; c"};
        QTest::newRow("brancos em volta") << "  \t ORG 10H \t" << QStringList{"D|ORG", "L|10H"};
        QTest::newRow("equ") << "TAM EQU 4" << QStringList{"R|TAM", "D|EQU", "L|4"};
        QTest::newRow("rotulo antes do equ")
            << "L: x equ 0FH ;c" << QStringList{"R|L:", "R|x", "D|equ", "L|0FH", "C|;c"};
        QTest::newRow("db") << "dado: DB 5" << QStringList{"R|dado:", "D|DB", "L|5"};
        QTest::newRow("ds com comentario")
            << "buf: ds 3 ; reserva" << QStringList{"R|buf:", "D|ds", "L|3", "C|; reserva"};
        QTest::newRow("linha de comentario") << "  ;LDA 5  " << QStringList{"C|;LDA 5"};
        QTest::newRow("rotulo sozinho") << "fim:" << QStringList{"R|fim:"};
        QTest::newRow("rotulo e comentario") << "X: ;nada" << QStringList{"R|X:", "C|;nada"};
        // The lone colon is a part of class R here, although CompilaLinha returns an empty label
        // for the same line.
        QTest::newRow("dois pontos sozinho") << ": NOP" << QStringList{"R|:", "M|NOP"};
        // The class follows from how the operand is written: 10 is a literal even though the same
        // line defines a label with that name.
        QTest::newRow("rotulo de digitos") << "10: JMP 10" << QStringList{"R|10:", "M|JMP", "L|10"};
        // The whole "LDA\tX" is one unknown word, and an unknown word gives no part. The Y after
        // it is not looked at either.
        QTest::newRow("tab colado ao mnemonico") << "LDA\tX Y" << QStringList{};
        QTest::newRow("tab colado depois de brancos") << "\tADD\t 5" << QStringList{};
        QTest::newRow("espaco antes do tab") << "LDA \tX" << QStringList{"M|LDA", "S|X"};
        QTest::newRow("tab e comentario colados ao operando")
            << "LDA X\t;c" << QStringList{"M|LDA", "S|X\t;c"};
        QTest::newRow("comentario no lugar do operando")
            << "LDA ; comentário" << QStringList{"M|LDA", "C|; comentário"};
        QTest::newRow("comentario colado no lugar do operando")
            << "LDA ;x y" << QStringList{"M|LDA", "C|;x y"};
        QTest::newRow("arroba sozinho e comentario")
            << "NOP @ ; c" << QStringList{"M|NOP", "A|@", "C|; c"};
        QTest::newRow("comentario colado a arroba sem operando")
            << "NOP @;x y" << QStringList{"M|NOP", "A|@", "C|;x y"};
        QTest::newRow("arroba sozinho") << "LDA @" << QStringList{"M|LDA", "A|@"};
        // LDA needs an operand, so ";x" after the "@" is read as one. NOP needs none, so in the
        // earlier row ";x y" is a comment.
        QTest::newRow("ponto e virgula depois da arroba")
            << "LDA @;x" << QStringList{"M|LDA", "A|@", "S|;x"};
        QTest::newRow("operando a mais") << "HLT 5" << QStringList{"M|HLT", "L|5"};
        // The parts stop at the unexpected Y; the comment after it is not listed.
        QTest::newRow("palavra onde vai o comentario")
            << "LDA X Y ;c" << QStringList{"M|LDA", "S|X"};
        QTest::newRow("acentos") << "Ação: JMP ação ; é"
                                 << QStringList{"R|Ação:", "M|JMP", "S|ação", "C|; é"};
        QTest::newRow("end") << "END INICIO" << QStringList{"D|END", "S|INICIO"};
        QTest::newRow("org com rotulo") << "A: ORG 10H" << QStringList{"R|A:", "D|ORG", "L|10H"};
        QTest::newRow("desconhecida") << "xyz abc" << QStringList{};
        QTest::newRow("desconhecida com rotulo") << "X: xyz" << QStringList{"R|X:"};
        QTest::newRow("vazia") << "   " << QStringList{};
    }
    void AnalisaLinha() {
        QFETCH(QString, linha);
        QFETCH(QStringList, pecas);
        const std::string bytes = Bytes(linha);
        TLinhaAnalisada analise;
        ::AnalisaLinha(bytes, analise);
        QStringList obtidas;
        for (const TPeca& p : analise.Pecas) {
            // Checked before the bytes are read, since a part reaching past the end of the line
            // would make fromUtf8 read outside the string.
            QVERIFY(p.Trecho.Fim <= bytes.size());
            // The class is used as an index into this string, so the letters must stay in the
            // order of the enum. Positions are byte offsets: "Ação:" covers 7 bytes for its 5
            // characters, so the text is cut from the bytes and decoded afterwards.
            obtidas << QString("RMDLSAC"[static_cast<int>(p.Classe)]) + '|' +
                           QString::fromUtf8(bytes.data() + p.Trecho.Inicio,
                                             static_cast<qsizetype>(p.Trecho.Tamanho()));
        }
        QCOMPARE(obtidas, pecas);
    }

    // Literals are read against a limit of 255. A refused literal gives 0 together with the error
    // flag, so 0 alone does not tell "0" from a failure.
    void PegaValor_data() {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<int>("valor");
        QTest::addColumn<bool>("erro");

        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("decimal maximo") << "255" << 255 << false;
        QTest::newRow("decimal acima do maximo") << "256" << 0 << true;
        QTest::newRow("zeros a esquerda") << "000000000255" << 255 << false;
        QTest::newRow("hexa maximo") << "0FFH" << 255 << false;
        QTest::newRow("hexa minusculo") << "0ffh" << 255 << false;
        QTest::newRow("hexa com digito decimal no inicio") << "5Ah" << 0x5A << false;
        QTest::newRow("hexa de um digito") << "0H" << 0 << false;
        QTest::newRow("hexa acima do maximo") << "100H" << 0 << true;
        // A hexadecimal literal must start with a decimal digit; FFH could otherwise not be told
        // from a name. With the leading zero it is accepted, as in "0FFH".
        QTest::newRow("hexa comecando com letra") << "FFH" << 0 << true;
        QTest::newRow("digito hexa invalido") << "1GH" << 0 << true;
        QTest::newRow("decimal com letra") << "12A" << 0 << true;
        QTest::newRow("vazio") << "" << 0 << true;
        QTest::newRow("H sozinho") << "H" << 0 << true;
        QTest::newRow("sinal") << "-1" << 0 << true;
        QTest::newRow("prefixo 0x") << "0x10" << 0 << true;
        // This is 2^32, which would wrap to 0 in 32 bits and pass as valid. The limit has to be
        // checked while the digits are read, or in a wider type.
        QTest::newRow("nove digitos hexa nao dao a volta") << "100000000H" << 0 << true;
        // This is 2^31, a negative number in a signed 32-bit integer, which would slip under a
        // plain comparison with 255.
        QTest::newRow("hexa que daria 0 em 32 bits") << "080000000H" << 0 << true;
        // This is 2^32 + 255, so a sum that wraps at 32 bits would arrive at exactly the largest
        // valid value.
        QTest::newRow("decimal que daria 255 em 32 bits") << "4294967551" << 0 << true;
        QTest::newRow("decimal muito longo") << "99999999999999999999999" << 0 << true;
    }
    void PegaValor() {
        QFETCH(QString, literal);
        QFETCH(int, valor);
        QFETCH(bool, erro);
        // Starts as the opposite of the expected result, so the test fails if PegaValor leaves the
        // flag untouched, on success as well as on error.
        bool e = !erro;
        QCOMPARE(::PegaValor(Bytes(literal), 255, e), valor);
        QCOMPARE(e, erro);
    }

    void PegaValorOuSimbolo_data() {
        QTest::addColumn<QString>("operando");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("erro");

        QTest::newRow("nome") << "X" << 7 << "";
        // The symbol table is searched first: 10 is defined below as a symbol with the value 20H,
        // so the result is 32 and not ten.
        QTest::newRow("nome antes de numero") << "10" << 0x20 << "";
        QTest::newRow("numero") << "0FFH" << 255 << "";
        // An empty operand gives 0 without a message. CompilaLinha is the one that reports a
        // missing operand.
        QTest::newRow("vazio") << "" << 0 << "";
        QTest::newRow("nome desconhecido")
            << "Y" << 0 << "********* Erro: Operando inválido ou não encontrado";
        QTest::newRow("comentario colado")
            << "X;FIM" << 0 << "********* Erro: Operando inválido ou não encontrado";
        // LONGE is found, but its value of 100H is one past the last address, 255. The message is
        // a different one from that for an unknown name, and the result is again 0.
        QTest::newRow("rotulo alem da memoria")
            << "LONGE" << 0 << "********* Erro: LONGE - rótulo fora da memória";
    }
    void PegaValorOuSimbolo() {
        QFETCH(QString, operando);
        QFETCH(int, valor);
        QFETCH(QString, erro);
        TColeta saida;
        // Has to come before the insertions: cleanup dropped the symbol table of the previous row,
        // and this call provides the new one.
        InicAssembler(saida, ordem);
        // The messages checked below are reported in pass 2; in pass 1 the listing would stay
        // empty.
        Passo = 2;
        TabSimbolos->Insere("X", {0, 7});
        TabSimbolos->Insere("10", {1, 0x20});
        TabSimbolos->Insere("LONGE", {2, 0x100});
        QCOMPARE(::PegaValorOuSimbolo(Bytes(operando)), valor);
        QCOMPARE(saida.Linhas, erro.isEmpty() ? QStringList{} : QStringList{erro});
    }

    void DivideLinhas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("linhas");

        // An empty text has no lines at all, while a single line end makes one empty line. A line
        // end closes a line and does not open another.
        QTest::newRow("vazio") << "" << QStringList{};
        QTest::newRow("sem fim de linha") << "a" << QStringList{"a"};
        QTest::newRow("fim de linha final termina a linha") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("so um fim de linha") << "\n" << QStringList{""};
        QTest::newRow("linha vazia no fim") << "a\n\n" << QStringList{"a", ""};
        // The CR is dropped only directly before the LF. A CR elsewhere stays in the line, as the
        // next row shows.
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("CR no meio fica") << "a\rb\n" << QStringList{"a\rb"};
    }
    void DivideLinhas() {
        QFETCH(QString, texto);
        QFETCH(QStringList, linhas);
        // Kept in a variable for the whole loop, because the lines are read as views and not as
        // copies.
        const std::string bytes = Bytes(texto);
        QStringList obtidas;
        for (std::string_view l : ::DivideLinhas(bytes))
            obtidas << QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()));
        QCOMPARE(obtidas, linhas);
    }
};

// The functions under test work on plain strings and need no application object, so this macro
// starts the tests without one.
QTEST_APPLESS_MAIN(TstLinhas)
#include "tst_linhas.moc"
