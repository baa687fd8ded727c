// The "Exercício" menu of the real main window: its place in the menu bar,
// opening an exercise (the shipped folder first), "Verificar" leaving the
// machine, the editor and the debugging session exactly as they were and
// reading the editor as "Compilar" does, the results table, and a visible
// case loaded into the simulator by a double-click: its input values in the
// "Entrada" queue, and a case with a first divergence run, fed as the check
// fed it, to the step before it.

#include "Respostas.h"
#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TVisaoListagem.h"
#include "TVoltaHistorico.h"
#include "TformAssembler.h"
#include "TformEntrada.h"
#include "TformEnunciado.h"
#include "TformResultados.h"
#include "uExercicio.h"
#include "uExercicioMenu.h"
#include "uFilaEntrada.h"
#include "uMirlato.h"
#include "uSessao.h"
#include "uSimula.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include <vector>

namespace {

QString Exercicio(const char* Nome) {
    return QStringLiteral(DIR_EXERCICIOS "/") + QLatin1String(Nome) + QStringLiteral(".toml");
}

QString Solucao(const char* Nome) {
    QFile f(QStringLiteral(DIR_DADOS "/exercicios/") + QLatin1String(Nome) +
            QStringLiteral(".asm"));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test file %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

QString Celula(int Linha, int Coluna) {
    const QTableWidgetItem* item = MenuExercicio->Resultados()->tabela->item(Linha, Coluna);
    return item ? item->text() : QStringLiteral("<empty>");
}

// A machine in the middle of a run, every variable away from its reset value.
void MaquinaDoAluno() {
    for (int32_t i = 0; i < 256; ++i)
        Memoria[i] = (i * 5 + 1) & 0xFF;
    ACC = 0x21;
    PC = 0x43;
    ALU_N = true;
    ALU_Z = false;
    InstReg = 3;
    OperandReg = 0x65;
    EndIndireto = true;
    DisplayReg = 0x87;
    KeyReg = 0xA9;
    KeyStatusReg = 1;
    BannerReg = "MEU";
    Running = true;
}

// The values of the "Entrada" queue not delivered yet.
std::vector<int32_t> Pendentes() {
    const TFilaEntrada& fila = formPrincipal->Depuracao->VoltaHistorico->Fila;
    std::vector<int32_t> v;
    for (std::size_t i = fila.Entregues(); i < fila.Valores().size(); ++i)
        v.push_back(fila.Valores()[i].Valor);
    return v;
}

// The sum of 05_leitura, which first makes sure that no value is there
// before it asks: it shows FF when one is.
const char* const ContaComAEspera = "INICIO: IN 1\n"
                                    "        OR ZERO\n"
                                    "        JNZ ERRO\n"
                                    "        LDI 0\n"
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
                                    "ERRO:   LDI 0FFH\n"
                                    "        STA SOMA\n"
                                    "FIM:    LDA SOMA\n"
                                    "        OUT 0\n"
                                    "        HLT\n"
                                    "SOMA:   DS 1\n"
                                    "ZERO:   DB 0\n"
                                    "        END INICIO\n";

} // namespace

class TstExercicioJanela : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void menuAntesDaAjuda();
    void verificarSemExercicio();
    void abrirComecaNosExerciciosDoPrograma();
    void exercicioInvalidoNaoTrocaOAberto();
    void verificarNaoMudaMaquinaNemEditor();
    void verificarDoEnunciado();
    void falhaVisivelMostraEsperadoEObtido();
    void duploCliqueCarregaCaso();
    void casoOcultoNaoCarrega();
    void verificarEmFatias();
    void cancelarVerificacao_data();
    void cancelarVerificacao();
    void verificarGuardaOsPassos();
    void mesmoErroNoCompilarENoVerificar();
    void casoMostraChavesELinha();
    void casoEncheAFila();
    void paraAntesDaDivergencia_data();
    void paraAntesDaDivergencia();
    void casoRodaComoNaVerificacao_data();
    void casoRodaComoNaVerificacao();
    void entradaMostraAsEsperas();
    void janelaMinimizadaVolta_data();
    void janelaMinimizadaVolta();
};

void TstExercicioJanela::initTestCase() {
    formPrincipal = new TformPrincipal;
    formAssembler = new TformAssembler(formPrincipal);
    formPrincipal->show();
    QVERIFY(QTest::qWaitForWindowExposed(formPrincipal));
    QVERIFY(MenuExercicio);
}

void TstExercicioJanela::cleanup() {
    Running = false;
}

