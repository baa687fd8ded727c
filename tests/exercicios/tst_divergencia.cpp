// The first divergence of a failed case from the reference solution: which
// event is reported (a differing value, an output or a read that one side
// has and the other lacks), its step and source line, the sentence that
// tells it, the same answer when the check runs in slices, and what a
// hidden case lets the student see of it.

#include "uDivergencia.h"
#include "uExercicio.h"
#include "uRelatorio.h"
#include "uVerifica.h"

#include <QTest>

#include <optional>

namespace {

// A frozen exercise of one case, "c": the reference's events are given, so
// no reference solution is needed.
TExercicio Congelado(const QByteArray& Linhas) {
    const QByteArray texto = "titulo = \"t\"\nenunciado = \"e\"\ncongelado = true\n"
                             "[[caso]]\nnome = \"c\"\n" +
                             Linhas;
    return LeExercicio(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                       "ex.toml");
}

std::string_view Fonte(const QByteArray& Programa) {
    return {Programa.constData(), static_cast<std::size_t>(Programa.size())};
}

QString Texto(const std::optional<TDivergencia>& D) {
    return D ? QString::fromStdString(TextoDaDivergencia(*D)) : QString();
}

} // namespace

class TstDivergencia : public QObject {
    Q_OBJECT

  private slots:
    void primeiraDivergencia_data();
    void primeiraDivergencia();
    void casoOculto();
};

void TstDivergencia::primeiraDivergencia_data() {
    QTest::addColumn<QByteArray>("caso");     // the case's lines, its reference events included
    QTest::addColumn<QByteArray>("programa"); // the student's, from line 2 (line 1 is a comment)
    QTest::addColumn<QString>("texto");       // the divergence told; empty for none
    QTest::addColumn<int>("passo");

    const QByteArray visor6 = "espera = { visor = 6 }\neventos = [\"OUT 00 = 06\"]\n";
    QTest::newRow("valor diferente no visor")
        << visor6 << QByteArray("LDI 7\nOUT 0\nHLT\n")
        << "passo 2, linha 3 (OUT 0): seu programa mostrou 07 no visor; o esperado era 06" << 2;
    QTest::newRow("saída a mais")
        << visor6 << QByteArray("LDI 6\nOUT 0\nLDI 7\nOUT 0\nHLT\n")
        << "passo 4, linha 5 (OUT 0): seu programa mostrou 07 no visor; o esperado já não "
           "mostrava nem lia mais nada"
        << 4;
    QTest::newRow("saída que falta, em HLT")
        << visor6 << QByteArray("LDI 6\nHLT\n")
        << "passo 2, linha 3 (HLT): seu programa parou; o esperado era ainda mostrar 06 no visor"
        << 2;
    QTest::newRow("saída que falta, no limite")
        << "max_instrucoes = 50\n" + visor6 << QByteArray("L: JMP L\n")
        << "passo 50, linha 2: seu programa chegou ao limite de instruções; o esperado era ainda "
           "mostrar 06 no visor"
        << 50;
    QTest::newRow("outro dispositivo")
        << visor6 << QByteArray("LDI 6\nOUT 2\nHLT\n")
        << "passo 2, linha 3 (OUT 2): seu programa escreveu 06 (\"\\x06\") no banner; o esperado "
           "era mostrar 06 no visor"
        << 2;
    QTest::newRow("caractere diferente no banner")
        << QByteArray("espera = { banner = \"A\" }\neventos = [\"OUT 02 = 41\"]\n")
        << QByteArray("LDI 42H\nOUT 2\nHLT\n")
        << "passo 2, linha 3 (OUT 2): seu programa escreveu 42 (\"B\") no banner; o esperado era "
           "41 (\"A\")"
        << 2;
    QTest::newRow("porta sem dispositivo")
        << QByteArray("espera = { acc = 6 }\neventos = [\"OUT 0A = 06\"]\n")
        << QByteArray("LDI 7\nOUT 0AH\nHLT\n")
        << "passo 2, linha 3 (OUT 0AH): seu programa escreveu 07 na porta 0AH; o esperado era 06"
        << 2;
    // OUT 3 empties the banner whatever ACC holds: the OUT 0 after it differs.
    QTest::newRow("OUT 3 com outro ACC")
        << QByteArray("espera = { visor = 6 }\neventos = [\"OUT 03 = 00\", \"OUT 00 = 06\"]\n")
        << QByteArray("LDI 5\nOUT 3\nOUT 0\nHLT\n")
        << "passo 3, linha 4 (OUT 0): seu programa mostrou 05 no visor; o esperado era 06" << 3;
    QTest::newRow("leitura que falta")
        << QByteArray("entrada = [5, 7]\nespera = { visor = 0x0C }\n"
                      "eventos = [\"IN 00 = 05\", \"IN 00 = 07\", \"OUT 00 = 0C\"]\n")
        << QByteArray("IN 0\nOUT 0\nHLT\n")
        << "passo 2, linha 3 (OUT 0): seu programa mostrou 05 no visor; o esperado era ler 07 da "
           "entrada"
        << 2;
    QTest::newRow("leitura a mais")
        << QByteArray("entrada = [5, 9]\nespera = { visor = 5 }\n"
                      "eventos = [\"IN 00 = 05\", \"OUT 00 = 05\"]\n")
        << QByteArray("IN 0\nIN 0\nOUT 0\nHLT\n")
        << "passo 2, linha 3 (IN 0): seu programa leu 09 da entrada; o esperado era mostrar 05 "
           "no visor"
        << 2;
    // An IN 0 that finds no value ready reads the switches and consumes
    // nothing: no event, as the reference's wait makes none.
    QTest::newRow("leitura sem valor pronto não conta")
        << QByteArray("entrada = [{ valor = 5, apos = 10 }]\nespera = { visor = 5 }\n"
                      "eventos = [\"IN 00 = 05\", \"OUT 00 = 05\"]\n")
        << QByteArray("IN 0\nOUT 0\nHLT\n")
        << "passo 2, linha 3 (OUT 0): seu programa mostrou 00 no visor; o esperado era ler 05 da "
           "entrada"
        << 2;
    QTest::newRow("sem linha de fonte")
        << "memoria = { 10 = 0xD0, 11 = 0, 12 = 0xF0 }\n" + visor6 << QByteArray("LDI 7\nJMP 10H\n")
        << "passo 3, endereço 10 (OUT 0): seu programa mostrou 07 no visor; o esperado era 06" << 3;
    QTest::newRow("caso que passa")
        << visor6 << QByteArray("LDI 6\nOUT 0\nOUT 0\nHLT\n") << QString() << 0;
    // A run cut short by a rule it broke lacks the later events for that
    // reason: nothing is reported of them.
    QTest::newRow("regra quebrada antes")
        << "proibidas = [\"JMP\"]\n" + visor6 << QByteArray("LDI 6\nJMP L\nL: OUT 0\nHLT\n")
        << QString() << 0;
}

