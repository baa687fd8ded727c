#include "uSemelhantes.h"

#include "uAssemb.h"
#include "uDecodifica.h"
#include "uHex.h"
#include "uMapaFonte.h"
#include "uRelatorio.h"
#include "uSimula.h"
#include "uTexto.h"
#include "uVerifica.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace {

// FNV-1a over the bytes of S.
uint64_t Espalha(std::string_view S) {
    uint64_t h = 1469598103934665603ULL;
    for (const char c : S) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Mixes the bits of a run's hash, so that the smallest of a window is not
// biased towards any kind of token.
uint64_t Mistura(uint64_t X) {
    X ^= X >> 30;
    X *= 0xBF58476D1CE4E5B9ULL;
    X ^= X >> 27;
    X *= 0x94D049BB133111EBULL;
    X ^= X >> 31;
    return X;
}

// A listing that keeps nothing: the labels' pass writes no listing.
class TListagemNula : public TListagem {
  public:
    void Limpa() override {}
    void Escreve(std::string_view) override {}
};

// The names of the program's labels (not its EQU names), in upper case.
std::unordered_set<std::string> NomesDeRotulos(const std::vector<std::string_view>& Linhas) {
    std::unordered_set<std::string> nomes;
    const TOrdemNomes ordem;
    TListagemNula nula;
    InicAssembler(nula, ordem);
    Passo1(Linhas);
    TLinhaAnalisada analise;
    for (const auto* entrada : TabSimbolos->EmOrdem()) {
        const auto linha = static_cast<std::size_t>(entrada->Info.Linha);
        if (linha >= Linhas.size()) continue;
        AnalisaLinha(Linhas[linha], analise);
        if (analise.Tipo != TTipoOper::Equ) nomes.insert(EmMaiusculas(entrada->Nome));
    }
    FimAssembler();
    return nomes;
}

bool EhSalto(int32_t Codigo) {
    return Codigo == _JMP || Codigo == _JN || Codigo == _JZ || Codigo == _JNZ;
}

// The token of the instruction I (decoded from the assembled program P),
// its operand read by its role. Rotulo: the operand was written as one of
// the program's labels.
std::string Simbolo(const TProgramaMontado& P, const TInstrucao& I, bool Rotulo) {
    std::string s(I.Mnemonico);
    if (!I.TemOperando) return s;
    if (I.Indireto) s += " @";
    const int32_t op = I.Operando;
    const bool colocado = P.Mapa.Linha(op) != 0;
    const bool instrucao = colocado && P.Mapa.InicioDeInstrucao(op);
    if (!I.Indireto && (I.Codigo == _IN || I.Codigo == _OUT || I.Codigo == _LDI)) {
        // A value; a label's address as a value (a return address) moves
        // with the code.
        if (!Rotulo) return s + " #" + Hexa2(op);
        return s + (instrucao ? " #C" : " #D");
    }
    if (!Rotulo && !colocado) return s + " A" + Hexa2(op);
    if (instrucao) {
        if (EhSalto(I.Codigo) && !I.Indireto) return s + (op <= I.Ender ? " C<" : " C>");
        return s + " K";
    }
    return s + " D" + Hexa2(P.Memoria[static_cast<std::size_t>(op)]);
}

// A program's fingerprint: a run's hash and where the run starts.
struct TMarca {
    uint64_t Hash = 0;
    std::size_t Posicao = 0;
};

// The hashes of every run of TamanhoGrama tokens (one run of them all when
// there are fewer).
std::vector<uint64_t> Gramas(const std::vector<uint64_t>& Simbolos) {
    std::vector<uint64_t> gramas;
    if (Simbolos.empty()) return gramas;
    const std::size_t k = std::min(TamanhoGrama, Simbolos.size());
    for (std::size_t i = 0; i + k <= Simbolos.size(); ++i) {
        uint64_t h = 0;
        for (std::size_t j = 0; j < k; ++j)
            h = h * 0x100000001B3ULL + Simbolos[i + j];
        gramas.push_back(Mistura(h));
    }
    return gramas;
}

// Winnowing: the smallest hash of each window (the rightmost of equal
// ones), each chosen position once.
std::vector<TMarca> Winnowing(const std::vector<uint64_t>& Gramas) {
    std::vector<TMarca> marcas;
    if (Gramas.empty()) return marcas;
    const std::size_t w = std::min(JanelaWinnowing, Gramas.size());
    std::size_t ultima = Gramas.size();
    for (std::size_t i = 0; i + w <= Gramas.size(); ++i) {
        std::size_t menor = i;
        for (std::size_t j = i + 1; j < i + w; ++j)
            if (Gramas[j] <= Gramas[menor]) menor = j;
        if (menor != ultima) {
            marcas.push_back({Gramas[menor], menor});
            ultima = menor;
        }
    }
    return marcas;
}

// A program ready for comparison: its own fingerprints, sorted by hash,
// and its own data words (value, line), sorted by value.
struct TPreparado {
    std::vector<TMarca> Marcas;
    std::vector<uint64_t> Gramas; // every run's hash, by position; the base's as 0
    std::vector<std::pair<int32_t, int32_t>> Dados;
    const TImpressao* Impressao = nullptr;
    std::size_t Tamanho() const { return Marcas.size() + Dados.size(); }
};

TPreparado Prepara(const TImpressao& P, const std::unordered_set<uint64_t>& GramasBase,
                   const std::map<int32_t, std::size_t>& DadosBase) {
    TPreparado r;
    r.Impressao = &P;
    r.Gramas = Gramas(P.Simbolos);
    for (const TMarca& m : Winnowing(r.Gramas))
        if (!GramasBase.contains(m.Hash)) r.Marcas.push_back(m);
    for (uint64_t& h : r.Gramas)
        if (GramasBase.contains(h)) h = 0;
    std::sort(r.Marcas.begin(), r.Marcas.end(), [](const TMarca& A, const TMarca& B) {
        return A.Hash != B.Hash ? A.Hash < B.Hash : A.Posicao < B.Posicao;
    });
    std::map<int32_t, std::size_t> vistos;
    for (std::size_t i = 0; i < P.Dados.size(); ++i) {
        const int32_t v = P.Dados[i];
        const auto base = DadosBase.find(v);
        if (base != DadosBase.end() && vistos[v]++ < base->second) continue;
        r.Dados.emplace_back(v, P.LinhasDados[i]);
    }
    std::stable_sort(r.Dados.begin(), r.Dados.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    return r;
}

// Walks two sequences sorted by Chave side by side and calls Par with the
// element of A of each match: each element is matched at most once, so an
// equal key counts as often as both sides have it.
template <class T, class TChave, class TPar>
void Comuns(const std::vector<T>& A, const std::vector<T>& B, TChave Chave, TPar Par) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < A.size() && j < B.size()) {
        if (Chave(A[i]) < Chave(B[j])) {
            ++i;
        } else if (Chave(B[j]) < Chave(A[i])) {
            ++j;
        } else {
            Par(A[i]);
            ++i;
            ++j;
        }
    }
}

