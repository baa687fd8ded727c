#pragma once
// The debugging commands on the machine of core/uSimula: one recorded
// instruction step, runs that stop before a breakpoint, and the step back
// that undoes executed instructions exactly. The window and the
// command-line tool run the same code. Plain C++.

#include "uExplicacao.h"
#include "uFilaEntrada.h"
#include "uMapaFonte.h"
#include "uParadasDados.h"
#include "uSimula.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What one instruction can change, as it was before the instruction ran:
// the registers, flags, input and output registers, Running and the one
// memory word that STA writes; or, for an input event (BitEntrada: the
// switches were set, "Entrar" or "Limpar" pressed, or the input queue
// delivered a value between two instructions), the switches and the data-
// ready state before it. Never a copy of all memory: 14 bytes, and the
// banner that OUT 3 cleared is kept apart (TDepurador::THistorico::Banners),
// as is, in the rare case that it does not fit, the input queue's clock
// before an IN 0 that consumed a value (THistorico::Consumos).
struct TPassoGuardado {
    uint8_t Pc = 0;
    uint8_t Acc = 0;
    uint8_t InstReg = 0;
    uint8_t OperandReg = 0;
    uint8_t Display = 0;
    uint8_t Key = 0;
    uint8_t KeyStatus = 0;
    // Ender and Valor of an IN 0 with BitConsumo: Ender + 256 * Valor
    // instructions since the queue's previous consumption, this one included
    // (the queue's clock before it).
    uint8_t Ender = 0;          // STA: the word it wrote; OUT 2: the banner's length before
    uint8_t Valor = 0;          // STA: that word before; OUT 2: the byte that left a full banner
    uint16_t Bits = 0;          // the Bit... flags below
    int16_t UltimaEscrita = -1; // the depurador's last written word before

    static constexpr uint16_t BitN = 1;
    static constexpr uint16_t BitZ = 2;
    static constexpr uint16_t BitIndireto = 4;
    static constexpr uint16_t BitRunning = 8;
    static constexpr uint16_t BitEscrita = 16;      // the instruction was an STA
    static constexpr uint16_t BitAlterada = 32;     // the map knew the word as changed
    static constexpr uint16_t BitBanner = 64;       // OUT 2 added a byte to the banner
    static constexpr uint16_t BitLimpaBanner = 128; // OUT 3 cleared it
    static constexpr uint16_t BitEntrada = 256;     // an input event, not an instruction
    static constexpr uint16_t BitDaFila = 512;      // the event took a value of the queue
    // The instruction changed the input queue's counters (TRitmoEntrada):
    // an IN 0 that consumed a value, the clock before in Ender and Valor,
    // or kept apart when it does not fit there (BitConsumoLongo); and one
    // that turned the request on or off.
    static constexpr uint16_t BitConsumo = 1024;
    static constexpr uint16_t BitPedido = 2048;
    static constexpr uint16_t BitConsumoLongo = 4096;

    bool operator==(const TPassoGuardado&) const = default;
};

// The last steps, oldest first, in a ring of fixed capacity whose storage
// is taken in blocks as the steps are recorded: a large history costs
// nothing until it is used.
class TAnelPassos {
  public:
    explicit TAnelPassos(std::size_t Capacidade);
    std::size_t Capacidade() const { return capacidade; }
    std::size_t Tamanho() const { return tamanho; }
    bool Cheio() const { return tamanho == capacidade; }
    // Pre: Tamanho() > I. The I-th record from the oldest.
    const TPassoGuardado& operator[](std::size_t I) const { return Fisico(Indice(I)); }
    // Pre: Tamanho() > 0.
    const TPassoGuardado& MaisAntigo() const { return Fisico(inicio); }
    const TPassoGuardado& Ultimo() const { return Fisico(Indice(tamanho - 1)); }
    // Pre: capacity above 0 and not full. The slot after the newest, now
    // part of the ring, to be written by the caller.
    TPassoGuardado& Novo();
    // Pre: Tamanho() > 0.
    void DescartaMaisAntigo();
    void RemoveUltimo() { --tamanho; }
    void Limpa() { inicio = tamanho = 0; }
    // Bytes the blocks taken so far hold.
    std::size_t BytesReservados() const;

