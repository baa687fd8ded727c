// The command-line tool's options. The input is the argument list, one
// argument per line. The parser either accepts it, with every value within
// its range and only the options of its command (assemble, run, check,
// semelhantes), or
// refuses it with the usage status and a one-line message; it never fails in
// any other way.

#include "uFuzz.h"

#include "uOpcoes.h"
#include "uRelatorio.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    std::vector<std::string> args;
    std::string_view texto = ComoTexto(Dados, Tamanho);
    // Each round takes one line off the front. "run", an empty line and "x" give three arguments,
    // the middle one empty, while a newline at the very end adds none. Without a newline, substr
    // takes the rest and the whole text is removed.
    while (!texto.empty()) {
        const std::size_t fim = texto.find('\n');
        args.emplace_back(texto.substr(0, fim));
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
    }

    // The answer is not used: the call checks that any argument list can be asked about. It stands
    // outside the try, so even a TFalha thrown here would end the run.
    PedeAjuda(args);
    // TFalha is the one exception caught, so any other escapes and ends the run. A failed Garante
    // aborts instead of throwing, so the catch cannot hide it.
    try {
        const TOpcoes opcoes = LeOpcoes(args);
        const bool monta = opcoes.Comando == "assemble";
        const bool verifica = opcoes.Comando == "check";
        const bool compara = opcoes.Comando == "semelhantes";
        Garante(monta || verifica || compara || opcoes.Comando == "run",
                "comando aceito desconhecido");
        // The presence of --congela turns check into another mode, with its own rules for -o, the
        // report, the notes and the programs below.
        const bool congela = verifica && opcoes.Congela;
        Garante(!opcoes.Imagem || ((monta || congela) && !opcoes.Imagem->empty()),
                "-o vazio, ou fora de assemble e check --congela");
        Garante(!opcoes.Congela || (verifica && !opcoes.Congela->empty()),
                "--congela vazio ou fora de check");
        // In this mode Arquivo must repeat the value given to --congela.
        Garante(!congela || (opcoes.Imagem && !opcoes.Relatorio && !opcoes.Notas &&
                             opcoes.Arquivo == *opcoes.Congela),
                "check --congela sem -o, ou com relatório ou notas");
        Garante(!opcoes.Chaves || (*opcoes.Chaves >= 0 && *opcoes.Chaves <= 255),
                "--switches fora de 00..FF");
        for (const int32_t e : opcoes.Entradas)
            Garante(e >= 0 && e <= 255, "--input fora de 00..FF");
        // For the other commands, run's options must still hold their defaults. A step count typed
        // with the default value looks the same as one not given, so that case passes here.
        Garante(opcoes.Comando == "run" ||
                    (opcoes.Passos == PassosPadrao && !opcoes.Chaves && opcoes.Entradas.empty() &&
                     !opcoes.Rastro && !opcoes.Explicar && opcoes.Paradas.empty()),
                "opção de run aceita em outro comando");
        Garante(!(opcoes.Rastro && opcoes.Explicar), "--trace e --explain juntos");
        // The limit is 10 to the 18th: 999999999999999999 passes, and one more fails.
        Garante(opcoes.Passos < 1000000000000000000ULL, "--steps com mais de 18 dígitos");
        for (const int32_t linha : opcoes.Paradas)
            Garante(linha > 0, "--break numa linha que não existe");
        // The ?: binds looser than ||, so the whole left side is the condition: check without
        // --congela and semelhantes need programs, and the rest must have none.
        Garante((verifica && !congela) || compara ? !opcoes.Programas.empty()
                                                  : opcoes.Programas.empty(),
                "programas fora de check e semelhantes ou com --congela, ou um deles sem eles");
        Garante(!compara || opcoes.Programas.size() >= 2, "semelhantes com menos de dois");
        Garante(verifica || opcoes.PastaSolucoes.empty(), "--solucoes aceito fora de check");
        Garante(verifica || compara || !opcoes.Relatorio, "--report aceito em outro comando");
        Garante(!opcoes.Relatorio || FormatoDoRelatorio(*opcoes.Relatorio),
                "--report de formato desconhecido");
        // The check above has already settled that the format is known; this one narrows it to CSV
        // for semelhantes.
        Garante(!compara || !opcoes.Relatorio ||
                    FormatoDoRelatorio(*opcoes.Relatorio) == TFormatoRelatorio::Csv,
                "--report de semelhantes que não é .csv");
        Garante(compara || (!opcoes.Base && !opcoes.Limiar),
                "opção de semelhantes aceita em outro comando");
        Garante(!opcoes.Base || !opcoes.Base->empty(), "--base vazio");
        Garante(!opcoes.Limiar || (*opcoes.Limiar >= 1 && *opcoes.Limiar <= 100),
                "--limiar fora de 1..100");
    } catch (const TFalha& falha) {
        // A refusal is a valid outcome for arbitrary text, so it is judged by its status and
        // message alone.
        Garante(falha.Codigo == SaidaUso, "recusa sem o estado de uso");
        // Reading the first character is enough, as an empty message has its terminator there.
        Garante(falha.what()[0] != '\0', "recusa sem mensagem");
        Garante(std::string_view(falha.what()).find('\n') == std::string_view::npos,
                "recusa em mais de uma linha");
    }
    return 0;
}