uint64_t HashDaMarca(const TMarca& M) {
    return M.Hash;
}
int32_t ValorDoDado(const std::pair<int32_t, int32_t>& D) {
    return D.first;
}

// How much two prepared programs share: fingerprints and data values.
std::size_t Compartilhado(const TPreparado& A, const TPreparado& B) {
    std::size_t n = 0;
    Comuns(A.Marcas, B.Marcas, HashDaMarca, [&n](const TMarca&) { ++n; });
    Comuns(A.Dados, B.Dados, ValorDoDado, [&n](const auto&) { ++n; });
    return n;
}

// Ranges sorted, those that overlap or touch merged into one.
std::vector<TFaixaLinhas> Faixas(std::vector<TFaixaLinhas> Trechos) {
    std::sort(Trechos.begin(), Trechos.end(), [](const TFaixaLinhas& A, const TFaixaLinhas& B) {
        return A.Primeira != B.Primeira ? A.Primeira < B.Primeira : A.Ultima < B.Ultima;
    });
    std::vector<TFaixaLinhas> r;
    for (const TFaixaLinhas& t : Trechos) {
        if (!r.empty() && t.Primeira <= r.back().Ultima + 1)
            r.back().Ultima = std::max(r.back().Ultima, t.Ultima);
        else
            r.push_back(t);
    }
    return r;
}

// The source lines of one side's shared parts: every run of tokens that
// the other side has too (not only the fingerprints that winnowing kept),
// the base's left out, and the shared data.
std::vector<TFaixaLinhas> LinhasCompartilhadas(const TPreparado& Lado, const TPreparado& Outro) {
    const TImpressao& p = *Lado.Impressao;
    const std::size_t k = std::min(TamanhoGrama, p.Simbolos.size());
    const std::unordered_set<uint64_t> gramasOutro(Outro.Gramas.begin(), Outro.Gramas.end());
    // Which tokens shared runs cover, as runs of consecutive tokens.
    std::vector<bool> coberto(p.Simbolos.size(), false);
    for (std::size_t i = 0; i < Lado.Gramas.size(); ++i)
        if (Lado.Gramas[i] != 0 && gramasOutro.contains(Lado.Gramas[i]))
            for (std::size_t j = i; j < i + k; ++j)
                coberto[j] = true;
    std::vector<TFaixaLinhas> trechos;
    for (std::size_t i = 0; i < coberto.size();) {
        if (!coberto[i]) {
            ++i;
            continue;
        }
        TFaixaLinhas t{p.LinhasSimbolos[i], p.LinhasSimbolos[i]};
        for (; i < coberto.size() && coberto[i]; ++i) {
            t.Primeira = std::min(t.Primeira, p.LinhasSimbolos[i]);
            t.Ultima = std::max(t.Ultima, p.LinhasSimbolos[i]);
        }
        trechos.push_back(t);
    }
    // Data values that both have, as many of each as the other side has.
    Comuns(Lado.Dados, Outro.Dados, ValorDoDado, [&trechos](const auto& D) {
        trechos.push_back({D.second, D.second});
    });
    return Faixas(std::move(trechos));
}

} // namespace

