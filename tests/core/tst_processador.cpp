// The processor model: initialisation, flags and one instruction of every
// kind, driven from a table of machine states before and after; the machine
// saved and put back whole.

#include "uSimula.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace {

// Applies "AA=VV" words (hex) to memory and "X=V" settings to registers:
// PC, ACC, N, Z, K (switches), S (data-ready status), D (display), R (Running).
void Prepara(const QString& Estado) {
    // Pairs are applied from left to right and values are read as hex, so ACC=9A stores 154. What
    // a row leaves out keeps the value it had.
    for (const QString& par : Estado.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString chave = par.section(QLatin1Char('='), 0, 0);
        const int valor = par.section(QLatin1Char('='), 1).toInt(nullptr, 16);
        bool endereco = false;
        const int ender = chave.toInt(&endereco, 16);
        // The length matters as well as the parse: "ACC" and "D" are valid hex numbers too, and
        // without the size test they would be taken for addresses.
        if (endereco && chave.size() == 2)
            Memoria[ender] = valor;
        else if (chave == QLatin1String("PC"))
            PC = valor;
        else if (chave == QLatin1String("ACC"))
            ACC = valor;
        else if (chave == QLatin1String("N"))
            ALU_N = valor != 0;
        else if (chave == QLatin1String("Z"))
            ALU_Z = valor != 0;
        else if (chave == QLatin1String("K"))
            KeyReg = valor;
        else if (chave == QLatin1String("S"))
            KeyStatusReg = valor;
        else if (chave == QLatin1String("D"))
            DisplayReg = valor;
        else if (chave == QLatin1String("R"))
            Running = valor != 0;
        else
            QFAIL(qPrintable(QStringLiteral("unknown setting ") + par));
    }
}

// Checks the same notation ("M" before an address checks a memory word).
void Confere(const QString& Esperado) {
    // Here an address needs its M: "M80=9A" expects the word at 80 to be 9A. Flags are compared as
    // 0 or 1.
    for (const QString& par : Esperado.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString chave = par.section(QLatin1Char('='), 0, 0);
        const int valor = par.section(QLatin1Char('='), 1).toInt(nullptr, 16);
        int atual = -1;
        if (chave.startsWith(QLatin1Char('M')))
            atual = Memoria[chave.mid(1).toInt(nullptr, 16)];
        else if (chave == QLatin1String("PC"))
            atual = PC;
        else if (chave == QLatin1String("ACC"))
            atual = ACC;
        else if (chave == QLatin1String("N"))
            atual = ALU_N;
        else if (chave == QLatin1String("Z"))
            atual = ALU_Z;
        else if (chave == QLatin1String("K"))
            atual = KeyReg;
        else if (chave == QLatin1String("S"))
            atual = KeyStatusReg;
        else if (chave == QLatin1String("D"))
            atual = DisplayReg;
        else if (chave == QLatin1String("R"))
            atual = Running;
        else if (chave == QLatin1String("OP"))
            atual = OperandReg;
        else if (chave == QLatin1String("I"))
            atual = InstReg;
        else
            QFAIL(qPrintable(QStringLiteral("unknown check ") + par));
        // A failure leaves this function at the first pair that differs, showing both values as
        // two hex digits, the notation of the tables.
        QVERIFY2(atual == valor, qPrintable(QStringLiteral("%1: got %2, expected %3")
                                                .arg(chave)
                                                .arg(atual, 2, 16, QLatin1Char('0'))
                                                .arg(valor, 2, 16, QLatin1Char('0'))));
    }
}

} // namespace

// The machine lives in global variables, so the tests share it. They stay independent because init
// resets it before each test function and each table row.
class TstProcessador : public QObject {
    Q_OBJECT

