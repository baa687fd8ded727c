// Frozen exercises: every shipped exercise, frozen with its reference
// solution and read back without it, grades the shipped right and wrong
// programs exactly as the original does; a frozen file keeps every key of
// a case through a write and a read; and the faults of the frozen form.

#include "uCongela.h"
#include "uExercicio.h"
#include "uVerifica.h"

#include <QDir>
#include <QTest>

namespace {

// DIR_DADOS is joined to the literal beside it at compile time, so the build has to define it as a
// quoted string literal.
const std::string PastaSolucoes = DIR_DADOS "/exercicios";

// The name given here is the prefix of every expected message, as in "congelado.toml:3:1". With
// the default options no solutions folder is passed.
TExercicio Le(const std::string& Texto, const TOpcoesCarga& Opcoes = {}) {
    return LeExercicio(Texto, "congelado.toml", Opcoes);
}

// The message of the fault, or "<no error>".
QString ErroDe(const std::string& Texto) {
    try {
        Le(Texto);
    } catch (const ErroDeExercicio& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

// QCOMPARE prints both sides of a QString mismatch, which makes a difference in a long text
// readable.
QString Texto(const std::string& S) {
    return QString::fromStdString(S);
}

const std::string Cabecalho = "titulo = \"t\"\nenunciado = \"e\"\n";

} // namespace

class TstCongela : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs a data slot with its test by name, the test's name plus _data, so the two must
    // be renamed together.
    void mesmosVeredictos_data();
    void mesmosVeredictos();
    void todasAsChavesVoltam();
    void semSolucaoNaoCongela();
    void erros_data();
    void erros();
};

void TstCongela::mesmosVeredictos_data() {
    QTest::addColumn<QString>("arquivo");
    const QDir pasta(QStringLiteral(DIR_EXERCICIOS));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.toml")}, QDir::Files);
    // A wrong or empty folder would give no rows and nothing to compare; the minimum turns that
    // into a failure.
    QVERIFY(arquivos.size() >= 10);
    for (const QString& a : arquivos)
        QTest::newRow(qPrintable(a)) << pasta.filePath(a);
}

void TstCongela::mesmosVeredictos() {
    QFETCH(QString, arquivo);
    TOpcoesCarga opcoes;
    // Only the original gets the solutions folder: its events come from running the reference
    // solution, and TextoCongelado refuses a case that has none.
    opcoes.PastaSolucoes = PastaSolucoes;
    const TExercicio original = CarregaExercicio(arquivo.toStdString(), opcoes);
    const std::string texto = TextoCongelado(original);
    // Read where no solution is at hand, as on a student's machine.
    const TExercicio congelado = Le(texto);
    QVERIFY(congelado.Congelado);
    QVERIFY(congelado.Solucao.empty());
    QVERIFY(congelado.AvisoAleatorios.empty());
    // Random cases are compared here too, as ordinary cases that keep their Aleatorio mark. The
    // sizes must agree before the loop indexes both lists.
    QCOMPARE(congelado.Casos.size(), original.Casos.size());
    for (std::size_t i = 0; i < original.Casos.size(); ++i) {
        const TCaso& a = original.Casos[i];
        const TCaso& b = congelado.Casos[i];
        QCOMPARE(Texto(b.Nome), Texto(a.Nome));
        QCOMPARE(b.Oculto, a.Oculto);
        QCOMPARE(b.Aleatorio, a.Aleatorio);
        // Both optionals are tested before they are dereferenced; a case without events on either
        // side fails instead of being read.
        QVERIFY(b.Eventos && a.Eventos && *b.Eventos == *a.Eventos);
    }
    // Frozen again, it is the same file.
    QCOMPARE(Texto(TextoCongelado(congelado)), Texto(texto));

    // Every shipped program, right or wrong, gets the same verdicts.
    const QDir programas(QStringLiteral(DIR_DADOS "/exercicios"));
    // Each program in the folder is graded against this exercise, whichever exercise it was
    // written for, so failing verdicts get compared as well as passing ones.
    const QStringList fontes = programas.entryList({QStringLiteral("*.asm")}, QDir::Files);
    QVERIFY(fontes.size() >= 10);
    int falhas = 0;
    for (const QString& p : fontes) {
        const std::string caminho = programas.filePath(p).toStdString();
        const TResultadoPrograma a = VerificaArquivo(original, caminho);
        const TResultadoPrograma b = VerificaArquivo(congelado, caminho);
        // The loop indexes b by a's size, so a difference in length has to end the test first.
        QCOMPARE(b.Casos.size(), a.Casos.size());
        for (std::size_t i = 0; i < a.Casos.size(); ++i) {
            const TResultadoCaso& x = a.Casos[i];
            const TResultadoCaso& y = b.Casos[i];
            // Names the program and the case in a failure. It is a named variable because QVERIFY2
            // takes a plain char pointer, which must stay valid.
            const QByteArray onde = (p + ": " + Texto(x.Caso)).toUtf8();
            QVERIFY2(y.Situacao == x.Situacao, onde.constData());
            QVERIFY2(y.Motivo == x.Motivo, onde.constData());
            QVERIFY2(y.Entradas == x.Entradas, onde.constData());
            QVERIFY2(y.Oculto == x.Oculto && y.Peso == x.Peso, onde.constData());
            if (x.Situacao != TSituacao::Passou) ++falhas;
        }
    }
    // The wrong programs do fail here, so the comparison means something.
    QVERIFY(falhas > 0);
}

void TstCongela::todasAsChavesVoltam() {
    // A case with every key, and texts that TOML must escape.
    TExercicio ex;
    ex.Arquivo = "ex.toml";
    ex.Titulo = "Aspas \" e barra \\ no título";
    // Each piece is a trap for a multi-line TOML string: three quotes would close it, a backslash
    // before a line break would swallow the break, and a final quote would run into the closing
    // ones.
    ex.Enunciado = "Linha 1, \"\"\"aspas triplas\"\"\"\n\tlinha 2 com tab\\\nfim\"";
    ex.MaxInstrucoes = 500;
    ex.MaxInstrucoesTotal = 123456;
    ex.MaxPalavras = 40;
    TCaso c;
    c.Nome = "tudo: \"ç\"";
    c.Oculto = true;
    c.Aleatorio = true;
    // Zero differs from the weight of 1 that a case gets when the key is absent, so it must be
    // written out and not dropped as a default.
    c.Peso = 0;
    c.MaxInstrucoes = 77;
    // Only the texts are filled in here. The tables Proibida and Escrita, checked on the case read
    // back, have to be worked out from these texts by the reader.
    c.Restricoes.Proibidas = {"JMP @", "SUB"};
    c.Restricoes.EscreveApenas = {"80-8F", "A0"};
    c.Inicio.Memoria = {{0x80, 5}, {0xFF, 0xAB}};
    c.Inicio.Chaves = 0x03;
    c.Inicio.Entrada = {{1, 0, false}, {2, 20, false}, {0, 5, true}};
    c.Inicio.PC = 0x10;
    c.Espera.Visor = 0x0C;
    // Byte 01 is a control character, which TOML does not accept raw in a string; it has to be
    // written as an escape.
    c.Espera.Banner = std::string("OLA \"x\"\\ \x01");
    c.Espera.ACC = 0;
    c.Espera.N = false;
    c.Espera.Z = true;
    c.Espera.PC = 0x12;
    c.Espera.Memoria = {{0x82, 0x0C}};
    c.Eventos = std::vector<TEvento>{{false, 0, 1}, {true, 2, 0x4F}, {true, 0, 0x0C}};
    TCaso vazio;
    vazio.Nome = "sem nada";
    // An empty list of events is not the same as no list: the case can be frozen, and must come
    // back with a list that is present and empty.
    vazio.Eventos = std::vector<TEvento>{};
    ex.Casos = {c, vazio};

    const TExercicio lido = Le(TextoCongelado(ex));
    QCOMPARE(Texto(lido.Titulo), Texto(ex.Titulo));
    QCOMPARE(Texto(lido.Enunciado), Texto(ex.Enunciado));
    QCOMPARE(lido.MaxInstrucoes, ex.MaxInstrucoes);
    QCOMPARE(lido.MaxInstrucoesTotal, ex.MaxInstrucoesTotal);
    QCOMPARE(lido.MaxPalavras, ex.MaxPalavras);
    QCOMPARE(lido.Casos.size(), std::size_t(2));
    const TCaso& l = lido.Casos[0];
    QCOMPARE(Texto(l.Nome), Texto(c.Nome));
    QCOMPARE(l.Oculto, true);
    QCOMPARE(l.Aleatorio, true);
    QCOMPARE(l.Peso, 0);
    QCOMPARE(l.MaxInstrucoes, c.MaxInstrucoes);
    QVERIFY(l.Restricoes.Proibidas == c.Restricoes.Proibidas);
    // The table has two entries per opcode, opcode * 2 for the direct form and one more for the
    // indirect. "JMP @" forbids only the second, so a plain JMP stays allowed.
    QVERIFY(l.Restricoes.Proibida[static_cast<std::size_t>(_JMP) * 2 + 1]);
    QVERIFY(!l.Restricoes.Proibida[static_cast<std::size_t>(_JMP) * 2]);
    QVERIFY(l.Restricoes.EscreveApenas == c.Restricoes.EscreveApenas);
    // The range "80-8F" includes its end: 8F may be written, 90 may not.
    QVERIFY(l.Restricoes.Escrita[0x8F] && l.Restricoes.Escrita[0xA0] &&
            !l.Restricoes.Escrita[0x90]);
    QVERIFY(l.Inicio.Memoria == c.Inicio.Memoria);
    QCOMPARE(l.Inicio.Chaves, c.Inicio.Chaves);
    QVERIFY(l.Inicio.Entrada == c.Inicio.Entrada);
    QCOMPARE(l.Inicio.PC, c.Inicio.PC);
    QCOMPARE(l.Espera.Visor, c.Espera.Visor);
    // value_or turns a banner lost on the way into a readable mismatch, where dereferencing an
    // empty optional would be undefined.
    QCOMPARE(Texto(l.Espera.Banner.value_or("<none>")), Texto(*c.Espera.Banner));
    QCOMPARE(l.Espera.ACC, c.Espera.ACC);
    QCOMPARE(l.Espera.N, c.Espera.N);
    QCOMPARE(l.Espera.Z, c.Espera.Z);
    QCOMPARE(l.Espera.PC, c.Espera.PC);
    QVERIFY(l.Espera.Memoria == c.Espera.Memoria);
    QVERIFY(l.Eventos && *l.Eventos == *c.Eventos);
    const TCaso& v = lido.Casos[1];
    QVERIFY(v.Eventos && v.Eventos->empty());
    // The second case sets no other key, so it must show the defaults and nothing carried over
    // from the full case before it.
    QVERIFY(!v.Oculto && !v.Aleatorio && v.Peso == 1 && v.Restricoes.Vazia());
    QVERIFY(!v.Espera.Visor && !v.Espera.Banner && v.Inicio.Entrada.empty());
}

void TstCongela::semSolucaoNaoCongela() {
    // Without its reference solution, an exercise's cases have no events:
    // freezing it would record nothing to compare a program with.
    const TExercicio ex = Le(Cabecalho + "[[caso]]\nespera = { visor = 1 }\n");
    // Loading without the solution is no fault in itself; the refusal comes only when the exercise
    // is frozen.
    QVERIFY(!ex.Casos[0].Eventos);
    try {
        TextoCongelado(ex);
        QFAIL("froze without events");
    } catch (const ErroDeExercicio& e) {
        // The position is that of [[caso]], the first line after the two of Cabecalho, and an
        // unnamed first case is called 'caso 1'.
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("congelado.toml:3:1: o caso 'caso 1' não tem os eventos da "
                                "solução de referência: congelar precisa dela (solucao = "
                                "\"arquivo.asm\", ou --solucoes PASTA)"));
    }
    // A banner of bytes that are not UTF-8 cannot be written as TOML text.
    TExercicio b = ex;
    // With an empty list present, the missing-events fault above cannot be what throws, which
    // leaves the banner as the cause.
    b.Casos[0].Eventos = std::vector<TEvento>{};
    // C3 opens a two-byte UTF-8 sequence, but '(' is 28, outside the 80 to BF range of a second
    // byte.
    b.Casos[0].Espera.Banner = std::string("\xC3(");
    QVERIFY_THROWS_EXCEPTION(ErroDeExercicio, TextoCongelado(b));
}

