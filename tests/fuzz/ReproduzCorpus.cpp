// Replays a fuzz target over its seed corpus where the compiler has no
// libFuzzer: every file named on the command line, and every regular file
// in every folder named there, goes once through LLVMFuzzerTestOneInput.
// Fails when it finds no input at all, so that a missing corpus cannot pass.

#include "uFuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int ExecutaArquivo(const fs::path& Caminho) {
    std::ifstream arquivo(Caminho, std::ios::binary);
    if (!arquivo) {
        std::fprintf(stderr, "não foi possível ler %s\n", Caminho.c_str());
        return 1;
    }
    const std::string dados((std::istreambuf_iterator<char>(arquivo)),
                            std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.data()), dados.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        const fs::path caminho(argv[i]);
        if (fs::is_directory(caminho)) {
            for (const fs::directory_entry& e : fs::directory_iterator(caminho))
                if (e.is_regular_file()) entradas.push_back(e.path());
        } else {
            entradas.push_back(caminho);
        }
    }
    std::sort(entradas.begin(), entradas.end());
    if (entradas.empty()) {
        std::fprintf(stderr, "nenhuma entrada para reproduzir\n");
        return 1;
    }
    int falhas = 0;
    for (const fs::path& caminho : entradas)
        falhas += ExecutaArquivo(caminho);
    std::printf("%zu entradas reproduzidas\n", entradas.size());
    return falhas == 0 ? 0 : 1;
}
