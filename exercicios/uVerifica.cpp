/*
 * Assembles a program once, runs it on the process-wide simulated machine for each case of an
 * exercise, and turns what the run left into results. MontaPrograma takes a snapshot of the
 * assembled memory; each case starts from that snapshot plus its own inputs, ContinuaCaso steps
 * it, and JulgaCaso reads the live machine, so it must run before anything else touches that
 * machine. TVerificacao drives this in slices and keeps a half-run case in a saved machine state
 * between them. Monta and Avanca guard the caller's machine; the free functions that assemble,
 * prepare or run a case change it without saving it.
 */
#include "uVerifica.h"

#include "uArquivoTexto.h"
#include "uAssemb.h"
#include "uHex.h"
#include "uMapaFonte.h"
#include "uSimula.h"
#include "uTexto.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Keeps the error lines of an assembly, each with the number of the source
// line it stands above: a listing line starts with that number.
class TListagemErros : public TListagem {
  public:
    // Complete only after Fecha: until then the last messages may still be waiting in pendentes.
    std::vector<std::string> Erros;

    void Limpa() override {
        pendentes.clear();
        Erros.clear();
    }
    // The first ordinary line after some errors releases them all, with its leading digits as
    // their number: a line starting with 3 gives "linha 3: " to each. A line without leading
    // digits releases them too, with no prefix.
    void Escreve(std::string_view Linha) override {
        if (pendentes.empty()) return;
        const std::string_view resto = Apara(Linha);
        std::size_t digitos = 0;
        while (digitos < resto.size() && resto[digitos] >= '0' && resto[digitos] <= '9')
            ++digitos;
        const std::string prefixo =
            digitos > 0 ? "linha " + std::string(resto.substr(0, digitos)) + ": " : "";
        for (std::string& p : pendentes)
            Erros.push_back(prefixo + p);
        pendentes.clear();
    }
    // Errors with no listing line after them would otherwise be lost; they are kept without a line
    // number. Call it after the assembly and before reading Erros.
    void Fecha() {
        for (std::string& p : pendentes)
            Erros.push_back(std::move(p));
        pendentes.clear();
    }

  protected:
    // Keeps the message without the listing's error prefix.
    void EscreveErro(std::string_view Linha) override {
        // Pre: Linha is at least as long as the prefix, since substr throws when the start lies
        // past the end. The text is copied, because the view need not outlive the call.
        pendentes.emplace_back(Linha.substr(PrefixoErro.size()));
    }

  private:
    // Messages written since the last ordinary line; several errors can wait for the same line.
    std::vector<std::string> pendentes;
};

// The locale's order of names, made once: "Compilar" uses the same.
const TOrdemNomes& Ordem() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid between assemblies.
    static const std::unique_ptr<TOrdemNomes> ordem = OrdemDoLocal();
    return *ordem;
}

// The separator goes in only once there is text, so empty parts at the front leave no stray
// separator: "", "a", "b" gives "a; b".
std::string Junta(const std::vector<std::string>& Partes, std::string_view Separador) {
    std::string texto;
    for (const std::string& p : Partes) {
        if (!texto.empty()) texto.append(Separador);
        texto += p;
    }
    return texto;
}

// No differences give an empty text, which is how a passed case ends up with an empty Motivo.
std::string TextoDiferencas(const std::vector<TDiferenca>& Diferencas) {
    std::vector<std::string> partes;
    for (const TDiferenca& d : Diferencas)
        partes.push_back(d.Onde + ": esperado " + d.Esperado + ", obtido " + d.Obtido);
    return Junta(partes, "; ");
}

// Assembly errors as one reason: the first few, and how many more.
std::string MotivoDeMontagem(const std::vector<std::string>& Erros) {
    constexpr std::size_t mostrados = 5;
    // The smaller of the two counts keeps the end iterator inside Erros. With 7 errors, five are
    // shown, followed by " (e mais 2)".
    std::vector<std::string> partes(
        Erros.begin(),
        Erros.begin() + static_cast<std::ptrdiff_t>(std::min(Erros.size(), mostrados)));
    std::string texto = Junta(partes, "; ");
    if (Erros.size() > mostrados)
        texto += " (e mais " + std::to_string(Erros.size() - mostrados) + ")";
    return texto;
}

