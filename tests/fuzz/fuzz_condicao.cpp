// The grammar of the conditions of data stops. Any text either reads, with
// its word within memory, or gives a message and nothing; the same text
// with blanks added at its ends reads the same way; and a stop that fires
// on it always says why.

#include "uFuzz.h"

#include "uMapaFonte.h"
#include "uParadasDados.h"
#include "uSimula.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    const std::string_view texto = ComoTexto(Dados, Tamanho);
    static TMapaFonte mapa = [] {
        TMapaFonte m;
        m.Limpa();
        m.Nomeia("C", 0x1F, 1, false);
        m.Nomeia("ALIAS", 0x80, 2, true);
        m.FechaNomes();
        return m;
    }();
    std::string erro;
    const auto c = LeCondicao(texto, mapa, erro);
    Garante(c.has_value() == erro.empty(), "uma condição lida com erro, ou recusada sem erro");
    std::string erro2;
    const auto d = LeCondicao(" \t" + std::string(texto) + " ", mapa, erro2);
    Garante(d.has_value() == c.has_value() && erro2 == erro, "brancos nas pontas mudam a leitura");
    if (!c) return 0;
    Garante(c->Alvo != TCondicao::TAlvo::Palavra || (c->Ender >= 0 && c->Ender <= 255),
            "endereço fora da memória");
    Garante(d->Vale == c->Vale && d->Ender == c->Ender, "brancos mudam a condição");
    // Checked against a step that touches its target.
    InicMaquina(true);
    TParadasDados paradas;
    paradas.Define({0x1F}, {*c});
    TAntesDoPasso antes;
    antes.Acc = 1;
    antes.EnderEscrito = c->Ender >= 0 ? c->Ender : 0x1F;
    antes.ValorEscrito = 5;
    const bool disparou = paradas.Disparou(antes, mapa);
    Garante(!disparou || !paradas.Motivo().empty(), "parada sem motivo");
    return 0;
}