void TstDivergencia::primeiraDivergencia() {
    QFETCH(QByteArray, caso);
    QFETCH(QByteArray, programa);
    QFETCH(QString, texto);
    QFETCH(int, passo);
    const TExercicio ex = Congelado(caso);
    const QByteArray fonte = "; do aluno\n" + programa;

    const TResultadoPrograma inteiro = VerificaFonte(ex, Fonte(fonte), "p");
    QCOMPARE(inteiro.Casos.size(), std::size_t(1));
    const std::optional<TDivergencia>& d = inteiro.Casos[0].Divergencia;
    QCOMPARE(Texto(d), texto);
    QCOMPARE(d ? d->Passo : 0, int64_t(passo));

    // One instruction a slice: the same step and the same sentence.
    TVerificacao fatias(ex, "p");
    fatias.Monta(Fonte(fonte));
    while (!fatias.Avanca(1)) {
    }
    QCOMPARE(fatias.Resultado().Casos[0].Divergencia, d);
}

// A hidden case: the student learns the step and the line, never the
// values; the teacher's report has them all.
void TstDivergencia::casoOculto() {
    const TExercicio ex = Congelado("oculto = true\nespera = { visor = 6 }\n"
                                    "eventos = [\"OUT 00 = 06\"]\n");
    const TResultadoPrograma r = VerificaFonte(ex, "; do aluno\nLDI 7\nOUT 0\nHLT\n", "p.asm");
    const TResultadoCaso& caso = r.Casos[0];
    QCOMPARE(Texto(caso.Divergencia),
             QStringLiteral("passo 2, linha 3 (OUT 0): seu programa mostrou 07 no visor; o "
                            "esperado era 06"));
    const TResultadoCaso aluno = ParaOAluno(caso);
    QCOMPARE(Texto(aluno.Divergencia),
             QStringLiteral("passo 2, linha 3: aqui seu programa se afasta do esperado"));
    QVERIFY(!aluno.Divergencia->Obtido && !aluno.Divergencia->Esperado);
    QCOMPARE(QString::fromStdString(LinhaDoCaso(r, caso)),
             QStringLiteral("p.asm: \"c\": falhou: caso oculto — primeira diferença: passo 2, "
                            "linha 3: aqui seu programa se afasta do esperado"));
    const QString csv =
        QString::fromStdString(Relatorio(TFormatoRelatorio::Csv, ex, {r})).split('\n')[1];
    QVERIFY2(csv.endsWith(QStringLiteral(",\"passo 2, linha 3 (OUT 0): seu programa mostrou 07 "
                                         "no visor; o esperado era 06\"")),
             qPrintable(csv));
}

QTEST_APPLESS_MAIN(TstDivergencia)
#include "tst_divergencia.moc"
