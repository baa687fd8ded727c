#include "uExercicioMenu.h"

#include "TDepuracao.h"
#include "TJanelaAdiada.h"
#include "TVoltaHistorico.h"
#include "TformEntrada.h"
#include "TformEnunciado.h"
#include "TformResultados.h"
#include "uAcao.h"
#include "uArquivoTexto.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uMostraJanela.h"
#include "uPastasDados.h"
#include "uSessao.h"
#include "uSimula.h"
#include "uTamanhoTexto.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

TExercicioMenu* MenuExercicio = nullptr;

namespace {

// Runs the case on the machine as the check ran it, from its start, until
// Passos instructions have run or it stops, each instruction and delivery
// recorded in the debugger's history so that the student can step back;
// then delivers the value that the next instruction would find. The
// debugger's queue holds the case's input and delivers it by the check's
// rule.
void ReproduzCaso(TDepurador& Depurador, int64_t Passos) {
    while (static_cast<int64_t>(Depurador.NumeroPasso()) < Passos) {
        Depurador.EntregaDaFila();
        Depurador.Passo();
        if (InstReg == _HLT) break;
    }
    Depurador.EntregaDaFila();
}

} // namespace

QString PastaDosExercicios() {
    const QStringList pastas =
        PastasDoPrograma({QStringLiteral(ZEVO_DIR_EXERCICIOS)}, QStringLiteral("exercicios"));
    for (const QString& p : pastas)
        if (QFileInfo(p).isDir()) return QDir::cleanPath(p);
    return {};
}

TExercicioMenu::TExercicioMenu(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
    setObjectName(QStringLiteral("MenuExercicio"));
    QMenuBar* barra = Janela->menuBar();
    Exercicio1 = new QMenu(QStringLiteral("E&xercício"), barra);
    Exercicio1->setObjectName(QStringLiteral("Exercicio1"));
    barra->insertMenu(Janela->N1->menuAction(), Exercicio1);

    AbrirExercicio1 = Exercicio1->addAction(QStringLiteral("&Abrir exercício…"));
    AbrirExercicio1->setObjectName(QStringLiteral("AbrirExercicio1"));
    MostrarEnunciado1 = Exercicio1->addAction(QStringLiteral("&Mostrar enunciado"));
    MostrarEnunciado1->setObjectName(QStringLiteral("MostrarEnunciado1"));
    Verificar1 = Exercicio1->addAction(QStringLiteral("&Verificar"));
    Verificar1->setObjectName(QStringLiteral("Verificar1"));
    // Enter of the main keyboard and of the keypad alike.
    Verificar1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});

    janelaEnunciado = new TJanelaAdiada(Janela, QStringLiteral("formEnunciado"), [this] {
        formEnunciado = new TformEnunciado(janela);
        // Ctrl+wheel sizes its text.
        AcompanhaTamanhoTexto(formEnunciado->texto);
        connect(formEnunciado->b_verificar, &QPushButton::clicked, Verificar1, &QAction::trigger);
        return formEnunciado;
    });
    janelaResultados = new TJanelaAdiada(Janela, QStringLiteral("formResultados"), [this] {
        formResultados = new TformResultados(janela);
        connect(formResultados, &TformResultados::CasoEscolhido, this, [this](int Indice) {
            ExecutaAcao(formResultados, [this, Indice] { CarregaCaso(Indice); });
        });
        return formResultados;
    });

    connect(AbrirExercicio1, &QAction::triggered, this,
            Protegido(Janela, [this] { AbrirExercicio1Click(); }));
    connect(MostrarEnunciado1, &QAction::triggered, this,
            Protegido(Janela, [this] { MostrarEnunciado1Click(); }));
    connect(Verificar1, &QAction::triggered, this,
            Protegido(Janela, [this] { Verificar1Click(); }));

    TimerVerificacao = new QTimer(this);
    TimerVerificacao->setObjectName(QStringLiteral("TimerVerificacao"));
    TimerVerificacao->setInterval(0);
    connect(TimerVerificacao, &QTimer::timeout, this,
            Protegido(Janela, [this] { TimerVerificacaoTimer(); }));
}

void TExercicioMenu::AbrirExercicio1Click() {
    const QString pasta = ultimaPasta.isEmpty() ? PastaDosExercicios() : ultimaPasta;
    const QString caminho =
        TDialogos::AbreArquivo(janela, QStringLiteral("Exercícios (*.toml);;Todos os arquivos (*)"),
                               QStringLiteral("toml"), pasta);
    if (caminho.isEmpty()) return;
    AbreExercicio(caminho);
}

