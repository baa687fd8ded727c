#pragma once
// What the "Depurar" menu adds to the history: "Voltar até a parada
// anterior" (Shift+F7), the "Histórico" window of the last instructions and
// the "Entrada" window with the input queue. The windows are built the
// first time they are asked for. TDepuracao creates it and calls Atualiza
// at the end of every refresh.

#include "uFilaEntrada.h"

#include <QObject>

#include <functional>

class QAction;
class TDepuracao;
class TformEntrada;
class TformHistorico;
class TJanelaAdiada;
class TformPrincipal;

class TVoltaHistorico : public QObject {
    Q_OBJECT
  public:
    TVoltaHistorico(TformPrincipal* Janela, TDepuracao* Depuracao);

    // The values the machine gets through its switches while it runs. An
    // exercise case may fill it (Fila.Define) before its run.
    TFilaEntrada Fila;

    // Runs the history backwards until the previous breakpoint, data stop
    // (the debugger's own), what ParadaDeDados says, or the start of the
    // history.
    void VoltaAteParadaClick();
    // Any other stop: true when the machine as it stands is one. Empty for none.
    std::function<bool()> ParadaDeDados;

    void HistoricoClick();
    void EntradaClick();
    // Historico false leaves "Histórico" as it is (a run is redrawing it less often).
    void Atualiza(bool Historico = true);

    // Built on first use (by their entry, or by the last session's open
    // windows); nullptr until then.
    TformHistorico* formHistorico = nullptr;
    TformEntrada* formEntrada = nullptr;
    TJanelaAdiada* JanelaHistorico = nullptr;
    TJanelaAdiada* JanelaEntrada = nullptr;

    QAction* VoltarAteParada1 = nullptr;
    QAction* Historico1 = nullptr;
    QAction* Entrada1 = nullptr;

  private:
    TformPrincipal* janela;
    TDepuracao* depuracao;
};