  private slots:
    // The banner and Running are reset by hand because InicMaquina does not touch them, as the
    // next test verifies.
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
    }

    // Everything is first given a value other than its reset value, so that a register the reset
    // forgets shows up.
    void inicMaquina() {
        for (int i = 0; i < 256; ++i)
            Memoria[i] = i;
        PC = 0x12;
        ACC = 0x34;
        ALU_N = ALU_Z = true;
        DisplayReg = KeyReg = 0x55;
        KeyStatusReg = 1;
        BannerReg = "OLA";
        Running = true;

        // With false, the registers and flags are cleared but memory is kept. The banner and
        // Running must also survive.
        InicMaquina(false);
        QCOMPARE(PC, 0);
        QCOMPARE(ACC, 0);
        QVERIFY(!ALU_N);
        QVERIFY(!ALU_Z); // zero flag reflects the last instruction, not ACC
        QCOMPARE(DisplayReg, 0);
        QCOMPARE(KeyReg, 0);
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(BannerReg, std::string("OLA"));
        QVERIFY(Running);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(Memoria[i], i);

        // With true, memory is cleared as well.
        InicMaquina(true);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(Memoria[i], 0);
    }

    // The rows sit at the edges of the sign bit: 127 is 7F, with bit 7 clear, and 128 is 80, with
    // it set. Zero sets Z alone.
    void atualizaNZ_data() {
        QTest::addColumn<int>("acc");
        QTest::addColumn<bool>("n");
        QTest::addColumn<bool>("z");
        QTest::newRow("128 negative") << 128 << true << false;
        QTest::newRow("0 zero") << 0 << false << true;
        QTest::newRow("127 neither") << 127 << false << false;
        QTest::newRow("255 negative") << 255 << true << false;
    }
    void atualizaNZ() {
        QFETCH(int, acc);
        ACC = acc;
        AtualizaNZ();
        QTEST(ALU_N, "n");
        QTEST(ALU_Z, "z");
    }

    void tabInstrucoes() {
        const char* esperado[16] = {"NOP", "STA", "LDA", "ADD", "OR", "AND", "NOT", "SUB",
                                    "JMP", "JN",  "JZ",  "JNZ", "IN", "OUT", "LDI", "HLT"};
        for (int op = 0; op < 16; ++op)
            QCOMPARE(TabInstrucoes[op], std::string_view(esperado[op]));
        // The high four bits of a word select the name, so all 16 words from 20 to 2F give LDA.
        for (int palavra = 0; palavra < 256; ++palavra)
            QCOMPARE(TabInstrucoes[palavra >> 4], std::string_view(esperado[palavra >> 4]));
    }

    // One instruction: the state before (memory words and registers) and
    // what must hold after it.
    void executaInstrucao_data() {
        // The first column is in the notation of Prepara, the second in that of Confere. After
        // init everything starts at zero, so a row names only what matters to it, and an
        // instruction usually sits at 00.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");

        QTest::newRow("NOP one word") << "00=00"
                                      << "PC=01 ACC=00 N=0 Z=0";
        QTest::newRow("NOP with indirect bit is one word") << "00=01 01=20"
                                                           << "PC=01 I=00";
        // 2E is 0010 1110 in binary: the high half is 2, LDA, and bit 0 is clear, so 10 is the
        // address of the data and not of a pointer.
        QTest::newRow("bits 3..1 ignored: 2E is LDA direct") << "00=2E 01=10 10=07"
                                                             << "PC=02 ACC=07 I=02";
        // Z starts set although 9A is not zero, so a store that recomputed the flags would be
        // caught.
        QTest::newRow("STA direct, flags kept") << "00=10 01=80 ACC=9A N=0 Z=1"
                                                << "M80=9A PC=02 N=0 Z=1";
        // The operand 80 leads to a word holding 30, and ACC goes there. The word at 80 is checked
        // too, since a direct store would overwrite it.
        QTest::newRow("STA indirect") << "00=11 01=80 80=30 ACC=42"
                                      << "M30=42 M80=30";
        QTest::newRow("LDA direct sets N") << "00=20 01=10 10=85"
                                           << "ACC=85 N=1 Z=0";
        // OP ends as 10, the address finally used, and not 80, the address written in the
        // instruction.
        QTest::newRow("LDA indirect") << "00=21 01=80 80=10 10=05"
                                      << "ACC=05 OP=10 N=0 Z=0";
        QTest::newRow("LDA zero sets Z") << "00=20 01=10 10=00 ACC=44"
                                         << "ACC=00 Z=1 N=0";
        // 80 + 80 is 100 in hex; only the low byte, 00, is kept, and the flags follow that byte.
        QTest::newRow("ADD wraps to zero") << "00=30 01=10 10=80 ACC=80"
                                           << "ACC=00 Z=1 N=0";
        QTest::newRow("ADD indirect") << "00=31 01=10 10=20 20=03 ACC=04"
                                      << "ACC=07";
        QTest::newRow("OR") << "00=40 01=10 10=0F ACC=F0"
                            << "ACC=FF N=1 Z=0";
        QTest::newRow("OR indirect") << "00=41 01=10 10=20 20=01 ACC=02"
                                     << "ACC=03";
        QTest::newRow("AND") << "00=50 01=10 10=0F ACC=F0"
                             << "ACC=00 Z=1 N=0";
        QTest::newRow("AND indirect") << "00=51 01=10 10=20 20=06 ACC=03"
                                      << "ACC=02";
        QTest::newRow("NOT of 0") << "00=60"
                                  << "ACC=FF N=1 Z=0 PC=01";
        // NOT works on ACC alone, so the indirect bit must not make it consume the 55 that
        // follows.
        QTest::newRow("NOT with indirect bit is one word") << "00=61 01=55 ACC=FF"
                                                           << "ACC=00 Z=1 PC=01";
        // 3 - 5 is -2, which wraps to FE; its bit 7 is set, hence N.
        QTest::newRow("SUB 3-5 gives FE") << "00=70 01=10 10=05 ACC=03"
                                          << "ACC=FE N=1 Z=0";
        QTest::newRow("SUB indirect") << "00=71 01=10 10=20 20=01 ACC=01"
                                      << "ACC=00 Z=1";
        // N and Z are both set, a combination no single value of ACC produces, so any recomputing
        // of the flags would show.
        QTest::newRow("JMP") << "00=80 01=40 N=1 Z=1"
                             << "PC=40 N=1 Z=1";
        QTest::newRow("JMP indirect") << "00=81 01=40 40=77"
                                      << "PC=77";
        QTest::newRow("JN taken") << "00=90 01=40 N=1"
                                  << "PC=40";
        // Even when the jump is not taken, the address word must be stepped over: PC goes to 02,
        // not 01.
        QTest::newRow("JN not taken skips operand") << "00=90 01=40 N=0"
                                                    << "PC=02";
        QTest::newRow("JN indirect") << "00=91 01=40 40=66 N=1"
                                     << "PC=66";
        QTest::newRow("JZ taken") << "00=A0 01=40 Z=1"
                                  << "PC=40";
        QTest::newRow("JZ not taken") << "00=A0 01=40 Z=0"
                                      << "PC=02";
        QTest::newRow("JZ indirect") << "00=A1 01=40 40=44 Z=1"
                                     << "PC=44";
        QTest::newRow("JNZ taken") << "00=B0 01=40 Z=0"
                                   << "PC=40";
        QTest::newRow("JNZ not taken") << "00=B0 01=40 Z=1"
                                       << "PC=02";
        // Z is not given because init leaves it clear, which is what makes this jump happen.
        QTest::newRow("JNZ indirect") << "00=B1 01=40 40=45"
                                      << "PC=45";
        // Reading the switches consumes the data, so S drops to 0. A value of 2A would clear both
        // flags if IN updated them, but they stay set.
        QTest::newRow("IN 0 reads switches, clears status, flags kept")
            << "00=C0 01=00 K=2A S=1 N=1 Z=1"
            << "ACC=2A S=0 N=1 Z=1";
        // ACC becomes 0 and Z still stays clear: the flags do not follow IN.
        QTest::newRow("IN 0 of zero leaves Z clear") << "00=C0 01=00 K=00 S=1 ACC=05"
                                                     << "ACC=00 Z=0 S=0";
        // Reading the status does not consume it: S is still 1 afterwards, unlike a read of port
        // 0.
        QTest::newRow("IN 1 reads status") << "00=C0 01=01 S=1"
                                           << "ACC=01 S=1";
        QTest::newRow("IN 1 with no data") << "00=C0 01=01 S=0 ACC=09"
                                           << "ACC=00 S=0";
        // A port number with no device leaves ACC and the status as they were, even with data
        // waiting.
        QTest::newRow("IN 7 does nothing") << "00=C0 01=07 ACC=33 K=11 S=1"
                                           << "ACC=33 S=1";
        // In the indirect form the word at 40 holds the port number, here 0.
        QTest::newRow("IN indirect port") << "00=C1 01=40 40=00 K=5A S=1"
                                          << "ACC=5A S=0";
        QTest::newRow("OUT 0 display") << "00=D0 01=00 ACC=3C"
                                       << "D=3C ACC=3C";
        QTest::newRow("OUT 1 does nothing") << "00=D0 01=01 ACC=3C"
                                            << "D=00";
        QTest::newRow("OUT 9 does nothing") << "00=D0 01=09 ACC=3C"
                                            << "D=00";
        QTest::newRow("OUT indirect port") << "00=D1 01=40 40=00 ACC=3C"
                                           << "D=3C";
        QTest::newRow("LDI 7F clears N and Z") << "00=E0 01=7F N=1 Z=1"
                                               << "ACC=7F N=0 Z=0";
        // The indirect bit turns the constant into an address: ACC gets the 80 stored at 7F, not
        // 7F itself.
        QTest::newRow("LDI indirect loads the word") << "00=E1 01=7F 7F=80"
                                                     << "ACC=80 N=1";
        // PC remains on the HLT, so executing again would only halt again.
        QTest::newRow("HLT stops and stays") << "00=F0 R=1"
                                             << "R=0 PC=00";
        QTest::newRow("HLT when already stopped") << "10=F0 PC=10 R=0"
                                                  << "R=0 PC=10";
        // The operand of an instruction at FF is fetched from 00, and PC goes from FF by two words
        // to 01.
        QTest::newRow("two-word instruction at FF wraps") << "FF=20 00=10 10=06 PC=FF"
                                                          << "PC=01 ACC=06";
        QTest::newRow("one-word instruction at FF") << "FF=60 PC=FF"
                                                    << "PC=00 ACC=FF";
        QTest::newRow("HLT at FF stays at FF") << "FF=F0 PC=FF R=1"
                                               << "PC=FF R=0";
        // The operand at FF is 00, the word at 00 is the pointer FF, and the word at FF is the
        // data, 00. That one word serves as both operand and data, while PC goes from FE to 00.
        QTest::newRow("indirect LDA at FE through address 00") << "FE=21 FF=00 00=FF PC=FE"
                                                               << "PC=00 ACC=00 Z=1 OP=FF";
    }
    void executaInstrucao() {
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        Prepara(antes);
        ExecutaInstrucao();
        Confere(depois);
    }

    // The banner keeps the last 20 characters: after 21 letters the A has been pushed out.
    void banner() {
        // OUT 2 twenty-one times with A..U, then OUT 3.
        Memoria[0] = 0xD0;
        Memoria[1] = 0x02;
        for (int c = 'A'; c <= 'U'; ++c) {
            ACC = c;
            // PC returns to 0 so that the same OUT runs for each letter.
            PC = 0;
            ExecutaInstrucao();
        }
        QCOMPARE(BannerReg, std::string("BCDEFGHIJKLMNOPQRSTU"));
        ACC = 0xE9; // a byte outside ASCII is kept as a single byte
        PC = 0;
        ExecutaInstrucao();
        QCOMPARE(BannerReg.size(), std::size_t(20));
        // A plain char may be signed, and E9 would then compare as a negative number; the cast
        // keeps it at 233.
        QCOMPARE(static_cast<unsigned char>(BannerReg.back()), 0xE9);
        // Port 3 empties the banner, whatever ACC holds.
        Memoria[1] = 0x03;
        PC = 0;
        ExecutaInstrucao();
        QVERIFY(BannerReg.empty());
    }

    void invarianteDeFaixa() {
        // Every word as an instruction, with every operand pattern, keeps
        // ACC and PC within 0..255.
        for (int palavra = 0; palavra < 256; ++palavra) {
            for (int operando : {0x00, 0x7F, 0x80, 0xFF}) {
                // A full reset on each pass keeps words stored by one instruction from reaching
                // the next case.
                InicMaquina(true);
                Memoria[0] = palavra;
                Memoria[1] = operando;
                Memoria[operando] = palavra == 0 ? 0 : 0xFF;
                // The largest value puts pressure on the wrap: FF + FF is 1FE, which must come out
                // as FE.
                ACC = 0xFF;
                ExecutaInstrucao();
                QVERIFY(ACC >= 0 && ACC <= 255);
                QVERIFY(PC >= 0 && PC <= 255);
                // Memory is scanned too, since a store could put an out-of-range word there.
                for (int i = 0; i < 256; ++i)
                    QVERIFY(Memoria[i] >= 0 && Memoria[i] <= 255);
            }
        }
    }

    // The saved state holds every variable of the machine: changing any one
    // of them alone makes the machine differ from what was saved, and
    // putting the saved state back undoes exactly that change.
    void estadoMaquina_data() {
        // One row per variable, so a failure names the one that is not saved. Memory is sampled at
        // its first and last words.
        QTest::addColumn<QString>("variavel");
        for (const char* v :
             {"ACC", "PC", "ALU_N", "ALU_Z", "InstReg", "OperandReg", "EndIndireto", "DisplayReg",
              "KeyReg", "KeyStatusReg", "BannerReg", "Memoria[0]", "Memoria[FF]", "Running"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void estadoMaquina() {
        QFETCH(QString, variavel);
        // The pattern gives 01 at address 0 and FE at address FF, both different from the 99
        // written later.
        for (int i = 0; i < 256; ++i)
            Memoria[i] = (i * 3 + 1) & 0xFF;
        ACC = 0x11;
        PC = 0x22;
        InstReg = 3;
        OperandReg = 0x44;
        DisplayReg = 0x55;
        KeyReg = 0x66;
        KeyStatusReg = 0;
        BannerReg = "OLA";
        // All four start false, so setting any of them to true is a real change.
        ALU_N = ALU_Z = EndIndireto = Running = false;
        const TEstadoMaquina salvo = TEstadoMaquina::Captura();

        // Just one of these conditions holds in each row. A name in the table without its line
        // here would change nothing and fail the check below.
        if (variavel == "ACC") ACC = 0x99;
        if (variavel == "PC") PC = 0x99;
        if (variavel == "ALU_N") ALU_N = true;
        if (variavel == "ALU_Z") ALU_Z = true;
        if (variavel == "InstReg") InstReg = 9;
        if (variavel == "OperandReg") OperandReg = 0x99;
        if (variavel == "EndIndireto") EndIndireto = true;
        if (variavel == "DisplayReg") DisplayReg = 0x99;
        if (variavel == "KeyReg") KeyReg = 0x99;
        if (variavel == "KeyStatusReg") KeyStatusReg = 1;
        if (variavel == "BannerReg") BannerReg = "OLA!";
        if (variavel == "Memoria[0]") Memoria[0] = 0x99;
        if (variavel == "Memoria[FF]") Memoria[0xFF] = 0x99;
        if (variavel == "Running") Running = true;
        // Fails if the changed variable is left out of either the capture or the comparison.
        QVERIFY(!(TEstadoMaquina::Captura() == salvo));

        salvo.Restaura();
        QVERIFY(TEstadoMaquina::Captura() == salvo);
        // The globals are also read directly, because the check above relies on the saved type's
        // own comparison.
        QCOMPARE(ACC, 0x11);
        QCOMPARE(PC, 0x22);
        QVERIFY(!ALU_N && !ALU_Z && !EndIndireto && !Running);
        QCOMPARE(InstReg, 3);
        QCOMPARE(OperandReg, 0x44);
        QCOMPARE(DisplayReg, 0x55);
        QCOMPARE(KeyReg, 0x66);
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(BannerReg, std::string("OLA"));
        QCOMPARE(Memoria[0], 1);
        // 255 * 3 + 1 is 766, or 2FE in hex, of which FE is kept.
        QCOMPARE(Memoria[0xFF], (0xFF * 3 + 1) & 0xFF);
    }

    // The guard puts the machine back when its scope ends, however the
    // scope changed it.
    void guardaMaquina() {
        // Values other than zero matter here: a guard that merely reset the machine would
        // otherwise pass.
        Memoria[0x10] = 0x20;
        ACC = 7;
        const TEstadoMaquina antes = TEstadoMaquina::Captura();
        {
            // The guard needs a name to live until the closing brace; an unnamed temporary would
            // be destroyed at the end of this statement, before the changes.
            const TGuardaMaquina guarda;
            InicMaquina(true);
            BannerReg = "XYZ";
            Running = true;
            PC = 0x40;
        }
        // Evaluated after the inner scope has closed, when the guard's destructor has already run.
        QVERIFY(TEstadoMaquina::Captura() == antes);
        QCOMPARE(Memoria[0x10], 0x20);
        QCOMPARE(ACC, 7);
    }
};

QTEST_APPLESS_MAIN(TstProcessador)
#include "tst_processador.moc"
