// Similar programs: the disguises that must not hide a copy, programs that
// differ or share only the teacher's base and must not be paired, the
// shared parts as source lines, the line and report formats, and the
// student's machine left as it was.

#include "uAssemb.h"
#include "uMapaFonte.h"
#include "uSemelhantes.h"
#include "uSimula.h"

#include <QFile>
#include <QTest>

namespace {

TImpressao Impressao(const QByteArray& Fonte) {
    return ImpressaoDoPrograma(
        std::string_view(Fonte.constData(), static_cast<std::size_t>(Fonte.size())));
}

// The similarity of two programs when it reaches Limiar, else -1.
int32_t Semelhanca(const QByteArray& A, const QByteArray& B, const QByteArray& Base = {},
                   int32_t Limiar = LimiarPadrao) {
    std::vector<TImpressao> impressoes;
    for (const QByteArray& f : {A, B}) {
        impressoes.push_back(Impressao(f));
        if (!impressoes.back().Erros.empty())
            qFatal("fixture with errors: %s", impressoes.back().Erros.front().c_str());
    }
    const TImpressao base = Impressao(Base);
    const std::vector<TParSemelhante> pares =
        ProgramasSemelhantes(impressoes, Base.isEmpty() ? nullptr : &base, Limiar);
    if (pares.empty()) return -1;
    if (pares.size() != 1 || pares[0].A != 0 || pares[0].B != 1) qFatal("one pair 0-1 expected");
    return pares[0].Percentual;
}

// Whether a similarity was listed and, when Percentual is not -1, with that
// value.
bool Confere(int32_t Obtido, bool Listado, int32_t Percentual) {
    if (!Listado) return Obtido == -1;
    return Obtido != -1 && (Percentual == -1 || Obtido == Percentual);
}

QByteArray LeDado(const QString& Nome) {
    QFile f(QStringLiteral(DIR_DADOS "/") + Nome);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return f.readAll();
}

// A student's program: a counted loop that adds 80H five times, then the
// smaller of the sum and a limit on the display.
const QByteArray Ana = LeDado(QStringLiteral("semelhantes/ana.asm"));

// Another task altogether: the largest value typed until a zero.
const QByteArray Outro = LeDado(QStringLiteral("exercicios/10_maior_da_lista.asm"));

// The teacher's frame, and two students' programs written on it.
const QByteArray Modelo = R"(; Modelo: complete entre as marcas
INICIO: LDA 80H
        STA N
        LDI 0
        STA SOMA
        STA MAIOR
        LDA 81H
        STA PASSO
; ---- seu código aqui ----
FIM:    LDA SOMA
        STA 82H
        LDA MAIOR
        STA 83H
        LDA N
        OUT 0
        HLT
N:      DS 1
SOMA:   DS 1
MAIOR:  DS 1
PASSO:  DS 1
TAB:    DB 10
        DB 20
        DB 30
        END INICIO
)";

QByteArray NoModelo(const QByteArray& Codigo) {
    QByteArray r = Modelo;
    return r.replace("; ---- seu código aqui ----\n", Codigo);
}

const QByteArray CodigoDeDavi = "        LDA N\n        ADD PASSO\n        STA SOMA\n"
                                "        LDA 84H\n        STA MAIOR\n        JMP FIM\n";
const QByteArray CodigoDeEva = "        LDA PASSO\n        SUB N\n        JN FIM\n"
                               "        NOT\n        STA MAIOR\n        IN 0\n        STA SOMA\n";
// Eva's code disguised: another label, other spacing and comments.
const QByteArray CodigoDeEvaDisfarcado = "  lda PASSO ; p\n  sub n\n"
                                         "  jn fim     ; pula\n  nop\n  not\n  sta maior\n"
                                         "  in 0\n  sta SOMA\n";

} // namespace

class TstSemelhantes : public QObject {
    Q_OBJECT

  private slots:
    void disfarces_data();
    void disfarces();
    void baseDoProfessor_data();
    void baseDoProfessor();
    void pequenosDemais();
    void partesCompartilhadas();
    void linhaERelatorio();
    void programaComErros();
    void maquinaIntacta();
};