// The result of a case whose run has ended, on the machine as the run left
// it: Parou tells whether it stopped at HLT within the case's limit.
TResultadoCaso JulgaCaso(const TExercicio& Exercicio, const TCaso& Caso, bool Parou,
                         const TAlimentacao& Estado, const TMapaFonte& Mapa) {
    TResultadoCaso r;
    r.Caso = Caso.Nome;
    r.Oculto = Caso.Oculto;
    // The violation must be tested before Parou: a run ended by a restriction also returns false,
    // and would otherwise be reported as one that never reached HLT.
    if (!Estado.Violacao.empty()) {
        r.Situacao = TSituacao::Falhou;
        r.Motivo = TextoDaViolacao(Estado, Mapa);
    } else if (!Parou) {
        r.Situacao = TSituacao::NaoParou;
        r.Motivo =
            "limite de " + std::to_string(LimiteDoCaso(Exercicio, Caso)) + " instruções sem HLT";
    } else {
        // Compara reads the machine's globals, so the run's final state must still be in place
        // here.
        r.Diferencas = Compara(Caso.Espera);
        r.Situacao = r.Diferencas.empty() ? TSituacao::Passou : TSituacao::Falhou;
        r.Motivo = TextoDiferencas(r.Diferencas);
    }
    r.Peso = Caso.Peso;
    if (Caso.Aleatorio && r.Situacao != TSituacao::Passou) r.Entradas = TextoDasEntradas(Caso);
    if (r.Situacao != TSituacao::Passou && Estado.Confere) {
        // The comparison is fed addresses, not source lines, so the line is looked up in the
        // program's map afterwards.
        r.Divergencia = Estado.Confere->Resultado(Estado.Passo, Estado.UltimoEnder, Parou,
                                                  Estado.Violacao.empty());
        if (r.Divergencia) r.Divergencia->Linha = Mapa.Linha(r.Divergencia->Ender);
    }
    return r;
}

} // namespace

TProgramaMontado MontaPrograma(std::string_view Fonte) {
    TProgramaMontado p;
    InicMaquina(true);
    BannerReg.clear();
    Running = false;
    // Words the assembly does not place keep this mark, which no word can
    // hold; counting the others gives the program's size.
    constexpr int32_t livre = -1;
    std::fill(std::begin(Memoria), std::end(Memoria), livre);
    const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
    TListagemErros erros;
    // The assembly leaves its output in the globals Memoria, PC and MapaFonte, which are copied
    // into the result below.
    Compila("", linhas, erros, "", Ordem());
    erros.Fecha();
    // The marks go back to 0 before the memory is copied, so no run ever meets a -1. A word placed
    // with the value 0 differs from the mark and still counts towards the size.
    for (int32_t& palavra : Memoria) {
        if (palavra == livre)
            palavra = 0;
        else
            ++p.Palavras;
    }
    std::copy(std::begin(Memoria), std::end(Memoria), p.Memoria.begin());
    p.PC = PC;
    p.Erros = std::move(erros.Erros);
    p.Mapa = MapaFonte;
    return p;
}

TEstadoMaquina EstadoDoCaso(const TProgramaMontado& Programa, const TCaso& Caso) {
    TEstadoMaquina e;
    // The case's words are laid over the assembled ones, so they can replace the program's own
    // data or code; when an address is repeated, the last value wins. Each Ender must be an index
    // within the 256 words.
    e.Memoria = Programa.Memoria;
    e.PC = Programa.PC;
    for (const TPalavra& p : Caso.Inicio.Memoria)
        e.Memoria[static_cast<std::size_t>(p.Ender)] = p.Valor;
    if (Caso.Inicio.Chaves) e.KeyReg = *Caso.Inicio.Chaves;
    if (Caso.Inicio.PC) e.PC = *Caso.Inicio.PC;
    return e;
}

