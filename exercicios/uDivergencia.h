#pragma once
// The first divergence of a run from the reference solution's: what a
// student's program made observable (every value written by OUT, every value
// consumed by IN 0) compared in order with what the reference made on the
// same case, and the first event that differs, or that one side has and the
// other lacks, told in words with the student's step and source line.
// Plain C++.

#include "uExercicio.h"

#include <cstdint>
#include <optional>
#include <string>

struct TDivergencia {
    // The student's step (1-based, counted from the case's start) that made
    // the event; when the student's run lacks an event, its last step.
    int64_t Passo = 0;
    int32_t Ender = 0; // the address of that step's instruction
    int32_t Linha = 0; // the source line that placed it; 0 for none
    // The student's event; none when the run ended without it.
    std::optional<TEvento> Obtido;
    // The reference's event; none when the reference made no more.
    std::optional<TEvento> Esperado;
    // When Obtido is none: the run ended at HLT (false: at the case's limit).
    bool Parou = true;
    // A hidden case as the student sees it: the step and the line only.
    bool SoOnde = false;
    bool operator==(const TDivergencia&) const = default;
};

// "passo 37, linha 14 (OUT 0): seu programa mostrou 07 no visor; o
// esperado era 06"; with SoOnde, "passo 37, linha 14: aqui seu programa se
// afasta do esperado". Without a source line, "endereço 1A" stands for it.
std::string TextoDaDivergencia(const TDivergencia& Divergencia);

// Compares the student's events, one at a time in the order they happen,
// with the reference's. Pre: Esperados outlives it.
class TComparaEventos {
  public:
    explicit TComparaEventos(const std::vector<TEvento>& Esperados) : esperados(&Esperados) {}

    // The student's event made by the instruction of step NoPasso at Ender.
    // Only the first difference counts; the later events are ignored.
    void Evento(const TEvento& Ocorrido, int64_t NoPasso, int32_t Ender) {
        if (divergencia) return;
        if (conferidos < esperados->size() && Iguais((*esperados)[conferidos], Ocorrido)) {
            ++conferidos;
            return;
        }
        divergencia = TDivergencia{NoPasso, Ender, 0, Ocorrido, Esperado(), true, false};
    }

    // The first difference once the run has ended, its last step UltimoPasso at
    // Ender; Parou when it ended at HLT. None when the two agree; a run cut
    // short (Completa false: it broke a rule of the case) reports only a
    // difference it made before, never the events it had no time to make.
    std::optional<TDivergencia> Resultado(int64_t UltimoPasso, int32_t Ender, bool Parou,
                                          bool Completa) const;

  private:
    // OUT 3 empties the banner whatever ACC holds: only its port counts.
    static bool Iguais(const TEvento& A, const TEvento& B) {
        return A.Saida == B.Saida && A.Porta == B.Porta &&
               (A.Valor == B.Valor || (A.Saida && A.Porta == 3));
    }
    std::optional<TEvento> Esperado() const {
        if (conferidos < esperados->size()) return (*esperados)[conferidos];
        return std::nullopt;
    }
    const std::vector<TEvento>* esperados;
    std::size_t conferidos = 0;
    std::optional<TDivergencia> divergencia;
};
