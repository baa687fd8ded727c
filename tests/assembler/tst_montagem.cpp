// Whole assemblies: the two worked listings byte for byte, what lands in
// memory and PC, the symbol table, and the lines that do not fit in memory.

#include "Arquivos.h"
#include "Coleta.h"
#include "uAssemb.h"
#include "uSimula.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTest>

namespace {

// A fixed date handed to Compila in place of today's, so that the second title line can be
// predicted. Exemplos compares the listing together with its title lines, so the stored .lst files
// must carry this same date.
const QString Data = QStringLiteral("01/01/2000");

// Memory set to a mark, so that every word the program leaves alone shows.
constexpr int32_t Marca = 0x77;

// Memoria and PC are globals that outlive a test row, so this must run before Compila in a test
// that looks at them. Otherwise words left by an earlier row could pass for words this one placed.
void PreparaMaquina() {
    for (int32_t& w : Memoria)
        w = Marca;
    // No row expects an END to give 0x33, so a PC still holding it after Compila shows that the
    // program did not set it.
    PC = 0x33;
}

// Assembles fonte and gives the listing after its two title lines, which it
// checks.
void Monta(const QString& Fonte, QStringList& Listagem, const TOrdemNomes& Ordem = TOrdemNomes()) {
    const std::string bytes = Bytes(Fonte);
    TColeta saida;
    Compila("t.asm", DivideLinhas(bytes), saida, Bytes(Data), Ordem);
    // mid() gives a shorter list when lines are lacking, so a truncated listing fails here and
    // does not index out of range. A failed QCOMPARE returns from Monta alone, with Listagem
    // untouched. That is why callers ask QTest::currentTestFailed() before they go on.
    QCOMPARE(saida.Linhas.mid(0, 2),
             (QStringList{"Compilação (assembly) do texto t.asm", "Em " + Data}));
    // The result goes out through a parameter because QCOMPARE expands to a plain return on
    // failure, which needs a void function.
    Listagem = saida.Linhas.mid(2);
}

// The lines of a listing as one text, each ended by a line feed.
std::string Texto(std::initializer_list<std::string_view> Linhas) {
    std::string texto;
    for (std::string_view l : Linhas) {
        texto.append(l);
        // The last line gets its line feed too, and an empty entry becomes a blank line, so the
        // result can be compared with a whole listing.
        texto += '\n';
    }
    return texto;
}

// "A0=20 A1=07" -> checks Memoria[0xA0] == 0x20 ...
void ConfereMemoria(const QString& Palavras) {
    // Skipping empty parts lets the expected words be split over several literals with extra
    // spaces between them. An empty string checks nothing.
    for (const QString& par : Palavras.split(' ', Qt::SkipEmptyParts)) {
        const QStringList lados = par.split('=');
        // Both sides are hexadecimal without prefix, so "10=80" means address 16. Each pair needs
        // its "=", and the address must lie inside Memoria. toInt gives 0 for text it can't read,
        // so a mistyped number is taken as 0.
        const int ender = lados[0].toInt(nullptr, 16);
        const int valor = lados[1].toInt(nullptr, 16);
        // QFAIL leaves this helper at the first wrong word and marks the test as failed, but the
        // caller carries on with its next check.
        if (Memoria[ender] != valor)
            QFAIL(qPrintable(QStringLiteral("word %1 is %2, expected %3")
                                 .arg(lados[0])
                                 .arg(Memoria[ender], 2, 16, QChar('0'))
                                 .arg(lados[1])));
    }
}

} // namespace

