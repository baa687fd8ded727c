// The ".hxf" reader and writer. Any text read into memory leaves every word
// in 0..255 and writes back as an image that reads into the same memory and
// writes the same bytes again; any memory contents written and read back
// are the memory itself.

#include "uFuzz.h"

#include "uImagemHexa.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

bool SoDigitosHexaEQuebras(std::string_view Texto) {
    return std::all_of(Texto.begin(), Texto.end(), [](char C) {
        return C == '\n' || (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F');
    });
}

// Writes Memoria and reads the image back into a memory of ones: the words
// read are Memoria's, the others keep their ones.
void ConfereIdaEVolta(const int32_t (&Memoria)[256]) {
    const std::string imagem = GeraImagemHexa(Memoria);
    Garante(SoDigitosHexaEQuebras(imagem), "imagem com bytes além de dígitos e quebras");
    Garante(imagem.size() >= 3 && imagem.ends_with('\n'), "imagem sem a linha final");

    int32_t lida[256];
    std::fill(std::begin(lida), std::end(lida), 1);
    const TResultadoCarga carga = CarregaImagemHexa(imagem, lida);
    Garante(!carga.Excedeu, "uma imagem gerada excede a memória");
    Garante(carga.Palavras >= 1 && carga.Palavras <= 256, "número de palavras lidas");
    for (int i = 0; i < carga.Palavras; ++i)
        Garante(lida[i] == Memoria[i], "a imagem não devolve a memória gravada");
    for (int i = carga.Palavras; i < 256; ++i) {
        Garante(Memoria[i] == 0, "a imagem omite uma palavra diferente de 0");
        Garante(lida[i] == 1, "a leitura mudou uma palavra além das lidas");
        lida[i] = 0;
    }
    Garante(GeraImagemHexa(lida) == imagem, "a imagem relida não se grava igual");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    int32_t memoria[256] = {};
    const TResultadoCarga carga = CarregaImagemHexa(ComoTexto(Dados, Tamanho), memoria);
    Garante(carga.Palavras >= 0 && carga.Palavras <= 256, "número de palavras lidas");
    Garante(!carga.Excedeu || carga.Palavras == 256, "excedeu sem encher a memória");
    for (const int32_t palavra : memoria)
        Garante(palavra >= 0 && palavra <= 255, "palavra lida fora de 0..255");
    ConfereIdaEVolta(memoria);

    // The input's bytes as the memory's words.
    int32_t bytes[256] = {};
    for (std::size_t i = 0; i < std::min<std::size_t>(Tamanho, 256); ++i)
        bytes[i] = Dados[i];
    ConfereIdaEVolta(bytes);
    return 0;
}
