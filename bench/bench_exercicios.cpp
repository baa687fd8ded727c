// Speed of grading a class: 1,000 generated programs checked against a
// 10-case exercise, each program assembled once and run on a fresh machine
// per case, as the tool's "check" does; then the same with the reference's
// events on every case (as a frozen exercise has them), so that each failed
// case also looks for its first divergence, side by side. One core. Prints
// figures; asserts nothing.

#include "uExercicio.h"
#include "uHex.h"
#include "uSimula.h"
#include "uVerifica.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Programas = 1000;
constexpr int Casos = 10;

// Sums the table of (81H) words from the address in (80H): a loop through an
// indirect pointer, some hundred instructions a case.
std::string Exercicio() {
    std::string texto = "titulo = \"Soma de uma tabela\"\nenunciado = \"Some a tabela.\"\n";
    for (int c = 0; c < Casos; ++c) {
        const int n = 4 + c;
        int soma = 0;
        std::string valores;
        for (int i = 0; i < n; ++i) {
            const int v = (c * 37 + i * 11) & 0xFF;
            soma = (soma + v) & 0xFF;
            if (i > 0) valores += ", ";
            valores += std::to_string(v);
        }
        texto += "[[caso]]\nnome = \"tabela " + std::to_string(c) + "\"\n";
        texto += c % 3 == 0 ? "oculto = true\n" : "oculto = false\n";
        texto += "memoria = { 80 = 0x90, 81 = " + std::to_string(n) + ", 90-";
        texto += Hexa2(0x90 + n - 1);
        texto += " = [" + valores + "] }\n";
        texto += "espera = { visor = " + std::to_string(soma);
        texto += ", memoria = { 82 = " + std::to_string(soma) + " } }\n";
    }
    return texto;
}

// Student programs: the same loop written in many ways (labels, comments,
// padding), one in five with a slip (SUB for ADD, a missing store) and one in
// fifty with an assembly error.
std::string Programa(int K) {
    std::string r = "L";
    r += std::to_string(K);
    r += '_';
    std::string p = "; aluno " + std::to_string(K) + "\n";
    for (int i = 0; i < K % 7; ++i)
        p += "        NOP\n";
    p += r + "INI:  LDI 0\n        STA " + r + "SOMA\n        LDA 80H\n        STA " + r + "PT\n";
    p += r + "LACO: LDA " + r + "SOMA\n";
    p += (K % 5 == 1 ? "        SUB @" : "        ADD @") + r + "PT\n";
    p += "        STA " + r + "SOMA\n        LDA " + r + "PT\n        ADD " + r + "UM\n";
    p += "        STA " + r + "PT\n        LDA 81H\n        SUB " + r + "UM\n";
    p += "        STA 81H\n        JNZ " + r + "LACO\n        LDA " + r + "SOMA\n";
    if (K % 5 != 3) p += "        STA 82H\n";
    p += K % 50 == 7 ? "        OUTT 0\n" : "        OUT 0\n";
    p += "        HLT\n" + r + "SOMA: DS 1\n" + r + "PT:   DS 1\n" + r + "UM:   DB 1\n";
    p += "        END " + r + "INI\n";
    return p;
}

// Ex with the events that Referencia makes on each case.
TExercicio ComEventos(TExercicio Ex, const std::string& Referencia) {
    const TGuardaMaquina guarda;
    const TProgramaMontado p = MontaPrograma(Referencia);
    for (TCaso& c : Ex.Casos) {
        PreparaCaso(p, c);
        std::vector<TEvento> eventos;
        TAlimentacao estado;
        estado.Eventos = &eventos;
        int64_t n = 0;
        RodaCaso(c.Inicio.Entrada, LimiteDoCaso(Ex, c), n, nullptr, &estado);
        c.Eventos = std::move(eventos);
    }
    return Ex;
}

struct TMedida {
    double Segundos = 0;
    int TodosCertos = 0;
    int CasosCertos = 0;
    int Divergencias = 0;
};

TMedida Mede(const TExercicio& Exercicio, const std::vector<std::string>& Fontes) {
    TMedida m;
    const auto inicio = std::chrono::steady_clock::now();
    for (int k = 0; k < Programas; ++k) {
        const TResultadoPrograma r = VerificaFonte(Exercicio, Fontes[static_cast<std::size_t>(k)],
                                                   "aluno" + std::to_string(k));
        m.CasosCertos += r.Passaram();
        if (r.TodosPassaram()) ++m.TodosCertos;
        for (const TResultadoCaso& c : r.Casos)
            if (c.Divergencia) ++m.Divergencias;
    }
    m.Segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return m;
}

} // namespace

int main() {
    const std::string texto = Exercicio();
    const TExercicio exercicio = LeExercicio(texto, "bench.toml");
    std::vector<std::string> fontes;
    fontes.reserve(Programas);
    for (int k = 0; k < Programas; ++k)
        fontes.push_back(Programa(k));

    // Program 0 is right: its events are the reference's.
    const TExercicio comEventos = ComEventos(exercicio, fontes[0]);
    const TMedida sem = Mede(exercicio, fontes);
    const TMedida com = Mede(comEventos, fontes);

    std::printf("bench_exercicios: %d programas x %d casos verificados em %.3f s "
                "(%.0f programas/s); %d programas certos, %d casos passaram\n",
                Programas, Casos, sem.Segundos, Programas / sem.Segundos, sem.TodosCertos,
                sem.CasosCertos);
    std::printf("bench_exercicios: com os eventos da referência, %.3f s (%.0f programas/s), "
                "%.2f vezes o tempo sem eles; %d casos passaram, %d primeiras diferenças\n",
                com.Segundos, Programas / com.Segundos, com.Segundos / sem.Segundos,
                com.CasosCertos, com.Divergencias);
    return 0;
}
