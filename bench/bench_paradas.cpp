// The cost of stops on data in fast mode: instructions per second of the
// recorded run in batches of 100 with no data stop and with ten active ones
// (five conditions on ACC, N, Z and two words, five words watched for a
// change), measured side by side in one run, rounds interleaved.

#include "uDepurador.h"
#include "uParadasDados.h"
#include "uSimula.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// Millions of instructions per second, batches of 100 as "Rápido" runs
// them, with the data stops Paradas (none when empty).
double Lotes(long long Passos, const std::vector<TCondicao>& Condicoes,
             const std::vector<int32_t>& Mudancas) {
    CarregaLaco();
    TDepurador depurador;
    depurador.DefineParadas({0xF0}); // never reached
    depurador.ParadasDados.Define(Mudancas, Condicoes);
    Running = true;
    long long feitos = 0;
    const auto inicio = std::chrono::steady_clock::now();
    while (feitos < Passos) {
        feitos += depurador.Executa(100);
        Running = true; // a stop that fired: go on, as "Executar" would
    }
    const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inicio;
    return static_cast<double>(feitos) / s.count() / 1e6;
}

double Mediana(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

} // namespace

int main() {
    InicMaquina(true);
    std::vector<TCondicao> condicoes;
    TMapaFonte semNomes;
    semNomes.Limpa();
    std::string erro;
    // Conditions that are read after every instruction that changes their
    // target and never come true, so that the run never stops.
    for (const char* texto : {"ACC > 255", "N > 1", "Z > 1", "[40H] > 255", "[41H] > 255"}) {
        auto c = LeCondicao(texto, semNomes, erro);
        if (!c) {
            std::fprintf(stderr, "%s: %s\n", texto, erro.c_str());
            return 1;
        }
        condicoes.push_back(*c);
    }
    const std::vector<int32_t> mudancas = {0x50, 0x51, 0x52, 0x53, 0x54};

    const long long passos = 20'000'000;
    Lotes(passos / 10, {}, {}); // warm-up
    std::vector<double> sem, com;
    for (int rodada = 0; rodada < 7; ++rodada) {
        sem.push_back(Lotes(passos, {}, {}));
        com.push_back(Lotes(passos, condicoes, mudancas));
    }
    const double a = Mediana(sem);
    const double b = Mediana(com);
    std::printf("modo rápido, lotes de 100, mediana de 7 rodadas de %lld instruções\n", passos);
    std::printf("  sem paradas de dado:      %8.2f milhões de instruções/s\n", a);
    std::printf("  com 10 paradas de dado:   %8.2f milhões de instruções/s\n", b);
    std::printf("  custo das 10 paradas:     %8.2f %% (razão %.3f)\n", (a / b - 1.0) * 100.0, a / b);
    return 0;
}
