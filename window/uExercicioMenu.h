#pragma once
// The main window's "E&xercício" menu: opens an exercise file (the folder of
// the exercises that come with the program first), shows its statement, and
// checks the editor's text against it ("Verificar", Ctrl+Enter) without
// touching the student's machine or editor. A double-click on a visible case
// of the results loads that case into the simulator.

#include "uExercicio.h"
#include "uVerifica.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class TformEnunciado;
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
    TformEnunciado* formEnunciado = nullptr;
    TformResultados* formResultados = nullptr;

    void AbrirExercicio1Click();
    void MostrarEnunciado1Click();
    void Verificar1Click();

    // Makes the file Caminho the open exercise and shows its statement.
    // Throws ErroDeAcao, keeping the exercise that was open, when the file
    // is missing, unreadable or invalid.
    void AbreExercicio(const QString& Caminho);

    // Loads case Indice of the last check into the simulator: the program as
    // it was assembled then, the case's memory words, switches and PC.
    void CarregaCaso(int Indice);

    const std::optional<TExercicio>& Exercicio() const { return exercicio; }

  private:
    TformPrincipal* janela;
    std::optional<TExercicio> exercicio;
    std::optional<TResultadoPrograma> ultimo; // the last check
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