void TExercicioMenu::AbreExercicio(const QString& Caminho) {
    TOpcoesCarga opcoes;
    // The installed exercises are frozen and need no reference solution; an
    // exercise whose solution is not at hand (the sources' originals) has its
    // random cases left out, with a note in the results.
    opcoes.SemSolucaoSemAleatorios = true;
    try {
        // A reference solution is assembled and run on the one machine.
        const TGuardaSessao guarda(janela->Depuracao->Depurador);
        exercicio = CarregaExercicio(Caminho.toStdString(), opcoes);
    } catch (const ErroDeArquivo& e) {
        throw ErroDeAcao(QStringLiteral("Não foi possível abrir o exercício %1: %2.")
                             .arg(Caminho, QString::fromStdString(e.Motivo)));
    } catch (const ErroDeExercicio& e) {
        throw ErroDeAcao(QStringLiteral("O exercício tem erros e não foi aberto:\n") +
                         QString::fromStdString(e.what()));
    }
    // A check under way refers to the exercise that was open.
    CancelaVerificacao();
    ultimaPasta = QFileInfo(Caminho).absolutePath();
    textoVerificado = {};
    ultimo.reset();
    if (formResultados) formResultados->hide();
    MostrarEnunciado1Click();
}

void TExercicioMenu::MostrarEnunciado1Click() {
    if (!exercicio) {
        TDialogos::Mensagem(janela, QStringLiteral("Nenhum exercício aberto: escolha um em "
                                                   "\"Exercício\", \"Abrir exercício…\"."));
        return;
    }
    Enunciado()->Mostra(QString::fromStdString(exercicio->Titulo),
                        QString::fromStdString(exercicio->Enunciado));
    MostraJanela(formEnunciado);
}

void TExercicioMenu::Verificar1Click() {
    if (!exercicio) {
        TDialogos::Mensagem(janela, QStringLiteral("Nenhum exercício aberto: escolha um em "
                                                   "\"Exercício\", \"Abrir exercício…\"."));
        return;
    }
    // A check under way starts over with the editor's text of now.
    CancelaVerificacao();
    verificacao = std::make_unique<TVerificacao>(*exercicio, NomeArq.toStdString());
    // The editor's text as it stands, saved or not, read as "Compilar" reads
    // it; the check puts the machine back as it was after every slice.
    MontaParaVerificar(FonteDoEditor(*janela->editor));
    if (auto* editor = qobject_cast<TEditorFonte*>(janela->editor))
        textoEmVerificacao = editor->Identidade();
    // A short check ends here, in its first slice, without a progress box.
    if (RodaFatia()) return;

    progressoVerificacao = new QProgressDialog(janela);
    progressoVerificacao->setObjectName(QStringLiteral("progressoVerificacao"));
    progressoVerificacao->setWindowTitle(QStringLiteral("Verificar"));
    progressoVerificacao->setWindowModality(Qt::NonModal);
    progressoVerificacao->setCancelButtonText(QStringLiteral("Cancelar"));
    progressoVerificacao->setAutoClose(false);
    progressoVerificacao->setAutoReset(false);
    progressoVerificacao->setMinimumDuration(0);
    progressoVerificacao->setRange(0, static_cast<int>(verificacao->Total()));
    progressoVerificacao->setValue(static_cast<int>(verificacao->Feitos()));
    progressoVerificacao->setLabelText(QStringLiteral("Verificando o programa…"));
    // "Cancelar", Esc and closing the box all drop the check.
    connect(progressoVerificacao, &QProgressDialog::canceled, this,
            &TExercicioMenu::CancelaVerificacao);
    connect(progressoVerificacao, &QDialog::rejected, this, &TExercicioMenu::CancelaVerificacao);
    progressoVerificacao->show();
    TimerVerificacao->start();
}

void TExercicioMenu::MontaParaVerificar(std::string_view Fonte) {
    // Assembling for the check refills the source map and the assembler's
    // numbers: the whole session is put back afterwards (the machine, the
    // last assembly's source map, the debugger's history), so the running
    // line, the dump marks and "Voltar um passo" go on as before.
    const TGuardaSessao guarda(janela->Depuracao->Depurador);
    verificacao->Monta(Fonte);
}

bool TExercicioMenu::RodaFatia() {
    QElapsedTimer relogio;
    relogio.start();
    bool fim = false;
    do
        fim = verificacao->Avanca(InstrucoesPorLote);
    while (!fim && relogio.elapsed() < MsPorFatia);
    if (fim) MostraResultado();
    return fim;
}