void PreparaCaso(const TProgramaMontado& Programa, const TCaso& Caso) {
    EstadoDoCaso(Programa, Caso).Restaura();
}

bool RodaCaso(const std::vector<TValorEntrada>& Entrada, int64_t MaxInstrucoes, int64_t& Executadas,
              const TRestricoes* Restricoes, TAlimentacao* Estado) {
    // Stands in when the caller passes no Estado; the text of a violation is then dropped and only
    // the false result remains. A given Estado is continued, not reset.
    TAlimentacao estado;
    return ContinuaCaso(Entrada, Estado ? *Estado : estado, MaxInstrucoes, Executadas, Restricoes);
}

namespace {

// The restriction that the instruction just run at Ender broke, if any.
bool Viola(const TRestricoes& R, int32_t Ender, TAlimentacao& Estado) {
    // Each instruction has two slots in Proibida, direct then indirect: number 5 uses slot 10, and
    // 11 with the indirect mark. The registers still describe the instruction just run, so this
    // must be called before the next one executes.
    const std::size_t modo = static_cast<std::size_t>(InstReg) * 2 + (EndIndireto ? 1 : 0);
    if (R.Proibida[modo]) {
        Estado.Violacao = "instrução proibida neste exercício: " +
                          std::string(TabInstrucoes[static_cast<std::size_t>(InstReg)]) +
                          (EndIndireto ? " @" : "");
    } else if (InstReg == _STA && !R.EscreveApenas.empty() &&
               !R.Escrita[static_cast<std::size_t>(OperandReg)]) {
        // The check follows the execution, so the write has already happened; the run ends here
        // and its memory is never compared. EscreveApenas supplies the wording, while Escrita is
        // the table tested by address.
        std::string lugares;
        for (const std::string& l : R.EscreveApenas)
            lugares += (lugares.empty() ? "" : ", ") + l;
        Estado.Violacao = "escreveu na memória[" + Hexa2(OperandReg) +
                          "], e este exercício só deixa escrever em " + lugares;
    } else {
        return false;
    }
    Estado.EnderViolacao = Ender;
    return true;
}

} // namespace

std::string TextoDaViolacao(const TAlimentacao& Estado, const TMapaFonte& Mapa) {
    // A word that no source line placed has no positive line number, so the message falls back to
    // its address.
    const int32_t linha = Mapa.Linha(Estado.EnderViolacao);
    return Estado.Violacao + (linha > 0 ? " (linha " + std::to_string(linha) + ")"
                                        : " (endereço " + Hexa2(Estado.EnderViolacao) + ")");
}

bool EntregaEntrada(const std::vector<TValorEntrada>& Entrada, TAlimentacao& Estado) {
    // Passo still counts only the instructions already run, so a value due at step 0 arrives
    // before the first one.
    if (!Estado.Ritmo.Chegou(Entrada, Estado.Passo)) return false;
    Estado.Ritmo.Entrega(Entrada);
    return true;
}

void AnotaInstrucao(TAlimentacao& Estado, int32_t Ender, int32_t Pronto) {
    // Counted before the events are noted, so the first instruction of a case is step 1.
    ++Estado.Passo;
    Estado.UltimoEnder = Ender;
    if (InstReg == _OUT) {
        const TEvento e{true, OperandReg, ACC};
        if (Estado.Eventos) Estado.Eventos->push_back(e);
        if (Estado.Confere) Estado.Confere->Evento(e, Estado.Passo, Ender);
    } else if (InstReg == _IN) {
        // Reading port 0 is an event only if a value was waiting before the instruction ran; a
        // loop that keeps reading without new data adds no events.
        if (OperandReg == 0 && Pronto == 1) {
            const TEvento e{false, 0, ACC};
            if (Estado.Eventos) Estado.Eventos->push_back(e);
            if (Estado.Confere) Estado.Confere->Evento(e, Estado.Passo, Ender);
        }
        // Every IN is reported, whatever its port and whether or not it made an event, because the
        // input's clock depends on it.
        Estado.Ritmo.AnotaIn(OperandReg, Pronto, Estado.Passo);
    }
}

