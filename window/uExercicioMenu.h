#pragma once
// The main window's "E&xercício" menu: opens an exercise file (the folder of
// the exercises that come with the program first), shows its statement, and
// checks the editor's text against it ("Verificar", Ctrl+Enter) without
// touching the student's machine or editor. A double-click on a visible case
// of the results loads that case into the simulator, run to the step before
// its first divergence from the reference solution when it has one.
//
// The check runs in slices of a few milliseconds on the GUI thread, driven
// by a timer, so the window stays usable; a check that does not end in its
// first slice shows a progress box whose "Cancelar" (or Esc) drops it.

#include "TEditorFonte.h"
#include "uExercicio.h"
#include "uVerifica.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>

class QAction;
class QMenu;
class QProgressDialog;
class QTimer;
class TformEnunciado;
class TJanelaAdiada;
class TformPrincipal;
class TformResultados;

class TExercicioMenu : public QObject {
    Q_OBJECT
  public:
    // Adds the menu to Janela's menu bar, before "&?".
    explicit TExercicioMenu(TformPrincipal* Janela);

    QMenu* Exercicio1 = nullptr;
    QAction* AbrirExercicio1 = nullptr;
    QAction* MostrarEnunciado1 = nullptr;
    QAction* Verificar1 = nullptr;
    // The statement and the results, built the first time they are needed
    // (nullptr until then); Enunciado and Resultados build them.
    TformEnunciado* formEnunciado = nullptr;
    TformResultados* formResultados = nullptr;
    TformEnunciado* Enunciado();
    TformResultados* Resultados();

    void AbrirExercicio1Click();
    void MostrarEnunciado1Click();
    void Verificar1Click();

    // Makes the file Caminho the open exercise and shows its statement.
    // Throws ErroDeAcao, keeping the exercise that was open, when the file
    // is missing, unreadable or invalid.
    void AbreExercicio(const QString& Caminho);

    // Loads case Indice of the last check into the simulator: the program as
    // it was assembled then, the case's memory words, switches and PC, and
    // that assembly's source map, so the running line shows while the
    // editor holds the text checked. A case with a first divergence then
    // runs, fed as the check fed it, to the step before it, stopped; the
    // input values not delivered go to the "Entrada" queue.
    void CarregaCaso(int Indice);

    const std::optional<TExercicio>& Exercicio() const { return exercicio; }

    // True while a check is under way.
    bool Verificando() const { return verificacao != nullptr; }
    // Runs one slice of the check under way: a few milliseconds, then the
    // results when it is over. Called by TimerVerificacao.
    void TimerVerificacaoTimer();
    // Drops the check under way, if any; the results shown stay as they were.
    void CancelaVerificacao();

    QTimer* TimerVerificacao = nullptr;
    QProgressDialog* progressoVerificacao = nullptr; // while a long check runs

    // Instructions between two looks at the clock, and the time a slice may take.
    static constexpr int64_t InstrucoesPorLote = 10000;
    static constexpr int MsPorFatia = 5;

  private:
    TJanelaAdiada* janelaEnunciado = nullptr;
    TJanelaAdiada* janelaResultados = nullptr;
    // The assembly step of "Verificar": the editor's text assembled into
    // the check. The one place where "Verificar" assembles.
    void MontaParaVerificar(std::string_view Fonte);
    // Runs the check for one slice; true when it is over.
    bool RodaFatia();
    void MostraResultado();

    TformPrincipal* janela;
    std::optional<TExercicio> exercicio;
    std::optional<TResultadoPrograma> ultimo;     // the last check
    std::unique_ptr<TVerificacao> verificacao;    // the check under way
    TEditorFonte::TIdentidade textoVerificado;    // the editor's text it assembled
    TEditorFonte::TIdentidade textoEmVerificacao; // the text of the check under way
    QString ultimaPasta;
};

// The folder "Abrir exercício…" opens first: the first of the program's data
// folders (PastasDoPrograma) that holds the exercises: those installed beside
// the program, else those of the source tree (a run from the build folder),
// else the system's; empty when none exists.
QString PastaDosExercicios();

// The hook in the main window's menu creation.
TExercicioMenu* CriaMenuExercicio(TformPrincipal* Janela);

extern TExercicioMenu* MenuExercicio;
