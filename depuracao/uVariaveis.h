#pragma once
// The watches of the "Variáveis" window: the names of the last assembly
// that label data, and the words the student added by name or address,
// with their values in every base, and which of them are data stops.
// Plain C++.

#include "uMapaFonte.h"
#include "uParadasDados.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One watched word.
struct TVariavel {
    std::string Nome;             // empty for an address added by hand
    int32_t Ender = 0;            // 0..255
    bool Manual = false;          // added by hand
    bool ParaQuandoMudar = false; // a data stop: "parar quando mudar"
    bool operator==(const TVariavel&) const = default;
};

// A word in every base: "1F", "31", "31" and "0001 1111"; "FF", "255",
// "-1" and "1111 1111".
struct TValorEmBases {
    std::string Hexa;
    std::string SemSinal;
    std::string ComSinal;
    std::string Binario;
};
TValorEmBases ValorEmBases(int32_t Valor);

class TVariaveis {
  public:
    // Follows the last assembly: when Mapa is another assembly than the
    // last one seen, its data names (TNomeEndereco::Dado) replace the rows
    // that came from the previous one, and the conditions are read again
    // against its names (those that no longer read are dropped). Rows added
    // by hand stay, a name added by hand at the address its new assembly
    // gives it. True when the rows changed.
    bool Acompanha(const TMapaFonte& Mapa = MapaFonte);

    // Adds the word that Texto names: a name of the assembly or an address
    // (decimal, or hexadecimal ending in H, as in the source). False with a
    // Portuguese message in Erro when Texto names none; a word already
    // watched is not added twice.
    bool Adiciona(std::string_view Texto, std::string& Erro, const TMapaFonte& Mapa = MapaFonte);
    void Remove(std::size_t Indice);
    void ParaQuandoMudar(std::size_t Indice, bool Ligado);

    // Adds a condition of the grammar of LeCondicao; false with Erro.
    bool AdicionaCondicao(std::string_view Texto, std::string& Erro,
                          const TMapaFonte& Mapa = MapaFonte);
    void RemoveCondicao(std::size_t Indice);

    const std::vector<TVariavel>& Linhas() const { return linhas; }
    const std::vector<TCondicao>& Condicoes() const { return condicoes; }

    // Puts the stops of these rows and conditions into Paradas.
    void AplicaParadas(TParadasDados& Paradas) const;

  private:
    std::vector<TVariavel> linhas;
    std::vector<TCondicao> condicoes;
    uint32_t geracao = 0;
    bool viuMontagem = false;
};
