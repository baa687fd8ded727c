/*
 * Runs the simulated machine one instruction at a time and, before it runs, saves in a ring what
 * the instruction can change, so that popping records from the newest end undoes the run. Commands
 * first compare the machine with the copy in conhecido, because anything that moved in between is
 * either an input event or the end of the history. PassoSemAnotar executes and records, Laco
 * repeats it with the stop tests, and DesfazUltimo reverses one record. Cleared banners and large
 * clock values sit in two side queues in record order: they leave from the front when an old
 * record is dropped and from the back when a record is undone.
 */
#include "uDepurador.h"

#include "uDecodifica.h"
#include "uExplicacao.h"
#include "uFilaEntrada.h"
#include "uSimula.h"

#include <algorithm>
#include <cstring>

// The block count is rounded up: 4096 records need one block, 4097 need two, and capacity 0 needs
// none. The pointers start null, so no record storage is taken here.
TAnelPassos::TAnelPassos(std::size_t Capacidade)
    : capacidade(Capacidade),
      blocos((Capacidade + (std::size_t(1) << BitsBloco) - 1) >> BitsBloco) {}

// The slot may still hold an old record, since removing one moves the counters without erasing it.
// Callers therefore write each field that they will read back.
TPassoGuardado& TAnelPassos::Novo() {
    const std::size_t f = Indice(tamanho);
    std::unique_ptr<TPassoGuardado[]>& bloco = blocos[f >> BitsBloco];
    // Blocks outlive Limpa and are reused, so allocation happens on the first visit to a block.
    if (!bloco) bloco = std::make_unique<TPassoGuardado[]>(std::size_t(1) << BitsBloco);
    ++tamanho;
    // The low 12 bits pick the record within its block: slot 5000 is record 904 of block 1.
    return bloco[f & ((std::size_t(1) << BitsBloco) - 1)];
}

void TAnelPassos::DescartaMaisAntigo() {
    if (++inicio == capacidade) inicio = 0;
    --tamanho;
}

// Counts blocks, not records, so the figure does not fall when the ring is emptied.
std::size_t TAnelPassos::BytesReservados() const {
    std::size_t n = 0;
    for (const auto& b : blocos)
        if (b) n += (std::size_t(1) << BitsBloco) * sizeof(TPassoGuardado);
    return n;
}

// Without this capture the first Sincroniza would compare the machine with a default state and
// could take the difference for an edit by hand.
TDepurador::TDepurador(TMapaFonte& Mapa, std::size_t Capacidade) : mapa(Mapa), anel(Capacidade) {
    TomaEstado();
}

// Addresses outside memory are skipped, and duplicates do no harm.
void TDepurador::DefineParadas(const std::vector<int32_t>& Enderecos) {
    paradas.fill(false);
    for (int32_t e : Enderecos)
        if (e >= 0 && e <= MaxMemoria) paradas[static_cast<std::size_t>(e)] = true;
    // Breakpoints and the cursor's target are merged into one table, so that Laco makes a single
    // lookup per instruction.
    paraEm = paradas;
    if (alvoCursor >= 0) paraEm[static_cast<std::size_t>(alvoCursor)] = true;
}

void TDepurador::DefineAlvo(int32_t Ender) {
    alvoCursor = Ender >= 0 && Ender <= MaxMemoria ? Ender : -1;
    // Rebuilding from paradas removes the former target without losing a breakpoint set at the
    // same address.
    paraEm = paradas;
    if (alvoCursor >= 0) paraEm[static_cast<std::size_t>(alvoCursor)] = true;
}

TAntesDoPasso AntesDoPasso(const TPassoGuardado& Passo) {
    TAntesDoPasso a;
    a.Acc = Passo.Acc;
    a.N = (Passo.Bits & TPassoGuardado::BitN) != 0;
    a.Z = (Passo.Bits & TPassoGuardado::BitZ) != 0;
    // Ender and Valor hold other things for OUT 2 and IN, so they are read as a memory write under
    // this bit alone.
    if (Passo.Bits & TPassoGuardado::BitEscrita) {
        a.EnderEscrito = Passo.Ender;
        a.ValorEscrito = Passo.Valor;
    }
    return a;
}