void TExercicioMenu::TimerVerificacaoTimer() {
    if (!verificacao) {
        TimerVerificacao->stop();
        return;
    }
    if (RodaFatia()) return;
    if (progressoVerificacao) {
        progressoVerificacao->setValue(static_cast<int>(verificacao->Feitos()));
        progressoVerificacao->setLabelText(QStringLiteral("Verificando o programa: %1 de %2 casos "
                                                          "conferidos…")
                                               .arg(verificacao->Feitos())
                                               .arg(verificacao->Total()));
    }
}

void TExercicioMenu::CancelaVerificacao() {
    TimerVerificacao->stop();
    verificacao.reset();
    if (progressoVerificacao) {
        // The box may be what called: it goes once its signal has returned.
        QProgressDialog* caixa = progressoVerificacao;
        progressoVerificacao = nullptr;
        caixa->disconnect(this);
        caixa->hide();
        caixa->deleteLater();
    }
}

void TExercicioMenu::MostraResultado() {
    ultimo = verificacao->Resultado();
    textoVerificado = textoEmVerificacao;
    CancelaVerificacao();
    Resultados()->setWindowTitle(QStringLiteral("Resultado da verificação - ") +
                                 QString::fromStdString(exercicio->Titulo));
    QString aviso;
    if (!exercicio->AvisoAleatorios.empty())
        aviso = QStringLiteral("Nota: ") + QString::fromStdString(exercicio->AvisoAleatorios) +
                QLatin1Char('.');
    formResultados->Mostra(*ultimo, aviso);
    MostraJanela(formResultados);
}

void TExercicioMenu::CarregaCaso(int Indice) {
    if (!exercicio || !ultimo || Indice < 0 || Indice >= static_cast<int>(exercicio->Casos.size()))
        return;
    const TCaso& caso = exercicio->Casos[static_cast<std::size_t>(Indice)];
    if (caso.Oculto) {
        TDialogos::Mensagem(janela, QStringLiteral("O caso \"%1\" é oculto: só se sabe se passou "
                                                   "ou não.")
                                        .arg(QString::fromStdString(caso.Nome)));
        return;
    }
    // What the student asked for: the machine now holds the case, and the
    // source map the lines of the text checked.
    Running = false;
    EstadoDoCaso(ultimo->Montado, caso).Restaura();
    MapaFonte = ultimo->Montado.Mapa;
    if (auto* editor = qobject_cast<TEditorFonte*>(janela->editor))
        editor->DefineMontado(textoVerificado);
    // The debugger starts over from the case, its steps counted as the
    // check counted them; a case with a first divergence runs to the step
    // before it.
    // The case's input fills the queue with the waits of each value, counted
    // from the case's start: the queue feeds the machine as the check did.
    TDepurador& depurador = janela->Depuracao->Depurador;
    depurador.Recomeca(0);
    janela->Depuracao->Saidas.Limpa();
    TVoltaHistorico* volta = janela->Depuracao->VoltaHistorico;
    TFilaEntrada& fila = volta->Fila;
    fila.Define(caso.Inicio.Entrada, 0);
    const TResultadoCaso& resultado = ultimo->Casos[static_cast<std::size_t>(Indice)];
    const int64_t passos = resultado.Divergencia ? resultado.Divergencia->Passo - 1 : 0;
    ReproduzCaso(depurador, passos);
    Running = false;
    if (volta->formEntrada) volta->formEntrada->MostraLista();
    janela->AtualizaInterface();

    QString nota = QStringLiteral("Caso \"%1\" carregado no simulador.")
                       .arg(QString::fromStdString(caso.Nome));
    if (resultado.Divergencia)
        nota = QStringLiteral("Caso \"%1\" carregado e executado até o passo %2: o próximo passo "
                              "é o da primeira diferença (%3).")
                   .arg(QString::fromStdString(caso.Nome))
                   .arg(depurador.NumeroPasso())
                   .arg(QString::fromStdString(TextoDaDivergencia(*resultado.Divergencia)));
    if (fila.TemValor())
        nota += QStringLiteral(" A fila de \"Entrada\" entrega os valores ") +
                QString::fromStdString(TextoDosValoresEntrada(fila.Valores(), fila.Entregues())) +
                (fila.ComEsperas() ? QStringLiteral(", como a verificação: cada um com \"Pronto\" "
                                                    "apagado, depois da sua espera.")
                                   : QStringLiteral(", um a cada \"Pronto\" apagado."));
    Resultados()->MostraNota(nota);
}

TformEnunciado* TExercicioMenu::Enunciado() {
    return static_cast<TformEnunciado*>(janelaEnunciado->Janela());
}

TformResultados* TExercicioMenu::Resultados() {
    return static_cast<TformResultados*>(janelaResultados->Janela());
}

TExercicioMenu* CriaMenuExercicio(TformPrincipal* Janela) {
    MenuExercicio = new TExercicioMenu(Janela);
    return MenuExercicio;
}