// Runs the assembler through Compila and checks what it leaves behind. Slots ending in _data fill
// a table, and QTest runs the slot of the same name once per row. The results sit in globals
// (Memoria, PC, NumErros), so a test sets up the ones it checks before assembling.
class TstMontagem : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this after each test function and each data row, also after a failure. The
    // default locale belongs to the whole process, so a Brazilian one set by one test would
    // otherwise change the collation and date format seen by the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The two worked examples: listing, memory and PC.
    void Exemplos_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("memoria");
        QTest::addColumn<int>("pc");
        QTest::addColumn<int>("erros");

        // The words 0A and 0B still hold the mark, which shows that the program ends at 09. PC
        // goes from 0x33 to 0, so it was set by the assembly.
        QTest::newRow("soma") << "soma"
                              << "00=20 01=07 02=31 03=08 04=10 05=0A 06=F0 07=05 08=0C 09=0A "
                                 "0A=77 0B=77"
                              << 0 << 0;
        // Errors do not stop the assembly: with three of them, words are still placed and PC is
        // still set. The marks at 0F and 17 bound the program on both sides, and the one at 15 is
        // a word inside it that is left alone.
        QTest::newRow("erros") << "erros"
                               << "10=20 11=15 12=00 13=80 14=10 15=77 16=F0 17=77 0F=77" << 0x10
                               << 3;
    }
    void Exemplos() {
        QFETCH(QString, nome);
        QFETCH(QString, memoria);
        QFETCH(int, pc);
        QFETCH(int, erros);

        // Both files are read as raw bytes, so the comparison below also covers encoding and line
        // ends.
        const QByteArray fonte = LeDado(nome + ".asm");
        const QByteArray esperada = LeDado(nome + ".lst");
        PreparaMaquina();
        // Another value to be left alone: assembling must not touch the accumulator, which is
        // checked after Compila.
        ACC = 0x44;
        TListagemTexto saida;
        // The view is built from a char pointer, so the source ends at its first zero byte. The
        // order returned by OrdemDoLocal() is a temporary that lives until the end of this
        // statement, long enough for the whole call.
        Compila(Bytes(nome + ".asm"), DivideLinhas(std::string_view(fonte.constData())), saida,
                Bytes(Data), *OrdemDoLocal());

        QCOMPARE(QByteArray::fromStdString(saida.Texto), esperada);
        ConfereMemoria(memoria);
        QCOMPARE(PC, pc);
        QCOMPARE(NumErros, erros);
        QCOMPARE(ACC, 0x44);
        // The symbol table belongs to one assembly and must be gone once Compila has returned.
        QVERIFY(!TabSimbolos);
    }

    // Programs built to show one rule each: the listing after the title
    // lines, words that must (or must not) have changed, and PC.
    void Programas_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QStringList>("listagem");
        QTest::addColumn<QString>("memoria");
        QTest::addColumn<int>("pc");

        QTest::newRow("editor vazio") << "" << QStringList{""} << "00=77" << 0x33;
        QTest::newRow("so comentarios")
            << "; um\n\n  ; dois"
            << QStringList{"", "   1                    ; um", "   2                    ",
                           "   3                      ; dois"}
            << "00=77 01=77" << 0x33;
        // END does not end the assembly. The NOP after it is placed at 00, and the second END
        // replaces the 5 in PC with 7.
        QTest::newRow("linhas depois do END e o ultimo END vale")
            << "END 5\nNOP\nEND 7"
            << QStringList{"", "   1                    END 5", "   2   00     00        NOP",
                           "   3                    END 7"}
            << "00=00 01=77" << 7;
        QTest::newRow("DS nao limpa a area") << "DS 3\nA: DB 1"
                                             << QStringList{"",
                                                            "   1   00               DS 3",
                                                            "   2   03     01        A: DB 1",
                                                            "",
                                                            "Listagem da tabela de símbolos",
                                                            "",
                                                            "Símbolo         Linha   Endereço",
                                                            "A                   1   003"}
                                             << "00=77 01=77 02=77 03=01" << 0x33;
        // The ORG still takes effect, so JMP goes to 10. The rejected label is kept with address
        // 0, which lets JMP A assemble as 80 00 without a second error.
        QTest::newRow("rotulo em ORG")
            << "A: ORG 10H\nJMP A"
            << QStringList{"",
                           "********* Erro: Rótulo não pode vir em END ou ORG",
                           "   1                    A: ORG 10H",
                           "   2   10     80 00     JMP A",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "A                   0   000",
                           "",
                           "Número de erros encontrados: 1"}
            << "10=80 11=00" << 0x33;
        // The bad operand counts as one word, so B is at 1 and JMP B becomes 80 01. The label
        // addresses and the listing must agree on that size, or the jump would miss.
        QTest::newRow("DS invalido reserva uma palavra")
            << "DS 1G\nB: NOP\nJMP B"
            << QStringList{"",
                           "********* Erro: Operando inválido",
                           "   1   00               DS 1G",
                           "   2   01     00        B: NOP",
                           "   3   02     80 01     JMP B",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "B                   1   001",
                           "",
                           "Número de erros encontrados: 1"}
            << "00=77 01=00 02=80 03=01" << 0x33;
        // The counter falls back to 0 and does not stay at 11, so HLT goes to 00. What was placed
        // at 10 before remains.
        QTest::newRow("ORG invalido volta ao endereco 0")
            << "ORG 10H\nNOP\nORG 1G\nHLT"
            << QStringList{"",
                           "   1                    ORG 10H",
                           "   2   10     00        NOP",
                           "********* Erro: Origem inválida",
                           "   3                    ORG 1G",
                           "   4   00     F0        HLT",
                           "",
                           "Número de erros encontrados: 1"}
            << "10=00 00=F0" << 0x33;
        QTest::newRow("nome definido tres vezes")
            << "A: NOP\nA: NOT\nA EQU 9"
            << QStringList{"********* Erro: A - rótulo duplicado",
                           "********* Erro: A - rótulo duplicado",
                           "",
                           "   1   00     00        A: NOP",
                           "   2   01     60        A: NOT",
                           "   3                    A EQU 9",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "A                   0   000",
                           "",
                           "Número de erros encontrados: 2"}
            << "00=00 01=60" << 0x33;
        // The table shows names in upper case and sorted, whatever their order and spelling in the
        // source. For an EQU the address column holds its value, here 0FF.
        QTest::newRow("tabela em ordem alfabetica")
            << "zeta: NOP\nALFA: NOP\nMeio EQU 0FFH"
            << QStringList{"",
                           "   1   00     00        zeta: NOP",
                           "   2   01     00        ALFA: NOP",
                           "   3                    Meio EQU 0FFH",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "ALFA                1   001",
                           "MEIO                2   0FF",
                           "ZETA                0   000"}
            << "00=00 01=00" << 0x33;
        // The name has 20 letters and the column keeps 15. The source line above is listed uncut.
        QTest::newRow("nome longo e cortado na tabela")
            << "UM_NOME_BEM_COMPRIDO: HLT"
            << QStringList{"",
                           "   1   00     F0        UM_NOME_BEM_COMPRIDO: HLT",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "UM_NOME_BEM_COM     0   000"}
            << "00=F0" << 0x33;
        // The "@" is reported but the operand is still used: ORG moves to 5, DB places 07 there
        // and END sets PC to 5.
        QTest::newRow("arroba em diretivas")
            << "ORG @5\nDB @7\nEND @5"
            << QStringList{"",
                           "********* Erro: Uso incorreto de operando indireto",
                           "   1                    ORG @5",
                           "********* Erro: Uso incorreto de operando indireto",
                           "   2   05     07        DB @7",
                           "********* Erro: Uso incorreto de operando indireto",
                           "   3                    END @5",
                           "",
                           "Número de erros encontrados: 3"}
            << "05=07" << 5;
        // A hexadecimal number must begin with a digit, so FFH is refused where 0FFH is accepted.
        // X is still defined, with value 0, so LDA X gives 20 00 and no error of its own.
        QTest::newRow("EQU com operando invalido")
            << "X EQU FFH\nLDA X"
            << QStringList{"",
                           "********* Erro: Operando inválido",
                           "   1                    X EQU FFH",
                           "   2   00     20 00     LDA X",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "X                   0   000",
                           "",
                           "Número de erros encontrados: 1"}
            << "00=20 01=00" << 0x33;
        // Errors of one line come out in a fixed order: missing operand, badly formed comment,
        // then operand value. LDA without operand still takes two words, so the next line is at
        // 02. The "@" adds 1 to the code: 20 becomes 21, and NOP becomes 01 without an error. DB
        // alone places nothing and counts two errors, giving 3 + 1 + 2 = 6.
        QTest::newRow("erros na ordem das etapas")
            << "LDA ; comentário\nLDA @\nNOP @\nDB"
            << QStringList{"",
                           "********* Erro: Faltou operando",
                           "********* Erro: Comentário mal formado",
                           "********* Erro: Operando inválido ou não encontrado",
                           "   1   00     20 00     LDA ; comentário",
                           "********* Erro: Faltou operando",
                           "   2   02     21 00     LDA @",
                           "   3   04     01        NOP @",
                           "********* Erro: Faltou operando",
                           "********* Erro: Operando inválido",
                           "   4   05               DB",
                           "",
                           "Número de erros encontrados: 6"}
            << "00=20 01=00 02=21 03=00 04=01 05=77" << 0x33;
        // After a label with a colon, EQU is no instruction. X becomes a plain label at address 0,
        // not 5, and the line takes no space, so JMP X is at 00.
        QTest::newRow("instrucao nao reconhecida define o rotulo")
            << "X: EQU 5\nJMP X"
            << QStringList{"",
                           "********* Erro: Instrução não reconhecida",
                           "   1                    X: EQU 5",
                           "   2   00     80 00     JMP X",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "X                   0   000",
                           "",
                           "Número de erros encontrados: 1"}
            << "00=80 01=00" << 0x33;

        // Past the last address: nothing is placed beyond FF, and each line
        // that would be gets an error line.
        QTest::newRow("instrucao que cabe ate FF")
            << "ORG 0FEH\nLDA 5\nNOP"
            << QStringList{"",
                           "   1                    ORG 0FEH",
                           "   2   FE     20 05     LDA 5",
                           "********* Erro: Não cabe na memória: endereço além de FF",
                           "   3   100              NOP",
                           "",
                           "Número de erros encontrados: 1"}
            << "FE=20 FF=05 00=77" << 0x33;
        // Not even the first word is written when the second does not fit. The marks at FF and 00
        // show that there is neither a half instruction nor a wrap to the start.
        QTest::newRow("instrucao de duas palavras em FF")
            << "ORG 0FFH\nLDA 5"
            << QStringList{"",
                           "   1                    ORG 0FFH",
                           "********* Erro: Não cabe na memória: endereço além de FF",
                           "   2   FF               LDA 5",
                           "",
                           "Número de erros encontrados: 1"}
            << "FF=77 00=77" << 0x33;
        // DS 1 at FF just fits and leaves the counter at 100, where DB fails. DS 3 from FE would
        // need FE, FF and 100, so it fails too, though DS writes nothing.
        QTest::newRow("DS e DB alem da memoria")
            << "ORG 0FFH\nDS 1\nDB 3\nORG 0FEH\nDS 3"
            << QStringList{"",
                           "   1                    ORG 0FFH",
                           "   2   FF               DS 1",
                           "********* Erro: Não cabe na memória: endereço além de FF",
                           "   3   100              DB 3",
                           "   4                    ORG 0FEH",
                           "********* Erro: Não cabe na memória: endereço além de FF",
                           "   5   FE               DS 3",
                           "",
                           "Número de erros encontrados: 2"}
            << "FF=77 00=77 FE=77" << 0x33;
        // The table keeps the true address 100, but each use of FIM is an error. JMP FIM has a
        // second one because it does not fit itself, which makes three. PC becomes 0, not the 0x33
        // it had, since END was met with an address it can't use.
        QTest::newRow("rotulo alem da memoria")
            << "ORG 0FFH\nHLT\nFIM: JMP FIM\nEND FIM"
            << QStringList{"",
                           "   1                    ORG 0FFH",
                           "   2   FF     F0        HLT",
                           "********* Erro: FIM - rótulo fora da memória",
                           "********* Erro: Não cabe na memória: endereço além de FF",
                           "   3   100              FIM: JMP FIM",
                           "********* Erro: FIM - rótulo fora da memória",
                           "   4                    END FIM",
                           "",
                           "Listagem da tabela de símbolos",
                           "",
                           "Símbolo         Linha   Endereço",
                           "FIM                 2   100",
                           "",
                           "Número de erros encontrados: 3"}
            << "FF=F0 00=77 01=77" << 0;
    }
    void Programas() {
        QFETCH(QString, fonte);
        QFETCH(QStringList, listagem);
        QFETCH(QString, memoria);
        QFETCH(int, pc);
        PreparaMaquina();
        QStringList obtida;
        Monta(fonte, obtida);
        // Monta's own failed check does not stop this function, and obtida would then be empty and
        // give a second, misleading failure.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(obtida, listagem);
        ConfereMemoria(memoria);
        QCOMPARE(PC, pc);
    }

    // The whole memory stays within bytes however far the counter runs.
    void ContadorMuitoAlem() {
        PreparaMaquina();
        QString fonte;
        // The areas add up to 300 * 255 = 76500 words, past the last address FF and also past what
        // 16 bits can hold. An address cut to 8 or 16 bits would fall back on a real word and show
        // below.
        for (int i = 0; i < 300; ++i)
            fonte += "DS 255\n";
        fonte += "LONGE: LDA LONGE\nEND LONGE\n";
        QStringList listagem;
        Monta(fonte, listagem);
        if (QTest::currentTestFailed()) return;
        // Searched for and not compared as a whole, because the listing also holds hundreds of
        // other lines.
        QVERIFY(listagem.contains("********* Erro: LONGE - rótulo fora da memória"));
        for (int32_t w : Memoria)
            QCOMPARE(w, Marca);
        // As with any label outside memory here, END LONGE sets PC to 0 and not to a shortened
        // address.
        QCOMPARE(PC, 0);
    }

    // The symbol table follows the locale's collation without regard to
    // case; names that differ outside ASCII are different names.
    void OrdemAlfabeticaDoLocal() {
        // Must come before OrdemDoLocal(), which takes its collation from the default locale at
        // that moment.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        PreparaMaquina();
        QStringList listagem;
        Monta("ÉPOCA: NOP\nEZ: NOP\nÁGUA: NOP\nB: NOP\néxito: NOP\nÉXITO: NOP\nJMP éxito\n"
              "JMP ÉXITO\nJMP época",
              listagem, *::OrdemDoLocal());
        // ÉXITO and éXITO tie in the collation, so their bytes decide: C3 89 comes before C3 A9,
        // although éxito was defined first. Only ASCII letters are put in upper case, hence
        // "éXITO". Names are padded by bytes, so a line with one accented letter looks one column
        // shorter.
        QCOMPARE(listagem, (QStringList{"",
                                        "   1   00     00        ÉPOCA: NOP",
                                        "   2   01     00        EZ: NOP",
                                        "   3   02     00        ÁGUA: NOP",
                                        "   4   03     00        B: NOP",
                                        "   5   04     00        éxito: NOP",
                                        "   6   05     00        ÉXITO: NOP",
                                        "   7   06     80 04     JMP éxito",
                                        "   8   08     80 05     JMP ÉXITO",
                                        "********* Erro: Operando inválido ou não encontrado",
                                        "   9   0A     80 00     JMP época",
                                        "",
                                        "Listagem da tabela de símbolos",
                                        "",
                                        "Símbolo         Linha   Endereço",
                                        "ÁGUA               2   002",
                                        "B                   3   003",
                                        "ÉPOCA              0   000",
                                        "ÉXITO              5   005",
                                        "éXITO              4   004",
                                        "EZ                  1   001",
                                        "",
                                        "Número de erros encontrados: 1"}));
        // JMP época finds no ÉPOCA, as é and É differ, so its operand word is 00. The two jumps
        // before it reach the separate addresses 04 and 05.
        ConfereMemoria("06=80 07=04 08=80 09=05 0A=80 0B=00");
    }

    // Bytes that are no UTF-8 read alike to the collator, yet make different
    // names: each label keeps its own address.
    void NomesComBytesInvalidos_data() {
        QTest::addColumn<QLocale>("local");
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("C") << QLocale::c();
    }
    void NomesComBytesInvalidos() {
        QFETCH(QLocale, local);
        QLocale::setDefault(local);
        PreparaMaquina();
        // The jumps refer to the labels in the opposite order, and the last is in lower case: "a"
        // must match "A" while the byte after it still has to match exactly.
        const std::string fonte = "A\xff: NOP\nA\xfe: HLT\nJMP A\xfe\njmp a\xff\n";
        // This collector keeps the listing as bytes. In a QString both FF and FE would turn into
        // the same replacement character, and a mix-up of the two names would not show.
        TListagemTexto saida;
        Compila("t.asm", DivideLinhas(fonte), saida, "hoje", *::OrdemDoLocal());
        // The label with FE is listed first though it was defined second: the collator calls the
        // names equal, and the byte FE is below FF. Each name has 2 bytes and gets 13 spaces to
        // fill its 15.
        QCOMPARE(
            saida.Texto,
            Texto({"Compilação (assembly) do texto t.asm", "Em hoje", "",
                   "   1   00     00        A\xff: NOP", "   2   01     F0        A\xfe: HLT",
                   "   3   02     80 01     JMP A\xfe", "   4   04     80 00     jmp a\xff", "",
                   "Listagem da tabela de símbolos", "", "Símbolo         Linha   Endereço",
                   "A\xfe"
                   "             "
                   "     1   001",
                   "A\xff"
                   "             "
                   "     0   000"}));
        QCOMPARE(NumErros, 0);
        ConfereMemoria("00=00 01=F0 02=80 03=01 04=80 05=00");
    }

    // A name longer than its column is cut at the last whole character that
    // fits in 15 bytes, and padded with spaces to those 15 bytes: the line
    // stays valid UTF-8 and the columns after the name stay in place.
    void NomesLongosNaTabela_data() {
        QTest::addColumn<QByteArray>("nome");
        QTest::addColumn<QByteArray>("coluna"); // the first 15 bytes of the symbol line

        QTest::newRow("ASCII cortado")
            << QByteArray("ABCDEFGHIJKLMNOPQRS") << QByteArray("ABCDEFGHIJKLMNO");
        // AB and seven é make 2 + 14 = 16 bytes. Six é end at byte 14, the seventh would be split,
        // so one space fills the column.
        QTest::newRow("acento no corte") << QByteArray("AB\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                       "\xc3\xa9\xc3\xa9")
                                         << QByteArray("AB\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                       "\xc3\xa9 ");
        // A and seven é take 1 + 14 = 15 bytes, so no padding is needed and just the X is dropped.
        QTest::newRow("acentos cabem exatos")
            << QByteArray("A\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9X")
            << QByteArray("A\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
        // 13 letters and a character of three bytes make 16, so that character goes as a whole and
        // two spaces take its place.
        QTest::newRow("tres bytes no corte")
            << QByteArray("ABCDEFGHIJKLM\xe2\x82\xac") << QByteArray("ABCDEFGHIJKLM  ");
        // The character of four bytes would end at byte 16 and is dropped. The Z after it is not
        // moved up, even though it would fit: the cut ends the name.
        QTest::newRow("quatro bytes no corte")
            << QByteArray("ABCDEFGHIJKL\xf0\x9f\x98\x80Z") << QByteArray("ABCDEFGHIJKL   ");
        // Padding counts bytes, not letters: É takes two, so the name has 6 bytes and gets 9
        // spaces.
        QTest::newRow("curto com acento")
            << QByteArray("\xc3\x89POCA") << QByteArray("\xc3\x89POCA         ");
        // Bytes that are no UTF-8 are characters of one byte each.
        QTest::newRow("bytes invalidos")
            << QByteArray("ABCDEFGHIJKLMN\xc3\xc3\xc3") << QByteArray("ABCDEFGHIJKLMN\xc3");
    }
    void NomesLongosNaTabela() {
        QFETCH(QByteArray, nome);
        QFETCH(QByteArray, coluna);
        const std::string fonte = nome.toStdString() + ": NOP\n";
        TListagemTexto saida;
        Compila("t.asm", DivideLinhas(fonte), saida, "hoje", TOrdemNomes());
        const std::string esperada = coluna.toStdString() + "     0   000\n";
        // Including the heading ties the name to the start of its line, so the 15 bytes are
        // checked exactly. Since an error count would follow the table, this also fails if the
        // name is not accepted as a label.
        QVERIFY2(saida.Texto.ends_with("Símbolo         Linha   Endereço\n" + esperada),
                 saida.Texto.c_str());
    }

    // The second title line: today's date in the short numeric form of
    // QLocale's default locale, which the test sets; the C locale names the
    // month in letters, so the date is written yyyy-MM-dd.
    void LinhaDaData_data() {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("formato");
        QTest::newRow("C") << QLocale::c() << "yyyy-MM-dd";
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "dd/MM/yyyy";
    }
    void LinhaDaData() {
        QFETCH(QLocale, local);
        QFETCH(QString, formato);
        QLocale::setDefault(local);
        // The day is read both before and after the assembly, since DataDeHoje() reads the clock
        // somewhere between.
        const QDate antes = QDate::currentDate();
        TColeta saida;
        // With no source lines the listing is still the two titles and a blank line, which makes
        // the three lines expected below.
        Compila("t.asm", {}, saida, DataDeHoje(), TOrdemNomes());
        const QDate depois = QDate::currentDate();
        // This also guards the index that follows: on another size the test returns before reading
        // Linhas[1].
        QCOMPARE(saida.Linhas.size(), 3);
        const QString linha = saida.Linhas[1];
        // Run across midnight, either day is right.
        if (linha != "Em " + depois.toString(formato))
            QCOMPARE(linha, "Em " + antes.toString(formato));
    }
};

// Gives a main() that creates no application object. The .moc file has to be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TstMontagem)
#include "tst_montagem.moc"
