#include "uDepurador.h"

#include "uDecodifica.h"
#include "uExplicacao.h"
#include "uSimula.h"

#include <algorithm>
#include <cstring>

TDepurador::TDepurador(TMapaFonte& Mapa, std::size_t Capacidade)
    : mapa(Mapa), historico(Capacidade) {
    TomaEstado();
}

void TDepurador::DefineParadas(const std::vector<int32_t>& Enderecos) {
    paradas.fill(false);
    for (int32_t e : Enderecos)
        if (e >= 0 && e <= MaxMemoria) paradas[static_cast<std::size_t>(e)] = true;
}

bool InstrucaoAlterada(int32_t Ender, const TMapaFonte& Mapa) {
    const int32_t e = Ender & 0xFF;
    if (Mapa.Alterada(e)) return true;
    return TemOperando((Memoria[e] >> 4) & 0x0F) && Mapa.Alterada((e + 1) & 0xFF);
}

void TDepurador::TomaEstado() {
    conhecido = TEstadoMaquina::Captura();
    geracao = mapa.Geracao();
}

void TDepurador::Sincroniza() {
    const bool novaMontagem = geracao != mapa.Geracao();
    TEstadoMaquina agora = TEstadoMaquina::Captura();
    // The instruction registers only say what ran last, and "Executar" and
    // "Parar" switch Running: none of them is a change by hand.
    agora.InstReg = conhecido.InstReg;
    agora.OperandReg = conhecido.OperandReg;
    agora.EndIndireto = conhecido.EndIndireto;
    agora.Running = conhecido.Running;
    if (!novaMontagem && agora == conhecido) return;
    const bool memoriaIgual = agora.Memoria == conhecido.Memoria;
    if (!memoriaIgual) {
        for (std::size_t i = 0; i < conhecido.Memoria.size(); ++i) {
            if (Memoria[i] == conhecido.Memoria[i]) continue;
            if (!novaMontagem) mapa.Esquece(static_cast<int32_t>(i));
            if (ultimaEscrita == static_cast<int32_t>(i)) ultimaEscrita = -1;
        }
    }
    if (novaMontagem) ultimaEscrita = -1;
    ultimaExplicada = {};
    quantos = 0;
    alteradasNoLote.fill(false);
    TomaEstado();
}

void TDepurador::Passo() {
    PassoSemAnotar();
    AnotaRegistradores();
}

void TDepurador::AnotaRegistradores() {
    conhecido.PC = PC;
    conhecido.ACC = ACC;
    conhecido.DisplayReg = DisplayReg;
    conhecido.KeyStatusReg = KeyStatusReg;
    conhecido.N = ALU_N;
    conhecido.Z = ALU_Z;
}

void TDepurador::PassoSemAnotar() {
    // The record is written in place, in the ring's next slot.
    TPassoGuardado& r = historico.empty() ? avulso : historico[proximo];
    const int32_t pc = PC;
    r.Pc = static_cast<uint8_t>(pc);
    r.Acc = static_cast<uint8_t>(ACC);
    r.InstReg = static_cast<uint8_t>(InstReg);
    r.OperandReg = static_cast<uint8_t>(OperandReg);
    r.Display = static_cast<uint8_t>(DisplayReg);
    r.Key = static_cast<uint8_t>(KeyReg);
    r.KeyStatus = static_cast<uint8_t>(KeyStatusReg);
    r.Bits = static_cast<uint8_t>((ALU_N ? TPassoGuardado::BitN : 0) |
                                  (ALU_Z ? TPassoGuardado::BitZ : 0) |
                                  (EndIndireto ? TPassoGuardado::BitIndireto : 0) |
                                  (Running ? TPassoGuardado::BitRunning : 0));
    r.UltimaEscrita = static_cast<int16_t>(ultimaEscrita);
    r.TamBanner = -1;

    // Only STA writes memory and only OUT 2 and 3 touch the banner: find
    // their target before the instruction runs.
    const int32_t palavra = Memoria[pc];
    const int32_t op = (palavra >> 4) & 0x0F;
    int32_t alvo = -1;
    if (op == _STA || op == _OUT) {
        alvo = Memoria[(pc + 1) & 0xFF] & 0xFF;
        if (palavra & 1) alvo = Memoria[alvo] & 0xFF;
    }
    if (op == _STA) {
        r.Bits |= TPassoGuardado::BitEscrita;
        if (mapa.Alterada(alvo)) r.Bits |= TPassoGuardado::BitAlterada;
        r.EnderEscrito = static_cast<uint8_t>(alvo);
        r.ValorEscrito = static_cast<uint8_t>(Memoria[alvo]);
    } else if (op == _OUT && (alvo == 2 || alvo == 3)) {
        r.TamBanner = static_cast<int8_t>(BannerReg.size());
        std::memcpy(r.Banner, BannerReg.data(), BannerReg.size());
    }

    TInstrucao instrucao;
    TAntesDaInstrucao antes;
    if (explicando || explicaUltima) {
        instrucao = DecodificaInstrucao(pc);
        antes = {ACC, ALU_N, ALU_Z, KeyReg, KeyStatusReg};
    }

    ExecutaInstrucao();
    ++numeroPasso;

    if (alvo >= 0 && op == _STA) {
        mapa.MarcaAlterada(alvo);
        ultimaEscrita = alvo;
        if (Memoria[alvo] != r.ValorEscrito) alteradasNoLote[static_cast<std::size_t>(alvo)] = true;
        conhecido.Memoria[static_cast<std::size_t>(alvo)] = Memoria[alvo];
    }
    if (r.TamBanner >= 0) conhecido.BannerReg = BannerReg;
    if (!historico.empty()) {
        if (++proximo == historico.size()) proximo = 0;
        if (quantos < historico.size()) ++quantos;
    }

    if (explicando || explicaUltima) {
        ultimaExplicada = {numeroPasso, pc, ExplicaInstrucao(instrucao, antes)};
        if (explicando) {
            explicacoes.push_back(ultimaExplicada);
            if (explicacoes.size() > MaxExplicacoes) explicacoes.pop_front();
            ++revisaoExplicacoes;
        }
    }
    if (AoExecutar) AoExecutar(numeroPasso, pc);
}

