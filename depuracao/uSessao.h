#pragma once
// A student's whole session below the windows, as a value: the machine, and
// what the last assembly and the debugger left beside it (the source map,
// the assembler's numbers, the debugger's history). Whatever assembles or
// runs something on the one machine on the student's behalf without being
// the student's own step (checking an exercise, opening one whose cases
// come from a reference solution) saves the session first and puts it back
// after, so the running line, the dump marks and "Voltar um passo" go on
// exactly as before.

#include "uAssemb.h"
#include "uDepurador.h"
#include "uMapaFonte.h"
#include "uSimula.h"

struct TEstadoSessao {
    TEstadoMaquina Maquina;
    TMapaFonte Mapa;
    TEstadoAssembler Assembler;
    TDepurador::THistorico Historico;

    // The session as it stands, with Depurador's history.
    static TEstadoSessao Captura(const TDepurador& Depurador);
    // Makes the machine, the source map, the assembler's numbers and
    // Depurador's history exactly this state.
    void Restaura(TDepurador& Depurador) const;
    bool operator==(const TEstadoSessao&) const = default;
};

// Saves the session when made and puts it back when destroyed.
class TGuardaSessao {
  public:
    explicit TGuardaSessao(TDepurador& Depurador)
        : depurador(Depurador), estado(TEstadoSessao::Captura(Depurador)) {}
    ~TGuardaSessao() { estado.Restaura(depurador); }
    TGuardaSessao(const TGuardaSessao&) = delete;
    TGuardaSessao& operator=(const TGuardaSessao&) = delete;

  private:
    TDepurador& depurador;
    TEstadoSessao estado;
};