  private:
    static constexpr std::size_t BitsBloco = 12; // 4,096 records (56 KiB) a block
    std::size_t Indice(std::size_t I) const {
        const std::size_t f = inicio + I;
        return f >= capacidade ? f - capacidade : f;
    }
    TPassoGuardado& Fisico(std::size_t F) const {
        return blocos[F >> BitsBloco][F & ((std::size_t(1) << BitsBloco) - 1)];
    }
    std::size_t capacidade;
    std::size_t inicio = 0;
    std::size_t tamanho = 0;
    std::vector<std::unique_ptr<TPassoGuardado[]>> blocos;
};

// One explained instruction: its step number, its address and the
// sentence. The sentence is made the first time it is asked for, from what
// the instruction was and did: a run explains every instruction it makes,
// a thousand a second in fast mode, and a window reads a few of them.
class TExplicacao {
  public:
    TExplicacao() = default;
    TExplicacao(uint64_t NumeroPasso, int32_t Endereco, const TInstrucao& Instrucao,
                std::string Operando, const TAntesDaInstrucao& Antes,
                const TDepoisDaInstrucao& Depois)
        : Passo(NumeroPasso), Ender(Endereco), instrucao(Instrucao), operando(std::move(Operando)),
          antes(Antes), depois(Depois), feita(false) {}

    uint64_t Passo = 0;
    int32_t Ender = 0;
    const std::string& Texto() const {
        if (!feita) {
            texto = ExplicaInstrucao(instrucao, operando, antes, depois);
            feita = true;
        }
        return texto;
    }
    bool operator==(const TExplicacao& O) const {
        return Passo == O.Passo && Ender == O.Ender && Texto() == O.Texto();
    }

  private:
    TInstrucao instrucao;
    std::string operando; // as the sentence shows it, names resolved when it ran
    TAntesDaInstrucao antes;
    TDepoisDaInstrucao depois;
    mutable std::string texto;
    mutable bool feita = true; // an empty explanation has its (empty) sentence
};

// True when the running program has written (STA) the word at Ender or,
// for an instruction that takes one, its operand word: what runs there is
// then not what the word's source line says.
bool InstrucaoAlterada(int32_t Ender, const TMapaFonte& Mapa = MapaFonte);

// The machine as the instruction of the record Passo found it, as the data
// stops compare it with what the instruction left (TParadasDados::Disparou).
TAntesDoPasso AntesDoPasso(const TPassoGuardado& Passo);

class TDepurador {
  public:
    // Records (instructions and input events) that the step back can undo
    // by default: 1,048,576, at most 14 MiB plus the banners OUT 3 cleared.
    static constexpr std::size_t CapacidadePadrao = std::size_t(1) << 20;
    // Sentences kept while explaining.
    static constexpr std::size_t MaxExplicacoes = 1000;

    // Mapa is the source map that STA writes are marked in. Capacidade 0
    // keeps no history (the command-line tool). The machine as it stands is
    // the starting point.
    explicit TDepurador(TMapaFonte& Mapa = MapaFonte, std::size_t Capacidade = CapacidadePadrao);

    // Breakpoints, by the address of an instruction's first word.
    void DefineParadas(const std::vector<int32_t>& Enderecos);
    bool TemParada(int32_t Ender) const { return paradas[static_cast<std::size_t>(Ender & 0xFF)]; }

    // Takes the machine as it stands. When only the switches or the data-
    // ready state differ from what the last record left (the switches were
    // set, "Entrar" or "Limpar" pressed), that is an input event of the
    // history. Any other difference (the user edited registers or memory,
    // loaded an image, compiled, pressed Reset) makes it the new starting
    // point: the history is dropped, and memory words changed by hand lose
    // their source line.
    void Sincroniza();

