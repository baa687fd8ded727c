// The debugger's input queue against the exercise checker: a case's values
// reach the machine at the same steps in both, waits included, and the
// step back puts the queue's position and counters back exactly.

#include "uDepurador.h"
#include "uFilaEntrada.h"
#include "uSimula.h"
#include "uVerifica.h"

#include <QTest>

#include <algorithm>
#include <vector>

using TValores = std::vector<TValorEntrada>;
Q_DECLARE_METATYPE(TValores)

namespace {

// Sums the values read until a 0, then shows the sum: it asks (IN 1) before
// each read and waits for "Pronto".
const char* const Espera = "INICIO: LDI 0\n"
                           "        STA SOMA\n"
                           "LE:     IN 1\n"
                           "        OR ZERO\n"
                           "        JZ LE\n"
                           "        IN 0\n"
                           "        OR ZERO\n"
                           "        JZ FIM\n"
                           "        ADD SOMA\n"
                           "        STA SOMA\n"
                           "        JMP LE\n"
                           "FIM:    LDA SOMA\n"
                           "        OUT 0\n"
                           "        HLT\n"
                           "SOMA:   DS 1\n"
                           "ZERO:   DB 0\n"
                           "        END INICIO\n";

// The same sum, reading at once without asking.
const char* const SemEspera = "INICIO: LDI 0\n"
                              "        STA SOMA\n"
                              "LE:     IN 0\n"
                              "        OR ZERO\n"
                              "        JZ FIM\n"
                              "        ADD SOMA\n"
                              "        STA SOMA\n"
                              "        JMP LE\n"
                              "FIM:    LDA SOMA\n"
                              "        OUT 0\n"
                              "        HLT\n"
                              "SOMA:   DS 1\n"
                              "ZERO:   DB 0\n"
                              "        END INICIO\n";

constexpr int64_t Limite = 2000;

// Every value with the same wait.
TValores Com(std::initializer_list<int32_t> Valores, int64_t Apos, bool EsperaPedido) {
    TValores v;
    for (const int32_t x : Valores)
        v.push_back({x, Apos, EsperaPedido});
    return v;
}

// Where the queue stands after each instruction, and what the run showed.
struct TRastro {
    std::vector<TRitmoEntrada> Ritmos;
    int32_t Visor = -1;
};

// The machine holds Fonte assembled, as a case starts.
void Prepara(const char* Fonte) {
    const TProgramaMontado p = MontaPrograma(Fonte);
    PreparaCaso(p, TCaso{});
}

// The checker's run, one instruction at a time.
TRastro PelaVerificacao(const char* Fonte, const TValores& Valores) {
    Prepara(Fonte);
    TRastro r;
    TAlimentacao a;
    int64_t n = 0;
    while (a.Passo < Limite) {
        const bool parou = ContinuaCaso(Valores, a, 1, n);
        r.Ritmos.push_back(a.Ritmo);
        if (parou) break;
    }
    r.Visor = DisplayReg;
    return r;
}

// The debugger's run with the queue, in ticks of Lote instructions (0: one
// "Passo a passo" at a time).
TRastro PeloDepurador(const char* Fonte, const TValores& Valores, int32_t Lote) {
    Prepara(Fonte);
    TRastro r;
    TDepurador d;
    TFilaEntrada fila;
    fila.Define(Valores, 0);
    d.DefineFila(&fila);
    d.AoExecutar = [&](uint64_t, int32_t) { r.Ritmos.push_back(fila.Ritmo()); };
    Running = true;
    while (Running && d.NumeroPasso() < Limite) {
        if (Lote == 0)
            d.PassoUnico();
        else
            d.Executa(Lote);
    }
    Running = false;
    r.Visor = DisplayReg;
    return r;
}

// Everything the step back must put back: the machine and the queue.
struct TMomento {
    TEstadoMaquina Maquina;
    TRitmoEntrada Ritmo;
    uint64_t Passo = 0;
    bool operator==(const TMomento&) const = default;
};

TMomento Momento(const TDepurador& D, const TFilaEntrada& F) {
    return {TEstadoMaquina::Captura(), F.Ritmo(), D.NumeroPasso()};
}

} // namespace

class TstFilaEntrada : public QObject {
    Q_OBJECT

  private slots:
    void init() { InicMaquina(true); }