bool InstrucaoAlterada(int32_t Ender, const TMapaFonte& Mapa) {
    const int32_t e = Ender & 0xFF;
    if (Mapa.Alterada(e)) return true;
    // Addresses wrap: an instruction at FF has its operand at 00.
    return TemOperando((Memoria[e] >> 4) & 0x0F) && Mapa.Alterada((e + 1) & 0xFF);
}

void TDepurador::TomaEstado() {
    conhecido = TEstadoMaquina::Captura();
    geracao = mapa.Geracao();
}

void TDepurador::Sincroniza() {
    // A new assembly ends the history even when the machine's values happen to be the same.
    const bool novaMontagem = geracao != mapa.Geracao();
    TEstadoMaquina agora = TEstadoMaquina::Captura();
    // The instruction registers only say what ran last, and "Executar" and
    // "Parar" switch Running: none of them is a change by hand.
    agora.InstReg = conhecido.InstReg;
    agora.OperandReg = conhecido.OperandReg;
    agora.EndIndireto = conhecido.EndIndireto;
    agora.Running = conhecido.Running;
    if (!novaMontagem && agora == conhecido) return;
    // Without a ring there is nowhere to put an input event, so such a change falls through to
    // NovaHistoria.
    if (!novaMontagem && anel.Capacidade() > 0) {
        // The switches and the data-ready state alone: an input event.
        agora.KeyReg = conhecido.KeyReg;
        agora.KeyStatusReg = conhecido.KeyStatusReg;
        // With the input fields equalised, equality means that nothing else differed. If ACC was
        // edited along with the switches, the test fails and the history is dropped.
        if (agora == conhecido) {
            // The record needs the values from before the event, which are still in conhecido;
            // they are updated just after.
            RegistraEntrada(conhecido.KeyReg, conhecido.KeyStatusReg, false);
            conhecido.KeyReg = KeyReg;
            conhecido.KeyStatusReg = KeyStatusReg;
            return;
        }
    }
    const bool memoriaIgual = agora.Memoria == conhecido.Memoria;
    if (!memoriaIgual) {
        for (std::size_t i = 0; i < conhecido.Memoria.size(); ++i) {
            if (Memoria[i] == conhecido.Memoria[i]) continue;
            // After a new assembly the map already describes the new contents, so its entries are
            // kept even though the words differ.
            if (!novaMontagem) mapa.Esquece(static_cast<int32_t>(i));
            if (ultimaEscrita == static_cast<int32_t>(i)) ultimaEscrita = -1;
        }
    }
    if (novaMontagem) ultimaEscrita = -1;
    NovaHistoria();
}

// The step count and the list of explanations carry on; what goes is the ability to undo, and the
// last sentence.
void TDepurador::NovaHistoria() {
    ultimaExplicada = {};
    anel.Limpa();
    banners.clear();
    consumos.clear();
    instrucoes = 0;
    alteradasNoLote.fill(false);
    TomaEstado();
}

TPassoGuardado& TDepurador::NovoRegistro() {
    // Callers compare the returned address with avulso to learn that the record will not be kept.
    if (anel.Capacidade() == 0) return avulso;
    if (anel.Cheio()) {
        const uint16_t bits = anel.MaisAntigo().Bits;
        // The oldest record owns the front entry of a side queue whenever its bit is set. Popping
        // both together keeps later undos paired with the right banner or clock.
        if (bits & TPassoGuardado::BitLimpaBanner) banners.pop_front();
        if (bits & TPassoGuardado::BitConsumoLongo) consumos.pop_front();
        if (!(bits & TPassoGuardado::BitEntrada)) --instrucoes;
        anel.DescartaMaisAntigo();
    }
    return anel.Novo();
}

void TDepurador::RegistraEntrada(int32_t Key, int32_t KeyStatus, bool DaFila) {
    if (anel.Capacidade() == 0) return;
    TPassoGuardado& r = NovoRegistro();
    // Clears what an earlier record left in the slot.
    r = {};
    r.Key = static_cast<uint8_t>(Key);
    r.KeyStatus = static_cast<uint8_t>(KeyStatus);
    r.Bits = static_cast<uint16_t>(TPassoGuardado::BitEntrada |
                                   (DaFila ? TPassoGuardado::BitDaFila : 0));
}

