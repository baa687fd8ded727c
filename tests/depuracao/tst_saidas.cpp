// The outputs over time: each OUT to the display or the banner, noted with
// its step and source line as the debugger runs it; a step back takes the
// undone ones away; the list keeps the newest Maximo.

#include "uAssemb.h"
#include "uDepurador.h"
#include "uSaidas.h"
#include "uSimula.h"

#include <QTest>

namespace {

void Monta(const char* Fonte) {
    InicMaquina(true);
    BannerReg.clear();
    Running = false;
    TListagemTexto listagem;
    Compila("t.asm", DivideLinhas(Fonte), listagem, "01/01/2000", TOrdemNomes());
}

// A debugger whose every executed instruction goes to Registro.
void Liga(TDepurador& Depurador, TRegistroSaidas& Registro) {
    Depurador.AoExecutar = [&Registro](uint64_t Numero, int32_t Ender) {
        Registro.Anota(Numero, Ender);
    };
}

} // namespace

class TstSaidas : public QObject {
    Q_OBJECT

  private slots:
    // Display, banner character and banner cleared, each with its step,
    // address and line; OUT 1 (no device) and every other instruction note
    // nothing; an indirect port counts as the port it reaches.
    void cadaSaidaComPassoELinha() {
        Monta("   LDI 5\n"   // 1: 00
              "   OUT 0\n"   // 2: 02
              "   LDI 41H\n" // 3: 04
              "   OUT 2\n"   // 4: 06
              "   OUT 1\n"   // 5: 08
              "   OUT @P\n"  // 6: 0A, the port in P is 3
              "   OUT 2\n"   // 7: 0C
              "   HLT\n"     // 8: 0E
              "P: DB 3\n");
        TDepurador depurador;
        TRegistroSaidas registro;
        Liga(depurador, registro);
        Running = true;
        depurador.Executa(100);

        const std::deque<TSaida> esperadas = {
            {2, 0x02, 2, TSaida::PortaVisor, 5, ""},
            {4, 0x06, 4, TSaida::PortaFaixa, 0x41, "A"},
            {6, 0x0A, 6, TSaida::PortaApagaFaixa, 0x41, ""},
            {7, 0x0C, 7, TSaida::PortaFaixa, 0x41, "A"},
        };
        QCOMPARE(registro.Saidas(), esperadas);
    }

    // Stepping back past an OUT takes its output away, and only once it is
    // undone; running again notes it again under the same step number.
    void voltaPassoTiraAsDesfeitas() {
        Monta("   LDI 7\n   OUT 0\n   LDI 8\n   OUT 0\n   HLT\n");
        TDepurador depurador;
        TRegistroSaidas registro;
        Liga(depurador, registro);
        for (int i = 0; i < 4; ++i)
            depurador.PassoUnico();
        QCOMPARE(registro.Saidas().size(), std::size_t{2});

        const uint64_t revisao = registro.Revisao();
        QVERIFY(depurador.VoltaPasso());
        registro.VoltaAte(depurador.NumeroPasso());
        QCOMPARE(registro.Saidas().size(), std::size_t{1});
        QCOMPARE(registro.Saidas().back().Valor, 7);
        QVERIFY(registro.Revisao() != revisao);

        QVERIFY(depurador.VoltaPasso()); // LDI 8: no output undone
        registro.VoltaAte(depurador.NumeroPasso());
        QCOMPARE(registro.Saidas().size(), std::size_t{1});

        depurador.PassoUnico();
        depurador.PassoUnico();
        QCOMPARE(registro.Saidas().size(), std::size_t{2});
        QCOMPARE(registro.Saidas().back().Passo, uint64_t{4});
        QCOMPARE(registro.Saidas().back().Valor, 8);
    }

    // A long fast run keeps the newest Maximo outputs, the oldest gone.
    void limitadaAsMaisNovas() {
        Monta("L: OUT 0\n   JMP L\n");
        TDepurador depurador;
        TRegistroSaidas registro;
        Liga(depurador, registro);
        Running = true;
        depurador.Executa(5000);
        QCOMPARE(registro.Saidas().size(), TRegistroSaidas::Maximo);
        QCOMPARE(registro.Saidas().back().Passo, uint64_t{4999});
        QCOMPARE(registro.Saidas().front().Passo,
                 uint64_t{4999 - 2 * (TRegistroSaidas::Maximo - 1)});
    }
};

QTEST_APPLESS_MAIN(TstSaidas)
#include "tst_saidas.moc"
