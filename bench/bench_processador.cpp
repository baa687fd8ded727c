// Instructions per second of the instruction cycle on a loop program and,
// side by side in the same run, of zevovizazo-cli run on the same program
// (an .hxf image, without --trace, --explain or --break), start-up included.

#include "uSimula.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    // A loop that exercises the common paths: load, add, store, compare,
    // conditional jump, indirect load and an output.
    //   00 LDA 40      20 40
    //   02 ADD 41      30 41
    //   04 STA 40      10 40
    //   06 LDA @42     21 42
    //   08 SUB 41      70 41
    //   0A OUT 0       D0 00
    //   0C JNZ 00      B0 00
    //   0E JMP 00      80 00
    static const int programa[] = {0x20, 0x40, 0x30, 0x41, 0x10, 0x40, 0x21, 0x42,
                                   0x70, 0x41, 0xD0, 0x00, 0xB0, 0x00, 0x80, 0x00};
    InicMaquina(true);
    for (int i = 0; i < 16; ++i)
        Memoria[i] = programa[i];
    Memoria[0x41] = 3;
    Memoria[0x42] = 0x40;

    const long long passos = argc > 1 ? std::atoll(argv[1]) : 500'000'000;
    const auto inicio = std::chrono::steady_clock::now();
    for (long long i = 0; i < passos; ++i)
        ExecutaInstrucao();
    const auto fim = std::chrono::steady_clock::now();
    const double segundos = std::chrono::duration<double>(fim - inicio).count();
    const double puro = passos / segundos / 1e6;
    std::printf("ExecutaInstrucao: %lld instructions in %.3f s = %.1f million instructions/s"
                " (ACC=%02X PC=%02X)\n",
                passos, segundos, puro, ACC, PC);

    // The same loop through the command-line tool.
    const std::filesystem::path imagem =
        std::filesystem::temp_directory_path() / "bench_processador_laco.hxf";
    {
        std::ofstream f(imagem);
        char linha[32];
        for (int i = 0; i < 0x48; ++i) {
            const int w = i < 16 ? programa[i] : i == 0x41 ? 3 : i == 0x42 ? 0x40 : 0;
            std::snprintf(linha, sizeof linha, "%02X", w);
            f << linha;
            if (i % 8 == 7) f << '\n';
        }
        f << '\n';
    }
    const std::string comando = std::string(ZEVO_CLI) + " run " + imagem.string() + " --steps " +
                                std::to_string(passos) + " > /dev/null";
    const auto inicioCli = std::chrono::steady_clock::now();
    const int status = std::system(comando.c_str());
    const double segundosCli =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicioCli).count();
    std::filesystem::remove(imagem);
    const double cli = passos / segundosCli / 1e6;
    std::printf("zevovizazo-cli run (status %d): %lld instructions in %.3f s = %.1f million "
                "instructions/s; %.2fx the time of the bare cycle\n",
                status, passos, segundosCli, cli, segundosCli / segundos);
    return 0;
}