void TDepurador::EntregaValor() {
    // Recorded before the delivery, while the switches still hold their old values. Updating
    // conhecido afterwards keeps the next Sincroniza from recording the same change a second time.
    RegistraEntrada(KeyReg, KeyStatusReg, true);
    fila->Entrega();
    conhecido.KeyReg = KeyReg;
    conhecido.KeyStatusReg = KeyStatusReg;
}

void TDepurador::AnotaIn(TPassoGuardado& R) {
    TRitmoEntrada& ritmo = fila->Ritmo();
    // Both counters are read before the call below changes them; the record is built from the
    // difference.
    const int64_t consumo = ritmo.Consumo;
    const bool pedido = ritmo.Pedido;
    const TRitmoEntrada::TMudanca m =
        ritmo.AnotaIn(OperandReg, R.KeyStatus, static_cast<int64_t>(numeroPasso));
    // Without a history there is nothing to undo.
    if (m == TRitmoEntrada::TMudanca::Nada || &R == &avulso) return;
    // The request is a boolean, so noting that it flipped is enough: undoing flips it again.
    if (pedido != ritmo.Pedido) R.Bits |= TPassoGuardado::BitPedido;
    if (m == TRitmoEntrada::TMudanca::Consumo) {
        R.Bits |= TPassoGuardado::BitConsumo;
        // Nearly always a few instructions since the previous one: in the
        // record's two free bytes.
        const int64_t desde = static_cast<int64_t>(numeroPasso) - consumo;
        // If the previous consumption was at step 100 and this IN is step 400, the distance is
        // 300: Ender gets 44 and Valor gets 1. A distance above 65535, or a negative one, goes to
        // consumos.
        if (desde >= 0 && desde <= 0xFFFF) {
            R.Ender = static_cast<uint8_t>(desde & 0xFF);
            R.Valor = static_cast<uint8_t>(desde >> 8);
        } else {
            R.Bits |= TPassoGuardado::BitConsumoLongo;
            consumos.push_back(consumo);
        }
    }
}

void TDepurador::DesfazRitmo(const TPassoGuardado& R) {
    TRitmoEntrada* ritmo = fila ? &fila->Ritmo() : nullptr;
    if (R.Bits & TPassoGuardado::BitConsumoLongo) {
        if (ritmo) ritmo->Consumo = consumos.back();
        // Popped even when no queue is attached, so that consumos stays aligned with the remaining
        // records.
        consumos.pop_back();
    } else if ((R.Bits & TPassoGuardado::BitConsumo) && ritmo) {
        // The step count is still the IN's own.
        ritmo->Consumo = static_cast<int64_t>(numeroPasso) - (R.Ender | (R.Valor << 8));
    }
    // Independent of the consumption above: one IN may have changed both counters.
    if ((R.Bits & TPassoGuardado::BitPedido) && ritmo) ritmo->Pedido = !ritmo->Pedido;
}

// Memory and the banner are noted in PassoSemAnotar as they are written, and KeyReg where an input
// event sets it. InstReg, OperandReg, EndIndireto and Running are left out because Sincroniza
// ignores them.
void TDepurador::AnotaRegistradores() {
    conhecido.PC = PC;
    conhecido.ACC = ACC;
    conhecido.DisplayReg = DisplayReg;
    conhecido.KeyStatusReg = KeyStatusReg;
    conhecido.N = ALU_N;
    conhecido.Z = ALU_Z;
}

