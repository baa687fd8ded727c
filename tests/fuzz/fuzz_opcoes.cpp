// The command-line tool's options. The input is the argument list, one
// argument per line. The parser either accepts it, with every value within
// its range, or refuses it with the usage status and a message; it never
// fails in any other way.

#include "uFuzz.h"

#include "uOpcoes.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    std::vector<std::string> args;
    std::string_view texto = ComoTexto(Dados, Tamanho);
    while (!texto.empty()) {
        const std::size_t fim = texto.find('\n');
        args.emplace_back(texto.substr(0, fim));
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
    }

    PedeAjuda(args);
    try {
        const TOpcoes opcoes = LeOpcoes(args);
        const bool monta = opcoes.Comando == "assemble";
        Garante(monta || opcoes.Comando == "run", "comando aceito desconhecido");
        Garante(!opcoes.Imagem || (monta && !opcoes.Imagem->empty()),
                "-o vazio ou fora de assemble");
        Garante(!opcoes.Chaves || (*opcoes.Chaves >= 0 && *opcoes.Chaves <= 255),
                "--switches fora de 00..FF");
        for (const int32_t e : opcoes.Entradas)
            Garante(e >= 0 && e <= 255, "--input fora de 00..FF");
        Garante(!monta || (opcoes.Passos == PassosPadrao && !opcoes.Chaves &&
                           opcoes.Entradas.empty() && !opcoes.Rastro),
                "opção de run aceita em assemble");
        Garante(opcoes.Passos < 1000000000000000000ULL, "--steps com mais de 18 dígitos");
    } catch (const TFalha& falha) {
        Garante(falha.Codigo == SaidaUso, "recusa sem o estado de uso");
        Garante(falha.what()[0] != '\0', "recusa sem mensagem");
    }
    return 0;
}
