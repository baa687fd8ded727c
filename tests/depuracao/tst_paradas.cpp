// Names instead of addresses, watches, stops on data and run to the cursor,
// without any window: what an assembly names, the condition grammar, each
// kind of data stop in a step-sized and a fast batch, and the target of run
// to the cursor.

#include "uAssemb.h"
#include "uDepurador.h"
#include "uExplicacao.h"
#include "uLinhaHistorico.h"
#include "uMapaFonte.h"
#include "uNomes.h"
#include "uParadasDados.h"
#include "uSimula.h"
#include "uVariaveis.h"

#include <QTest>

#include <algorithm>

namespace {

// Counts C from 0 up to 10, one STA a turn, then stops. CONT is an EQU alias
// of C defined before it; ZERO names an address that holds code; SOLTO one
// that the program never placed.
const char* const Contador = "CONT    EQU 0FH\n"   // 1
                             "ZERO    EQU 0\n"     // 2
                             "SOLTO   EQU 40H\n"   // 3
                             "        ORG 0\n"     // 4
                             "INICIO: LDA C\n"     // 5   00
                             "        ADD UM\n"    // 6   02
                             "        STA C\n"     // 7   04
                             "        SUB DEZ\n"   // 8   06
                             "        JN INICIO\n" // 9  08
                             "        HLT\n"       // 10  0A
                             "        LDI C\n"     // 11  0B
                             "        OUT @P\n"    // 12  0D
                             "C:      DB 0\n"      // 13  0F
                             "UM:     DB 1\n"      // 14  10
                             "DEZ:    DB 10\n"     // 15  11
                             "P:      DB 2\n"      // 16  12
                             "        END INICIO\n";

void Monta(const char* Fonte) {
    InicMaquina(true);
    BannerReg.clear();
    Running = false;
    const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
    TListagemTexto listagem;
    Compila("t.asm", linhas, listagem, "01/01/2000", TOrdemNomes());
}

QString Q(const std::string& S) {
    return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
}

} // namespace

class TstParadas : public QObject {
    Q_OBJECT

  private slots:
    void init() { Monta(Contador); }

    // Which names the assembly keeps, and which of them label data: no
    // instruction word at their address.
    void nomesDaMontagem() {
        QStringList dados, outros;
        for (const TNomeEndereco& n : MapaFonte.Nomes())
            (n.Dado ? dados : outros) << Q(n.Nome) + "=" + Q(std::to_string(n.Ender));
        QCOMPARE(dados, (QStringList{"CONT=15", "SOLTO=64", "C=15", "UM=16", "DEZ=17", "P=18"}));
        QCOMPARE(outros, (QStringList{"ZERO=0", "INICIO=0"}));
        // A label wins over an EQU name at its address, even one defined before.
        QCOMPARE(Q(*MapaFonte.NomeDe(0x0F)), QStringLiteral("C"));
        QCOMPARE(Q(*MapaFonte.NomeDe(0x00)), QStringLiteral("INICIO"));
        QCOMPARE(Q(*MapaFonte.NomeDe(0x40)), QStringLiteral("SOLTO"));
        QVERIFY(MapaFonte.NomeDe(0x41) == nullptr);
        QCOMPARE(MapaFonte.EnderecoDoNome("dez"), 0x11);
        QCOMPARE(Q(NomesNaLinhaDump(0x0B)), QStringLiteral("CONT = 0F, C = 0F"));
        QCOMPARE(Q(NomesNaLinhaDump(0x12)), QStringLiteral("UM = 10, DEZ = 11, P = 12"));
        QCOMPARE(Q(NomesNaLinhaDump(0x20)), QString());
    }