    // Drops the history: the machine as it stands is the new starting point
    // ("Reset", which may change no more than the data-ready state).
    void NovaHistoria();

    // The queue whose values the machine gets, one before an instruction
    // whenever the data-ready state is off and the value's wait is over
    // (TRitmoEntrada, on the clock of NumeroPasso), in a step or a run; each
    // delivery is an input event of the history, and each IN that changes
    // the queue's counters says so in its record, so that a step back puts
    // the queue's position and counters back exactly. nullptr for none.
    void DefineFila(TFilaEntrada* Fila) { fila = Fila; }

    // Delivers the queue's next value now when its time has come, as a step
    // or a run does before each instruction; true when it did.
    bool EntregaDaFila() {
        if (!fila || !ChegouDaFila()) return false;
        EntregaValor();
        return true;
    }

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

    // Run to the cursor: Executa also stops before the instruction at Ender
    // (once there, the target is dropped); -1 drops it. A run that ends
    // otherwise (HLT, a stop) drops it too.
    void DefineAlvo(int32_t Ender);
    int32_t Alvo() const { return alvoCursor; }
    bool ChegouAoAlvo() const { return chegouAoAlvo; }

    // Stops on data, checked by Executa after every instruction: when one
    // fires, Running becomes false right after the instruction that fired
    // it, ParouEmDado() is true and EnderDoDisparo() is that instruction's
    // address (ParadasDados.Motivo() says why).
    TParadasDados ParadasDados;
    bool ParouEmDado() const { return enderDoDisparo >= 0; }
    int32_t EnderDoDisparo() const { return enderDoDisparo; }

    // Undoes the last recorded instruction exactly. False when there is
    // none (or the machine was changed by hand since).
    bool VoltaPasso();

    // Runs the history backwards until the machine stands where a run
    // would stop, or no instruction is left to undo; at the start of the
    // history the input events before its first instruction are undone too.
    // Where a run would stop: a breakpoint at PC; right after an instruction
    // that fired a data stop (ParadasDados: it wrote a watched word with a
    // new value, or made a condition true, false before it and true after),
    // with the input events after it undone, ParouEmDado() then true and
    // EnderDoDisparo() that instruction's address, as after a run; or
    // Parada, when given, returns true. Undoes at least one instruction
    // when there is one. Returns how many it undid.
    std::size_t VoltaAteParada(const std::function<bool()>& Parada = {});

    // Instructions that VoltaPasso can still undo.
    std::size_t PassosGuardados() const { return instrucoes; }
    // Records held (instructions and input events), and the bytes their
    // storage takes so far.
    std::size_t RegistrosGuardados() const { return anel.Tamanho(); }
    std::size_t BytesDoHistorico() const;
    // Instructions executed since the debugger began (step backs subtract).
    uint64_t NumeroPasso() const { return numeroPasso; }

    // One executed instruction as the register history shows it: its step
    // number, its address and its words as they were when it ran, ACC, N
    // and Z after it, and the word it wrote (-1 for none) with the value.
    struct TLinhaHistorico {
        uint64_t Passo = 0;
        int32_t Ender = 0;
        int32_t Palavra = 0;
        int32_t Operando = 0;
        int32_t Acc = 0;
        bool N = false;
        bool Z = false;
        int32_t Escrita = -1;
        int32_t ValorEscrito = 0;
        bool operator==(const TLinhaHistorico&) const = default;
    };
    // The last Maximo instructions that the history holds, oldest first.
    std::vector<TLinhaHistorico> UltimasInstrucoes(std::size_t Maximo) const;