bool ContinuaCaso(const std::vector<TValorEntrada>& Entrada, TAlimentacao& Estado,
                  int64_t MaxInstrucoes, int64_t& Executadas, const TRestricoes* Restricoes) {
    // Empty restrictions become none, which spares the test after each instruction.
    if (Restricoes && Restricoes->Vazia()) Restricoes = nullptr;
    Running = true;
    int64_t n = 0;
    while (n < MaxInstrucoes && Running) {
        EntregaEntrada(Entrada, Estado);
        // Both are read before executing, since the instruction moves PC and may change the
        // data-ready state.
        const int32_t pronto = KeyStatusReg;
        const int32_t ender = PC;
        ExecutaInstrucao();
        ++n;
        if (Restricoes && Viola(*Restricoes, ender, Estado)) {
            // AnotaInstrucao is skipped on this path, so the offending instruction's event is
            // neither recorded nor compared; the step and the address are updated by hand to keep
            // them true.
            ++Estado.Passo;
            Estado.UltimoEnder = ender;
            Executadas = n;
            Running = false;
            return false;
        }
        AnotaInstrucao(Estado, ender, pronto);
    }
    Executadas = n;
    // Running is still true if the limit ended the loop, so it must be read before it is cleared.
    // With MaxInstrucoes 0 nothing runs and the result is false.
    const bool parou = !Running;
    Running = false;
    return parou;
}

std::vector<TDiferenca> Compara(const TEsperado& Espera) {
    std::vector<TDiferenca> d;
    // An expectation left unset is not checked. Expecting 12 and finding 11 adds "0C" against
    // "0B".
    auto byte = [&d](const char* Onde, const std::optional<int32_t>& Esperado, int32_t Obtido) {
        if (Esperado && *Esperado != Obtido) d.push_back({Onde, Hexa2(*Esperado), Hexa2(Obtido)});
    };
    auto flag = [&d](const char* Onde, const std::optional<bool>& Esperado, bool Obtido) {
        if (Esperado && *Esperado != Obtido)
            d.push_back({Onde, *Esperado ? "1" : "0", Obtido ? "1" : "0"});
    };
    byte("visor", Espera.Visor, DisplayReg);
    if (Espera.Banner && *Espera.Banner != BannerReg)
        d.push_back({"banner", BannerLegivel(*Espera.Banner), BannerLegivel(BannerReg)});
    byte("ACC", Espera.ACC, ACC);
    flag("N", Espera.N, ALU_N);
    flag("Z", Espera.Z, ALU_Z);
    byte("PC", Espera.PC, PC);
    for (const TPalavra& p : Espera.Memoria)
        if (Memoria[p.Ender] != p.Valor)
            d.push_back(
                {"memória[" + Hexa2(p.Ender) + "]", Hexa2(p.Valor), Hexa2(Memoria[p.Ender])});
    return d;
}

TResultadoCaso ParaOAluno(const TResultadoCaso& Caso) {
    TResultadoCaso r = Caso;
    if (Caso.Oculto &&
        (Caso.Situacao == TSituacao::Falhou || Caso.Situacao == TSituacao::NaoParou)) {
        // NaoParou is turned into Falhou as well, so the student cannot tell which of the two
        // happened. Assembly errors, an invalid program and exhausted time stay visible even in a
        // hidden case.
        r.Situacao = TSituacao::Falhou;
        r.Motivo = "caso oculto";
        r.Diferencas.clear();
        r.Entradas.clear();
        if (r.Divergencia) {
            r.Divergencia->SoOnde = true;
            r.Divergencia->Obtido.reset();
            r.Divergencia->Esperado.reset();
        }
    }
    return r;
}

