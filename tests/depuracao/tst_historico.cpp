// The history as a whole: running backwards to a stop or to the start,
// random programs undone bit for bit, input events inside the history, the
// history at its capacity, the input queue and the register history rows.

#include "uDepurador.h"
#include "uFilaEntrada.h"
#include "uMapaFonte.h"
#include "uParadasDados.h"
#include "uSimula.h"

#include <QTest>

#include <random>

namespace {

void Coloca(int Ender, std::initializer_list<int> Palavras) {
    for (int p : Palavras)
        Memoria[(Ender++) & 0xFF] = p;
}

// Random words everywhere, a random machine: every opcode, indirect bits,
// writes over the program itself, OUT to the banner (2, 3) and the display.
void MaquinaAleatoria(std::mt19937& Gerador) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (int32_t& w : Memoria)
        w = byte(Gerador);
    // A good share of OUT 2 and OUT 3, which touch the banner.
    for (int i = 0; i < 24; ++i) {
        const int e = byte(Gerador) & 0xFE;
        Coloca(e, {0xD0, 2 + (byte(Gerador) & 1)});
    }
    ACC = byte(Gerador);
    PC = byte(Gerador);
    ALU_N = byte(Gerador) & 1;
    ALU_Z = byte(Gerador) & 1;
    KeyReg = byte(Gerador);
    KeyStatusReg = byte(Gerador) & 1;
    DisplayReg = byte(Gerador);
    BannerReg = std::string(static_cast<std::size_t>(byte(Gerador) % 21), 'b');
    InstReg = OperandReg = 0;
    EndIndireto = false;
    Running = true;
}

} // namespace