    // The machine as it stands becomes the starting point, as after a
    // session was opened: no step to undo, no explanation, no last written
    // word, and the step count at Numero, from which the input queue's next
    // wait counts.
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
        std::vector<std::string> Banners; // each banner OUT 3 cleared, oldest first
        // The queue's clock before each BitConsumoLongo, oldest first.
        std::vector<int64_t> Consumos;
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
    // Whether the sentences name the addresses the assembly named ("LDA C
    // (1F)"); on by default.
    void NomeiaEnderecos(bool Ligado) { nomeiaEnderecos = Ligado; }
    const TExplicacao& UltimaExplicada() const { return ultimaExplicada; }

  private:
    // What PassoSemAnotar ran: the opcode, the word it aimed at (STA and
    // OUT; -1 for the others) and, for STA, that word's value before.
    struct TFeito {
        int32_t Op;
        int32_t Alvo;
        int32_t ValorAntes;
    };
    // Passo without noting the registers it left (a batch notes them once).
    // A run with data stops tests what it returns, with the quick tests of
    // TParadasDados, for whether the instruction may have fired one.
    TFeito PassoSemAnotar();
    // The instructions of Executa, with or without data stops to check.
    // Guarda: the register conditions that held are kept between steps
    // (TParadasDados::Guardaveis).
    template <bool Conferindo, bool Guarda> int32_t Laco(int32_t Maximo);
    void AnotaRegistradores();
    void TomaEstado();
    // The slot of the next record, the oldest dropped when the ring is full.
    TPassoGuardado& NovoRegistro();
    // An input event: the switches and data-ready state were Key and
    // KeyStatus before it.
    void RegistraEntrada(int32_t Key, int32_t KeyStatus, bool DaFila);
    // Pre: fila. The queue's next value may go to the switches now.
    bool ChegouDaFila() const { return fila->Chegou(static_cast<int64_t>(numeroPasso)); }
    void EntregaValor();
    // After an IN that changes the queue's counters ran, recorded in R:
    // the counters follow it.
    void AnotaIn(TPassoGuardado& R);
    // Undoing the instruction of record R, an IN that changed the queue's
    // counters: they go back.
    void DesfazRitmo(const TPassoGuardado& R);
    // Undoes the newest record; true when it was an instruction.
    bool DesfazUltimo();
    // What a step, a step back or a run backwards begins with: the machine
    // compared with what the debugger knew, and the marks of the last
    // command (batch changes, stops, the cursor's target reached) cleared.
    void ComecaComando();
    // Running backwards, with the newest instruction undone: true when the
    // instruction now newest fired a data stop; the input events after it
    // are then undone and enderDoDisparo names it.
    bool ParadaDeDadoAtras();
    // After undoing: the step count and explanations follow, and the
    // machine as it stands is the one known.
    void AposVoltar();

    TMapaFonte& mapa;
    TAnelPassos anel;                // the last records
    std::deque<std::string> banners; // the banners that the records' OUT 3 cleared
    std::deque<int64_t> consumos;    // the queue's clock before each record's BitConsumoLongo
    TPassoGuardado avulso;           // the record when there is no history
    std::size_t instrucoes = 0;      // instructions among the records
    TFilaEntrada* fila = nullptr;

    std::array<bool, 256> paradas{};
    std::array<bool, 256> paraEm{}; // breakpoints and the target of run to the cursor
    int32_t alvoCursor = -1;
    bool chegouAoAlvo = false;
    int32_t enderDoDisparo = -1;
    bool ignoraParada = false;
    bool parouEmParada = false;
    int32_t ultimaEscrita = -1;
    std::array<bool, 256> alteradasNoLote{};
    uint64_t numeroPasso = 0;

    bool explicando = false;
    std::deque<TExplicacao> explicacoes;
    uint64_t revisaoExplicacoes = 0;
    bool explicaUltima = false;
    bool nomeiaEnderecos = true;
    TExplicacao ultimaExplicada;

    // The machine as the last recorded instruction left it, and the
    // assembly it came from.
    TEstadoMaquina conhecido;
    uint32_t geracao = 0;
};