// Inlined into the run's loop: what the data stops test stays in registers,
// and a run without data stops drops it altogether.
[[gnu::always_inline]] inline TDepurador::TFeito TDepurador::PassoSemAnotar() {
    // The record is written in place, in the ring's next slot.
    TPassoGuardado& r = NovoRegistro();
    // The address is kept in a local because executing moves PC, and the explanation, the callback
    // and the data stops need where the instruction was.
    const int32_t pc = PC;
    r.Pc = static_cast<uint8_t>(pc);
    r.Acc = static_cast<uint8_t>(ACC);
    r.InstReg = static_cast<uint8_t>(InstReg);
    r.OperandReg = static_cast<uint8_t>(OperandReg);
    r.Display = static_cast<uint8_t>(DisplayReg);
    r.Key = static_cast<uint8_t>(KeyReg);
    r.KeyStatus = static_cast<uint8_t>(KeyStatusReg);
    // A plain assignment, which also drops the bits of the slot's former record; the cases below
    // add to it.
    r.Bits = static_cast<uint16_t>((ALU_N ? TPassoGuardado::BitN : 0) |
                                   (ALU_Z ? TPassoGuardado::BitZ : 0) |
                                   (EndIndireto ? TPassoGuardado::BitIndireto : 0) |
                                   (Running ? TPassoGuardado::BitRunning : 0));
    r.UltimaEscrita = static_cast<int16_t>(ultimaEscrita);

    // Only STA writes memory and only OUT 2 and 3 touch the banner: find
    // their target before the instruction runs.
    const int32_t palavra = Memoria[pc];
    const int32_t op = (palavra >> 4) & 0x0F;
    int32_t alvo = -1;
    if (op == _STA || op == _OUT) {
        alvo = Memoria[(pc + 1) & 0xFF] & 0xFF;
        // Bit 0 selects indirect addressing. With operand 80 and word 80 holding C5, the target is
        // 80 when direct and C5 when indirect.
        if (palavra & 1) alvo = Memoria[alvo] & 0xFF;
    }
    bool banner = false;
    if (op == _STA) {
        r.Bits |= TPassoGuardado::BitEscrita;
        // Asked before the write marks the word, so that undoing can restore the mark as well as
        // the value.
        if (mapa.Alterada(alvo)) r.Bits |= TPassoGuardado::BitAlterada;
        r.Ender = static_cast<uint8_t>(alvo);
        r.Valor = static_cast<uint8_t>(Memoria[alvo]);
    } else if (op == _OUT && alvo == 2) {
        banner = true;
        r.Bits |= TPassoGuardado::BitBanner;
        r.Ender = static_cast<uint8_t>(BannerReg.size());
        // A full banner loses its first byte when another is added, so that byte is saved. For a
        // shorter banner, Valor means nothing.
        r.Valor = BannerReg.size() >= MaxBanner ? static_cast<uint8_t>(BannerReg.front()) : 0;
    } else if (op == _OUT && alvo == 3) {
        banner = true;
        // Without a history no record would ever pop the copy, and banners would keep growing.
        if (&r != &avulso) {
            r.Bits |= TPassoGuardado::BitLimpaBanner;
            banners.push_back(BannerReg);
        }
    }

    TInstrucao instrucao;
    TAntesDaInstrucao antes;
    // Decoded beforehand because an STA may overwrite its own words, and the sentence must
    // describe what ran.
    if (explicando || explicaUltima) {
        instrucao = DecodificaInstrucao(pc);
        antes = {ACC, ALU_N, ALU_Z, KeyReg, KeyStatusReg};
    }

    ExecutaInstrucao();
    // Counted before AnotaIn, which uses the number of the step just made as the queue's clock.
    ++numeroPasso;
    // The queue's counters follow an IN that changes them, so that a step
    // back can put them back.
    if (op == _IN && fila && fila->Ritmo().Muda(OperandReg, r.KeyStatus)) AnotaIn(r);

    if (alvo >= 0 && op == _STA) {
        mapa.MarcaAlterada(alvo);
        ultimaEscrita = alvo;
        // Storing an equal value marks the word as written by the program but not as changed in
        // this batch.
        if (Memoria[alvo] != r.Valor) alteradasNoLote[static_cast<std::size_t>(alvo)] = true;
        // Copying the one written word keeps conhecido current without capturing all memory at
        // each step.
        conhecido.Memoria[static_cast<std::size_t>(alvo)] = Memoria[alvo];
    }
    if (banner) conhecido.BannerReg = BannerReg;
    if (&r != &avulso) ++instrucoes;

    if (explicando || explicaUltima) {
        ultimaExplicada =
            TExplicacao(numeroPasso, pc, instrucao,
                        OperandoExplicado(instrucao, nomeiaEnderecos ? &mapa : nullptr), antes,
                        TDepoisDaInstrucao::DaMaquina());
        if (explicando) {
            explicacoes.push_back(ultimaExplicada);
            if (explicacoes.size() > MaxExplicacoes) explicacoes.pop_front();
            ++revisaoExplicacoes;
        }
    }
    // Called with the step already recorded and counted, but before conhecido receives the
    // registers.
    if (AoExecutar) AoExecutar(numeroPasso, pc);
    return {op, alvo, r.Valor};
}