void TstCongela::erros_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    const QString cab = QString::fromStdString(Cabecalho);
    QTest::newRow("congelado com [aleatorio]")
        << cab + "congelado = true\n[[caso]]\n[aleatorio]\ncasos = 1\nconfere = [\"visor\"]\n"
        << "congelado.toml:5:1: um exercício congelado não tem [aleatorio]: os seus casos "
           "aleatórios já são casos [[caso]]\n"
           "congelado.toml:5:1: falta a solução de referência (solucao = \"arquivo.asm\") para "
           "os casos aleatórios";
    // The column is that of the value, not the key: "eventos = " takes ten characters, so the
    // bracket is at 11.
    QTest::newRow("eventos sem congelado")
        << cab + "[[caso]]\neventos = [\"OUT 00 = 01\"]\n"
        << "congelado.toml:4:11: 'aleatorio' e 'eventos' num caso só valem num exercício "
           "congelado (congelado = true)";
    QTest::newRow("aleatorio sem congelado")
        << cab + "[[caso]]\naleatorio = true\n"
        << "congelado.toml:4:13: 'aleatorio' e 'eventos' num caso só valem num exercício "
           "congelado (congelado = true)";
    // Faults are gathered, not stopped at the first: three bad entries give three lines, each with
    // its own column (12, 27, 42). The 5 is not a string, so its quoted text is empty.
    QTest::newRow("evento inválido")
        << cab + "congelado = true\n[[caso]]\neventos = [\"OUT 100 = 1\", \"LDA 00 = 01\", 5]\n"
        << "congelado.toml:5:12: evento inválido: 'OUT 100 = 1' (use \"OUT 00 = 06\" ou "
           "\"IN 00 = 05\", em hexadecimal)\n"
           "congelado.toml:5:27: evento inválido: 'LDA 00 = 01' (use \"OUT 00 = 06\" ou "
           "\"IN 00 = 05\", em hexadecimal)\n"
           "congelado.toml:5:42: evento inválido: '' (use \"OUT 00 = 06\" ou \"IN 00 = 05\", "
           "em hexadecimal)";
    // A frozen exercise needs no solution: one named and missing is no fault.
    QTest::newRow("congelado com solução ausente")
        << cab + "congelado = true\nsolucao = \"nao_existe.asm\"\n[[caso]]\n"
                 "eventos = [\"in 0 = 5\", \"OUT 2=41\"]\n"
        << "<no error>";
}

// The row that expects "<no error>" also shows how loosely an event may be written: lower case, a
// single digit, no spaces around the equals sign.
void TstCongela::erros() {
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    QCOMPARE(ErroDe(texto.toStdString()), erro);
}

QTEST_APPLESS_MAIN(TstCongela)
#include "tst_congela.moc"