    // The operand of each instruction with the name of its address; values
    // and ports keep their digits.
    void operandoComNome_data() {
        QTest::addColumn<int>("ender");
        QTest::addColumn<QString>("operando");
        QTest::addColumn<QString>("frase");
        QTest::newRow("LDA de dado") << 0x00 << "C (0F)"
                                     << "LDA C (0F) pôs 00,";
        QTest::newRow("salto") << 0x08 << "INICIO (00)"
                               << "JN INICIO (00) ";
        QTest::newRow("LDI direto e valor") << 0x0B << "0F"
                                            << "LDI 0F pôs o valor 0F";
        QTest::newRow("porta indireta") << 0x0D << "@P (12)"
                                        << "OUT @P (12) ";
        QTest::newRow("sem operando") << 0x0A << ""
                                      << "HLT parou";
    }
    void operandoComNome() {
        QFETCH(int, ender);
        QFETCH(QString, operando);
        QFETCH(QString, frase);
        const TInstrucao i = DecodificaInstrucao(ender);
        QCOMPARE(Q(OperandoComNome(i)), operando);
        PC = ender;
        TDepurador d;
        d.Explica(true);
        d.Passo();
        QVERIFY2(Q(d.Explicacoes().back().Texto()).startsWith(frase),
                 d.Explicacoes().back().Texto().c_str());
        // Without names (an image, or names turned off) the digits alone.
        TMapaFonte vazio;
        vazio.Limpa();
        QCOMPARE(Q(OperandoComNome(i, vazio)), Q(TextoOperando(i)));
    }

    void valorEmBases_data() {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QStringList>("bases");
        QTest::newRow("zero") << 0 << QStringList{"00", "0", "0", "0000 0000"};
        QTest::newRow("maior positivo") << 0x7F << QStringList{"7F", "127", "127", "0111 1111"};
        QTest::newRow("menor negativo") << 0x80 << QStringList{"80", "128", "-128", "1000 0000"};
        QTest::newRow("menos um") << 0xFF << QStringList{"FF", "255", "-1", "1111 1111"};
    }
    void valorEmBases() {
        QFETCH(int, valor);
        QFETCH(QStringList, bases);
        const TValorEmBases b = ValorEmBases(valor);
        QCOMPARE((QStringList{Q(b.Hexa), Q(b.SemSinal), Q(b.ComSinal), Q(b.Binario)}), bases);
    }