void TstExercicioJanela::janelaMinimizadaVolta_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("janela");
    QTest::newRow("Verificar") << "Verificar1"
                               << "formResultados";
    QTest::newRow("Mostrar enunciado") << "MostrarEnunciado1"
                                       << "formEnunciado";
}

// A results or statement window that the student minimised comes back in
// front and active when its command asks for it.
void TstExercicioJanela::janelaMinimizadaVolta() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);
    TRespostas respostas;
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    MenuExercicio->Verificar1->trigger();
    auto* alvo = formPrincipal->findChild<QWidget*>(janela);
    QVERIFY(alvo);
    QVERIFY(QTest::qWaitForWindowExposed(alvo));
    alvo->setWindowState(Qt::WindowMinimized);
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    QVERIFY(alvo->isMinimized());

    formPrincipal->findChild<QAction*>(entrada)->trigger();

    QVERIFY(alvo->isVisible());
    QVERIFY(!alvo->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(alvo));
    QCOMPARE(respostas.Inesperados, 0);
}

void TstExercicioJanela::cleanupTestCase() {
    delete formPrincipal;
    formPrincipal = nullptr;
}

void TstExercicioJanela::menuAntesDaAjuda() {
    QStringList barra;
    for (const QAction* a : formPrincipal->menuBar()->actions())
        barra << a->text();
    QCOMPARE(barra, (QStringList{"&Arquivo", "&Editar", "&Tutor de programação", "&Compilar",
                                 "Conversor de &bases", "E&xercício", "&Depurar", "&?"}));
    QStringList itens;
    for (const QAction* a : MenuExercicio->Exercicio1->actions())
        itens << a->text() + QLatin1Char('|') + a->shortcut().toString();
    QCOMPARE(itens,
             (QStringList{"&Abrir exercício…|", "&Mostrar enunciado|", "&Verificar|Ctrl+Return"}));
    QCOMPARE(MenuExercicio->Verificar1->shortcuts().size(), 2); // Enter of the keypad too
}

void TstExercicioJanela::verificarSemExercicio() {
    TRespostas respostas;
    MenuExercicio->Verificar1->trigger();
    QCOMPARE(respostas.Pedidos.size(), 1);
    QCOMPARE(respostas.Pedidos[0].Tipo, TDialogos::TTipo::Mensagem);
    QCOMPARE(respostas.Pedidos[0].Texto,
             QStringLiteral("Nenhum exercício aberto: escolha um em \"Exercício\", \"Abrir "
                            "exercício…\"."));
    QVERIFY(MenuExercicio->Resultados()->isHidden());
}

void TstExercicioJanela::abrirComecaNosExerciciosDoPrograma() {
    TRespostas respostas;
    respostas.Responde(true, Exercicio("02_soma"));
    MenuExercicio->AbrirExercicio1->trigger();
    QCOMPARE(respostas.Pedidos.size(), 1);
    QCOMPARE(respostas.Pedidos[0].Tipo, TDialogos::TTipo::Abrir);
    // From the build folder, the program's exercises are the frozen ones:
    // every case of each, random ones included, runs without its solution.
    QCOMPARE(respostas.Pedidos[0].Pasta, QDir::cleanPath(QStringLiteral(DIR_CONGELADOS)));
    const QStringList congelados =
        QDir(QStringLiteral(DIR_CONGELADOS)).entryList({QStringLiteral("*.toml")}, QDir::Files);
    QCOMPARE(
        congelados,
        QDir(QStringLiteral(DIR_EXERCICIOS)).entryList({QStringLiteral("*.toml")}, QDir::Files));
    for (const QString& nome : congelados) {
        const TExercicio e =
            CarregaExercicio(QDir(QStringLiteral(DIR_CONGELADOS)).filePath(nome).toStdString());
        QVERIFY2(e.Congelado, qPrintable(nome));
    }
    QCOMPARE(respostas.Pedidos[0].Extensao, QStringLiteral("toml"));
    QCOMPARE(respostas.Inesperados, 0);

    TformEnunciado* enunciado = MenuExercicio->Enunciado();
    QVERIFY(enunciado->isVisible());
    QCOMPARE(enunciado->l_titulo->text(), QStringLiteral("Soma de dois números"));
    QVERIFY(enunciado->texto->toPlainText().startsWith(
        QStringLiteral("Os endereços 80H e 81H da memória guardam dois números.")));
}

