// The debugging logic without any window: the source map an assembly
// leaves, the recorded step and its exact undo, breakpoints inside a fast
// batch, the explanation sentences and the way back from the listing.

#include "uAssemb.h"
#include "uDepurador.h"
#include "uListagemFonte.h"
#include "uMapaFonte.h"
#include "uSessao.h"
#include "uSimula.h"

#include <QFile>
#include <QTest>

#include <array>

namespace {

// Every part of the machine that a program or a step back can touch.
TEstadoMaquina Estado() {
    return TEstadoMaquina::Captura();
}

void Monta(const char* Fonte) {
    InicMaquina(true);
    BannerReg.clear();
    Running = false;
    const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
    TListagemTexto listagem;
    Compila("t.asm", linhas, listagem, "01/01/2000", TOrdemNomes());
}

void Coloca(int Ender, std::initializer_list<int> Palavras) {
    for (int p : Palavras)
        Memoria[(Ender++) & 0xFF] = p;
}

} // namespace

class TstDepuracao : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        InicMaquina(true);
        // No names or lines of an earlier test's assembly.
        MapaFonte.Limpa();
        BannerReg.clear();
        Running = false;
        InstReg = OperandReg = 0;
        EndIndireto = false;
    }

    // The words each line placed, by the listing's rules: DS reserves
    // without placing, a DB with a bad value places nothing, an instruction
    // with a bad operand is placed all the same.
    void mapaDaMontagem_data() {
        QTest::addColumn<int>("ender");
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("instrucao");
        QTest::newRow("antes do ORG") << 0x0F << 0 << false;
        QTest::newRow("LDA com rotulo") << 0x10 << 4 << true;
        QTest::newRow("operando do LDA") << 0x11 << 4 << false;
        QTest::newRow("NOT") << 0x12 << 5 << true;
        QTest::newRow("DB") << 0x13 << 6 << false;
        QTest::newRow("DS nao coloca") << 0x14 << 0 << false;
        QTest::newRow("fim do DS") << 0x15 << 0 << false;
        QTest::newRow("NOP com erro") << 0x16 << 8 << true;
        QTest::newRow("JMP sem rotulo") << 0x17 << 9 << true;
        QTest::newRow("operando do JMP") << 0x18 << 9 << false;
        QTest::newRow("DB invalido") << 0x19 << 0 << false;
    }
    void mapaDaMontagem() {
        QFETCH(int, ender);
        QFETCH(int, linha);
        QFETCH(bool, instrucao);
        Monta("; mapa\n"
              "VALOR   EQU 7\n"
              "        ORG 10H\n"
              "INICIO: LDA X\n"
              "        NOT\n"
              "X:      DB 5\n"
              "AREA:   DS 2\n"
              "        NOP 5\n"
              "        JMP NADA\n"
              "        DB 300\n"
              "        END INICIO\n");
        QCOMPARE(NumErros, 3);
        QCOMPARE(MapaFonte.Linha(ender), linha);
        QCOMPARE(MapaFonte.InicioDeInstrucao(ender), instrucao);
        QVERIFY(!MapaFonte.Alterada(ender));
    }

    void enderecoDaLinha() {
        Monta("        ORG 10H\nX: EQU 3\nA: LDA 5\n   DB 1\n   HLT\n");
        QCOMPARE(MapaFonte.EnderecoDaLinha(3), 0x10);
        QCOMPARE(MapaFonte.EnderecoDaLinha(5), 0x13);
        QCOMPARE(MapaFonte.EnderecoDaLinha(1), -1); // ORG
        QCOMPARE(MapaFonte.EnderecoDaLinha(2), -1); // EQU
        QCOMPARE(MapaFonte.EnderecoDaLinha(4), -1); // DB: data, no instruction
        QCOMPARE(MapaFonte.EnderecoDaLinha(0), -1);

        // A new assembly replaces the whole map, even where it places nothing.
        Monta("   ORG 40H\n   HLT\n");
        QCOMPARE(MapaFonte.Linha(0x10), 0);
        QCOMPARE(MapaFonte.Linha(0x40), 2);
    }

    // STA keeps the word's line and marks it changed; a word changed by
    // hand loses its line; the step back undoes the mark.
    void mudancasNaMemoria() {
        Monta("   LDI 7\n   STA X\n   HLT\nX: DB 1\nY: DB 2\n");
        TDepurador d;
        d.PassoUnico();
        d.PassoUnico();
        QCOMPARE(Memoria[5], 7);
        QCOMPARE(MapaFonte.Linha(5), 4);
        QVERIFY(MapaFonte.Alterada(5));
        QCOMPARE(d.UltimaEscrita(), 5);
        QVERIFY(d.AlteradaNoLote(5));
        QVERIFY(d.VoltaPasso());
        QCOMPARE(Memoria[5], 1);
        QVERIFY(!MapaFonte.Alterada(5));
        QCOMPARE(d.UltimaEscrita(), -1);

        Memoria[6] = 0x33; // by hand
        d.Sincroniza();
        QCOMPARE(MapaFonte.Linha(6), 0);
        QCOMPARE(MapaFonte.Linha(5), 4);
        QCOMPARE(d.PassosGuardados(), std::size_t(0));
        QVERIFY(!d.VoltaPasso());
    }

    // Each kind of instruction, executed and undone: the state returns
    // exactly, and the step did change what the instruction changes.
    void voltaUmPasso_data() {
        QTest::addColumn<QList<int>>("palavras"); // from address 00
        QTest::addColumn<int>("acc");
        QTest::addColumn<int>("flags"); // 1 = N, 2 = Z
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("banner");
        QTest::addColumn<QByteArray>("mudou"); // what the step changed, as text

        auto linha = [](const char* Nome, QList<int> P, int Acc, int Flags, int Status,
                        QByteArray Banner, QByteArray Mudou) {
            QTest::newRow(Nome) << P << Acc << Flags << Status << Banner << Mudou;
        };
        linha("NOP", {0x00}, 5, 0, 0, "", "PC=01");
        linha("STA", {0x10, 0x80}, 5, 0, 0, "", "M80=05");
        linha("STA indireto", {0x11, 0x06, 0, 0, 0, 0, 0x90}, 5, 0, 0, "", "M90=05");
        linha("LDA", {0x20, 0x04, 0, 0, 0x80}, 0, 2, 0, "", "ACC=80 N=1 Z=0");
        linha("ADD com vai-um", {0x30, 0x04, 0, 0, 0x02}, 0xFF, 1, 0, "", "ACC=01 N=0 Z=0");
        linha("OR", {0x40, 0x04, 0, 0, 0x0F}, 0x30, 0, 0, "", "ACC=3F");
        linha("AND", {0x50, 0x04, 0, 0, 0x0F}, 0x30, 0, 0, "", "ACC=00 Z=1");
        linha("NOT", {0x60}, 0x0F, 0, 0, "", "ACC=F0 N=1");
        linha("SUB com emprestimo", {0x70, 0x04, 0, 0, 0x02}, 0x01, 0, 0, "", "ACC=FF N=1");
        linha("JMP", {0x80, 0x40}, 0, 0, 0, "", "PC=40");
        linha("JN desvia", {0x90, 0x40}, 0x80, 1, 0, "", "PC=40");
        linha("JZ nao desvia", {0xA0, 0x40}, 1, 0, 0, "", "PC=02");
        linha("JNZ desvia", {0xB0, 0x40}, 1, 0, 0, "", "PC=40");
        linha("IN 0 consome a tecla", {0xC0, 0x00}, 0, 0, 1, "", "ACC=2A Pronto=0");
        linha("IN 1", {0xC0, 0x01}, 0, 0, 1, "", "ACC=01");
        linha("OUT 0", {0xD0, 0x00}, 0x42, 0, 0, "", "Visor=42");
        linha("OUT 2 com banner cheio", {0xD0, 0x02}, 0x55, 0, 0, "ABCDEFGHIJKLMNOPQRST",
              "Banner=BCDEFGHIJKLMNOPQRSTU");
        linha("OUT 3", {0xD0, 0x03}, 0, 0, 0, "OLA", "Banner=");
        linha("LDI indireto", {0xE1, 0x04, 0, 0, 0x99}, 0, 0, 0, "", "ACC=99 N=1");
        linha("HLT", {0xF0}, 0, 0, 0, "", "Rodando=0");
    }
    void voltaUmPasso() {
        QFETCH(QList<int>, palavras);
        QFETCH(int, acc);
        QFETCH(int, flags);
        QFETCH(int, status);
        QFETCH(QByteArray, banner);
        QFETCH(QByteArray, mudou);
        for (int i = 0; i < palavras.size(); ++i)
            Memoria[i] = palavras[i];
        ACC = acc;
        ALU_N = flags & 1;
        ALU_Z = flags & 2;
        KeyReg = 0x2A;
        KeyStatusReg = status;
        BannerReg = banner.toStdString();
        Running = true;
        InstReg = 0x0B;
        OperandReg = 0x77;
        EndIndireto = true;
        TDepurador d;
        const TEstadoMaquina antes = Estado();

        d.Passo();
        const TEstadoMaquina depois = Estado();
        const auto hex = [](int V) {
            return QByteArray::number(V, 16).toUpper().rightJustified(2, '0');
        };
        QByteArray descricao =
            "PC=" + hex(PC) + " ACC=" + hex(ACC) + " N=" + QByteArray::number(ALU_N) +
            " Z=" + QByteArray::number(ALU_Z) + " M80=" + hex(Memoria[0x80]) +
            " M90=" + hex(Memoria[0x90]) + " Pronto=" + QByteArray::number(KeyStatusReg) +
            " Visor=" + hex(DisplayReg) + " Banner=" + QByteArray::fromStdString(BannerReg) +
            " Rodando=" + QByteArray::number(Running) + " ";
        for (const QByteArray& parte : mudou.split(' '))
            QVERIFY2(descricao.contains(parte + ' '), descricao.constData());
        QVERIFY(!(depois == antes));

        QVERIFY(d.VoltaPasso());
        QVERIFY(Estado() == antes);
        QVERIFY(!d.VoltaPasso());
    }

    // A fast run of more than 10,000 instructions goes back 10,000 of them
    // to the very state that a plain run reached at that point.
    void voltaDezMilPassos() {
        // Counts in X and shows it, forever.
        const QList<int> laco = {0x20, 0x0A, 0x30, 0x0B, 0x10, 0x0A,
                                 0xD0, 0x00, 0x80, 0x00, 0x00, 0x01};
        for (int i = 0; i < laco.size(); ++i)
            Memoria[i] = laco[i];
        Running = true;
        for (int i = 0; i < 2345; ++i)
            ExecutaInstrucao();
        const TEstadoMaquina marco = Estado();
        for (int i = 0; i < 10000; ++i)
            ExecutaInstrucao();
        const TEstadoMaquina fim = Estado();

        InicMaquina(true);
        for (int i = 0; i < laco.size(); ++i)
            Memoria[i] = laco[i];
        InstReg = OperandReg = 0;
        EndIndireto = false;
        Running = true;
        TDepurador d;
        int executadas = 0;
        while (executadas < 12345)
            executadas += d.Executa(std::min(100, 12345 - executadas));
        QVERIFY(Estado() == fim);
        for (int i = 0; i < 10000; ++i)
            QVERIFY(d.VoltaPasso());
        QVERIFY(Estado() == marco);
    }

    // A breakpoint in the middle of a 100-instruction batch stops before
    // its instruction; the run that resumes executes it and goes on.
    void paradaNoMeioDoLote() {
        for (int i = 0; i < 0x40; ++i)
            Memoria[i] = 0x00; // NOPs
        Coloca(0x40, {0x80, 0x00});
        TDepurador d;
        d.DefineParadas({0x23});
        Running = true;
        QCOMPARE(d.Executa(100), 0x23);
        QCOMPARE(PC, 0x23);
        QVERIFY(!Running);
        QVERIFY(d.ParouEmParada());

        Running = true;
        QCOMPARE(d.Executa(100), 0); // stops again at once without the resume
        Running = true;
        d.IgnoraProximaParada();
        // 23..3F and the JMP at 40 (30 instructions), then 00..22 (35) up to
        // the same breakpoint, met again on the next lap.
        QCOMPARE(d.Executa(100), 65);
        QVERIFY(!Running);
        QVERIFY(d.ParouEmParada());
        QCOMPARE(PC, 0x23);

        // "Passo a passo" ignores breakpoints.
        PC = 0x23;
        d.PassoUnico();
        QCOMPARE(PC, 0x24);
    }

    void explicacao_data() {
        QTest::addColumn<QList<int>>("palavras");
        QTest::addColumn<int>("acc");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("frase");
        QTest::newRow("NOP") << QList<int>{0x00} << 0 << 0 << "NOP não fez nada; o PC foi para 01.";
        QTest::newRow("STA indireto")
            << QList<int>{0x11, 0x06, 0, 0, 0, 0, 0x90} << 5 << 0
            << "STA @06 guardou 05, o valor do ACC, no endereço 90 (apontado pelo endereço 06).";
        QTest::newRow("LDA")
            << QList<int>{0x20, 0x80} << 0 << 0
            << "LDA 80 pôs 05, a palavra do endereço 80, no ACC e deixou N=0 e Z=0.";
        QTest::newRow("ADD") << QList<int>{0x30, 0x80} << 0xFE << 0
                             << "ADD 80 somou 05, a palavra do endereço 80, ao ACC: FE + 05 = 03 "
                                "(o vai-um se perde), com N=0 e Z=0.";
        QTest::newRow("SUB")
            << QList<int>{0x70, 0x80} << 0x05 << 0
            << "SUB 80 subtraiu 05, a palavra do endereço 80, do ACC: 05 - 05 = 00, "
               "com N=0 e Z=1.";
        QTest::newRow("OR") << QList<int>{0x40, 0x80} << 0x30 << 0
                            << "OR 80 fez o OU bit a bit do ACC com 05, a palavra do endereço 80: "
                               "30 OU 05 = 35, com N=0 e Z=0.";
        QTest::newRow("AND") << QList<int>{0x50, 0x80} << 0x0C << 0
                             << "AND 80 fez o E bit a bit do ACC com 05, a palavra do endereço 80: "
                                "0C E 05 = 04, com N=0 e Z=0.";
        QTest::newRow("NOT") << QList<int>{0x60} << 0x05 << 0
                             << "NOT inverteu os bits do ACC: 05 virou FA, com N=1 e Z=0.";
        QTest::newRow("JMP") << QList<int>{0x80, 0x40} << 0 << 0
                             << "JMP 40 desviou para o endereço 40.";
        QTest::newRow("JN desvia") << QList<int>{0x90, 0x40} << 0 << 1
                                   << "JN 40 desviou para o endereço 40 porque N era 1.";
        QTest::newRow("JZ nao desvia") << QList<int>{0xA0, 0x40} << 0 << 0
                                       << "JZ 40 não desviou porque Z era 0; o PC foi para 02.";
        QTest::newRow("JNZ nao desvia") << QList<int>{0xB0, 0x40} << 0 << 2
                                        << "JNZ 40 não desviou porque Z era 1; o PC foi para 02.";
        QTest::newRow("IN 0") << QList<int>{0xC0, 0x00} << 0 << 0
                              << "IN 00 leu as chaves, 2A, para o ACC e apagou \"Pronto\".";
        QTest::newRow("IN 1") << QList<int>{0xC0, 0x01} << 0 << 0
                              << "IN 01 leu o estado de \"Pronto\", 01, para o ACC.";
        QTest::newRow("OUT 0") << QList<int>{0xD0, 0x00} << 0x42 << 0
                               << "OUT 00 mostrou 42, o valor do ACC, no visor.";
        QTest::newRow("OUT 2") << QList<int>{0xD0, 0x02} << 0x41 << 0
                               << "OUT 02 acrescentou 41 ('A'), o valor do ACC, ao banner.";
        QTest::newRow("OUT 3") << QList<int>{0xD0, 0x03} << 0 << 0 << "OUT 03 apagou o banner.";
        QTest::newRow("LDI") << QList<int>{0xE0, 0x07} << 0 << 0
                             << "LDI 07 pôs o valor 07 no ACC e deixou N=0 e Z=0.";
        QTest::newRow("HLT") << QList<int>{0xF0} << 0 << 0
                             << "HLT parou o processador; o PC ficou em 00.";
    }
    void explicacao() {
        QFETCH(QList<int>, palavras);
        QFETCH(int, acc);
        QFETCH(int, flags);
        QFETCH(QString, frase);
        for (int i = 0; i < palavras.size(); ++i)
            Memoria[i] = palavras[i];
        Memoria[0x80] = 5;
        ACC = acc;
        ALU_N = flags & 1;
        ALU_Z = flags & 2;
        KeyReg = 0x2A;
        KeyStatusReg = 1;
        TDepurador d;
        d.Explica(true);
        d.PassoUnico();
        // Read after the machine moved on, the sentence still says what the
        // instruction did.
        const TEstadoMaquina depois = TEstadoMaquina::Captura();
        ACC ^= 0xFF;
        ALU_N = !ALU_N;
        ALU_Z = !ALU_Z;
        PC ^= 0x55;
        OperandReg ^= 0x55;
        for (int32_t& palavra : Memoria)
            palavra ^= 0xFF;
        QCOMPARE(d.Explicacoes().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(d.Explicacoes().back().Texto()), frase);
        depois.Restaura();
        // The sentence goes with its step when the step is undone.
        QVERIFY(d.VoltaPasso());
        QVERIFY(d.Explicacoes().empty());
    }

    // IN 0 clears "Pronto"; the sentence says so only when it was lit.
    void in0SemPronto() {
        Coloca(0, {0xC0, 0x00});
        KeyReg = 0x2A;
        KeyStatusReg = 0;
        TDepurador d;
        d.Explica(true);
        d.PassoUnico();
        QCOMPARE(d.Explicacoes().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(d.Explicacoes().back().Texto()),
                 QStringLiteral("IN 00 leu as chaves, 2A, para o ACC."));
    }

    void explicacoesGuardadas() {
        TDepurador d; // memory of NOPs
        d.Explica(true);
        for (int i = 0; i < 1005; ++i)
            d.PassoUnico();
        QCOMPARE(d.Explicacoes().size(), TDepurador::MaxExplicacoes);
        QCOMPARE(d.Explicacoes().front().Passo, uint64_t(6));
    }

    // Another assembly and run on the one machine in between (what checking
    // an exercise does) leave no trace once the session is put back: the
    // debugger keeps its steps and its last written word, and steps back
    // through them to the very start.
    void sessaoGuardada() {
        Monta("   LDI 7\n   STA X\n   LDI 9\n   HLT\nX: DB 1\n");
        const TEstadoMaquina inicio = Estado();
        TDepurador d;
        d.PassoUnico();
        d.PassoUnico();
        QCOMPARE(d.UltimaEscrita(), 0x07);
        const TEstadoSessao antes = TEstadoSessao::Captura(d);
        const TMapaFonte mapa = MapaFonte;
        {
            const TGuardaSessao guarda(d);
            Monta("   ORG 10H\n   LDI 1\n   STA 0\n   HLT\n   HLT\n");
            Running = true;
            while (Running)
                ExecutaInstrucao();
            d.Sincroniza(); // a refresh in between: the debugger saw a new assembly
            QCOMPARE(d.PassosGuardados(), std::size_t(0));
            QVERIFY(!(MapaFonte == mapa));
            QVERIFY(NumErros == 0 && LC != antes.Assembler.LC);
        }
        QVERIFY(TEstadoSessao::Captura(d) == antes);
        QVERIFY(MapaFonte == mapa);
        QCOMPARE(MapaFonte.Linha(0x02), 2);
        d.Sincroniza();
        QCOMPARE(d.PassosGuardados(), std::size_t(2));
        QCOMPARE(d.UltimaEscrita(), 0x07);
        QVERIFY(d.VoltaPasso());
        QCOMPARE(PC, 0x02);
        QCOMPARE(d.UltimaEscrita(), -1);
        QVERIFY(d.VoltaPasso());
        QVERIFY(Estado() == inicio);
        QVERIFY(!d.VoltaPasso());
    }

    // A history put into a debugger that holds fewer steps keeps the newest.
    void historicoNoutraCapacidade() {
        TDepurador grande; // memory of NOPs
        for (int i = 0; i < 5; ++i)
            grande.PassoUnico();
        TDepurador pequeno(MapaFonte, 3);
        pequeno.RetomaHistorico(grande.Historico());
        QCOMPARE(pequeno.PassosGuardados(), std::size_t(3));
        for (int i = 0; i < 3; ++i)
            QVERIFY(pequeno.VoltaPasso());
        QCOMPARE(PC, 2);
        QVERIFY(!pequeno.VoltaPasso());
    }

    // The instruction at an address was overwritten by the program when
    // STA wrote its first word or, for one that takes it, its operand word.
    void instrucaoAlterada_data() {
        QTest::addColumn<QByteArray>("fonte");
        QTest::addColumn<int>("passos");
        QTest::addColumn<int>("ender");
        QTest::addColumn<bool>("alterada");
        // 00: LDA 10 / 02: STA 04 (the NOP) / 04: NOP / 05: HLT
        const QByteArray sobreNop =
            "   LDA X\n   STA ALVO\nALVO: NOP\n   HLT\n   ORG 10H\nX: DB 0F0H\n";
        QTest::newRow("antes do STA") << sobreNop << 1 << 0x04 << false;
        QTest::newRow("STA sobre a instrução") << sobreNop << 2 << 0x04 << true;
        QTest::newRow("outra instrução") << sobreNop << 2 << 0x05 << false;
        // 00: LDI 80 / 02: STA 05 (LDA's operand) / 04: LDA 10 / 06: HLT
        const QByteArray sobreOperando = "   LDI 80H\n   STA 5\n   LDA 10H\n   HLT\n";
        QTest::newRow("STA sobre o operando") << sobreOperando << 2 << 0x04 << true;
        QTest::newRow("o operando sozinho") << sobreOperando << 2 << 0x05 << true;
        // 00: LDI 0 / 02: STA 05 (the word after NOT, a one-word instruction)
        const QByteArray depoisDoNot = "   LDI 0\n   STA 5\n   NOT\n   HLT\n";
        QTest::newRow("palavra depois de NOT") << depoisDoNot << 2 << 0x04 << false;
    }
    void instrucaoAlterada() {
        QFETCH(QByteArray, fonte);
        QFETCH(int, passos);
        QFETCH(int, ender);
        QFETCH(bool, alterada);
        Monta(fonte.constData());
        QCOMPARE(NumErros, 0);
        TDepurador d;
        for (int i = 0; i < passos; ++i)
            d.PassoUnico();
        QCOMPARE(InstrucaoAlterada(ender), alterada);
    }

    // The golden listing of erros.asm: errors stand above lines 3 and 5;
    // the duplicate label is reported before the lines and leads nowhere.
    void listagemParaFonte() {
        QFile f(QStringLiteral(DIR_DADOS "/erros.lst"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        const std::vector<std::string_view> linhas = DivideLinhas(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
        QCOMPARE(LinhasComErro(linhas), (std::vector<int32_t>{3, 5}));
        auto indice = [&](std::string_view Inicio) {
            for (std::size_t i = 0; i < linhas.size(); ++i)
                if (linhas[i].substr(0, Inicio.size()) == Inicio) return i;
            return linhas.size();
        };
        QCOMPARE(LinhaDaEscolha(linhas, indice("********* Erro: Instrução não usa")), 3);
        QCOMPARE(LinhaDaEscolha(linhas, indice("   4   13")), 4);
        QCOMPARE(LinhaDaEscolha(linhas, indice("********* Erro: X - rótulo")), 0);
        QCOMPARE(LinhaDaEscolha(linhas, indice("Compilação")), 0);
        QCOMPARE(LinhaDaEscolha(linhas, indice("INICIO ")), 0);
        QCOMPARE(LinhaDaEscolha(linhas, indice("Número de erros")), 0);
    }
};

QTEST_APPLESS_MAIN(TstDepuracao)
#include "tst_depuracao.moc"