    // The grammar: what reads, and the exact message for what does not.
    void condicao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("verdadeiros"); // target values 0..12 where it holds
        QTest::newRow("ACC igual") << "ACC = 0"
                                   << ""
                                   << "0";
        QTest::newRow("minusculas sem espacos") << "acc<>0"
                                                << ""
                                                << "1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("palavra por nome") << "[C] > 10"
                                          << ""
                                          << "11 12";
        QTest::newRow("hexadecimal") << " [0FH]<=0AH "
                                     << ""
                                     << "0 1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("diferente com !=") << "N != 1"
                                          << ""
                                          << "0 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("flag") << "Z>=1"
                              << ""
                              << "1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("vazia") << "  "
                               << "condição vazia: escreva, por exemplo, ACC = 0, N = 1 ou [C] > 10"
                               << "";
        QTest::newRow("alvo desconhecido")
            << "PC = 0"
            << "a condição começa por ACC, N, Z ou [endereço], não por 'PC'"
            << "";
        QTest::newRow("sem colchete") << "[C > 1"
                                      << "falta o ']' depois do endereço"
                                      << "";
        QTest::newRow("colchetes vazios") << "[ ] = 1"
                                          << "falta o endereço entre '[' e ']'"
                                          << "";
        QTest::newRow("nome desconhecido")
            << "[XYZ] = 1"
            << "endereço desconhecido: 'XYZ' (use um nome do programa montado ou um número de 0 "
               "a 255)"
            << "";
        QTest::newRow("sem operador") << "ACC"
                                      << "falta o operador (=, <>, !=, <, <=, > ou >=)"
                                      << "";
        QTest::newRow("operador estranho")
            << "ACC # 5"
            << "operador desconhecido: '#' (=, <>, !=, <, <=, > ou >=)"
            << "";
        QTest::newRow("sem valor") << "ACC ="
                                   << "falta o valor depois de ="
                                   << "";
        QTest::newRow("valor grande")
            << "ACC = 256"
            << "valor inválido: '256' (use um número de 0 a 255, decimal ou hexadecimal "
               "terminado em H)"
            << "";
        QTest::newRow("valor negativo")
            << "ACC = -1"
            << "valor inválido: '-1' (use um número de 0 a 255, decimal ou hexadecimal "
               "terminado em H)"
            << "";
        QTest::newRow("flag acima de 1") << "N = 2"
                                         << "N e Z valem só 0 ou 1, não 2"
                                         << "";
        QTest::newRow("texto a mais") << "ACC = 1 2"
                                      << "texto a mais depois do valor: '2'"
                                      << "";
    }
    void condicao() {
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        QFETCH(QString, verdadeiros);
        std::string msg;
        const std::optional<TCondicao> c = LeCondicao(texto.toStdString(), MapaFonte, msg);
        QCOMPARE(Q(msg), erro);
        QCOMPARE(c.has_value(), erro.isEmpty());
        if (!c) return;
        QStringList vale;
        for (int v = 0; v <= 12; ++v)
            if (c->Vale[static_cast<std::size_t>(v)]) vale << QString::number(v);
        QCOMPARE(vale.join(' '), verdadeiros);
    }

    // Each kind of data stop ends the run right after the instruction that
    // fired it, in batches of one (normal mode) as in batches of 100 (fast).
    void paradaDeDado_data() {
        QTest::addColumn<QString>("parada"); // "mudar C" or a condition
        QTest::addColumn<int>("lote");
        QTest::addColumn<int>("passos");
        QTest::addColumn<int>("disparo");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("motivo");
        for (int lote : {1, 100}) {
            const QByteArray modo = lote == 1 ? " normal" : " rapido";
            QTest::newRow("mudar C" + modo)
                << "mudar C" << lote << 3 << 0x04 << 1 << "C (0F) mudou de 00 para 01";
            QTest::newRow("palavra maior" + modo)
                << "[C] > 5" << lote << 28 << 0x04 << 6 << "a condição [C] > 5 ficou verdadeira";
            QTest::newRow("ACC zero" + modo)
                << "ACC = 0" << lote << 49 << 0x06 << 10 << "a condição ACC = 0 ficou verdadeira";
            QTest::newRow("N volta a zero" + modo)
                << "N = 0" << lote << 6 << 0x00 << 1 << "a condição N = 0 ficou verdadeira";
        }
    }
    void paradaDeDado() {
        QFETCH(QString, parada);
        QFETCH(int, lote);
        QFETCH(int, passos);
        QFETCH(int, disparo);
        QFETCH(int, c);
        QFETCH(QString, motivo);
        TDepurador d;
        TVariaveis v;
        v.Acompanha();
        std::string erro;
        if (parada == "mudar C")
            v.ParaQuandoMudar(2, true); // CONT, SOLTO, C, ...
        else
            QVERIFY(v.AdicionaCondicao(parada.toStdString(), erro));
        v.AplicaParadas(d.ParadasDados);
        Running = true;
        int feitos = 0;
        while (Running)
            feitos += d.Executa(lote);
        QCOMPARE(feitos, passos);
        QVERIFY(d.ParouEmDado());
        QCOMPARE(d.EnderDoDisparo(), disparo);
        QCOMPARE(PC, (disparo + 2) & 0xFF);
        QCOMPARE(Memoria[0x0F], c);
        QCOMPARE(Q(d.ParadasDados.Motivo()), motivo);
        // The plain test says the same of the recorded step: the history's
        // last record against the machine it left.
        const TDepurador::THistorico h = d.Historico();
        QVERIFY(d.ParadasDados.Disparou(AntesDoPasso(h.Passos.back())));
        // One step earlier it did not fire.
        QVERIFY(d.VoltaPasso());
        QVERIFY(!d.ParadasDados.Disparou(AntesDoPasso(h.Passos[h.Passos.size() - 2])));
    }

    // A STA that writes the value a word already holds changes nothing:
    // "parar quando mudar" lets it pass.
    void escritaSemMudanca() {
        Monta("INICIO: LDA C\n STA C\n LDI 1\n STA C\n HLT\nC: DB 0\n END INICIO\n");
        TDepurador d;
        TVariaveis v;
        v.Acompanha();
        v.ParaQuandoMudar(0, true);
        v.AplicaParadas(d.ParadasDados);
        Running = true;
        QCOMPARE(d.Executa(100), 4);
        QCOMPARE(d.EnderDoDisparo(), 0x06);
    }

    // The run's quick tests (one opcode bit, masks of which conditions hold)
    // never miss a stop: over random programs and random stops, a fast run
    // stops on the same instruction as a run that asks the plain test after
    // every instruction, by itself working out what the instruction wrote.
    // With more conditions than the masks have bits, the quick tests only
    // narrow the search, and the stops are still the same.
    void testesRapidosNaoPerdemParada_data() {
        QTest::addColumn<int>("condicoes");
        QTest::addColumn<int>("mudancas");
        QTest::newRow("dez paradas") << 5 << 5;
        QTest::newRow("so condicoes") << 10 << 0;
        QTest::newRow("so palavras vigiadas") << 0 << 10;
        QTest::newRow("mais condicoes que bits") << 70 << 3;
    }
    void testesRapidosNaoPerdemParada() {
        QFETCH(int, condicoes);
        QFETCH(int, mudancas);
        uint32_t semente = 12345u + static_cast<uint32_t>(condicoes * 100 + mudancas);
        auto sorteia = [&semente](int Ate) {
            semente = semente * 1103515245u + 12345u;
            return static_cast<int>((semente >> 16) % static_cast<uint32_t>(Ate));
        };
        TMapaFonte semNomes;
        semNomes.Limpa();
        const char* const operadores[] = {"=", "<>", "<", "<=", ">", ">="};
        int disparos = 0;
        for (int programa = 0; programa < 200; ++programa) {
            // Code in the low half, a quarter of it STA; data everywhere it
            // lands.
            InicMaquina(true);
            for (int i = 0; i < 256; ++i)
                Memoria[i] = sorteia(256);
            for (int i = 0; i < 128; i += 2)
                Memoria[i] = ((sorteia(4) == 0 ? _STA : sorteia(16)) << 4) | sorteia(2);
            KeyReg = sorteia(256);
            // Words the code names, so that its STA reach the watched ones.
            auto operando = [&sorteia] { return Memoria[2 * sorteia(64) + 1]; };
            std::vector<TCondicao> cs;
            std::string erro;
            for (int i = 0; i < condicoes; ++i) {
                const int alvo = sorteia(4);
                const bool flag = alvo == 1 || alvo == 2;
                const std::string texto =
                    std::string(alvo == 0   ? "ACC"
                                : alvo == 1 ? "N"
                                : alvo == 2 ? "Z"
                                            : "[" + std::to_string(operando()) + "]") +
                    " " + operadores[sorteia(6)] + " " +
                    std::to_string(flag ? sorteia(2) : sorteia(256));
                const auto c = LeCondicao(texto, semNomes, erro);
                QVERIFY2(c, texto.c_str());
                cs.push_back(*c);
            }
            std::vector<int32_t> ms;
            for (int i = 0; i < mudancas; ++i)
                ms.push_back(operando());
            const TEstadoMaquina inicio = TEstadoMaquina::Captura();

            // The plain test after every instruction.
            TParadasDados referencia;
            referencia.Define(ms, cs);
            int esperado = 0;
            bool disparou = false;
            while (esperado < 3000 && !disparou) {
                TAntesDoPasso antes;
                antes.Acc = ACC;
                antes.N = ALU_N;
                antes.Z = ALU_Z;
                const int32_t palavra = Memoria[PC];
                if (((palavra >> 4) & 0x0F) == _STA) {
                    int32_t e = Memoria[(PC + 1) & 0xFF];
                    if (palavra & 1) e = Memoria[e];
                    antes.EnderEscrito = e;
                    antes.ValorEscrito = Memoria[e];
                }
                const bool parou = ((palavra >> 4) & 0x0F) == _HLT;
                ExecutaInstrucao();
                ++esperado;
                disparou = referencia.Disparou(antes, semNomes);
                if (parou) break;
            }
            const TEstadoMaquina fim = TEstadoMaquina::Captura();

            inicio.Restaura();
            TDepurador d(semNomes, 0);
            d.ParadasDados.Define(ms, cs);
            Running = true;
            int feitos = 0;
            while (Running && feitos < esperado)
                feitos += d.Executa(std::min(100, esperado - feitos));
            const QByteArray onde = "programa " + QByteArray::number(programa);
            QCOMPARE(d.ParouEmDado(), disparou);
            QVERIFY2(feitos == esperado, onde.constData());
            TEstadoMaquina agora = TEstadoMaquina::Captura();
            agora.Running = fim.Running;
            QVERIFY2(agora == fim, onde.constData());
            if (disparou) ++disparos;
        }
        // The programs do reach stops, so the comparison means something.
        QVERIFY(disparos > 20);
    }

    // The register history's rows name the operand's address as the
    // assembly did; with no names, the plain address.
    void linhasDoHistoricoComNomes_data() {
        QTest::addColumn<bool>("nomes");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("com nomes")
            << true
            << QStringList{"1\t00\tLDA C (0F)\t00\t0\t1\t", "2\t02\tADD UM (10)\t01\t0\t0\t",
                           "3\t04\tSTA C (0F)\t01\t0\t0\t0F=01"};
        QTest::newRow("sem nomes")
            << false
            << QStringList{"1\t00\tLDA 0F\t00\t0\t1\t", "2\t02\tADD 10\t01\t0\t0\t",
                           "3\t04\tSTA 0F\t01\t0\t0\t0F=01"};
    }
    void linhasDoHistoricoComNomes() {
        QFETCH(bool, nomes);
        QFETCH(QStringList, linhas);
        TDepurador d;
        for (int i = 0; i < 3; ++i)
            d.PassoUnico();
        TMapaFonte semNomes;
        semNomes.Limpa();
        QStringList vistas;
        for (const TDepurador::TLinhaHistorico& l : d.UltimasInstrucoes(10))
            vistas << Q(TextoDaLinha(l, nomes ? MapaFonte : semNomes));
        QCOMPARE(vistas, linhas);
    }

    // Run to the cursor: stops before the target, in any batch; a run that
    // ends otherwise drops the target, and so does reaching it.
    void ateOCursor_data() {
        QTest::addColumn<int>("alvo");
        QTest::addColumn<int>("lote");
        QTest::addColumn<int>("passos");
        QTest::addColumn<bool>("chegou");
        QTest::newRow("salto, normal") << 0x08 << 1 << 4 << true;
        QTest::newRow("salto, rapido") << 0x08 << 100 << 4 << true;
        QTest::newRow("HLT depois do laco") << 0x0A << 100 << 50 << true;
        QTest::newRow("instrucao que nao roda") << 0x0B << 100 << 51 << false;
        QTest::newRow("a propria instrucao da volta") << 0x00 << 1 << 5 << true;
    }
    void ateOCursor() {
        QFETCH(int, alvo);
        QFETCH(int, lote);
        QFETCH(int, passos);
        QFETCH(bool, chegou);
        TDepurador d;
        d.IgnoraProximaParada();
        d.DefineAlvo(alvo);
        Running = true;
        int feitos = 0;
        while (Running)
            feitos += d.Executa(lote);
        QCOMPARE(feitos, passos);
        QCOMPARE(d.ChegouAoAlvo(), chegou);
        QCOMPARE(d.Alvo(), -1);
        QVERIFY(!d.ParouEmParada());
        if (chegou) QCOMPARE(PC, alvo);
    }

    // Watches follow the assembly: its data names replace the old ones, rows
    // added by hand stay, and a stop set on a name stays on it.
    void variaveisDaMontagem() {
        TVariaveis v;
        QVERIFY(v.Acompanha());
        std::string erro;
        QVERIFY(v.Adiciona("80H", erro));
        QVERIFY(v.Adiciona("dez", erro)); // already a row: not added twice
        QVERIFY(!v.Adiciona("NADA", erro));
        QCOMPARE(Q(erro), QStringLiteral("'NADA' não é um nome do programa montado nem um "
                                         "endereço de 0 a 255 (decimal, ou hexadecimal "
                                         "terminado em H)"));
        QVERIFY(!v.Adiciona("256", erro));
        v.ParaQuandoMudar(2, true);
        QVERIFY(!v.Acompanha());
        Monta("        ORG 20H\nDEZ:    DB 10\nC:      DB 0\n        END\n");
        QVERIFY(v.Acompanha());
        QStringList linhas;
        for (const TVariavel& l : v.Linhas())
            linhas << Q(l.Nome) + "=" + QString::number(l.Ender, 16) + (l.Manual ? "m" : "") +
                          (l.ParaQuandoMudar ? "p" : "");
        QCOMPARE(linhas, (QStringList{"DEZ=20", "C=21p", "=80m"}));
    }
};

QTEST_APPLESS_MAIN(TstParadas)
#include "tst_paradas.moc"