    void textoDoValor_data() {
        QTest::addColumn<int>("apos");
        QTest::addColumn<bool>("pedido");
        QTest::addColumn<QString>("texto");
        QTest::newRow("simples") << 0 << false << "0A";
        QTest::newRow("após") << 20 << false << "0A (após 20)";
        QTest::newRow("pedido") << 0 << true << "0A (espera pedido)";
        QTest::newRow("os dois") << 7 << true << "0A (após 7, espera pedido)";
    }
    // A value and its wait as "Entrada" lists it.
    void textoDoValor() {
        QFETCH(int, apos);
        QFETCH(bool, pedido);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(TextoDoValorEntrada({0x0A, apos, pedido})), texto);
    }

    void comoAVerificacao_data() {
        QTest::addColumn<bool>("espera");
        QTest::addColumn<TValores>("valores");
        QTest::addColumn<int>("visor");
        QTest::newRow("simples, quem espera") << true << Com({1, 2, 3, 0}, 0, false) << 6;
        QTest::newRow("simples, quem não espera") << false << Com({1, 2, 3, 0}, 0, false) << 6;
        QTest::newRow("após 20, quem espera") << true << Com({1, 2, 3, 0}, 20, false) << 6;
        // The first read comes before the first value: it reads 0 and ends.
        QTest::newRow("após 20, quem não espera") << false << Com({1, 2, 3, 0}, 20, false) << 0;
        // The first read is the third instruction: a wait of 2 is over by
        // then, one of 4 is not.
        QTest::newRow("após 4, quem não espera") << false << Com({1, 2, 3, 0}, 4, false) << 0;
        QTest::newRow("após 2, quem não espera") << false << Com({1, 2, 3, 0}, 2, false) << 6;
        QTest::newRow("pedido, quem espera") << true << Com({0x80, 0x80, 5, 0}, 20, true) << 5;
        // Never asked for, nothing comes.
        QTest::newRow("pedido, quem não pergunta") << false << Com({1, 2, 0}, 0, true) << 0;
        QTest::newRow("misturados")
            << true << TValores{{4, 0, false}, {7, 30, false}, {9, 0, true}, {0, 5, true}} << 20;
    }
    // The queue delivers each value at the step the checker does, in a
    // run (ticks that end anywhere) and step by step.
    void comoAVerificacao() {
        QFETCH(bool, espera);
        QFETCH(TValores, valores);
        QFETCH(int, visor);
        const char* fonte = espera ? Espera : SemEspera;
        const TRastro v = PelaVerificacao(fonte, valores);
        QCOMPARE(v.Visor, visor);
        for (const int32_t lote : {0, 1, 7, 100}) {
            const TRastro d = PeloDepurador(fonte, valores, lote);
            QCOMPARE(d.Visor, visor);
            QCOMPARE(d.Ritmos.size(), v.Ritmos.size());
            for (std::size_t i = 0; i < v.Ritmos.size(); ++i)
                if (!(d.Ritmos[i] == v.Ritmos[i]))
                    QFAIL(qPrintable(QStringLiteral("lote %1, passo %2: a fila em %3, a "
                                                    "verificação em %4")
                                         .arg(lote)
                                         .arg(i + 1)
                                         .arg(d.Ritmos[i].Proxima)
                                         .arg(v.Ritmos[i].Proxima)));
        }
    }

    void voltaEAvanca_data() {
        QTest::addColumn<bool>("espera");
        QTest::addColumn<TValores>("valores");
        QTest::addColumn<int>("inicio");     // steps run before
        QTest::addColumn<int>("passos");     // then forward, back and forward again
        QTest::addColumn<int>("capacidade"); // records of the history; 0: the default
        const TValores apos = Com({1, 2, 3, 0}, 20, false);
        const TValores pedido = Com({0x80, 0x80, 5, 0}, 20, true);
        QTest::newRow("após, do início") << true << apos << 0 << 60 << 0;
        QTest::newRow("após, no meio da espera") << true << apos << 35 << 40 << 0;
        QTest::newRow("pedido, sobre duas leituras") << true << pedido << 10 << 90 << 0;
        QTest::newRow("sem esperar") << false << Com({1, 2, 3, 0}, 2, false) << 1 << 30 << 0;
        // The history keeps 40 records: back as far as it goes, over reads
        // whose records the ring has dropped.
        QTest::newRow("histórico curto")
            << true << Com({1, 2, 3, 4, 5, 6, 0}, 20, true) << 20 << 120 << 40;
        QTest::newRow("espera de 300") << true << Com({1, 0}, 300, false) << 290 << 30 << 0;
        // Waits too long for the step record itself, one dropped by the
        // ring before the other is undone.
        QTest::newRow("espera longa") << true << Com({1, 0}, 70000, false) << 69990 << 30 << 0;
        QTest::newRow("espera longa, histórico curto")
            << true << Com({1, 2, 0}, 70000, false) << 139990 << 40 << 40;
    }
    // k steps forward then k back put the machine, the queue's position and
    // its counters back bit for bit; forward again gives the same run.
    void voltaEAvanca() {
        QFETCH(bool, espera);
        QFETCH(TValores, valores);
        QFETCH(int, inicio);
        QFETCH(int, passos);
        QFETCH(int, capacidade);
        Prepara(espera ? Espera : SemEspera);
        TDepurador d(MapaFonte,
                     capacidade == 0 ? TDepurador::CapacidadePadrao : std::size_t(capacidade));
        TFilaEntrada fila;
        fila.Define(valores, 0);
        d.DefineFila(&fila);
        for (int i = 0; i < inicio; ++i)
            d.PassoUnico();
        d.EntregaDaFila(); // what the next instruction finds
        std::vector<TMomento> ida{Momento(d, fila)};
        for (int i = 0; i < passos; ++i) {
            d.PassoUnico();
            d.EntregaDaFila();
            ida.push_back(Momento(d, fila));
        }
        QVERIFY2(ida.back().Ritmo.Proxima > ida.front().Ritmo.Proxima, "nothing delivered");
        // A wait too long for its record is kept apart, while the record is.
        const bool longa = valores.front().Apos > 0xFFFF;
        QCOMPARE(d.Historico().Consumos.size(), std::size_t(longa ? 1 : 0));

        std::size_t voltou = 0;
        while (voltou < std::size_t(passos) && d.VoltaPasso()) {
            ++voltou;
            QVERIFY(Momento(d, fila) == ida[ida.size() - 1 - voltou]);
        }
        if (capacidade == 0)
            QCOMPARE(voltou, std::size_t(passos));
        else
            QVERIFY(voltou > 10 && voltou < std::size_t(passos));
        QVERIFY2(ida[ida.size() - 1 - voltou].Ritmo.Consumo != ida.back().Ritmo.Consumo,
                 "no read undone");

        for (std::size_t i = ida.size() - voltou; i < ida.size(); ++i) {
            d.PassoUnico();
            d.EntregaDaFila();
            QVERIFY(Momento(d, fila) == ida[i]);
        }
    }

    // Running backwards to the start of the history and the history taken
    // and given back as a value keep the queue's counters too.
    void voltaAteOInicioEHistorico() {
        Prepara(Espera);
        TDepurador d;
        TFilaEntrada fila;
        fila.Define(Com({0x80, 0x80, 5, 0}, 20, true), 0);
        d.DefineFila(&fila);
        Running = true;
        const TMomento inicio = Momento(d, fila);
        while (Running)
            d.Executa(13);
        const TMomento fim = Momento(d, fila);
        QCOMPARE(DisplayReg, 5);
        const TDepurador::THistorico h = d.Historico();
        const auto leituras = std::count_if(h.Passos.begin(), h.Passos.end(), [](const auto& P) {
            return (P.Bits & TPassoGuardado::BitConsumo) != 0;
        });
        QCOMPARE(leituras, 4);
        QVERIFY(h.Consumos.empty()); // each wait fits in its record

        d.VoltaAteParada();
        QVERIFY(Momento(d, fila) == inicio);
        Running = true;
        while (Running)
            d.Executa(100);
        QVERIFY(Momento(d, fila) == fim);

        // The history as a value carries the clocks with the records: given
        // back after other steps back, it runs back to the start again.
        for (int i = 0; i < 30; ++i)
            d.VoltaPasso();
        fim.Maquina.Restaura();
        fila.Ritmo() = fim.Ritmo;
        d.RetomaHistorico(h);
        d.VoltaAteParada();
        QVERIFY(Momento(d, fila) == inicio);
    }
};

QTEST_APPLESS_MAIN(TstFilaEntrada)
#include "tst_fila_entrada.moc"
