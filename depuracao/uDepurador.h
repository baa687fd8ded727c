#pragma once
// The debugging commands on the machine of core/uSimula: one recorded
// instruction step, runs that stop before a breakpoint, and the step back
// that undoes executed instructions exactly. The window and the
// command-line tool run the same code. Plain C++.

#include "uMapaFonte.h"
#include "uSimula.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// What one instruction can change, as it was before the instruction ran:
// the registers, flags, input and output registers, Running and the one
// memory word that STA writes. Never a copy of all memory.
struct TPassoGuardado {
    uint8_t Pc = 0;
    uint8_t Acc = 0;
    uint8_t InstReg = 0;
    uint8_t OperandReg = 0;
    uint8_t Display = 0;
    uint8_t Key = 0;
    uint8_t KeyStatus = 0;
    uint8_t Bits = 0;           // the Bit... flags below
    uint8_t EnderEscrito = 0;   // the word STA wrote (with BitEscrita)
    uint8_t ValorEscrito = 0;   // its value before
    int16_t UltimaEscrita = -1; // the depurador's last written word before
    int8_t TamBanner = -1;      // the banner before OUT 2 or 3; -1 when untouched
    char Banner[MaxBanner]{};   // read only when TamBanner >= 0

    static constexpr uint8_t BitN = 1;
    static constexpr uint8_t BitZ = 2;
    static constexpr uint8_t BitIndireto = 4;
    static constexpr uint8_t BitRunning = 8;
    static constexpr uint8_t BitEscrita = 16;  // the instruction was an STA
    static constexpr uint8_t BitAlterada = 32; // the map knew the word as changed

    bool operator==(const TPassoGuardado&) const = default;
};

// One explained instruction: its step number, its address and the sentence.
struct TExplicacao {
    uint64_t Passo = 0;
    int32_t Ender = 0;
    std::string Texto;
    bool operator==(const TExplicacao&) const = default;
};

// True when the running program has written (STA) the word at Ender or,
// for an instruction that takes one, its operand word: what runs there is
// then not what the word's source line says.
bool InstrucaoAlterada(int32_t Ender, const TMapaFonte& Mapa = MapaFonte);

class TDepurador {
  public:
    // Steps that the step back can undo by default.
    static constexpr std::size_t CapacidadePadrao = 65536;
    // Sentences kept while explaining.
    static constexpr std::size_t MaxExplicacoes = 1000;

    // Mapa is the source map that STA writes are marked in. Capacidade 0
    // keeps no history (the command-line tool). The machine as it stands is
    // the starting point.
    explicit TDepurador(TMapaFonte& Mapa = MapaFonte, std::size_t Capacidade = CapacidadePadrao);

    // Breakpoints, by the address of an instruction's first word.
    void DefineParadas(const std::vector<int32_t>& Enderecos);
    bool TemParada(int32_t Ender) const { return paradas[static_cast<std::size_t>(Ender & 0xFF)]; }

    // Takes the machine as it stands. When it differs from what the last
    // recorded instruction left (the user edited registers, memory or the
    // switches, loaded an image, compiled, pressed Reset), it becomes the
    // new starting point: the history is dropped, and memory words changed
    // by hand lose their source line.
    void Sincroniza();

    // Executes the instruction at PC, recording it. Knows nothing of
    // breakpoints and does not synchronise first.
    void Passo();

    // "Passo a passo": synchronises, then one recorded instruction.
    void PassoUnico();

    // One tick of a run: synchronises, then executes up to Maximo
    // instructions while Running. Before an instruction whose address has
    // a breakpoint it stops instead: Running becomes false and
    // ParouEmParada() is true. The first instruction after
    // IgnoraProximaParada() runs even on a breakpoint. Returns the number
    // of instructions executed.
    int32_t Executa(int32_t Maximo);

    // Executar from a breakpoint: the next instruction runs whatever it is.
    void IgnoraProximaParada() { ignoraParada = true; }