TImpressao ImpressaoDoPrograma(std::string_view Fonte) {
    const TGuardaMaquina guardaMaquina;
    const TMapaFonte mapa = MapaFonte;
    const TEstadoAssembler assembler = TEstadoAssembler::Captura();

    TImpressao r;
    const TProgramaMontado p = MontaPrograma(Fonte);
    r.Erros = p.Erros;
    if (r.Erros.empty()) {
        const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
        const std::unordered_set<std::string> rotulos = NomesDeRotulos(linhas);
        TLinhaAnalisada analise;
        for (int32_t ender = 0; ender <= MaxMemoria; ++ender) {
            const int32_t linha = p.Mapa.Linha(ender);
            if (linha == 0) continue;
            if (!p.Mapa.InicioDeInstrucao(ender)) {
                r.Dados.push_back(p.Memoria[static_cast<std::size_t>(ender)]);
                r.LinhasDados.push_back(linha);
                continue;
            }
            // Memoria holds the program just assembled.
            const TInstrucao instrucao = DecodificaInstrucao(ender);
            if (instrucao.Codigo != _NOP) {
                AnalisaLinha(linhas[static_cast<std::size_t>(linha - 1)], analise);
                const bool rotulo = rotulos.contains(analise.Operando);
                r.Simbolos.push_back(Espalha(Simbolo(p, instrucao, rotulo)));
                r.LinhasSimbolos.push_back(linha);
            }
            // The operand word belongs to the instruction.
            if (instrucao.TemOperando && ender < MaxMemoria && p.Mapa.Linha(ender + 1) == linha &&
                !p.Mapa.InicioDeInstrucao(ender + 1))
                ++ender;
        }
    }

    MapaFonte = mapa;
    assembler.Restaura();
    return r;
}

std::vector<TParSemelhante> ProgramasSemelhantes(const std::vector<TImpressao>& Programas,
                                                 const TImpressao* Base, int32_t Limiar) {
    std::unordered_set<uint64_t> gramasBase;
    std::map<int32_t, std::size_t> dadosBase;
    if (Base != nullptr) {
        for (const uint64_t h : Gramas(Base->Simbolos))
            gramasBase.insert(h);
        for (const int32_t v : Base->Dados)
            ++dadosBase[v];
    }
    std::vector<TPreparado> preparados;
    preparados.reserve(Programas.size());
    for (const TImpressao& p : Programas)
        preparados.push_back(Prepara(p, gramasBase, dadosBase));

    std::vector<TParSemelhante> pares;
    for (std::size_t a = 0; a < preparados.size(); ++a) {
        const TPreparado& pa = preparados[a];
        if (pa.Tamanho() < MinimoMarcas) continue;
        for (std::size_t b = a + 1; b < preparados.size(); ++b) {
            const TPreparado& pb = preparados[b];
            if (pb.Tamanho() < MinimoMarcas) continue;
            const std::size_t menor = std::min(pa.Tamanho(), pb.Tamanho());
            const std::size_t comum = Compartilhado(pa, pb);
            if (comum * 100 < static_cast<std::size_t>(Limiar) * menor) continue;
            TParSemelhante par;
            par.A = a;
            par.B = b;
            par.Percentual = static_cast<int32_t>(comum * 100 / menor);
            par.LinhasA = LinhasCompartilhadas(pa, pb);
            par.LinhasB = LinhasCompartilhadas(pb, pa);
            pares.push_back(std::move(par));
        }
    }
    std::stable_sort(pares.begin(), pares.end(),
                     [](const TParSemelhante& X, const TParSemelhante& Y) {
                         return X.Percentual > Y.Percentual;
                     });
    return pares;
}

std::string TextoDasFaixas(const std::vector<TFaixaLinhas>& Faixas) {
    std::string r;
    for (const TFaixaLinhas& f : Faixas) {
        if (!r.empty()) r += ", ";
        r += std::to_string(f.Primeira);
        if (f.Ultima != f.Primeira) {
            r += '-';
            r += std::to_string(f.Ultima);
        }
    }
    return r;
}

std::string LinhaDoPar(const TParSemelhante& Par, std::string_view NomeA, std::string_view NomeB) {
    return std::to_string(Par.Percentual) + " %  " + std::string(NomeA) + " (linhas " +
           TextoDasFaixas(Par.LinhasA) + ")  " + std::string(NomeB) + " (linhas " +
           TextoDasFaixas(Par.LinhasB) + ")";
}

std::string RelatorioSemelhantes(const std::vector<TParSemelhante>& Pares,
                                 const std::vector<std::string>& Nomes) {
    std::string r = "semelhanca,programa_a,programa_b,linhas_a,linhas_b\n";
    for (const TParSemelhante& p : Pares)
        r += std::to_string(p.Percentual) + "," + CampoCsv(Nomes[p.A]) + "," +
             CampoCsv(Nomes[p.B]) + "," + CampoCsv(TextoDasFaixas(p.LinhasA)) + "," +
             CampoCsv(TextoDasFaixas(p.LinhasB)) + "\n";
    return r;
}