void TDepurador::Passo() {
    PassoSemAnotar();
    AnotaRegistradores();
}

void TDepurador::ComecaComando() {
    Sincroniza();
    alteradasNoLote.fill(false);
    ignoraParada = false;
    parouEmParada = false;
    enderDoDisparo = -1;
    chegouAoAlvo = false;
}

void TDepurador::PassoUnico() {
    ComecaComando();
    // Comes after the synchronisation, so that switches set by hand are recorded ahead of the
    // queue's delivery.
    EntregaDaFila();
    Passo();
}

int32_t TDepurador::Executa(int32_t Maximo) {
    // ComecaComando is not used here because it would clear ignoraParada, which the caller may
    // have just set for this run.
    Sincroniza();
    alteradasNoLote.fill(false);
    parouEmParada = false;
    enderDoDisparo = -1;
    chegouAoAlvo = false;
    const bool conferindo = ParadasDados.Ativas() && ParadasDados.OpcodesQueDisparam() != 0;
    const int32_t n = !conferindo                      ? Laco<false, false>(Maximo)
                      : ParadasDados.Guardaveis() != 0 ? Laco<true, true>(Maximo)
                                                       : Laco<true, false>(Maximo);
    // A run that merely used up Maximo leaves Running true and keeps its target for the next tick.
    // chegouAoAlvo survives the drop.
    if (!Running) DefineAlvo(-1);
    AnotaRegistradores();
    return n;
}

template <bool Conferindo, bool Guarda> int32_t TDepurador::Laco(int32_t Maximo) {
    int32_t n = 0;
    // What the data stops need between instructions lives in locals, which
    // stay in registers across the steps: the opcodes that can fire one
    // (most instructions cannot, and a bit says so), split into those that
    // set N and Z from ACC, the most frequent, and the others (STA, IN);
    // and the register conditions that held before the step, kept when
    // Guarda (the conditions' masks are exact).
    [[maybe_unused]] uint32_t porFlags = 0;
    [[maybe_unused]] uint32_t outros = 0;
    [[maybe_unused]] uint64_t verdadeiras = 0;
    if constexpr (Conferindo) {
        const uint32_t disparam = ParadasDados.OpcodesQueDisparam();
        outros = disparam & ((1u << _STA) | (1u << _IN));
        // An opcode that can fire no stop is in neither mask, and its step skips the tests below.
        porFlags = disparam & ~outros;
        if constexpr (Guarda) verdadeiras = ParadasDados.RegistrosVerdadeiros();
    }
    while (Running && n != Maximo) {
        const int32_t pc = PC & 0xFF;
        // Tested before the queue delivers, so a run halted here has not yet taken the value meant
        // for the next instruction.
        if (paraEm[static_cast<std::size_t>(pc)] && !ignoraParada) {
            Running = false;
            // One address may be both a breakpoint and the target; then both flags become true.
            parouEmParada = paradas[static_cast<std::size_t>(pc)];
            chegouAoAlvo = pc == alvoCursor;
            break;
        }
        // Spent by one instruction, so a loop that returns to the same breakpoint stops there.
        ignoraParada = false;
        EntregaDaFila();
        const TFeito feito = PassoSemAnotar();
        ++n;
        if constexpr (Conferindo) {
            const uint32_t bit = 1u << feito.Op;
            bool talvez = false;
            if (bit & porFlags) {
                const uint64_t agora = ParadasDados.RegistrosAposFlags();
                // Keeps the conditions that have just become true: 01 before and 11 now leaves 10.
                // Without Guarda, verdadeiras stays 0, so any condition true now goes on to the
                // full test.
                talvez = (agora & ~verdadeiras) != 0;
                if constexpr (Guarda) verdadeiras = agora;
            } else if (bit & outros) {
                if (feito.Op == _STA) {
                    talvez =
                        ParadasDados.PalavraPode(feito.Alvo, feito.ValorAntes, Memoria[feito.Alvo]);
                } else {
                    // IN changes ACC alone, not N and Z.
                    const uint64_t agora = ParadasDados.RegistrosVerdadeiros();
                    talvez = (agora & ~verdadeiras) != 0;
                    if constexpr (Guarda) verdadeiras = agora;
                }
            }
            if (talvez) [[unlikely]] {
                // The record of the step just made: the last of the ring.
                const TPassoGuardado& r = anel.Capacidade() == 0 ? avulso : anel.Ultimo();
                // The quick tests may pass without a real stop; this one compares the state before
                // the step, rebuilt from its record, with the machine now.
                if (ParadasDados.Disparou(AntesDoPasso(r), mapa)) {
                    Running = false;
                    enderDoDisparo = pc;
                    break;
                }
            }
        }
    }
    return n;
}