void TstExercicioJanela::exercicioInvalidoNaoTrocaOAberto() {
    TRespostas respostas;
    respostas.Responde(true, QStringLiteral(DIR_DADOS "/exercicios/invalido.toml"));
    respostas.Responde(true);
    MenuExercicio->AbrirExercicio1->trigger();
    QCOMPARE(respostas.Pedidos.size(), 2);
    QCOMPARE(respostas.Pedidos[1].Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(respostas.Pedidos[1].Texto,
             QStringLiteral("O exercício tem erros e não foi aberto:\n" DIR_DADOS
                            "/exercicios/invalido.toml:4:20: valor fora de 00..FF em 'visor': "
                            "256"));
    QCOMPARE(MenuExercicio->Exercicio()->Titulo, std::string("Soma de dois números"));
}

void TstExercicioJanela::verificarNaoMudaMaquinaNemEditor() {
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    QPlainTextEdit* editor = formPrincipal->editor;
    editor->setPlainText(Solucao("02_soma"));
    // An unsaved change with something to undo, and the cursor in mid-text.
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("; fim\n"));
    cursor.setPosition(12);
    editor->setTextCursor(cursor);
    const QString texto = editor->toPlainText();
    MaquinaDoAluno();
    formPrincipal->AtualizaInterface();

    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);

    TformResultados* r = MenuExercicio->Resultados();
    QVERIFY(r->isVisible());
    // The shipped copy comes without its solution: the fixed cases only.
    QCOMPARE(r->tabela->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Celula(i, TformResultados::ColResultado), QStringLiteral("✔ passou"));
    QCOMPARE(r->l_resumo->text(), QStringLiteral("Todos os 3 casos passaram."));
    QVERIFY(r->l_nota->text().contains(QStringLiteral("5 casos aleatórios ficam de fora")));

    QCOMPARE(editor->toPlainText(), texto);
    QVERIFY(editor->document()->isModified());
    QVERIFY(editor->document()->isUndoAvailable());
    QCOMPARE(editor->textCursor().position(), 12);
    for (int32_t i = 0; i < 256; ++i)
        QCOMPARE(Memoria[i], (i * 5 + 1) & 0xFF);
    QCOMPARE(ACC, 0x21);
    QCOMPARE(PC, 0x43);
    QVERIFY(ALU_N && !ALU_Z && EndIndireto && Running);
    QCOMPARE(InstReg, 3);
    QCOMPARE(OperandReg, 0x65);
    QCOMPARE(DisplayReg, 0x87);
    QCOMPARE(KeyReg, 0xA9);
    QCOMPARE(KeyStatusReg, 1);
    QCOMPARE(BannerReg, std::string("MEU"));
    QCOMPARE(formPrincipal->l_PC->text(), QStringLiteral("43"));
    QCOMPARE(formPrincipal->l_display->text(), QStringLiteral("87"));
}

// The statement window's button checks the editor's text as the menu does.
void TstExercicioJanela::verificarDoEnunciado() {
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    formPrincipal->editor->setPlainText(Solucao("errado"));
    TformEnunciado* enunciado = MenuExercicio->Enunciado();
    QVERIFY(enunciado->isVisible());
    QTest::mouseClick(enunciado->b_verificar, Qt::LeftButton);
    TformResultados* r = MenuExercicio->Resultados();
    QVERIFY(r->isVisible());
    QCOMPARE(r->l_resumo->text(),
             QStringLiteral("1 de 3 casos passaram. Dê um clique duplo num caso visível para "
                            "carregá-lo no simulador."));
}

void TstExercicioJanela::falhaVisivelMostraEsperadoEObtido() {
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    formPrincipal->editor->setPlainText(Solucao("errado"));
    MenuExercicio->Verificar1->trigger();

    TformResultados* r = MenuExercicio->Resultados();
    QCOMPARE(r->l_resumo->text(),
             QStringLiteral("1 de 3 casos passaram. Dê um clique duplo num caso visível para "
                            "carregá-lo no simulador."));
    QCOMPARE(Celula(0, TformResultados::ColResultado), QStringLiteral("✘ falhou"));
    QCOMPARE(Celula(0, TformResultados::ColCaso), QStringLiteral("5 + 7"));
    QCOMPARE(Celula(0, TformResultados::ColEsperado),
             QStringLiteral("visor = 0C\nmemória[82] = 0C"));
    QCOMPARE(Celula(0, TformResultados::ColObtido), QStringLiteral("visor = 00\nmemória[82] = 00"));
    QCOMPARE(Celula(1, TformResultados::ColResultado), QStringLiteral("✔ passou"));
    // The hidden case: failed, and nothing more.
    QCOMPARE(Celula(2, TformResultados::ColResultado), QStringLiteral("✘ falhou"));
    QCOMPARE(Celula(2, TformResultados::ColCaso), QStringLiteral("soma que passa de FF (oculto)"));
    QCOMPARE(Celula(2, TformResultados::ColEsperado), QStringLiteral("caso oculto"));
    QCOMPARE(Celula(2, TformResultados::ColObtido), QStringLiteral("<empty>"));
}