std::string TextoDasEntradas(const TCaso& Caso) {
    std::vector<std::string> partes;
    std::vector<std::string> palavras;
    for (const TPalavra& p : Caso.Inicio.Memoria)
        palavras.push_back("memória[" + Hexa2(p.Ender) + "] = " + Hexa2(p.Valor));
    if (!palavras.empty()) partes.push_back(Junta(palavras, ", "));
    if (Caso.Inicio.Chaves) partes.push_back("chaves = " + Hexa2(*Caso.Inicio.Chaves));
    if (!Caso.Inicio.Entrada.empty()) {
        std::vector<std::string> valores;
        // Only the values are listed, not when each one arrives.
        for (const TValorEntrada& v : Caso.Inicio.Entrada)
            valores.push_back(Hexa2(v.Valor));
        partes.push_back("entrada = " + Junta(valores, ", "));
    }
    if (Caso.Inicio.PC) partes.push_back("pc = " + Hexa2(*Caso.Inicio.PC));
    return Junta(partes, "; ");
}

double TResultadoPrograma::Nota() const {
    int64_t total = 0;
    int64_t obtido = 0;
    for (const TResultadoCaso& c : Casos) {
        total += c.Peso;
        if (c.Situacao == TSituacao::Passou) obtido += c.Peso;
    }
    if (total == 0) return TodosPassaram() ? 100.0 : 0.0;
    return 100.0 * static_cast<double>(obtido) / static_cast<double>(total);
}

int32_t TResultadoPrograma::Passaram() const {
    return static_cast<int32_t>(std::count_if(
        Casos.begin(), Casos.end(), [](const auto& C) { return C.Situacao == TSituacao::Passou; }));
}

namespace {

// Every case fails for the same reason, found before any run.
TResultadoPrograma FalhaEmTudo(const TExercicio& Exercicio, TResultadoPrograma Resultado,
                               TSituacao Situacao, const std::string& Motivo) {
    // Appends to Casos, so Resultado must arrive with none; its name and assembled program are
    // carried through unchanged.
    for (const TCaso& caso : Exercicio.Casos)
        Resultado.Casos.push_back(
            {caso.Nome, caso.Oculto, Situacao, Motivo, {}, {}, caso.Peso, std::nullopt});
    return Resultado;
}

} // namespace

TVerificacao::TVerificacao(const TExercicio& Exercicio, std::string Nome) : exercicio(Exercicio) {
    resultado.Programa = std::move(Nome);
}

void TVerificacao::Monta(std::string_view Fonte) {
    const TGuardaMaquina guarda;
    resultado.Montado = MontaPrograma(Fonte);
    if (!resultado.Montado.Erros.empty()) {
        // Made before the call because resultado is moved into it, and the errors would go with
        // it.
        const std::string motivo = MotivoDeMontagem(resultado.Montado.Erros);
        resultado = FalhaEmTudo(exercicio, std::move(resultado), TSituacao::ErroDeMontagem, motivo);
        terminou = true;
    } else if (exercicio.MaxPalavras && resultado.Montado.Palavras > *exercicio.MaxPalavras) {
        // The limit itself is allowed: with a limit of 20, a program of 20 words runs and one of
        // 21 fails.
        const std::string motivo =
            "o programa ocupa " + std::to_string(resultado.Montado.Palavras) +
            " palavras; o limite deste exercício é " + std::to_string(*exercicio.MaxPalavras);
        resultado =
            FalhaEmTudo(exercicio, std::move(resultado), TSituacao::ProgramaInvalido, motivo);
        terminou = true;
    } else {
        resultado.Casos.reserve(exercicio.Casos.size());
        // An exercise without cases is over at once, so Avanca never looks for a first case.
        terminou = exercicio.Casos.empty();
    }
}

void TVerificacao::TerminaCaso(TResultadoCaso Caso) {
    // The number of results is also the index of the next case, so adding one is what moves the
    // check forward.
    resultado.Casos.push_back(std::move(Caso));
    emCurso = false;
    terminou = resultado.Casos.size() == exercicio.Casos.size();
}