bool TDepurador::DesfazUltimo() {
    const TPassoGuardado r = anel.Ultimo();
    anel.RemoveUltimo();
    // An input event is no instruction, so the step count stays; a value that came from the queue
    // is handed back to it.
    if (r.Bits & TPassoGuardado::BitEntrada) {
        KeyReg = r.Key;
        KeyStatusReg = r.KeyStatus;
        if ((r.Bits & TPassoGuardado::BitDaFila) && fila) fila->Devolve();
        return false;
    }
    --instrucoes;
    PC = r.Pc;
    ACC = r.Acc;
    InstReg = r.InstReg;
    OperandReg = r.OperandReg;
    DisplayReg = r.Display;
    KeyReg = r.Key;
    KeyStatusReg = r.KeyStatus;
    ALU_N = (r.Bits & TPassoGuardado::BitN) != 0;
    ALU_Z = (r.Bits & TPassoGuardado::BitZ) != 0;
    EndIndireto = (r.Bits & TPassoGuardado::BitIndireto) != 0;
    // Undoing an instruction that halted the machine also brings back the Running it had before.
    Running = (r.Bits & TPassoGuardado::BitRunning) != 0;
    if (r.Bits & TPassoGuardado::BitEscrita) {
        const int32_t e = r.Ender;
        // Compared before the old value is restored; afterwards the two would be equal.
        if (Memoria[e] != r.Valor) alteradasNoLote[static_cast<std::size_t>(e)] = true;
        Memoria[e] = r.Valor;
        // After two STAs to one word, undoing the second leaves the word marked as changed, and
        // undoing the first clears the mark if it was clear before.
        mapa.MarcaAlterada(e, (r.Bits & TPassoGuardado::BitAlterada) != 0);
    } else if (r.Bits & TPassoGuardado::BitBanner) {
        // With a full banner of 20, removing the added byte leaves 19, and the saved first byte
        // makes it 20 again. The order matters: inserting first would exceed the limit.
        if (!BannerReg.empty()) BannerReg.pop_back();
        if (r.Ender >= MaxBanner) BannerReg.insert(BannerReg.begin(), static_cast<char>(r.Valor));
    } else if (r.Bits & TPassoGuardado::BitLimpaBanner) {
        // Undoing goes from newest to oldest, so the last stored banner belongs to this record.
        BannerReg = std::move(banners.back());
        banners.pop_back();
    }
    // Must precede the decrement of numeroPasso: DesfazRitmo subtracts the stored distance from
    // this step's number, as in 400 - 300 = 100.
    if (r.Bits & (TPassoGuardado::BitConsumo | TPassoGuardado::BitPedido)) DesfazRitmo(r);
    ultimaEscrita = r.UltimaEscrita;
    // The count is unsigned; at 0 a decrement would wrap to a huge number.
    if (numeroPasso > 0) --numeroPasso;
    return true;
}