void TstExercicioJanela::duploCliqueCarregaCaso() {
    MenuExercicio->AbreExercicio(Exercicio("04_chaves"));
    formPrincipal->editor->setPlainText(Solucao("04_chaves"));
    MenuExercicio->Verificar1->trigger();
    MaquinaDoAluno();

    TRespostas respostas;
    emit MenuExercicio->Resultados()->tabela->cellDoubleClicked(0, 1);
    QCOMPARE(respostas.Pedidos.size(), 0);
    // "chaves em 05": the assembled program from address 0 (IN 0, STA T,
    // ...), the case's switches, END's PC, a stopped machine.
    QCOMPARE(Memoria[0], 0xC0);
    QCOMPARE(Memoria[1], 0x00);
    QCOMPARE(Memoria[2], 0x10);
    QCOMPARE(Memoria[0x43], 0);
    QCOMPARE(KeyReg, 5);
    QCOMPARE(PC, 0);
    QCOMPARE(ACC, 0);
    QCOMPARE(DisplayReg, 0);
    QCOMPARE(BannerReg, std::string());
    QVERIFY(!Running);
    QCOMPARE(formPrincipal->l_teclado->text(), QStringLiteral("05"));
    QCOMPARE(formPrincipal->l_PC->text(), QStringLiteral("00"));
    QCOMPARE(MenuExercicio->Resultados()->l_nota->text(),
             QStringLiteral("Caso \"chaves em 05\" carregado no simulador."));

    // The student steps through it: the switches doubled on the display.
    formPrincipal->b_passoAPassoClick();
    formPrincipal->b_passoAPassoClick();
    formPrincipal->b_passoAPassoClick();
    formPrincipal->b_passoAPassoClick();
    QCOMPARE(DisplayReg, 0x0A);
}

void TstExercicioJanela::casoOcultoNaoCarrega() {
    MenuExercicio->AbreExercicio(Exercicio("04_chaves"));
    formPrincipal->editor->setPlainText(Solucao("04_chaves"));
    MenuExercicio->Verificar1->trigger();
    MaquinaDoAluno();
    TRespostas respostas;
    emit MenuExercicio->Resultados()->tabela->cellDoubleClicked(2, 0);
    QCOMPARE(respostas.Pedidos.size(), 1);
    QCOMPARE(respostas.Pedidos[0].Texto,
             QStringLiteral("O caso \"chaves em 7F\" é oculto: só se sabe se passou ou não."));
    QCOMPARE(PC, 0x43);
    QCOMPARE(KeyReg, 0xA9);
}

// A check of some 13 million instructions runs in slices: the window handles
// its events between them, the student's machine is the student's (edits
// made during the check stay, and do not reach the check), and the results
// come at the end.
void TstExercicioJanela::verificarEmFatias() {
    MenuExercicio->AbreExercicio(QStringLiteral(DIR_DADOS "/exercicios/demorado.toml"));
    MenuExercicio->Resultados()->hide();
    formPrincipal->editor->setPlainText(Solucao("demorado"));
    MaquinaDoAluno();
    MenuExercicio->Verificar1->trigger();
    QVERIFY(MenuExercicio->Verificando());
    const auto* caixa = formPrincipal->findChild<QProgressDialog*>("progressoVerificacao");
    QVERIFY(caixa && caixa->isVisible());
    QVERIFY(caixa->windowModality() == Qt::NonModal);

    QElapsedTimer relogio;
    relogio.start();
    int32_t edicoes = 0;
    while (MenuExercicio->Verificando() && relogio.elapsed() < 60000) {
        // The student edits the machine, and the window runs a slice.
        ++edicoes;
        ACC = edicoes & 0xFF;
        Memoria[0x10] = edicoes & 0xFF;
        QCoreApplication::processEvents();
        QCOMPARE(ACC, edicoes & 0xFF);
        QCOMPARE(Memoria[0x10], edicoes & 0xFF);
    }
    QVERIFY(!MenuExercicio->Verificando());
    QVERIFY2(edicoes > 2, "the check ran in one slice");
    QTRY_VERIFY(!formPrincipal->findChild<QProgressDialog*>("progressoVerificacao"));

    TformResultados* r = MenuExercicio->Resultados();
    QVERIFY(r->isVisible());
    QCOMPARE(r->l_resumo->text(), QStringLiteral("Todos os 100 casos passaram."));
    QCOMPARE(PC, 0x43);
    QCOMPARE(DisplayReg, 0x87);
    QCOMPARE(BannerReg, std::string("MEU"));
    QVERIFY(Running);
}