    // The last Executa stopped before a breakpoint.
    bool ParouEmParada() const { return parouEmParada; }

    // Undoes the last recorded instruction exactly. False when there is
    // none (or the machine was changed by hand since).
    bool VoltaPasso();

    // Instructions that VoltaPasso can still undo.
    std::size_t PassosGuardados() const { return quantos; }

    // The number of the last instruction executed: one more for each step,
    // one less for each step undone.
    uint64_t NumeroPasso() const { return numeroPasso; }

    // The machine as it stands becomes the starting point, as after a
    // session was opened: no step to undo, no explanation, no last written
    // word, and the step count at Numero.
    void Recomeca(uint64_t Numero);

    // Called after every instruction executed, with its step number and
    // its address (the outputs window listens here).
    std::function<void(uint64_t Passo, int32_t Ender)> AoExecutar;

    // The word the program wrote last, -1 for none since the start.
    int32_t UltimaEscrita() const { return ultimaEscrita; }

    // The words whose value the last step, tick or step back changed.
    bool AlteradaNoLote(int32_t Ender) const {
        return alteradasNoLote[static_cast<std::size_t>(Ender & 0xFF)];
    }

    // Explanation of each instruction executed while on, the last
    // MaxExplicacoes kept. RevisaoExplicacoes changes whenever the list does.
    void Explica(bool Ligado) { explicando = Ligado; }
    bool Explicando() const { return explicando; }
    const std::deque<TExplicacao>& Explicacoes() const { return explicacoes; }
    uint64_t RevisaoExplicacoes() const { return revisaoExplicacoes; }
    void LimpaExplicacoes();

    // Everything the debugger learnt from the run so far, as a value: the
    // steps it can undo (oldest first), the machine as the last of them left
    // it, the last written word, the marks of the last batch, the step count
    // and the explanations. A session snapshot holds one; breakpoints and
    // whether it explains are settings and stay out.
    struct THistorico {
        std::vector<TPassoGuardado> Passos;
        TEstadoMaquina Conhecido;
        uint32_t Geracao = 0;
        int32_t UltimaEscrita = -1;
        std::array<bool, 256> AlteradasNoLote{};
        uint64_t NumeroPasso = 0;
        bool IgnoraParada = false;
        bool ParouEmParada = false;
        std::deque<TExplicacao> Explicacoes;
        bool operator==(const THistorico&) const = default;
    };
    THistorico Historico() const;
    // Makes the debugger exactly as when Historico was taken. Steps beyond
    // its capacity are dropped, the oldest first.
    void RetomaHistorico(const THistorico& Historico);
    // The sentence of the last executed instruction, kept while on even
    // when the list is off, for a screen reader to say after a step or a
    // stop. Empty (Passo 0) when none was explained or it was undone.
    void ExplicaUltima(bool Ligado) { explicaUltima = Ligado; }
    const TExplicacao& UltimaExplicada() const { return ultimaExplicada; }

  private:
    // Passo without noting the registers it left (a batch notes them once).
    void PassoSemAnotar();
    void AnotaRegistradores();
    void TomaEstado();

    TMapaFonte& mapa;
    std::vector<TPassoGuardado> historico; // a ring of the last steps
    TPassoGuardado avulso;                 // the record when there is no history
    std::size_t proximo = 0;               // where the next step goes
    std::size_t quantos = 0;               // steps held

    std::array<bool, 256> paradas{};
    bool ignoraParada = false;
    bool parouEmParada = false;
    int32_t ultimaEscrita = -1;
    std::array<bool, 256> alteradasNoLote{};
    uint64_t numeroPasso = 0;

    bool explicando = false;
    std::deque<TExplicacao> explicacoes;
    uint64_t revisaoExplicacoes = 0;
    bool explicaUltima = false;
    TExplicacao ultimaExplicada;

    // The machine as the last recorded instruction left it, and the
    // assembly it came from.
    TEstadoMaquina conhecido;
    uint32_t geracao = 0;
};