void TDepurador::AposVoltar() {
    // Sentences numbered above the current count belong to undone steps.
    if (ultimaExplicada.Passo > numeroPasso) ultimaExplicada = {};
    if (!explicacoes.empty() && explicacoes.back().Passo > numeroPasso) {
        while (!explicacoes.empty() && explicacoes.back().Passo > numeroPasso)
            explicacoes.pop_back();
        ++revisaoExplicacoes;
    }
    // The undo itself changed the machine; without this capture the next command would take that
    // for an edit by hand and drop the history.
    TomaEstado();
}

bool TDepurador::VoltaPasso() {
    ComecaComando();
    // Also the outcome when the synchronisation has just dropped the history. Past this test the
    // ring holds an instruction, so the loop below ends.
    if (instrucoes == 0) return false;
    // The input events after the instruction go first, then the instruction.
    while (!DesfazUltimo()) {
    }
    AposVoltar();
    return true;
}

bool TDepurador::ParadaDeDadoAtras() {
    // The newest instruction, past the input events recorded after it.
    std::size_t i = anel.Tamanho();
    // Looks back without undoing, because the events must stay if no stop is found.
    while (i > 0 && (anel[i - 1].Bits & TPassoGuardado::BitEntrada))
        --i;
    if (i == 0) return false;
    const TPassoGuardado& r = anel[i - 1];
    const TAntesDoPasso antes = AntesDoPasso(r);
    // The cheaper test comes first and spares most records the full comparison.
    if (!ParadasDados.PodeTerDisparado(antes) || !ParadasDados.Disparou(antes, mapa)) return false;
    // A run stopped right after that instruction: the events came later.
    while (anel.Tamanho() > i)
        DesfazUltimo();
    enderDoDisparo = r.Pc;
    return true;
}

// Looks at paradas rather than paraEm, so a target of run to the cursor does not stop the way
// back.
std::size_t TDepurador::VoltaAteParada(const std::function<bool()>& Parada) {
    ComecaComando();
    std::size_t n = 0;
    const bool dados = ParadasDados.Ativas();
    while (instrucoes > 0) {
        // Each pass undoes the events after an instruction and then the instruction, so the tests
        // below see the machine as it was just before it ran.
        while (!DesfazUltimo()) {
        }
        ++n;
        // The later moment first: before the undone instruction, with the
        // events before it, is where a breakpoint stops a run; right after
        // the instruction before it, where a data stop does.
        if (paradas[static_cast<std::size_t>(PC & 0xFF)]) break;
        if (dados && ParadaDeDadoAtras()) break;
        if (Parada && Parada()) break;
    }
    // What remains in the ring are input events from before the first instruction, which the loop
    // above does not reach.
    if (instrucoes == 0)
        while (anel.Tamanho() > 0)
            DesfazUltimo();
    AposVoltar();
    return n;
}

std::size_t TDepurador::BytesDoHistorico() const {
    std::size_t n = anel.BytesReservados();
    // A capacity up to 15 adds just the string object, whose own buffer holds the text; a capacity
    // of 20 adds 21 bytes.
    for (const std::string& b : banners)
        n += sizeof(std::string) + (b.capacity() > 15 ? b.capacity() + 1 : 0);
    return n + consumos.size() * sizeof(int64_t);
}

std::vector<TDepurador::TLinhaHistorico> TDepurador::UltimasInstrucoes(std::size_t Maximo) const {
    std::vector<TLinhaHistorico> linhas;
    // The way back is replayed on copies, so the machine and the history stay untouched.
    std::array<int32_t, 256> memoria{};
    std::copy(std::begin(Memoria), std::end(Memoria), memoria.begin());
    int32_t acc = ACC;
    bool n = ALU_N;
    bool z = ALU_Z;
    uint64_t passo = numeroPasso;
    // From the newest back: each record holds the registers before its
    // instruction, which are those after the one before it; undoing its
    // write gives the words the instruction ran from.
    for (std::size_t i = anel.Tamanho(); i > 0 && linhas.size() < Maximo; --i) {
        const TPassoGuardado& r = anel[i - 1];
        // Input events take no line and do not count towards Maximo.
        if (r.Bits & TPassoGuardado::BitEntrada) continue;
        TLinhaHistorico l;
        l.Passo = passo;
        l.Ender = r.Pc;
        l.Acc = acc;
        l.N = n;
        l.Z = z;
        if (r.Bits & TPassoGuardado::BitEscrita) {
            l.Escrita = r.Ender;
            // Read before the next line puts the old word back: at this point the copy holds what
            // the instruction left.
            l.ValorEscrito = memoria[r.Ender];
            memoria[r.Ender] = r.Valor;
        }
        // Read after the write is undone, so an STA that overwrote itself shows the words it ran
        // from.
        l.Palavra = memoria[r.Pc];
        l.Operando = memoria[(r.Pc + 1) & 0xFF];
        linhas.push_back(l);
        // If ACC is 7 now and this record holds 3, this line shows 7 and the line of the
        // instruction before it shows 3.
        acc = r.Acc;
        n = (r.Bits & TPassoGuardado::BitN) != 0;
        z = (r.Bits & TPassoGuardado::BitZ) != 0;
        if (passo > 0) --passo;
    }
    std::reverse(linhas.begin(), linhas.end());
    return linhas;
}