void TstExercicioJanela::cancelarVerificacao_data() {
    QTest::addColumn<bool>("tecla"); // Esc, else "Cancelar"
    QTest::newRow("Esc") << true;
    QTest::newRow("Cancelar") << false;
}

// A program that never stops, under a limit of 100 million instructions per
// case: the progress box drops the check, with the machine untouched and
// no results.
void TstExercicioJanela::cancelarVerificacao() {
    QFETCH(bool, tecla);
    MenuExercicio->AbreExercicio(QStringLiteral(DIR_DADOS "/exercicios/sem_fim.toml"));
    MenuExercicio->Resultados()->hide();
    formPrincipal->editor->setPlainText(QStringLiteral("L: JMP L\n"));
    MaquinaDoAluno();
    MenuExercicio->Verificar1->trigger();
    QVERIFY(MenuExercicio->Verificando());
    QTest::qWait(20);
    QVERIFY(MenuExercicio->Verificando());
    auto* caixa = formPrincipal->findChild<QProgressDialog*>("progressoVerificacao");
    QVERIFY(caixa);
    if (tecla) {
        QTest::keyClick(caixa, Qt::Key_Escape);
    } else {
        auto* cancelar = caixa->findChild<QPushButton*>();
        QVERIFY(cancelar);
        QCOMPARE(cancelar->text(), QStringLiteral("Cancelar"));
        cancelar->click();
    }
    QVERIFY(!MenuExercicio->Verificando());
    QVERIFY(!MenuExercicio->TimerVerificacao->isActive());
    QTRY_VERIFY(!formPrincipal->findChild<QProgressDialog*>("progressoVerificacao"));
    QVERIFY(MenuExercicio->Resultados()->isHidden());
    QCOMPARE(PC, 0x43);
    QCOMPARE(ACC, 0x21);
    for (int32_t i = 0; i < 256; ++i)
        QCOMPARE(Memoria[i], (i * 5 + 1) & 0xFF);
}

// Step a compiled program, "Verificar" with Ctrl+Enter, then F7, as a
// student would: the check puts back the whole session (machine, source
// map, the debugger's steps and marks), so F7 steps back as before.
void TstExercicioJanela::verificarGuardaOsPassos() {
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    auto* editor = qobject_cast<TEditorFonte*>(formPrincipal->editor);
    QVERIFY(editor);
    editor->setPlainText(Solucao("02_soma"));
    formPrincipal->Compilar1->trigger();
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    editor->setFocus();
    for (int i = 0; i < 3; ++i) // LDA, ADD, STA 82H
        QTest::keyClick(editor, Qt::Key_F8);
    TDepurador& depurador = formPrincipal->Depuracao->Depurador;
    QCOMPARE(depurador.PassosGuardados(), std::size_t(3));
    QCOMPARE(depurador.UltimaEscrita(), 0x82);
    QCOMPARE(editor->LinhaMarcada(), 5); // OUT 0
    const TEstadoSessao antes = TEstadoSessao::Captura(depurador);

    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(MenuExercicio->Resultados()->isVisible());
    formPrincipal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formPrincipal));
    formPrincipal->AtualizaInterface(); // as coming back to the window does
    QVERIFY(TEstadoSessao::Captura(depurador) == antes);
    QCOMPARE(depurador.PassosGuardados(), std::size_t(3));
    QCOMPARE(depurador.UltimaEscrita(), 0x82);
    QCOMPARE(editor->LinhaMarcada(), 5);
    QVERIFY(formPrincipal->Depuracao->VoltarPasso1->isEnabled());

    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_F7);
    QCOMPARE(PC, 0x04); // back before STA 82H
    QCOMPARE(editor->LinhaMarcada(), 4);
    QCOMPARE(depurador.PassosGuardados(), std::size_t(2));
    QCOMPARE(depurador.UltimaEscrita(), -1);
}

// A no-break space between a mnemonic and its operand: "Compilar" and
// "Verificar" read the editor alike, so both report the same error.
void TstExercicioJanela::mesmoErroNoCompilarENoVerificar() {
    MenuExercicio->AbreExercicio(Exercicio("02_soma"));
    formPrincipal->editor->setPlainText(
        QStringLiteral("INICIO: LDA\u00A080H\n        ADD 81H\n        STA 82H\n"
                       "        OUT 0\n        HLT\n        END INICIO\n"));
    formPrincipal->Compilar1->trigger();
    const QString listagem = formAssembler->listagem->Texto();
    QVERIFY2(listagem.contains(QStringLiteral("********* Erro: Instrução não reconhecida\n   1 ")),
             qPrintable(listagem));
    QVERIFY(listagem.endsWith(QStringLiteral("Número de erros encontrados: 1")));

    MenuExercicio->Verificar1->trigger();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Celula(i, TformResultados::ColResultado), QStringLiteral("✘ erro de montagem"));
        QCOMPARE(Celula(i, TformResultados::ColEsperado),
                 QStringLiteral("linha 1: Instrução não reconhecida"));
    }
}

