#pragma once
// The speed of a run for teaching: 1, 2, 5, 10 (the normal speed), 25 or 100
// instructions a second, chosen in the submenu "Velocidade" of "Depurar" or
// in the small list beside "Rápido". Each tick still runs one instruction
// and refreshes the window, so the lamps, the running line and the dump
// follow every step; only the time between ticks changes. "Rápido" keeps
// its batches of 100 instructions every 100 ms whatever the speed.

#include <QObject>

#include <array>
#include <cstdint>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class TformPrincipal;

class TVelocidade : public QObject {
    Q_OBJECT
  public:
    // The speeds offered, in instructions a second; 10 is the normal one.
    static constexpr std::array<int32_t, 6> Velocidades{1, 2, 5, 10, 25, 100};
    static constexpr int32_t VelocidadeNormal = 10;

    explicit TVelocidade(TformPrincipal* Janela);

    int32_t Velocidade() const { return velocidade; }
    // Chooses one of Velocidades (any other value is ignored) and sets the
    // timer's interval; a run goes on at the new speed from the next tick.
    void DefineVelocidade(int32_t InstrucoesPorSegundo);
    // The timer's interval for the speed and the state of "Rápido".
    void AplicaIntervalo();

    QMenu* Velocidade1 = nullptr;
    QComboBox* cb_velocidade = nullptr;

  signals:
    void VelocidadeMudou(int32_t InstrucoesPorSegundo);

  private:
    TformPrincipal* janela;
    QActionGroup* grupo = nullptr;
    int32_t velocidade = VelocidadeNormal;
};