class TstHistorico : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        InicMaquina(true);
        BannerReg.clear();
        Running = false;
        InstReg = OperandReg = 0;
        EndIndireto = false;
        MapaFonte.Limpa();
    }

    // k steps forward and k back give the start bit for bit, for k up to
    // the history's size; the history then refuses one more.
    void kPassosEVolta_data() {
        QTest::addColumn<int>("semente");
        QTest::addColumn<int>("capacidade");
        QTest::addColumn<int>("k");
        QTest::newRow("um passo") << 1 << 64 << 1;
        QTest::newRow("metade") << 2 << 3000 << 1500;
        QTest::newRow("cheio") << 3 << 3000 << 3000;
        QTest::newRow("cheio, outra semente") << 4 << 5000 << 5000;
        QTest::newRow("em lotes até encher") << 5 << 4096 << 4096;
    }
    void kPassosEVolta() {
        QFETCH(int, semente);
        QFETCH(int, capacidade);
        QFETCH(int, k);
        std::mt19937 gerador(static_cast<unsigned>(semente));
        for (int programa = 0; programa < 20; ++programa) {
            MaquinaAleatoria(gerador);
            TDepurador d(MapaFonte, static_cast<std::size_t>(capacidade));
            const TEstadoMaquina inicio = TEstadoMaquina::Captura();
            int feitos = 0;
            while (feitos < k) {
                Running = true; // HLT ends a run; the history goes on
                feitos += d.Executa(std::min(97, k - feitos));
            }
            QCOMPARE(d.PassosGuardados(), static_cast<std::size_t>(k));
            for (int i = 0; i < k; ++i)
                QVERIFY(d.VoltaPasso());
            QVERIFY(!d.VoltaPasso());
            TEstadoMaquina agora = TEstadoMaquina::Captura();
            agora.Running = inicio.Running; // a run's switch, not the program's state
            QVERIFY2(agora == inicio, qPrintable(QStringLiteral("programa %1").arg(programa)));
        }
    }

    // At its capacity the history keeps the newest steps: going back all of
    // them reaches the state a plain run had at that point.
    void historicoNoLimite() {
        Coloca(0, {0x20, 0x20, 0x30, 0x21, 0x10, 0x20, 0xD0, 0x02, 0xD0, 0x00, 0x80, 0x00});
        Memoria[0x21] = 1;
        Running = true;
        const TEstadoMaquina inicio = TEstadoMaquina::Captura();
        for (int i = 0; i < 1000; ++i)
            ExecutaInstrucao();
        const TEstadoMaquina marco = TEstadoMaquina::Captura();
        inicio.Restaura();
        TDepurador d(MapaFonte, 700);
        int feitos = 0;
        while (feitos < 1700)
            feitos += d.Executa(std::min(100, 1700 - feitos));
        QCOMPARE(d.PassosGuardados(), std::size_t(700));
        QCOMPARE(d.VoltaAteParada(), std::size_t(700));
        QVERIFY(TEstadoMaquina::Captura() == marco);
        QCOMPARE(d.PassosGuardados(), std::size_t(0));
    }

    // The history of up to a million steps takes its storage as steps are
    // recorded: none at start, then about what the steps recorded need.
    void historicoCresceComOsPassos() {
        QVERIFY(TDepurador::CapacidadePadrao >= 1000000);
        Coloca(0, {0x80, 0x00}); // JMP 00, forever
        Running = true;
        TDepurador d;
        QCOMPARE(d.BytesDoHistorico(), std::size_t(0));
        const std::size_t registro = sizeof(TPassoGuardado);
        for (const int passos : {10, 100000}) {
            int feitos = static_cast<int>(d.PassosGuardados());
            while (feitos < passos)
                feitos += d.Executa(std::min(1000, passos - feitos));
            const std::size_t bytes = d.BytesDoHistorico();
            QVERIFY2(bytes >= passos * registro, qPrintable(QString::number(bytes)));
            // Storage comes in blocks of a few thousand records.
            QVERIFY2(bytes <= (passos + 8192) * registro, qPrintable(QString::number(bytes)));
        }
    }

    // Running backwards stops where a run would stop: at a breakpoint, at
    // what the hook says, or at the start of the history; never where it
    // stands when it begins.
    void voltaAteParada_data() {
        QTest::addColumn<int>("parada");   // breakpoint address, -1 none
        QTest::addColumn<int>("ganchoPc"); // the hook stops when PC is this, -1 none
        QTest::addColumn<int>("voltas");
        QTest::addColumn<int>("pcFinal");
        QTest::addColumn<int>("accFinal");
        // 00 LDI 1, 02 ADD 10, 04 ADD 10, 06 STA 11, 08 HLT; word 10 = 1.
        QTest::newRow("até o início") << -1 << -1 << 4 << 0x00 << 0x00;
        QTest::newRow("ponto de parada") << 0x04 << -1 << 2 << 0x04 << 0x02;
        QTest::newRow("parada onde está") << 0x08 << -1 << 4 << 0x00 << 0x00;
        QTest::newRow("gancho de dados") << -1 << 0x02 << 3 << 0x02 << 0x01;
    }
    void voltaAteParada() {
        QFETCH(int, parada);
        QFETCH(int, ganchoPc);
        QFETCH(int, voltas);
        QFETCH(int, pcFinal);
        QFETCH(int, accFinal);
        Coloca(0, {0xE0, 0x01, 0x30, 0x10, 0x30, 0x10, 0x10, 0x11, 0xF0});
        Memoria[0x10] = 1;
        const TEstadoMaquina inicio = TEstadoMaquina::Captura();
        TDepurador d;
        for (int i = 0; i < 4; ++i)
            d.PassoUnico();
        QCOMPARE(Memoria[0x11], 3);
        if (parada >= 0) d.DefineParadas({parada});
        std::function<bool()> gancho;
        if (ganchoPc >= 0) gancho = [ganchoPc] { return PC == ganchoPc; };
        QCOMPARE(d.VoltaAteParada(gancho), static_cast<std::size_t>(voltas));
        QCOMPARE(PC, pcFinal);
        QCOMPARE(ACC, accFinal);
        QCOMPARE(Memoria[0x11], 0);
        if (voltas == 4) QVERIFY(TEstadoMaquina::Captura() == inicio);
    }

    // Running backwards stops on data too, where a run forwards would have
    // stopped: right after the instruction that wrote a watched word with a
    // new value, or that made a condition true (false before it, true after
    // it); a breakpoint, the later moment, wins. Each run backwards goes on
    // from where the last one stopped.
    void voltaAteParadaDeDado_data() {
        QTest::addColumn<QString>("dado"); // "mudar XX" or a condition
        QTest::addColumn<int>("parada");   // breakpoint address, -1 none
        QTest::addColumn<int>("vezes");    // runs backwards
        QTest::addColumn<int>("voltas");   // instructions the last one undid
        QTest::addColumn<int>("pc");
        QTest::addColumn<int>("acc");
        QTest::addColumn<int>("disparo"); // the instruction that fired, -1 none
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("chaves"); // the switches
        // 00 LDI 2, 02 STA 20, 04 SUB 21, 06 STA 20, 08 SUB 21, 0A STA 22,
        // 0C LDI 80H, 0E HLT; word 21 = 1. ACC: 2, 2, 1, 1, 0, 0, 80.
        QTest::newRow("palavra mudou") << "mudar 20" << -1 << 1 << 4 << 0x08 << 1 << 0x06
                                       << "a palavra 20 mudou de 02 para 01" << 0;
        QTest::newRow("palavra mudou antes") << "mudar 20" << -1 << 2 << 2 << 0x04 << 2 << 0x02
                                             << "a palavra 20 mudou de 00 para 02" << 0;
        QTest::newRow("depois da primeira, o inicio")
            << "mudar 20" << -1 << 3 << 2 << 0x00 << 0 << -1 << "" << 0;
        QTest::newRow("escrita sem mudanca")
            << "mudar 22" << -1 << 1 << 8 << 0x00 << 0 << -1 << "" << 0;
        QTest::newRow("ACC ficou zero") << "ACC = 0" << -1 << 1 << 3 << 0x0A << 0 << 0x08
                                        << "a condição ACC = 0 ficou verdadeira" << 0x33;
        QTest::newRow("Z ficou 1") << "Z = 1" << -1 << 1 << 3 << 0x0A << 0 << 0x08
                                   << "a condição Z = 1 ficou verdadeira" << 0x33;
        QTest::newRow("N ficou 1") << "N = 1" << -1 << 1 << 1 << 0x0E << 0x80 << 0x0C
                                   << "a condição N = 1 ficou verdadeira" << 0x33;
        // 0 -> 2 leaves it false; 2 -> 1 makes it true.
        QTest::newRow("palavra ficou menor") << "[20H] < 2" << -1 << 1 << 4 << 0x08 << 1 << 0x06
                                             << "a condição [20H] < 2 ficou verdadeira" << 0;
        QTest::newRow("condicao que volta a valer")
            << "ACC <> 0" << -1 << 1 << 1 << 0x0E << 0x80 << 0x0C
            << "a condição ACC <> 0 ficou verdadeira" << 0x33;
        QTest::newRow("ponto de parada mais tarde")
            << "ACC = 0" << 0x0C << 1 << 2 << 0x0C << 0 << -1 << "" << 0x33;
        QTest::newRow("ponto de parada mais cedo")
            << "ACC = 0" << 0x04 << 2 << 3 << 0x04 << 2 << -1 << "" << 0;
    }
    void voltaAteParadaDeDado() {
        QFETCH(QString, dado);
        QFETCH(int, parada);
        QFETCH(int, vezes);
        QFETCH(int, voltas);
        QFETCH(int, pc);
        QFETCH(int, acc);
        QFETCH(int, disparo);
        QFETCH(QString, motivo);
        QFETCH(int, chaves);
        Coloca(0, {0xE0, 0x02, 0x10, 0x20, 0x70, 0x21, 0x10, 0x20, 0x70, 0x21, 0x10, 0x22, 0xE0,
                   0x80, 0xF0});
        Memoria[0x21] = 1;
        const TEstadoMaquina inicio = TEstadoMaquina::Captura();
        TDepurador d;
        // The switches set right after STA 20 at 06: an event that a stop
        // there undoes, as a run forwards stopped before it.
        for (int i = 0; i < 8; ++i) {
            if (i == 4) KeyReg = 0x33;
            d.PassoUnico();
        }
        QCOMPARE(PC, 0x0E);
        std::vector<int32_t> mudancas;
        std::vector<TCondicao> condicoes;
        if (dado.startsWith("mudar ")) {
            mudancas.push_back(dado.mid(6).toInt(nullptr, 16));
        } else {
            std::string erro;
            const auto c = LeCondicao(dado.toStdString(), MapaFonte, erro);
            QVERIFY2(c, erro.c_str());
            condicoes.push_back(*c);
        }
        d.ParadasDados.Define(mudancas, condicoes);
        if (parada >= 0) d.DefineParadas({parada});
        std::size_t n = 0;
        for (int i = 0; i < vezes; ++i)
            n = d.VoltaAteParada();
        QCOMPARE(n, static_cast<std::size_t>(voltas));
        QCOMPARE(PC, pc);
        QCOMPARE(ACC, acc);
        QCOMPARE(KeyReg, chaves);
        QCOMPARE(d.EnderDoDisparo(), disparo);
        QCOMPARE(d.ParouEmDado(), disparo >= 0);
        if (disparo >= 0) {
            const std::string& m = d.ParadasDados.Motivo();
            QCOMPARE(QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size())), motivo);
        }
        if (PC == 0) QVERIFY(TEstadoMaquina::Captura() == inicio);
    }

    // Setting the switches, "Entrar" and the queue's values are events of
    // the history: the step back goes past them and puts the panel back.
    void entradaNoHistorico() {
        // 00 IN 1, 02 OR 0F (N and Z from it), 04 JZ 00, 06 IN 0, 08 OUT 0, 0A HLT
        Coloca(0, {0xC0, 0x01, 0x40, 0x0F, 0xA0, 0x00, 0xC0, 0x00, 0xD0, 0x00, 0xF0});
        TDepurador d;
        for (int i = 0; i < 3; ++i)
            d.PassoUnico(); // back to 00: no data yet
        QCOMPARE(PC, 0);
        KeyReg = 0x5A;    // the switches
        KeyStatusReg = 1; // "Entrar"
        for (int i = 0; i < 4; ++i)
            d.PassoUnico(); // the last, IN 0, took the switches
        QCOMPARE(ACC, 0x5A);
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(d.PassosGuardados(), std::size_t(7));
        QVERIFY(d.VoltaPasso()); // IN 0 undone: data ready again
        QCOMPARE(KeyStatusReg, 1);
        QCOMPARE(KeyReg, 0x5A);
        for (int i = 0; i < 3; ++i)
            QVERIFY(d.VoltaPasso()); // just before the IN 1 that saw the data
        QCOMPARE(PC, 0);
        QCOMPARE(KeyStatusReg, 1);
        QVERIFY(d.VoltaPasso()); // past the events: the panel as it was
        QCOMPARE(PC, 4);
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(KeyReg, 0);
        QCOMPARE(d.PassosGuardados(), std::size_t(2));

        // The queue: each value when the data-ready state is off; undone,
        // the values go back to the queue.
        TFilaEntrada fila;
        fila.Define({0x11, 0x22});
        d.DefineFila(&fila);
        Running = true;
        while (Running)
            d.Executa(100);
        QCOMPARE(DisplayReg, 0x11);
        QCOMPARE(fila.Entregues(), std::size_t(2)); // the second as soon as IN 0 took the first
        QCOMPARE(KeyReg, 0x22);
        d.VoltaAteParada();
        QCOMPARE(fila.Entregues(), std::size_t(0));
        QCOMPARE(KeyReg, 0);
        QCOMPARE(KeyStatusReg, 0);
        QCOMPARE(PC, 0);
        QCOMPARE(d.PassosGuardados(), std::size_t(0));

        // A hand edit of a register still starts a new history.
        d.PassoUnico();
        ACC = 0x77;
        d.Sincroniza();
        QCOMPARE(d.PassosGuardados(), std::size_t(0));
    }

    // The register history: one row per instruction, the words as they were
    // when it ran, ACC, N and Z after it, and the word it wrote.
    void linhasDoHistorico() {
        // 00 LDI 80, 02 STA 00 (over its own first word), 04 NOT, 05 HLT
        Coloca(0, {0xE0, 0x80, 0x10, 0x00, 0x60, 0xF0});
        TDepurador d;
        d.PassoUnico();
        KeyReg = 3; // an input event between the rows
        d.PassoUnico();
        d.PassoUnico();
        using TLinha = TDepurador::TLinhaHistorico;
        const std::vector<TLinha> esperado = {
            {1, 0x00, 0xE0, 0x80, 0x80, true, false, -1, 0},
            {2, 0x02, 0x10, 0x00, 0x80, true, false, 0x00, 0x80},
            {3, 0x04, 0x60, 0xF0, 0x7F, false, false, -1, 0},
        };
        QVERIFY(d.UltimasInstrucoes(10) == esperado);
        const std::vector<TLinha> ultimas(esperado.begin() + 1, esperado.end());
        QVERIFY(d.UltimasInstrucoes(2) == ultimas);
    }

    void valoresDeEntrada_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QList<int>>("valores");
        QTest::newRow("hexadecimal") << "05,2a,FF" << true << QList<int>{5, 0x2A, 255};
        QTest::newRow("decimal") << "#0, #10 ,#255" << true << QList<int>{0, 10, 255};
        QTest::newRow("vazio") << "  " << true << QList<int>{};
        QTest::newRow("acima de FF") << "1FF" << false << QList<int>{};
        QTest::newRow("decimal acima de 255") << "#256" << false << QList<int>{};
        QTest::newRow("item vazio") << "01,,02" << false << QList<int>{};
        QTest::newRow("letra") << "0G" << false << QList<int>{};
        QTest::newRow("só o #") << "#" << false << QList<int>{};
    }
    void valoresDeEntrada() {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(QList<int>, valores);
        const QByteArray b = texto.toUtf8();
        const auto lidos = LeValoresEntrada(std::string_view(b.constData(), b.size()));
        QCOMPARE(lidos.has_value(), valido);
        if (valido) QCOMPARE(QList<int>(lidos->begin(), lidos->end()), valores);
    }
};

QTEST_APPLESS_MAIN(TstHistorico)
#include "tst_historico.moc"