// A double-click on a case sets the switches: the label and the eight
// pictures alike. The text checked was never compiled, yet the case's
// program comes from it: its running line is marked, and follows a step.
void TstExercicioJanela::casoMostraChavesELinha() {
    // The switches at 80, clicked as a student would.
    formPrincipal->AtualizaInterface();
    for (TBotaoImagem* on : formPrincipal->chOn)
        if (!on->isHidden()) QTest::mouseClick(on, Qt::LeftButton);
    QTest::mouseClick(formPrincipal->chOff[0], Qt::LeftButton);
    QCOMPARE(formPrincipal->l_teclado->text(), QStringLiteral("80"));

    MenuExercicio->AbreExercicio(Exercicio("04_chaves"));
    auto* editor = qobject_cast<TEditorFonte*>(formPrincipal->editor);
    editor->setPlainText(QStringLiteral("; só verificado\n") + Solucao("04_chaves"));
    QVERIFY(editor->AlteradoDesdeMontagem());
    MenuExercicio->Verificar1->trigger();
    emit MenuExercicio->Resultados()->tabela->cellDoubleClicked(0, 1); // chaves em 05

    QCOMPARE(KeyReg, 0x05);
    QCOMPARE(formPrincipal->l_teclado->text(), QStringLiteral("05"));
    QString chaves;
    for (int k = 0; k < 8; ++k) {
        QVERIFY(formPrincipal->chOn[k]->isHidden() != formPrincipal->chOff[k]->isHidden());
        chaves += formPrincipal->chOn[k]->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    }
    QCOMPARE(chaves, QStringLiteral("00000101"));

    QVERIFY(!editor->AlteradoDesdeMontagem());
    QCOMPARE(editor->LinhaMarcada(), 3); // INICIO: IN 0
    formPrincipal->b_passoAPassoClick();
    QCOMPARE(editor->LinhaMarcada(), 4); // STA T
}

// Loading a case puts its input values in the "Entrada" queue, which feeds
// the run as the check does: stepping the solution through shows the sum.
void TstExercicioJanela::casoEncheAFila() {
    MenuExercicio->AbreExercicio(Exercicio("05_leitura"));
    formPrincipal->editor->setPlainText(Solucao("05_leitura"));
    MenuExercicio->Verificar1->trigger();
    MaquinaDoAluno();
    emit MenuExercicio->formResultados->tabela->cellDoubleClicked(0, 1); // 1, 2, 3

    const TFilaEntrada& fila = formPrincipal->Depuracao->VoltaHistorico->Fila;
    const std::vector<TValorEntrada> valores = {
        {1, 20, false}, {2, 20, false}, {3, 20, false}, {0, 20, false}};
    QCOMPARE(fila.Valores(), valores);
    QCOMPARE(fila.Entregues(), std::size_t(0));
    QCOMPARE(KeyStatusReg, 0);
    QCOMPARE(MenuExercicio->formResultados->l_nota->text(),
             QStringLiteral("Caso \"1, 2, 3\" carregado no simulador. A fila de \"Entrada\" "
                            "entrega os valores 01 (após 20), 02 (após 20), 03 (após 20), 00 "
                            "(após 20), como a verificação: cada um com \"Pronto\" apagado, "
                            "depois da sua espera."));
    for (int i = 0; i < 200 && InstReg != _HLT; ++i)
        formPrincipal->b_passoAPassoClick();
    QCOMPARE(InstReg, int32_t(_HLT));
    QCOMPARE(DisplayReg, 6);
    QVERIFY(!fila.TemValor());
}