void TstSemelhantes::disfarces_data() {
    QTest::addColumn<QByteArray>("copia");
    QTest::addColumn<bool>("listado");
    QTest::addColumn<int32_t>("percentual"); // -1: any

    // What a disguise changes, the assembly does not see: all is shared.
    const auto copia = [](const char* Nome, const QByteArray& Texto) {
        QTest::newRow(Nome) << Texto << true << 100;
    };
    copia("rótulos renomeados", R"(; Ana: soma 80H cinco vezes
COMECO: LDI 0
        STA TOTAL
        LDI 5
        STA N
VOLTA:  LDA TOTAL
        ADD 80H
        STA TOTAL
        LDA N
        SUB K1
        STA N
        JNZ VOLTA
        LDA TOTAL
        SUB TETO
        JN FIM
        LDA TETO
FIM:    OUT 0
        HLT
TOTAL:  DS 1
N:      DS 1
K1:     DB 1
TETO:   DB 100
        END COMECO
)");
    copia("comentários, espaços e minúsculas", R"(inicio: ldi 0 ; zera a soma
 sta soma
   ldi 5
 sta cont       ; cinco vezes

laco: lda soma
 add 80h
 sta soma
 lda cont
 sub um
 sta cont
 jnz laco      ; de novo
 lda soma
 sub limite
 jn mostra
 lda limite
mostra: out 0
 hlt
soma: ds 1
cont: ds 1
um: db 1
limite: db 100
 end inicio
)");
    QByteArray reordenados = Ana;
    reordenados.replace("SOMA:   DS 1\nCONT:   DS 1\nUM:     DB 1\nLIMITE: DB 100\n",
                        "LIMITE: DB 100\nCONT:   DS 1\nUM:     DB 1\nSOMA:   DS 1\n");
    copia("dados reordenados", reordenados);
    QByteArray naFrente = Ana;
    naFrente.replace("SOMA:   DS 1\nCONT:   DS 1\nUM:     DB 1\nLIMITE: DB 100\n", "");
    naFrente.prepend("UM:     DB 1\nLIMITE: DB 100\nSOMA:   DS 1\nCONT:   DS 1\n");
    copia("dados antes do código", naFrente);
    QByteArray nops = Ana;
    nops.replace("LACO:   LDA SOMA\n", "        NOP\nLACO:   LDA SOMA\n        NOP\n");
    copia("NOPs no meio", nops);
    QByteArray movido = Ana;
    movido.prepend("        ORG 40H\n");
    copia("outro endereço de início", movido);
    QTest::newRow("programa de outra tarefa") << Outro << false << -1;
    QByteArray outrosFixos = Ana;
    outrosFixos.replace("ADD 80H", "ADD 90H");
    // One instruction changed still leaves most runs whole.
    QTest::newRow("um endereço fixo trocado") << outrosFixos << true << -1;
}

void TstSemelhantes::disfarces() {
    QFETCH(QByteArray, copia);
    QFETCH(bool, listado);
    QFETCH(int32_t, percentual);
    const int32_t obtido = Semelhanca(Ana, copia);
    QVERIFY2(Confere(obtido, listado, percentual), qPrintable(QString::number(obtido)));
}

void TstSemelhantes::baseDoProfessor_data() {
    QTest::addColumn<QByteArray>("primeiro");
    QTest::addColumn<QByteArray>("segundo");
    QTest::addColumn<bool>("comBase");
    QTest::addColumn<int32_t>("limiar");
    QTest::addColumn<bool>("listado");
    QTest::addColumn<int32_t>("percentual"); // -1: any

    const QByteArray davi = NoModelo(CodigoDeDavi);
    const QByteArray eva = NoModelo(CodigoDeEva);
    // The frame is most of each program: alike at 50 % without the base,
    // nothing alike with it; a copy of the student's part still is.
    QTest::newRow("só o modelo em comum, sem --base") << davi << eva << false << 50 << true << -1;
    QTest::newRow("só o modelo em comum, com --base") << davi << eva << true << 1 << false << -1;
    QTest::newRow("cópia sobre o modelo, com --base")
        << eva << NoModelo(CodigoDeEvaDisfarcado) << true << LimiarPadrao << true << 100;
}

