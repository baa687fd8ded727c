// The cost of stops on data in fast mode: instructions per second of the
// recorded run in batches of 100 with no data stop and with ten active ones
// (five conditions on ACC, N, Z and a word, five words watched for a
// change), measured side by side in one run, rounds interleaved; and the
// run with no stop but the input queue attached, empty, as the window always
// has it. Time is the processor time of this process, so that the other
// work of a shared machine does not count as the run's.

#include "uDepurador.h"
#include "uFilaEntrada.h"
#include "uParadasDados.h"
#include "uSimula.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The loop of bench_processador: load, add, store, indirect load, subtract,
// output and jumps; it stores into 40H on every lap.
void CarregaLaco() {
    static const int programa[] = {0x20, 0x40, 0x30, 0x41, 0x10, 0x40, 0x21, 0x42,
                                   0x70, 0x41, 0xD0, 0x00, 0xB0, 0x00, 0x80, 0x00};
    InicMaquina(true);
    for (int i = 0; i < 16; ++i)
        Memoria[i] = programa[i];
    Memoria[0x41] = 3;
    Memoria[0x42] = 0x40;
}

double Segundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long long Disparos = 0; // data stops that fired, over every round

// Millions of instructions per second, batches of 100 as "Rápido" runs
// them, with the data stops Paradas (none when empty) and the input queue
// Fila (none when nullptr).
double Lotes(long long Passos, const std::vector<TCondicao>& Condicoes,
             const std::vector<int32_t>& Mudancas, TFilaEntrada* Fila = nullptr) {
    CarregaLaco();
    TDepurador depurador;
    depurador.DefineFila(Fila);
    depurador.DefineParadas({0xF0}); // never reached
    depurador.ParadasDados.Define(Mudancas, Condicoes);
    Running = true;
    long long feitos = 0;
    const double inicio = Segundos();
    while (feitos < Passos) {
        feitos += depurador.Executa(100);
        if (depurador.ParouEmDado()) ++Disparos;
        Running = true; // a stop that fired: go on, as "Executar" would
    }
    return static_cast<double>(feitos) / (Segundos() - inicio) / 1e6;
}

double Mediana(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    InicMaquina(true);
    std::vector<TCondicao> condicoes;
    TMapaFonte semNomes;
    semNomes.Limpa();
    std::string erro;
    // Conditions on each kind of target; a stop that fires ends the batch
    // early and the run goes on, as the student pressing "Executar" again.
    for (const char* texto : {"ACC > 255", "N > 1", "Z > 1", "[40H] > 255", "[41H] > 255"}) {
        auto c = LeCondicao(texto, semNomes, erro);
        if (!c) {
            std::fprintf(stderr, "%s: %s\n", texto, erro.c_str());
            return 1;
        }
        condicoes.push_back(*c);
    }
    const std::vector<int32_t> mudancas = {0x50, 0x51, 0x52, 0x53, 0x54};

    // Instructions per round: 20,000,000, or the first argument (fewer for
    // a profiler).
    const long long passos = argc > 1 ? std::max(1000LL, std::atoll(argv[1])) : 20'000'000;
    Lotes(passos / 10, {}, {}); // warm-up
    // Rounds alternate which goes first (A B, B A, ...), so that neither
    // always runs on a warmer or a busier machine; on a shared machine the
    // best round of each is the figure least disturbed by other work (which
    // still shares the caches and the cores' time slices).
    TFilaEntrada fila;
    std::vector<double> sem, com, comFila;
    for (int rodada = 0; rodada < 10; ++rodada) {
        if (rodada % 2 == 0) {
            sem.push_back(Lotes(passos, {}, {}));
            com.push_back(Lotes(passos, condicoes, mudancas));
            comFila.push_back(Lotes(passos, {}, {}, &fila));
        } else {
            comFila.push_back(Lotes(passos, {}, {}, &fila));
            com.push_back(Lotes(passos, condicoes, mudancas));
            sem.push_back(Lotes(passos, {}, {}));
        }
    }
    const double f = *std::max_element(comFila.begin(), comFila.end());
    const double a = *std::max_element(sem.begin(), sem.end());
    const double b = *std::max_element(com.begin(), com.end());
    std::printf("modo rápido, lotes de 100, 10 rodadas alternadas de %lld instruções\n", passos);
    std::printf(
        "  sem paradas de dado:      %8.2f milhões de instruções/s (melhor), %.2f (mediana)\n", a,
        Mediana(sem));
    std::printf(
        "  com 10 paradas de dado:   %8.2f milhões de instruções/s (melhor), %.2f (mediana)\n", b,
        Mediana(com));
    std::printf("  custo das 10 paradas:     %8.2f %% (razão %.3f; medianas: %.2f %%)\n",
                (a / b - 1.0) * 100.0, a / b, (Mediana(sem) / Mediana(com) - 1.0) * 100.0);
    // In the window, "Rápido" runs 100 instructions a tick, ten ticks a
    // second: what the stops add to a tick, in processor time.
    const double nsPorInstrucao = (1e3 / Mediana(com)) - (1e3 / Mediana(sem));
    std::printf("  por instrução:            %8.2f ns a mais (medianas); %.2f us num tick de 100 "
                "instruções do modo rápido\n",
                nsPorInstrucao, nsPorInstrucao * 100 / 1e3);
    std::printf(
        "  com a fila de entrada:    %8.2f milhões de instruções/s (melhor), %.2f (mediana)\n", f,
        Mediana(comFila));
    std::printf("  paradas que dispararam:   %lld em %lld instruções\n", Disparos, 10 * passos);
    return 0;
}