void TstExercicioJanela::paraAntesDaDivergencia_data() {
    QTest::addColumn<QString>("exercicio"); // in the temporary folder, its solution beside it
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("divergencia"); // the row of the first case
    QTest::addColumn<int>("passos");          // run before the divergent one
    QTest::addColumn<int>("linha");           // the running line then
    QTest::addColumn<int>("acc");
    QTest::addColumn<std::vector<int32_t>>("fila"); // the values not yet delivered
    QTest::addColumn<int>("oculto"); // the row of a hidden case that diverges at the same place

    QTest::newRow("sem entrada")
        << "relatorio" << Solucao("errado")
        << "passo 2, linha 3 (OUT 0): seu programa mostrou 00 no visor; o esperado era 0C" << 1 << 3
        << 0 << std::vector<int32_t>{} << 1;
    // The first value arrives 20 instructions after the start: the program
    // waits for it, reads it and shows it at once (and shows 00 at the end).
    QTest::newRow("entrada no tempo")
        << "05_leitura"
        << QStringLiteral("INICIO: LDI 0\n        STA SOMA\nLE:     IN 1\n        OR ZERO\n"
                          "        JZ LE\n        IN 0\n        OUT 0\n        OR ZERO\n"
                          "        JZ FIM\n        ADD SOMA\n        STA SOMA\n        JMP LE\n"
                          "FIM:    OUT 0\n        HLT\nSOMA:   DS 1\n"
                          "ZERO:   DB 0\n        END INICIO\n")
        << "passo 25, linha 7 (OUT 0): seu programa mostrou 01 no visor; o esperado era ler 02 "
           "da entrada"
        << 24 << 7 << 1 << std::vector<int32_t>{2, 3, 0} << 2;
    // It reads before the first value has come, finds 0 and ends.
    QTest::newRow("sem esperar o Pronto")
        << "05_leitura" << Solucao("sem_espera")
        << "passo 7, linha 12 (OUT 0): seu programa mostrou 00 no visor; o esperado era ler 01 "
           "da entrada"
        << 6 << 12 << 0 << std::vector<int32_t>{1, 2, 3, 0} << 2;
}

// A double-click on a case that diverged from the reference solution runs
// it to the step before the divergence and stops there, the running line on
// the instruction that diverges, every step in the history; the next step
// makes the wrong event.
void TstExercicioJanela::paraAntesDaDivergencia() {
    QFETCH(QString, exercicio);
    QFETCH(QString, programa);
    QFETCH(QString, divergencia);
    QFETCH(int, passos);
    QFETCH(int, linha);
    QFETCH(int, acc);
    QFETCH(std::vector<int32_t>, fila);
    QFETCH(int, oculto);
    QTemporaryDir pasta;
    const QString toml = pasta.filePath(exercicio + QStringLiteral(".toml"));
    QVERIFY(QFile::copy(exercicio == QStringLiteral("relatorio")
                            ? QStringLiteral(DIR_DADOS "/exercicios/relatorio.toml")
                            : Exercicio("05_leitura"),
                        toml));
    const QString solucao = exercicio == QStringLiteral("relatorio") ? QStringLiteral("02_soma")
                                                                     : QStringLiteral("05_leitura");
    QVERIFY(QFile::copy(QStringLiteral(DIR_DADOS "/exercicios/") + solucao + QStringLiteral(".asm"),
                        pasta.filePath(solucao + QStringLiteral(".asm"))));
    MenuExercicio->AbreExercicio(toml);
    auto* editor = qobject_cast<TEditorFonte*>(formPrincipal->editor);
    editor->setPlainText(programa);
    MenuExercicio->Verificar1->trigger();
    QCOMPARE(Celula(0, TformResultados::ColDivergencia), divergencia);
    // Of a hidden case, the step and the line only.
    QCOMPARE(Celula(oculto, TformResultados::ColDivergencia),
             QStringLiteral("passo %1, linha %2: aqui seu programa se afasta do esperado")
                 .arg(passos + 1)
                 .arg(linha));
    MaquinaDoAluno();

    TRespostas respostas;
    emit MenuExercicio->formResultados->tabela->cellDoubleClicked(0, 1);
    QCOMPARE(respostas.Pedidos.size(), 0);
    TDepurador& depurador = formPrincipal->Depuracao->Depurador;
    QVERIFY(!Running);
    QCOMPARE(depurador.NumeroPasso(), uint64_t(passos));
    QCOMPARE(depurador.PassosGuardados(), std::size_t(passos));
    QCOMPARE(editor->LinhaMarcada(), linha);
    QCOMPARE(ACC, acc);
    QCOMPARE(Pendentes(), fila);
    const TFilaEntrada& entrada = formPrincipal->Depuracao->VoltaHistorico->Fila;
    const TRitmoEntrada carregado = entrada.Ritmo();
    const TEstadoMaquina maquina = TEstadoMaquina::Captura();
    QCOMPARE(MenuExercicio->formResultados->l_nota->text().section(QLatin1Char('('), 0, 0),
             QStringLiteral("Caso \"%1\" carregado e executado até o passo %2: o próximo passo é "
                            "o da primeira diferença ")
                 .arg(Celula(0, TformResultados::ColCaso))
                 .arg(passos));

    formPrincipal->b_passoAPassoClick();
    QCOMPARE(InstReg, int32_t(_OUT));
    QCOMPARE(DisplayReg, acc);
    // Back to the case's start, step by step: the queue too, its waits
    // counted from the start again.
    for (int i = 0; i <= passos; ++i)
        formPrincipal->Depuracao->VoltaPassoClick();
    QCOMPARE(depurador.NumeroPasso(), uint64_t(0));
    QCOMPARE(PC, 0);
    QVERIFY(entrada.Ritmo() == TRitmoEntrada{});
    // And forward again to the same state, the same values delivered.
    for (int i = 0; i < passos; ++i)
        formPrincipal->b_passoAPassoClick();
    depurador.EntregaDaFila();
    QVERIFY(entrada.Ritmo() == carregado);
    QVERIFY(TEstadoMaquina::Captura() == maquina);
}

