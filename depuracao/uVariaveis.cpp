/*
 * Keeps the rows and conditions of the watch list and carries them from one assembly to the next.
 * Acompanha rebuilds both when the map's generation changes, while the other methods edit them in
 * place. Edits do not reach the running stops by themselves: AplicaParadas has to be called to
 * hand the current lists to TParadasDados.
 */
#include "uVariaveis.h"

#include "uAssemb.h"
#include "uHex.h"
#include "uTexto.h"

#include <algorithm>

TValorEmBases ValorEmBases(int32_t Valor) {
    const int32_t v = Valor & 0xFF;
    TValorEmBases b;
    b.Hexa = Hexa2(v);
    b.SemSinal = std::to_string(v);
    // Two's complement: 127 stays 127, 128 becomes -128 and 255 becomes -1.
    b.ComSinal = std::to_string(v >= 128 ? v - 256 : v);
    for (int bit = 7; bit >= 0; --bit) {
        b.Binario += ((v >> bit) & 1) != 0 ? '1' : '0';
        if (bit == 4) b.Binario += ' ';
    }
    return b;
}

bool TVariaveis::Acompanha(const TMapaFonte& Mapa) {
    // viuMontagem makes the first call go through even if the map's generation equals the initial
    // 0.
    if (viuMontagem && geracao == Mapa.Geracao()) return false;
    viuMontagem = true;
    geracao = Mapa.Geracao();
    std::vector<TVariavel> novas;
    for (const TNomeEndereco& n : Mapa.Nomes()) {
        if (!n.Dado) continue;
        // A stop set on a name stays on it across assemblies.
        const auto antes = std::find_if(linhas.begin(), linhas.end(), [&](const TVariavel& V) {
            return !V.Manual && V.Nome == n.Nome;
        });
        novas.push_back({n.Nome, n.Ender, false, antes != linhas.end() && antes->ParaQuandoMudar});
    }
    for (TVariavel v : linhas) {
        if (!v.Manual) continue;
        if (!v.Nome.empty()) {
            // A name that the new map lacks keeps its row and its last address.
            const int32_t e = Mapa.EnderecoDoNome(v.Nome);
            if (e >= 0) v.Ender = e;
        }
        novas.push_back(v);
    }
    std::vector<TCondicao> conds;
    std::string erro;
    // Parsed again from the text because a name may now have another address. A condition dropped
    // here does not by itself make the result true, as mudou compares rows alone.
    for (const TCondicao& c : condicoes)
        if (auto lida = LeCondicao(c.Texto, Mapa, erro)) conds.push_back(std::move(*lida));
    condicoes = std::move(conds);
    const bool mudou = novas != linhas;
    linhas = std::move(novas);
    return mudou;
}

bool TVariaveis::Adiciona(std::string_view Texto, std::string& Erro, const TMapaFonte& Mapa) {
    const std::string_view t = Apara(Texto);
    if (t.empty()) {
        Erro = "escreva um nome do programa montado ou um endereço de 0 a 255";
        return false;
    }
    bool erro = true;
    // As in LeCondicao, a number wins over a name. A row added by number keeps Nome empty, so
    // Acompanha never moves it.
    const int32_t numero = PegaValor(EmMaiusculas(t), 255, erro);
    TVariavel v;
    v.Manual = true;
    if (!erro) {
        v.Ender = numero;
    } else {
        v.Ender = Mapa.EnderecoDoNome(t);
        if (v.Ender < 0) {
            // Built in steps: GCC 12 takes "'" + a temporary for an
            // overlapping copy (-Wrestrict) at -O3.
            Erro = Citacao(t);
            Erro.insert(0, 1, '\'');
            Erro += "' não é um nome do programa montado nem um endereço de 0 a 255 (decimal, ou "
                    "hexadecimal terminado em H)";
            return false;
        }
        v.Nome = EmMaiusculas(t);
    }
    // Address and name must both match, so one word can have two rows, one added by name and one
    // by number.
    const bool existe = std::any_of(linhas.begin(), linhas.end(), [&](const TVariavel& L) {
        return L.Ender == v.Ender && L.Nome == v.Nome;
    });
    if (!existe) linhas.push_back(v);
    return true;
}

void TVariaveis::Remove(std::size_t Indice) {
    if (Indice < linhas.size()) linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(Indice));
}

void TVariaveis::ParaQuandoMudar(std::size_t Indice, bool Ligado) {
    if (Indice < linhas.size()) linhas[Indice].ParaQuandoMudar = Ligado;
}

bool TVariaveis::AdicionaCondicao(std::string_view Texto, std::string& Erro,
                                  const TMapaFonte& Mapa) {
    auto c = LeCondicao(Texto, Mapa, Erro);
    if (!c) return false;
    condicoes.push_back(std::move(*c));
    return true;
}

void TVariaveis::RemoveCondicao(std::size_t Indice) {
    if (Indice < condicoes.size())
        condicoes.erase(condicoes.begin() + static_cast<std::ptrdiff_t>(Indice));
}

// Define replaces the earlier stops, so switching off the last row and removing the last condition
// leaves Paradas inactive after this call.
void TVariaveis::AplicaParadas(TParadasDados& Paradas) const {
    std::vector<int32_t> mudancas;
    for (const TVariavel& v : linhas)
        if (v.ParaQuandoMudar) mudancas.push_back(v.Ender);
    Paradas.Define(mudancas, condicoes);
}