TDepurador::THistorico TDepurador::Historico() const {
    THistorico h;
    h.Passos.reserve(anel.Tamanho());
    // Copied by logical index, which unrolls the ring: the snapshot does not depend on where the
    // ring starts or on its capacity.
    for (std::size_t i = 0; i < anel.Tamanho(); ++i)
        h.Passos.push_back(anel[i]);
    h.Banners.assign(banners.begin(), banners.end());
    h.Consumos.assign(consumos.begin(), consumos.end());
    h.Conhecido = conhecido;
    h.Geracao = geracao;
    h.UltimaEscrita = ultimaEscrita;
    h.AlteradasNoLote = alteradasNoLote;
    h.NumeroPasso = numeroPasso;
    h.IgnoraParada = ignoraParada;
    h.ParouEmParada = parouEmParada;
    h.Explicacoes = explicacoes;
    return h;
}

void TDepurador::RetomaHistorico(const THistorico& Historico) {
    anel.Limpa();
    // Filled before the records, because NovoRegistro pops from the front when it drops one. With
    // capacity 2 and three records, the third pushes out the first together with its banner or
    // clock.
    banners.assign(Historico.Banners.begin(), Historico.Banners.end());
    consumos.assign(Historico.Consumos.begin(), Historico.Consumos.end());
    // Starts at 0 and follows the loop: it rises for an instruction stored and falls in
    // NovoRegistro for one dropped.
    instrucoes = 0;
    if (anel.Capacidade() > 0) {
        for (const TPassoGuardado& r : Historico.Passos) {
            NovoRegistro() = r;
            if (!(r.Bits & TPassoGuardado::BitEntrada)) ++instrucoes;
        }
    } else {
        // With no records to own them, these entries would never be popped.
        banners.clear();
        consumos.clear();
    }
    // The machine's registers and memory are not written here. If they differ from this copy at
    // the next command, Sincroniza treats the difference as a change made since.
    conhecido = Historico.Conhecido;
    geracao = Historico.Geracao;
    ultimaEscrita = Historico.UltimaEscrita;
    alteradasNoLote = Historico.AlteradasNoLote;
    numeroPasso = Historico.NumeroPasso;
    ignoraParada = Historico.IgnoraParada;
    parouEmParada = Historico.ParouEmParada;
    explicacoes = Historico.Explicacoes;
    // Raised rather than restored, so that a reader comparing revisions notices the new list.
    ++revisaoExplicacoes;
}

void TDepurador::Recomeca(uint64_t Numero) {
    anel.Limpa();
    banners.clear();
    consumos.clear();
    // Set to the same number as the step count below, since waits are measured on that count.
    if (fila) fila->Ritmo().Consumo = static_cast<int64_t>(Numero);
    instrucoes = 0;
    ultimaEscrita = -1;
    alteradasNoLote.fill(false);
    ignoraParada = false;
    parouEmParada = false;
    ultimaExplicada = {};
    explicacoes.clear();
    ++revisaoExplicacoes;
    numeroPasso = Numero;
    // Nothing above touches the machine's registers or memory; they are adopted as they stand.
    TomaEstado();
}

void TDepurador::LimpaExplicacoes() {
    explicacoes.clear();
    ++revisaoExplicacoes;
}