void TstExercicioJanela::casoRodaComoNaVerificacao_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<int>("visor");
    QTest::newRow("solução") << Solucao("05_leitura") << 6;
    // Fed without the waits, it would find the first value at once.
    QTest::newRow("conta com a espera") << QString::fromLatin1(ContaComAEspera) << 6;
    QTest::newRow("sem esperar o Pronto") << Solucao("sem_espera") << 0;
}

// A loaded case run in fast mode in the window ends as the check's run
// did: the queue feeds it with the case's waits.
void TstExercicioJanela::casoRodaComoNaVerificacao() {
    QFETCH(QString, programa);
    QFETCH(int, visor);
    MenuExercicio->AbreExercicio(Exercicio("05_leitura"));
    formPrincipal->editor->setPlainText(programa);
    MenuExercicio->Verificar1->trigger();
    const bool passou = Celula(0, TformResultados::ColResultado) == QStringLiteral("✔ passou");
    QCOMPARE(passou, visor == 6);
    emit MenuExercicio->formResultados->tabela->cellDoubleClicked(0, 1); // 1, 2, 3

    const bool rapido = ExecucaoRapida;
    ExecucaoRapida = true;
    formPrincipal->b_executarClick();
    for (int i = 0; i < 100 && Running; ++i)
        formPrincipal->Timer1Timer();
    ExecucaoRapida = rapido;
    QVERIFY(!Running);
    QCOMPARE(InstReg, int32_t(_HLT));
    QCOMPARE(DisplayReg, visor);
    QCOMPARE(Compara(MenuExercicio->Exercicio()->Casos[0].Espera).empty(), passou);
}

// "Entrada" lists a loaded case's values still to come with their waits;
// a typed list replaces them with plain values.
void TstExercicioJanela::entradaMostraAsEsperas() {
    MenuExercicio->AbreExercicio(Exercicio("05_leitura"));
    formPrincipal->editor->setPlainText(Solucao("05_leitura"));
    MenuExercicio->Verificar1->trigger();
    emit MenuExercicio->formResultados->tabela->cellDoubleClicked(0, 1); // 1, 2, 3
    TVoltaHistorico* volta = formPrincipal->Depuracao->VoltaHistorico;
    volta->EntradaClick();
    TformEntrada* f = volta->formEntrada;
    QVERIFY(f);
    QCOMPARE(f->e_valores->text(), QStringLiteral("01, 02, 03, 00"));
    QCOMPARE(f->l_fila->text(), QStringLiteral("0 de 4 entregues; próximo: 01 (após 20)"));
    QCOMPARE(f->l_pendentes->text(), QStringLiteral("Ainda na fila: 01 (após 20), 02 (após 20), "
                                                    "03 (após 20), 00 (após 20)."));
    QVERIFY(f->l_pendentes->isVisible());

    const TFilaEntrada& fila = volta->Fila;
    while (fila.Entregues() == 0)
        formPrincipal->b_passoAPassoClick();
    // Delivered before the 21st instruction, 20 having run since the start.
    QCOMPARE(formPrincipal->Depuracao->Depurador.NumeroPasso(), uint64_t(21));
    QCOMPARE(f->l_fila->text(), QStringLiteral("1 de 4 entregues; próximo: 02 (após 20)"));
    QCOMPARE(f->l_pendentes->text(),
             QStringLiteral("Ainda na fila: 02 (após 20), 03 (após 20), 00 (após 20)."));

    f->e_valores->setText(QStringLiteral("05, #6"));
    f->CarregaClick();
    QVERIFY(!fila.ComEsperas());
    QCOMPARE(f->l_fila->text(), QStringLiteral("0 de 2 entregues; próximo: 05"));
    QVERIFY(f->l_pendentes->isHidden());
    f->close();
}

QTEST_MAIN(TstExercicioJanela)
#include "tst_exercicio_janela.moc"