bool TVerificacao::Avanca(int64_t Instrucoes) {
    if (terminou) return true;
    const TGuardaMaquina guarda;
    int64_t resta = Instrucoes;
    while (!terminou && resta > 0) {
        const TCaso& caso = exercicio.Casos[resultado.Casos.size()];
        // A case cut by the previous slice resumes from its saved machine. A new one gets a fresh
        // machine and a cleared alimentacao, so no violation, step count or input position leaks
        // in from the case before.
        if (emCurso) {
            maquina.Restaura();
        } else {
            PreparaCaso(resultado.Montado, caso);
            alimentacao = {};
            if (caso.Eventos) alimentacao.Confere.emplace(*caso.Eventos);
            executadasNoCaso = 0;
            emCurso = true;
        }
        const int64_t orcamento = exercicio.MaxInstrucoesTotal - executadas;
        const int64_t limiteDoCaso = LimiteDoCaso(exercicio, caso);
        // The tightest of three limits wins. With 100 instructions left to the case, 50 in the
        // program's budget and 200 in the slice, it runs at most 50, and using all 50 without an
        // end means the time is over.
        const int64_t limite = std::min({limiteDoCaso - executadasNoCaso, orcamento, resta});
        int64_t n = 0;
        const bool parou =
            ContinuaCaso(caso.Inicio.Entrada, alimentacao, limite, n, &caso.Restricoes);
        executadasNoCaso += n;
        executadas += n;
        resta -= n;
        // Tested before the budget, so a case that ends on the very last instruction of the budget
        // is still judged normally. The next case then has a budget of 0, runs nothing and falls
        // into the branch below.
        if (parou || executadasNoCaso == limiteDoCaso || !alimentacao.Violacao.empty()) {
            TerminaCaso(JulgaCaso(exercicio, caso, parou, alimentacao, resultado.Montado.Mapa));
        } else if (n == orcamento) {
            // The program's time is over: this case and every one after it.
            while (!terminou) {
                const TCaso& c = exercicio.Casos[resultado.Casos.size()];
                TerminaCaso({c.Nome,
                             c.Oculto,
                             TSituacao::TempoEsgotado,
                             std::string(MsgTempoEsgotado),
                             {},
                             {},
                             c.Peso,
                             std::nullopt});
            }
        } else {
            // Only the slice ran out: resta is now 0 and the loop ends. The machine must be
            // captured here, before the guard puts the caller's back; emCurso stays true so that
            // the next call resumes it.
            maquina = TEstadoMaquina::Captura();
        }
    }
    return terminou;
}

TResultadoPrograma VerificaFonte(const TExercicio& Exercicio, std::string_view Fonte,
                                 const std::string& Nome) {
    TVerificacao verificacao(Exercicio, Nome);
    verificacao.Monta(Fonte);
    // One slice is enough, because the limits of the cases and of the whole program still bound
    // the run.
    verificacao.Avanca(std::numeric_limits<int64_t>::max());
    return verificacao.Resultado();
}

TResultadoPrograma VerificaArquivo(const TExercicio& Exercicio, const std::string& Caminho) {
    std::string fonte;
    try {
        fonte = TextoDeFonte(LeArquivoTexto(Caminho));
    } catch (const ErroDeArquivo& e) {
        TResultadoPrograma r;
        r.Programa = Caminho;
        // Montado stays empty here, as nothing was assembled. Only ErroDeArquivo becomes a result;
        // any other exception reaches the caller.
        return FalhaEmTudo(Exercicio, std::move(r), TSituacao::ProgramaInvalido, e.Motivo);
    }
    return VerificaFonte(Exercicio, fonte, Caminho);
}

std::string_view NomeDaSituacao(TSituacao Situacao) {
    switch (Situacao) {
    case TSituacao::Passou:
        return "passou";
    case TSituacao::Falhou:
        return "falhou";
    case TSituacao::NaoParou:
        return "não parou";
    case TSituacao::ErroDeMontagem:
        return "erro de montagem";
    case TSituacao::ProgramaInvalido:
        return "programa inválido";
    case TSituacao::TempoEsgotado:
        return "tempo esgotado";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new situation has no text.
    return "falhou";
}