void TDepurador::PassoUnico() {
    Sincroniza();
    alteradasNoLote.fill(false);
    ignoraParada = false;
    parouEmParada = false;
    Passo();
}

int32_t TDepurador::Executa(int32_t Maximo) {
    Sincroniza();
    alteradasNoLote.fill(false);
    parouEmParada = false;
    int32_t n = 0;
    while (Running && n != Maximo) {
        if (paradas[static_cast<std::size_t>(PC & 0xFF)] && !ignoraParada) {
            Running = false;
            parouEmParada = true;
            break;
        }
        ignoraParada = false;
        PassoSemAnotar();
        ++n;
    }
    AnotaRegistradores();
    return n;
}

bool TDepurador::VoltaPasso() {
    Sincroniza();
    alteradasNoLote.fill(false);
    parouEmParada = false;
    ignoraParada = false;
    if (quantos == 0) return false;
    proximo = (proximo == 0 ? historico.size() : proximo) - 1;
    --quantos;
    const TPassoGuardado& r = historico[proximo];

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
    Running = (r.Bits & TPassoGuardado::BitRunning) != 0;
    if (r.Bits & TPassoGuardado::BitEscrita) {
        const int32_t e = r.EnderEscrito;
        if (Memoria[e] != r.ValorEscrito) alteradasNoLote[static_cast<std::size_t>(e)] = true;
        Memoria[e] = r.ValorEscrito;
        mapa.MarcaAlterada(e, (r.Bits & TPassoGuardado::BitAlterada) != 0);
    }
    if (r.TamBanner >= 0) BannerReg.assign(r.Banner, static_cast<std::size_t>(r.TamBanner));
    ultimaEscrita = r.UltimaEscrita;

    if (numeroPasso > 0) --numeroPasso;
    if (ultimaExplicada.Passo > numeroPasso) ultimaExplicada = {};
    if (!explicacoes.empty() && explicacoes.back().Passo > numeroPasso) {
        while (!explicacoes.empty() && explicacoes.back().Passo > numeroPasso)
            explicacoes.pop_back();
        ++revisaoExplicacoes;
    }
    TomaEstado();
    return true;
}

TDepurador::THistorico TDepurador::Historico() const {
    THistorico h;
    h.Passos.reserve(quantos);
    const std::size_t n = historico.size();
    for (std::size_t i = 0; i < quantos; ++i)
        h.Passos.push_back(historico[(proximo + n - quantos + i) % n]);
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
    const std::size_t n = std::min(Historico.Passos.size(), historico.size());
    std::copy(Historico.Passos.end() - static_cast<std::ptrdiff_t>(n), Historico.Passos.end(),
              historico.begin());
    quantos = n;
    proximo = historico.empty() ? 0 : n % historico.size();
    conhecido = Historico.Conhecido;
    geracao = Historico.Geracao;
    ultimaEscrita = Historico.UltimaEscrita;
    alteradasNoLote = Historico.AlteradasNoLote;
    numeroPasso = Historico.NumeroPasso;
    ignoraParada = Historico.IgnoraParada;
    parouEmParada = Historico.ParouEmParada;
    explicacoes = Historico.Explicacoes;
    ++revisaoExplicacoes;
}

void TDepurador::Recomeca(uint64_t Numero) {
    quantos = 0;
    proximo = 0;
    ultimaEscrita = -1;
    alteradasNoLote.fill(false);
    ignoraParada = false;
    parouEmParada = false;
    ultimaExplicada = {};
    explicacoes.clear();
    ++revisaoExplicacoes;
    numeroPasso = Numero;
    TomaEstado();
}

void TDepurador::LimpaExplicacoes() {
    explicacoes.clear();
    ++revisaoExplicacoes;
}