void TstSemelhantes::baseDoProfessor() {
    QFETCH(QByteArray, primeiro);
    QFETCH(QByteArray, segundo);
    QFETCH(bool, comBase);
    QFETCH(int32_t, limiar);
    QFETCH(bool, listado);
    QFETCH(int32_t, percentual);
    const int32_t obtido = Semelhanca(primeiro, segundo, comBase ? Modelo : QByteArray(), limiar);
    QVERIFY2(Confere(obtido, listado, percentual), qPrintable(QString::number(obtido)));
}

void TstSemelhantes::pequenosDemais() {
    // Identical, but three instructions and no data say nothing.
    const QByteArray pequeno = "LDA 80H\nADD 81H\nOUT 0\nHLT\n";
    QCOMPARE(Semelhanca(pequeno, pequeno, {}, 1), -1);
}

void TstSemelhantes::partesCompartilhadas() {
    // Ana's loop (lines 5 to 12, with the store before it) inside another
    // program, and her constant 1; nothing else in common.
    const QByteArray caio = R"(; Caio
INICIO: IN 0
        STA CONT
        LDI 0
        STA SOMA
LACO:   LDA SOMA
        ADD 80H
        STA SOMA
        LDA CONT
        SUB UM
        STA CONT
        JNZ LACO
        OUT 2
        HLT
SOMA:   DS 1
CONT:   DS 1
UM:     DB 1
        END INICIO
)";
    const std::vector<TImpressao> programas = {Impressao(Ana), Impressao(caio)};
    const std::vector<TParSemelhante> pares = ProgramasSemelhantes(programas, nullptr, 1);
    QCOMPARE(pares.size(), std::size_t{1});
    QCOMPARE(pares[0].LinhasA, (std::vector<TFaixaLinhas>{{5, 12}, {21, 21}}));
    QCOMPARE(pares[0].LinhasB, (std::vector<TFaixaLinhas>{{5, 12}, {17, 17}}));
}

void TstSemelhantes::linhaERelatorio() {
    TParSemelhante par;
    par.A = 0;
    par.B = 1;
    par.Percentual = 87;
    par.LinhasA = {{3, 15}, {20, 20}};
    par.LinhasB = {{5, 17}};
    QCOMPARE(QString::fromStdString(LinhaDoPar(par, "ana.asm", "bia.asm")),
             QStringLiteral("87 %  ana.asm (linhas 3-15, 20)  bia.asm (linhas 5-17)"));
    QCOMPARE(QString::fromStdString(RelatorioSemelhantes({par}, {"turma/ana,1.asm", "bia.asm"})),
             QStringLiteral("semelhanca,programa_a,programa_b,linhas_a,linhas_b\n"
                            "87,\"turma/ana,1.asm\",bia.asm,\"3-15, 20\",5-17\n"));
    QCOMPARE(QString::fromStdString(RelatorioSemelhantes({}, {})),
             QStringLiteral("semelhanca,programa_a,programa_b,linhas_a,linhas_b\n"));
}

void TstSemelhantes::programaComErros() {
    const TImpressao i = Impressao("INICIO: LDA 80H\n        ADDD 81H\n        HLT\n");
    QCOMPARE(i.Erros, (std::vector<std::string>{"linha 2: Instrução não reconhecida"}));
}

void TstSemelhantes::maquinaIntacta() {
    InicMaquina(true);
    Memoria[0x10] = 0x42;
    PC = 0x10;
    ACC = 7;
    MapaFonte.Limpa();
    MapaFonte.Coloca(0x10, 3, true);
    NumErros = 2;
    const TEstadoMaquina maquina = TEstadoMaquina::Captura();
    const TMapaFonte mapa = MapaFonte;
    const TEstadoAssembler assembler = TEstadoAssembler::Captura();
    for (const QByteArray& fonte : {Ana, QByteArray("ADDD 1\n")}) {
        Impressao(fonte);
        QVERIFY(TEstadoMaquina::Captura() == maquina);
        QVERIFY(MapaFonte == mapa);
        QVERIFY(TEstadoAssembler::Captura() == assembler);
    }
}

QTEST_APPLESS_MAIN(TstSemelhantes)
#include "tst_semelhantes.moc"
