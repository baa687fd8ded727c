#include "uExercicio.h"

#include "uArquivoTexto.h"
#include "uErroToml.h"
#include "uHex.h"
#include "uSimula.h"
#include "uTexto.h"
#include "uVerifica.h"

#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

// One "file:line:column: message" per fault, with a line break between them and none at the end,
// as in "a.toml:3:1: ...". An empty list gives an empty text.
std::string DescreveErros(const std::string& Arquivo, const std::vector<TErroExercicio>& Erros) {
    std::string texto;
    for (const TErroExercicio& e : Erros) {
        if (!texto.empty()) texto += '\n';
        texto += Arquivo + ":" + std::to_string(e.Linha) + ":" + std::to_string(e.Coluna) + ": " +
                 e.Mensagem;
    }
    return texto;
}

} // namespace

// The base class is built before the members, so DescreveErros reads Faltas while it is still
// full; only then is it moved into Erros.
ErroDeExercicio::ErroDeExercicio(const std::string& ArquivoErrado,
                                 std::vector<TErroExercicio> Faltas)
    : std::runtime_error(DescreveErros(ArquivoErrado, Faltas)), Arquivo(ArquivoErrado),
      Erros(std::move(Faltas)) {}

// Port 0 and value 6 give "OUT 00 = 06". Frozen files store this text and LeEvento reads it back,
// so the two must change together.
std::string TextoDoEvento(const TEvento& Evento) {
    return std::string(Evento.Saida ? "OUT " : "IN ") + Hexa2(Evento.Porta) + " = " +
           Hexa2(Evento.Valor);
}

namespace {

// An event as TextoDoEvento writes it (letter case and spaces free).
std::optional<TEvento> LeEvento(std::string_view Texto) {
    // The views below point into this upper-case copy, so it must live until the end of the
    // function.
    const std::string t = EmMaiusculas(Apara(Texto));
    TEvento e;
    std::string_view resto = t;
    // rfind with position 0 tests just the start of the text. OUT leaves Saida at its default; IN
    // is the branch that sets it.
    if (resto.rfind("OUT", 0) == 0) {
        resto.remove_prefix(3);
    } else if (resto.rfind("IN", 0) == 0) {
        e.Saida = false;
        resto.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    const std::size_t igual = resto.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    // One or two hexadecimal digits, with no 0x and no H, so the result stays within 0..255: "6"
    // and "06" are the same, and "100" is refused for its length.
    auto byte = [](std::string_view B) -> std::optional<int32_t> {
        B = Apara(B);
        if (B.empty() || B.size() > 2) return std::nullopt;
        for (const char c : B)
            if (ValorDigitoHexa(c) < 0) return std::nullopt;
        return static_cast<int32_t>(HexToInt(B));
    };
    const auto porta = byte(resto.substr(0, igual));
    const auto valor = byte(resto.substr(igual + 1));
    if (!porta || !valor) return std::nullopt;
    e.Porta = *porta;
    e.Valor = *valor;
    return e;
}

// Both ends are part of the range, and Maximo must not be below Minimo, because TSorteio::Valor
// divides by the number of values in it.
struct TFaixa {
    int32_t Minimo = 0;
    int32_t Maximo = 0;
};

// The random cases as the file describes them.
struct TRegraAleatoria {
    int32_t Casos = 0;
    bool Oculto = false;
    int32_t Peso = 1;
    int32_t Linha = 0;
    int32_t Coluna = 0;
    // An address can appear more than once when the file's ranges overlap; SorteiaCaso settles
    // which value stays.
    std::vector<std::pair<int32_t, TFaixa>> Memoria; // address and the range of its value
    std::optional<TFaixa> Chaves;
    // Without a value, the case gets no input queue at all, not even EntradaFim.
    std::optional<TFaixa> EntradaTamanho;
    TFaixa EntradaValores{0, 255};
    // A fixed last value, added after the drawn ones and not counted in EntradaTamanho.
    std::optional<int32_t> EntradaFim;
    int64_t EntradaApos = 0; // each value's time and wait, as in a case's entrada
    bool EntradaEsperaPedido = false;
    // The places compared.
    bool Visor = false, Banner = false, ACC = false, N = false, Z = false, PC = false;
    // Ascending and without repeats, as Confere fills it from a set.
    std::vector<int32_t> Enderecos;
};

// A 64-bit generator (splitmix64): the same seed gives the same cases on
// every machine.
class TSorteio {
  public:
    explicit TSorteio(uint64_t Semente) : estado(Semente) {}
    // Each call advances the state by one step, even for a range of a single value, so adding,
    // removing or reordering calls changes every later draw of the same seed. The remainder brings
    // the mixed number into the range: for 1 to 5 there are 5 values, z % 5 is 0 to 4, and the
    // result is 1 to 5.
    int32_t Valor(TFaixa F) {
        uint64_t z = (estado += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return F.Minimo + static_cast<int32_t>(z % static_cast<uint64_t>(F.Maximo - F.Minimo + 1));
    }

  private:
    uint64_t estado;
};

// Reads the parsed document into an exercise, gathering every fault.
class TLeitor {
  public:
    std::vector<TErroExercicio> Erros;
    // The first key that only a frozen exercise may have ('aleatorio' or
    // 'eventos' in a case), if any.
    const toml::node* SoCongelado = nullptr;

    // Positions below 1 are raised to 1, so a region without a known place is reported at the
    // start of the file.
    void Erro(const toml::source_region& Onde, std::string Mensagem) {
        Erros.push_back({static_cast<int32_t>(std::max<toml::source_index>(Onde.begin.line, 1)),
                         static_cast<int32_t>(std::max<toml::source_index>(Onde.begin.column, 1)),
                         std::move(Mensagem)});
    }
    void Erro(const toml::node& No, std::string Mensagem) {
        Erro(No.source(), std::move(Mensagem));
    }

    void Desconhecida(const toml::key& Chave) {
        Erro(Chave.source(), "chave desconhecida: '" + Citacao(Chave.str()) + "'");
    }

    // Both limits are allowed. value_exact converts nothing, so 5.0 or true is refused. When it
    // returns nothing, the fault is already recorded: callers may carry on with a default but need
    // not report it again.
    std::optional<int64_t> Inteiro(const toml::node& No, std::string_view Nome, int64_t Minimo,
                                   int64_t Maximo) {
        const auto v = No.value_exact<int64_t>();
        if (!v) {
            Erro(No, "'" + Citacao(Nome) + "' deve ser um número inteiro");
            return std::nullopt;
        }
        if (*v < Minimo || *v > Maximo) {
            Erro(No, "'" + Citacao(Nome) + "' deve ser de " + std::to_string(Minimo) + " a " +
                         std::to_string(Maximo) + ": " + std::to_string(*v));
            return std::nullopt;
        }
        return v;
    }

    // A word's value: an integer 0..255 (0x2A in hexadecimal).
    std::optional<int32_t> Byte(const toml::node& No, std::string_view Nome) {
        const auto v = No.value_exact<int64_t>();
        if (!v) {
            Erro(No, "'" + Citacao(Nome) + "' deve ser um número de 00 a FF (como 0x2A ou 42)");
            return std::nullopt;
        }
        // Tested on the 64-bit value, before the cast could cut a large number down to one that
        // looks valid.
        if (*v < 0 || *v > 255) {
            Erro(No, "valor fora de 00..FF em '" + Citacao(Nome) + "': " + std::to_string(*v));
            return std::nullopt;
        }
        return static_cast<int32_t>(*v);
    }

    // A real true or false is tried first; integers 1 and 0 are accepted as well, and any other
    // number is a fault.
    std::optional<bool> Flag(const toml::node& No, std::string_view Nome) {
        if (const auto b = No.value_exact<bool>()) return b;
        if (const auto v = No.value_exact<int64_t>(); v && (*v == 0 || *v == 1)) return *v == 1;
        Erro(No, "'" + Citacao(Nome) + "' deve ser true ou false (ou 1 ou 0)");
        return std::nullopt;
    }

    std::optional<std::string> Texto(const toml::node& No, std::string_view Nome) {
        if (const auto s = No.value_exact<std::string>()) return s;
        Erro(No, "'" + Citacao(Nome) + "' deve ser um texto entre aspas");
        return std::nullopt;
    }

    // One address in hexadecimal ("80", "8", "80H").
    std::optional<int32_t> Endereco(std::string_view Texto, const toml::source_region& Onde,
                                    std::string_view Tudo) {
        // Tudo is the whole text as the file has it, so a fault in one end of "90-1FF" quotes the
        // full range. A single H at the end is dropped.
        std::string_view t = Texto;
        if (!t.empty() && (t.back() == 'H' || t.back() == 'h')) t.remove_suffix(1);
        // Eight digits fit in 32 bits, so "100" passes here and gets the more exact message about
        // being outside the memory. "H" alone is empty by now and is refused.
        bool valido = !t.empty() && t.size() <= 8;
        for (const char c : t)
            valido = valido && ValorDigitoHexa(c) >= 0;
        if (!valido) {
            Erro(Onde, "endereço inválido: '" + Citacao(Tudo) +
                           "' (use hexadecimal de 00 a FF, ou uma faixa como 90-9F)");
            return std::nullopt;
        }
        // The mask keeps the low 32 bits as a non-negative number: should FFFFFFFF come back as
        // -1, it becomes 4294967295 and fails the next test instead of slipping under the limit.
        const int64_t v = HexToInt(t) & 0xFFFFFFFF;
        if (v > MaxMemoriaEnder) {
            Erro(Onde, "endereço fora da memória (00..FF): '" + Citacao(Tudo) + "'");
            return std::nullopt;
        }
        return static_cast<int32_t>(v);
    }

    // An address or a range of addresses ("90-93"), first and last.
    std::optional<std::pair<int32_t, int32_t>> Enderecos(std::string_view Texto,
                                                         const toml::source_region& Onde) {
        // "90-93" gives 144 and 147, both included; a lone address gives the same number twice, so
        // callers can loop from first to last in either case. A second '-' stays in the right part
        // and is refused there as a bad digit.
        const std::size_t traco = Texto.find('-');
        if (traco == std::string_view::npos) {
            const auto e = Endereco(Texto, Onde, Texto);
            if (!e) return std::nullopt;
            return std::pair{*e, *e};
        }
        const auto a = Endereco(Texto.substr(0, traco), Onde, Texto);
        if (!a) return std::nullopt;
        const auto b = Endereco(Texto.substr(traco + 1), Onde, Texto);
        if (!b) return std::nullopt;
        if (*b < *a) {
            Erro(Onde, "faixa de endereços invertida: '" + Citacao(Texto) + "'");
            return std::nullopt;
        }
        return std::pair{*a, *b};
    }

    // memoria = { 80 = 5, 90-93 = [1, 2, 3, 4] }: words by address.
    std::vector<TPalavra> Palavras(const toml::node& No) {
        // The map leaves one value per address, the last one stored, and puts the addresses in
        // order. toml++ walks a table by key text and not by file order, so in { 91 = 5, 90-93 = 0
        // } the range is stored first and address 91 ends up with 5.
        std::map<int32_t, int32_t> palavras;
        const toml::table* t = No.as_table();
        if (!t) {
            Erro(No, "'memoria' deve ser uma tabela de endereços, como { 80 = 5, 90-91 = [1, 2] }");
            return {};
        }
        for (auto&& [chave, valor] : *t) {
            const auto faixa = Enderecos(chave.str(), chave.source());
            if (!faixa) continue;
            const std::string nome = "memoria." + std::string(chave.str());
            // Both ends count: 90-93 is 147 - 144 + 1 = 4 addresses.
            const int32_t quantos = faixa->second - faixa->first + 1;
            // A list gives one value to each address and must match the range in length; a single
            // number fills the whole range.
            if (const toml::array* lista = valor.as_array()) {
                if (static_cast<int32_t>(lista->size()) != quantos) {
                    Erro(valor, "a faixa " + Citacao(chave.str()) + " tem " +
                                    std::to_string(quantos) + " endereço(s), mas a lista tem " +
                                    std::to_string(lista->size()) + " valor(es)");
                    continue;
                }
                for (int32_t i = 0; i < quantos; ++i)
                    if (const auto b = Byte(*lista->get(static_cast<std::size_t>(i)), nome))
                        palavras[faixa->first + i] = *b;
            } else if (const auto b = Byte(valor, nome)) {
                for (int32_t e = faixa->first; e <= faixa->second; ++e)
                    palavras[e] = *b;
            }
        }
        std::vector<TPalavra> r;
        for (const auto& [ender, v] : palavras)
            r.push_back({ender, v});
        return r;
    }

    // [mínimo, máximo] within Minimo..Maximo.
    std::optional<TFaixa> Faixa(const toml::node& No, std::string_view Nome, int32_t Minimo,
                                int32_t Maximo) {
        const toml::array* a = No.as_array();
        if (!a || a->size() != 2) {
            Erro(No, "'" + Citacao(Nome) + "' deve ser uma faixa [mínimo, máximo]");
            return std::nullopt;
        }
        // Both ends are read before either is tested, so two bad ends give two faults in one go.
        // Equal ends are valid and describe a fixed value.
        const auto lo = Inteiro(*a->get(0), Nome, Minimo, Maximo);
        const auto hi = Inteiro(*a->get(1), Nome, Minimo, Maximo);
        if (!lo || !hi) return std::nullopt;
        if (*hi < *lo) {
            Erro(No, "faixa invertida em '" + Citacao(Nome) + "': [" + std::to_string(*lo) + ", " +
                         std::to_string(*hi) + "]");
            return std::nullopt;
        }
        return TFaixa{static_cast<int32_t>(*lo), static_cast<int32_t>(*hi)};
    }

    // The instructions before an input value arrives (apos).
    std::optional<int64_t> Apos(const toml::node& No, std::string_view Nome) {
        return Inteiro(No, Nome, 0, MaxInstrucoesTotalMaximo);
    }

    // entrada = [1, 2, 0x2A], or with the time of each value:
    // [{ valor = 5, apos = 20, espera_pedido = true }, ...]; the two forms mix.
    std::vector<TValorEntrada> Fila(const toml::node& No) {
        std::vector<TValorEntrada> fila;
        const toml::array* a = No.as_array();
        if (!a) {
            Erro(No, "'entrada' deve ser uma lista de valores, como [1, 2, 0x2A] ou "
                     "[{ valor = 5, apos = 20 }]");
            return fila;
        }
        for (const toml::node& item : *a) {
            const toml::table* t = item.as_table();
            if (!t) {
                // A plain number is the same as a table with just valor: nothing to wait for,
                // neither instructions nor a request.
                if (const auto b = Byte(item, "entrada")) fila.push_back({*b, 0, false});
                continue;
            }
            TValorEntrada v;
            bool temValor = false;
            for (auto&& [chave, valor] : *t) {
                const std::string k = EmMinusculas(chave.str());
                if (k == "valor") {
                    const auto b = Byte(valor, "entrada.valor");
                    // A bad valor has been reported by Byte; temValor is set all the same, so that
                    // it is not also reported as missing.
                    v.Valor = b.value_or(0);
                    temValor = true;
                } else if (k == "apos") {
                    v.Apos = Apos(valor, "entrada.apos").value_or(0);
                } else if (k == "espera_pedido") {
                    v.EsperaPedido = Flag(valor, "entrada.espera_pedido").value_or(false);
                } else {
                    Desconhecida(chave);
                }
            }
            if (!temValor)
                Erro(item, "falta 'valor' num valor de 'entrada', como { valor = 5, apos = 20 }");
            fila.push_back(v);
        }
        return fila;
    }

    // proibidas = ["JMP @", "SUB"]: a mnemonic forbids the instruction in
    // every mode; with "@", in the indirect mode only.
    void Proibidas(const toml::node& No, TRestricoes& R) {
        // Faults leave the other items of the list in force, so each bad entry is reported on its
        // own.
        const toml::array* a = No.as_array();
        if (!a) {
            Erro(No, "'proibidas' deve ser uma lista de instruções, como [\"JMP @\", \"SUB\"]");
            return;
        }
        // Starts from nothing, so an empty list is a valid way for a case to lift the exercise's
        // prohibitions.
        R.Proibidas.clear();
        R.Proibida.fill(false);
        for (const toml::node& item : *a) {
            const auto t = item.value_exact<std::string>();
            // An item that is not a text becomes an empty view here and is reported below as an
            // unknown instruction.
            std::string_view resto = t ? Apara(*t) : std::string_view();
            const bool indireto = !resto.empty() && resto.back() == '@';
            // "JMP @" loses the '@' and then the space before it, which leaves "JMP" for the table
            // search.
            if (indireto) resto = Apara(resto.substr(0, resto.size() - 1));
            const std::string mnemonico = EmMaiusculas(resto);
            const auto achou = std::find(TabInstrucoes.begin(), TabInstrucoes.end(), mnemonico);
            if (!t || achou == TabInstrucoes.end()) {
                Erro(item, "instrução desconhecida em 'proibidas': '" +
                               Citacao(t ? *t : std::string()) +
                               "' (use um mnemônico, como \"SUB\", ou com @ para o modo "
                               "indireto, como \"JMP @\")");
                continue;
            }
            // The position in TabInstrucoes serves as the instruction's number, so the order of
            // that table matters here.
            const auto op = static_cast<std::size_t>(achou - TabInstrucoes.begin());
            if (indireto && !TemOperando(static_cast<int32_t>(op))) {
                Erro(item,
                     mnemonico + " não tem operando, nem modo indireto: '" + Citacao(*t) + "'");
                continue;
            }
            // Each instruction has two places in Proibida, direct at op * 2 and indirect at op * 2
            // + 1. For number 3, the plain mnemonic sets 6 and 7, and the form with @ sets just 7.
            R.Proibida[op * 2 + 1] = true;
            if (!indireto) R.Proibida[op * 2] = true;
            // Kept in one spelling, whatever the file used, for TextoCongelado to write out again.
            R.Proibidas.push_back(mnemonico + (indireto ? " @" : ""));
        }
    }

    // escreve_apenas = ["80-8F", "A0"]: the only words the program may write.
    void EscreveApenas(const toml::node& No, TRestricoes& R) {
        const toml::array* a = No.as_array();
        // Unlike 'proibidas', an empty list is a fault here, so it cannot be used to lift the
        // exercise's restriction.
        if (!a || a->empty()) {
            Erro(No, "'escreve_apenas' deve ser uma lista de endereços, como [\"80-8F\"]");
            return;
        }
        R.EscreveApenas.clear();
        R.Escrita.fill(false);
        for (const toml::node& item : *a) {
            const auto t = item.value_exact<std::string>();
            if (!t) {
                Erro(item, "'escreve_apenas' deve ser uma lista de textos, como [\"80-8F\"]");
                continue;
            }
            const auto f = Enderecos(*t, item.source());
            if (!f) continue;
            // Overlapping ranges do no harm: setting the same word twice changes nothing.
            for (int32_t e = f->first; e <= f->second; ++e)
                R.Escrita[static_cast<std::size_t>(e)] = true;
            R.EscreveApenas.push_back(EmMaiusculas(*t));
        }
    }

    void Espera(const toml::node& No, TEsperado& E) {
        const toml::table* t = No.as_table();
        if (!t) {
            Erro(No, "'espera' deve ser uma tabela, como { visor = 0x0C }");
            return;
        }
        // Only the places named here receive a value; the others stay without one, which is how a
        // case says that it does not check them.
        for (auto&& [chave, valor] : *t) {
            const std::string k = EmMinusculas(chave.str());
            if (k == "visor")
                E.Visor = Byte(valor, k);
            else if (k == "acc")
                E.ACC = Byte(valor, k);
            else if (k == "pc")
                E.PC = Byte(valor, k);
            else if (k == "n")
                E.N = Flag(valor, k);
            else if (k == "z")
                E.Z = Flag(valor, k);
            else if (k == "banner") {
                E.Banner = Texto(valor, k);
                if (E.Banner && E.Banner->size() > MaxBanner) {
                    Erro(valor,
                         "o banner mostra no máximo 20 caracteres: \"" + Citacao(*E.Banner) + "\"");
                    E.Banner.reset();
                }
            } else if (k == "memoria")
                E.Memoria = Palavras(valor);
            else
                Desconhecida(chave);
        }
    }

    // Reads a case; ProprioProibidas and ProprioEscrita tell whether it
    // gave its own restrictions.
    TCaso Caso(const toml::table& T, int32_t Numero, bool& ProprioProibidas, bool& ProprioEscrita) {
        TCaso c;
        ProprioProibidas = ProprioEscrita = false;
        // Kept as a plain number because the later steps and TextoCongelado report faults by line,
        // without the document node.
        c.Linha = static_cast<int32_t>(T.source().begin.line);
        bool temNome = false;
        for (auto&& [chave, valor] : T) {
            const std::string k = EmMinusculas(chave.str());
            if (k == "nome") {
                if (const auto n = Texto(valor, k)) {
                    c.Nome = *n;
                    // An empty name counts as none, and the case gets "caso 2", say, if it is the
                    // second. That name takes part in the search for repeated names too.
                    temNome = !n->empty();
                }
            } else if (k == "oculto") {
                c.Oculto = Flag(valor, k).value_or(false);
            } else if (k == "memoria") {
                c.Inicio.Memoria = Palavras(valor);
            } else if (k == "chaves") {
                c.Inicio.Chaves = Byte(valor, k);
            } else if (k == "entrada") {
                c.Inicio.Entrada = Fila(valor);
            } else if (k == "max_instrucoes") {
                c.MaxInstrucoes = Inteiro(valor, k, 1, 100000000);
            } else if (k == "peso") {
                // A weight of 0 is allowed; a faulty one is reported and stands as 1.
                c.Peso = static_cast<int32_t>(Inteiro(valor, k, 0, 1000).value_or(1));
            } else if (k == "proibidas") {
                Proibidas(valor, c.Restricoes);
                // Set even for an empty or faulty list: the key itself is what stops the case from
                // taking the exercise's restriction.
                ProprioProibidas = true;
            } else if (k == "escreve_apenas") {
                EscreveApenas(valor, c.Restricoes);
                ProprioEscrita = true;
            } else if (k == "pc") {
                c.Inicio.PC = Byte(valor, k);
            } else if (k == "espera") {
                Espera(valor, c.Espera);
            } else if (k == "aleatorio") {
                c.Aleatorio = Flag(valor, k).value_or(false);
                // Remembered rather than reported, as the reader of a case does not know whether
                // the exercise is frozen; LeArquivo decides once the whole document is read. The
                // key counts even when its value is false. The pointer leads into the document,
                // which must stay alive.
                if (!SoCongelado) SoCongelado = &valor;
            } else if (k == "eventos") {
                // Eventos gets a value even for an empty list, which says that the solution made
                // no events, as opposed to events that are not known.
                c.Eventos = Eventos(valor);
                if (!SoCongelado) SoCongelado = &valor;
            } else {
                Desconhecida(chave);
            }
        }
        if (!temNome) c.Nome = "caso " + std::to_string(Numero);
        return c;
    }

    // eventos = ["OUT 00 = 06", "IN 00 = 05"]: the reference's events.
    std::vector<TEvento> Eventos(const toml::node& No) {
        std::vector<TEvento> r;
        const toml::array* a = No.as_array();
        if (!a) {
            Erro(No, "'eventos' deve ser uma lista, como [\"IN 00 = 05\", \"OUT 00 = 06\"]");
            return r;
        }
        for (const toml::node& item : *a) {
            const auto t = item.value_exact<std::string>();
            // A bad entry is skipped after being reported, and reading continues with the next
            // one.
            const auto e = t ? LeEvento(*t) : std::nullopt;
            if (!e) {
                Erro(item, "evento inválido: '" + Citacao(t ? *t : std::string()) +
                               "' (use \"OUT 00 = 06\" ou \"IN 00 = 05\", em hexadecimal)");
                continue;
            }
            r.push_back(*e);
        }
        return r;
    }

    void Aleatorio(const toml::node& No, TRegraAleatoria& R, uint64_t& Semente) {
        const toml::table* t = No.as_table();
        if (!t) {
            Erro(No, "'aleatorio' deve ser uma tabela");
            return;
        }
        // The position is copied because the drawn cases have no place of their own in the file
        // and take this line.
        R.Linha = static_cast<int32_t>(t->source().begin.line);
        R.Coluna = static_cast<int32_t>(t->source().begin.column);
        bool temConfere = false;
        for (auto&& [chave, valor] : *t) {
            const std::string k = EmMinusculas(chave.str());
            if (k == "casos") {
                R.Casos = static_cast<int32_t>(Inteiro(valor, k, 0, 1000).value_or(0));
            } else if (k == "semente") {
                // TOML integers are signed 64-bit numbers, so the seed goes from 0 to INT64_MAX.
                // Without a valid seed, Semente keeps the value it came with.
                if (const auto s = Inteiro(valor, k, 0, INT64_MAX))
                    Semente = static_cast<uint64_t>(*s);
            } else if (k == "oculto") {
                R.Oculto = Flag(valor, k).value_or(false);
            } else if (k == "peso") {
                R.Peso = static_cast<int32_t>(Inteiro(valor, k, 0, 1000).value_or(1));
            } else if (k == "chaves") {
                R.Chaves = Faixa(valor, k, 0, 255);
            } else if (k == "memoria") {
                const toml::table* m = valor.as_table();
                if (!m) {
                    Erro(valor, "'memoria' deve ser uma tabela de endereços e faixas, como "
                                "{ 80 = [0, 0x7F] }");
                    continue;
                }
                for (auto&& [ender, faixa] : *m) {
                    // Address and range are both read before the test, so faults in both are
                    // reported together.
                    const auto e = Enderecos(ender.str(), ender.source());
                    const auto f = Faixa(faixa, "memoria." + std::string(ender.str()), 0, 255);
                    if (!e || !f) continue;
                    // Every address gets its own entry and therefore its own draw: 80-83 = [0, 9]
                    // gives four independent values, not one value four times.
                    for (int32_t a = e->first; a <= e->second; ++a)
                        R.Memoria.emplace_back(a, *f);
                }
            } else if (k == "entrada") {
                const toml::table* e = valor.as_table();
                if (!e) {
                    Erro(valor, "'entrada' deve ser uma tabela, como "
                                "{ tamanho = [1, 5], valores = [0, 255], fim = 0 }");
                    continue;
                }
                // The key alone is enough for a queue, of size 0 until 'tamanho' says otherwise: {
                // fim = 0 } gives a queue with just the final 0.
                R.EntradaTamanho = TFaixa{0, 0};
                for (auto&& [ce, ve] : *e) {
                    const std::string ke = EmMinusculas(ce.str());
                    if (ke == "tamanho") {
                        if (const auto f = Faixa(ve, "entrada.tamanho", 0, 1000))
                            R.EntradaTamanho = f;
                    } else if (ke == "valores") {
                        if (const auto f = Faixa(ve, "entrada.valores", 0, 255))
                            R.EntradaValores = *f;
                    } else if (ke == "fim") {
                        R.EntradaFim = Byte(ve, "entrada.fim");
                    } else if (ke == "apos") {
                        R.EntradaApos = Apos(ve, "entrada.apos").value_or(0);
                    } else if (ke == "espera_pedido") {
                        R.EntradaEsperaPedido = Flag(ve, "entrada.espera_pedido").value_or(false);
                    } else {
                        Desconhecida(ce);
                    }
                }
            } else if (k == "confere") {
                // Confere returns true once it has a list with something in it, even if some items
                // are bad; those have their own faults, and the message below would mislead.
                temConfere = Confere(valor, R);
            } else {
                Desconhecida(chave);
            }
        }
        // Without places to compare, a drawn case would have no expected values and would check no
        // result.
        if (R.Casos > 0 && !temConfere)
            Erro(No, "falta 'confere' em [aleatorio]: diga que valores comparar, como "
                     "confere = [\"visor\", \"82\"]");
    }

    bool Confere(const toml::node& No, TRegraAleatoria& R) {
        const toml::array* a = No.as_array();
        if (!a || a->empty()) {
            Erro(No, "'confere' deve ser uma lista de lugares, como [\"visor\", \"acc\", \"82\"]");
            return false;
        }
        // A set, so "80-83" together with "82" compares address 82 once, and the result is in
        // ascending order.
        std::set<int32_t> enderecos;
        for (const toml::node& item : *a) {
            const auto s = item.value_exact<std::string>();
            if (!s) {
                Erro(item, "'confere' deve ser uma lista de textos, como [\"visor\", \"82\"]");
                continue;
            }
            // The names are tested before addresses because they can look like one: "acc" consists
            // of hexadecimal digits.
            const std::string k = EmMinusculas(*s);
            if (k == "visor")
                R.Visor = true;
            else if (k == "banner")
                R.Banner = true;
            else if (k == "acc")
                R.ACC = true;
            else if (k == "n")
                R.N = true;
            else if (k == "z")
                R.Z = true;
            else if (k == "pc")
                R.PC = true;
            else {
                // Separates a misspelt name from a malformed address, to give the fitting message:
                // "vizor" is an unknown place, while "100" looks like an address and Enderecos
                // says that it is outside the memory.
                const bool pareceEndereco =
                    !k.empty() && (ValorDigitoHexa(k[0]) >= 0) &&
                    std::all_of(k.begin(), k.end(), [](char C) {
                        return ValorDigitoHexa(C) >= 0 || C == '-' || C == 'h';
                    });
                if (!pareceEndereco) {
                    Erro(item, "lugar desconhecido em 'confere': '" + Citacao(*s) +
                                   "' (use visor, banner, acc, n, z, pc ou endereços em "
                                   "hexadecimal)");
                    continue;
                }
                if (const auto f = Enderecos(*s, item.source()))
                    for (int32_t e = f->first; e <= f->second; ++e)
                        enderecos.insert(e);
            }
        }
        R.Enderecos.assign(enderecos.begin(), enderecos.end());
        return true;
    }

    static constexpr int64_t MaxMemoriaEnder = 255;
};

// The expected values of a random case: what the reference solution left in
// the places the exercise compares.
TEsperado EsperadoDaSolucao(const TRegraAleatoria& R) {
    // Reads the global registers and memory, so it must be called right after the solution has run
    // the case and before the next one is prepared.
    TEsperado e;
    if (R.Visor) e.Visor = DisplayReg;
    if (R.Banner) e.Banner = BannerReg;
    if (R.ACC) e.ACC = ACC;
    if (R.N) e.N = ALU_N;
    if (R.Z) e.Z = ALU_Z;
    if (R.PC) e.PC = PC;
    for (const int32_t ender : R.Enderecos)
        e.Memoria.push_back({ender, Memoria[ender]});
    return e;
}

// The draws come in a fixed order: memory, keys, queue size, queue values. Changing it gives other
// cases for the same seed. The expected values are left for the caller to fill in after running
// the solution.
TCaso SorteiaCaso(const TRegraAleatoria& R, TSorteio& Sorteio, int32_t Numero) {
    TCaso c;
    c.Nome = "aleatório " + std::to_string(Numero);
    c.Oculto = R.Oculto;
    c.Peso = R.Peso;
    c.Aleatorio = true;
    std::map<int32_t, int32_t> palavras;
    // With a repeated address each entry uses up a draw and the last value stays; the map also
    // puts the words in order of address.
    for (const auto& [ender, faixa] : R.Memoria)
        palavras[ender] = Sorteio.Valor(faixa);
    for (const auto& [ender, v] : palavras)
        c.Inicio.Memoria.push_back({ender, v});
    if (R.Chaves) c.Inicio.Chaves = Sorteio.Valor(*R.Chaves);
    if (R.EntradaTamanho) {
        // The size itself is drawn first. With tamanho = [1, 5] and fim = 0, a draw of 3 gives a
        // queue of four values, the last being 0.
        const int32_t n = Sorteio.Valor(*R.EntradaTamanho);
        for (int32_t i = 0; i < n; ++i)
            c.Inicio.Entrada.push_back(
                {Sorteio.Valor(R.EntradaValores), R.EntradaApos, R.EntradaEsperaPedido});
        if (R.EntradaFim)
            c.Inicio.Entrada.push_back({*R.EntradaFim, R.EntradaApos, R.EntradaEsperaPedido});
    }
    return c;
}

std::string Descricao(const toml::parse_error& E) {
    return TraduzErroToml(E.description());
}

// An exercise as its file describes it, while it is being read: the
// document, the faults found, and what the later steps need of it.
struct TLeitura {
    // Owns the nodes that NoSolucao, NoMaxPalavras and the reader's SoCongelado point to, so it
    // must not be replaced or destroyed while a step may still report a fault through them.
    toml::table Doc;
    TLeitor Leitor;
    TExercicio Ex;
    TRegraAleatoria Regra;
    TRestricoes Restricoes;                // the exercise's, which random cases get
    const toml::node* NoSolucao = nullptr; // where the file names its solution
    const toml::node* NoMaxPalavras = nullptr;
};

// Step 1: parses the TOML text and reads it into L.Ex and L.Regra.
// Throws ErroDeExercicio with every fault of the file.
void LeArquivo(std::string_view Texto, const std::string& Caminho, TLeitura& L) {
    try {
        L.Doc = toml::parse(Texto, Caminho);
    } catch (const toml::parse_error& e) {
        // A syntax fault ends the reading at once with this single fault, since there is no
        // document to look at for others.
        throw ErroDeExercicio(Caminho,
                              {{static_cast<int32_t>(e.source().begin.line),
                                static_cast<int32_t>(e.source().begin.column), Descricao(e)}});
    }

    TLeitor& l = L.Leitor;
    TExercicio& ex = L.Ex;
    ex.Arquivo = Caminho;
    TRegraAleatoria& regra = L.Regra;
    const toml::node*& noSolucao = L.NoSolucao;
    const toml::node* noAleatorio = nullptr;
    bool temTitulo = false;
    bool temEnunciado = false;
    std::set<std::string> nomes;
    // Runs parallel to ex.Casos: both must grow together, as the loop further down pairs them by
    // index.
    std::vector<std::pair<bool, bool>> proprias; // each case's own restrictions
    for (auto&& [chave, valor] : L.Doc) {
        const std::string k = EmMinusculas(chave.str());
        if (k == "titulo") {
            if (const auto t = l.Texto(valor, k)) {
                ex.Titulo = *t;
                temTitulo = !t->empty();
            }
        } else if (k == "enunciado") {
            if (const auto t = l.Texto(valor, k)) {
                ex.Enunciado = *t;
                temEnunciado = !t->empty();
            }
        } else if (k == "max_instrucoes") {
            // On a faulty value the default stays; it is not used, because the recorded fault
            // makes this function throw at its end.
            ex.MaxInstrucoes = l.Inteiro(valor, k, 1, 100000000).value_or(ex.MaxInstrucoes);
        } else if (k == "max_instrucoes_total") {
            ex.MaxInstrucoesTotal =
                l.Inteiro(valor, k, 1, MaxInstrucoesTotalMaximo).value_or(ex.MaxInstrucoesTotal);
        } else if (k == "max_palavras") {
            if (const auto m = l.Inteiro(valor, k, 1, 256))
                ex.MaxPalavras = static_cast<int32_t>(*m);
            L.NoMaxPalavras = &valor;
        } else if (k == "proibidas") {
            l.Proibidas(valor, L.Restricoes);
        } else if (k == "escreve_apenas") {
            l.EscreveApenas(valor, L.Restricoes);
        } else if (k == "congelado") {
            ex.Congelado = l.Flag(valor, k).value_or(false);
        } else if (k == "solucao") {
            if (const auto s = l.Texto(valor, k)) {
                ex.Solucao = *s;
                // Set only for a valid text; whether it is set decides if LeExercicio goes on to
                // the other steps.
                noSolucao = &valor;
            }
        } else if (k == "caso") {
            const toml::array* casos = valor.as_array();
            // Also refuses a single [caso], which TOML reads as a table and not as a list of
            // tables.
            if (!casos || !casos->is_array_of_tables()) {
                l.Erro(valor, "os casos são tabelas [[caso]]");
                continue;
            }
            for (const toml::node& c : *casos) {
                bool proibidas = false;
                bool escrita = false;
                TCaso caso = l.Caso(*c.as_table(), static_cast<int32_t>(ex.Casos.size()) + 1,
                                    proibidas, escrita);
                proprias.emplace_back(proibidas, escrita);
                // A repeated case is reported but still added, which keeps the two lists the same
                // length.
                if (!nomes.insert(caso.Nome).second)
                    l.Erro(c, "caso repetido: '" + Citacao(caso.Nome) + "'");
                ex.Casos.push_back(std::move(caso));
            }
        } else if (k == "aleatorio") {
            noAleatorio = &valor;
            l.Aleatorio(valor, regra, ex.Semente);
        } else {
            l.Desconhecida(chave);
        }
    }
    // A case without its own restrictions has the exercise's.
    for (std::size_t i = 0; i < ex.Casos.size(); ++i) {
        TRestricoes& r = ex.Casos[i].Restricoes;
        if (!proprias[i].first) {
            r.Proibidas = L.Restricoes.Proibidas;
            r.Proibida = L.Restricoes.Proibida;
        }
        if (!proprias[i].second) {
            r.EscreveApenas = L.Restricoes.EscreveApenas;
            r.Escrita = L.Restricoes.Escrita;
        }
    }
    const toml::source_region inicio{{1, 1}, {1, 1}, {}};
    if (!temTitulo) l.Erro(inicio, "falta o título (titulo = \"...\")");
    if (!temEnunciado) l.Erro(inicio, "falta o enunciado (enunciado = \"\"\"...\"\"\")");
    if (ex.Casos.empty() && regra.Casos == 0)
        l.Erro(inicio, "o exercício não tem nenhum caso: acrescente uma tabela [[caso]]");
    // Both keys are known only now, with the whole document read. The two tests exclude each
    // other, as one needs a frozen exercise and the other an ordinary one.
    if (ex.Congelado && noAleatorio)
        l.Erro(*noAleatorio, "um exercício congelado não tem [aleatorio]: os seus casos "
                             "aleatórios já são casos [[caso]]");
    else if (!ex.Congelado && l.SoCongelado)
        l.Erro(*l.SoCongelado, "'aleatorio' e 'eventos' num caso só valem num exercício "
                               "congelado (congelado = true)");
    // regra.Casos is above 0 only if [aleatorio] was read, so noAleatorio can be dereferenced
    // here.
    if (regra.Casos > 0 && !noSolucao)
        l.Erro(*noAleatorio, "falta a solução de referência (solucao = \"arquivo.asm\") para os "
                             "casos aleatórios");
    if (!l.Erros.empty()) throw ErroDeExercicio(Caminho, std::move(l.Erros));
}

// Step 2: the text of the reference solution, beside the exercise file or
// else in the folder of solutions; L.Ex.Solucao becomes its path. Nothing
// when it cannot be read and Opcoes says to go on without the random cases
// (then L.Ex says so in AvisoAleatorios). Throws ErroDeExercicio when it
// cannot be read otherwise.
// Pre: L.NoSolucao.
std::optional<std::string> LocalizaSolucao(const std::string& Caminho, const TOpcoesCarga& Opcoes,
                                           TLeitura& L) {
    TLeitor& l = L.Leitor;
    TExercicio& ex = L.Ex;
    namespace fs = std::filesystem;
    const fs::path relativo(ex.Solucao);
    // A relative path starts from the exercise's folder, not from the working directory: "sol.asm"
    // named in "aulas/a.toml" is looked for as "aulas/sol.asm".
    fs::path caminho =
        relativo.is_absolute() ? relativo : fs::path(Caminho).parent_path() / relativo;
    std::error_code erro;
    // The form of exists with an error code does not throw; a failed check counts as absent and
    // leads to the folder of solutions. That second path is not checked here: reading it below
    // tells whether it works.
    if (!fs::exists(caminho, erro) && !Opcoes.PastaSolucoes.empty() && !relativo.is_absolute())
        caminho = fs::path(Opcoes.PastaSolucoes) / relativo;
    std::string fonte;
    try {
        fonte = TextoDeFonte(LeArquivoTexto(caminho.string()));
    } catch (const ErroDeArquivo& e) {
        // A frozen exercise needs no solution: its cases are all fixed.
        if (ex.Congelado || Opcoes.SemSolucaoSemAleatorios) {
            // Cleared so that the exercise does not name a solution that was not read.
            ex.Solucao.clear();
            // The notice is for cases that are really lost; an exercise with fixed cases alone
            // goes on without it.
            if (L.Regra.Casos > 0)
                ex.AvisoAleatorios = "a solução de referência " + relativo.string() +
                                     " não está à mão: os " + std::to_string(L.Regra.Casos) +
                                     " casos aleatórios ficam de fora, só os casos fixos são "
                                     "verificados";
            return std::nullopt;
        }
        l.Erro(*L.NoSolucao, "solução de referência não encontrada ou ilegível: " +
                                 Citacao(ex.Solucao) + " (" + e.Motivo + ")");
        throw ErroDeExercicio(Caminho, std::move(l.Erros));
    }
    // From here on this is the path actually read, which may be the one in the folder of
    // solutions.
    ex.Solucao = caminho.string();
    return fonte;
}

// Step 3: runs the reference solution Fonte on every fixed case, which it
// must pass, then draws the random cases from the seed and takes their
// expected values from it. Throws ErroDeExercicio when the solution does
// not assemble, fails a fixed case or does not stop.
// Pre: L.NoSolucao. Leaves the machine as it was.
void CompletaCasos(const std::string& Caminho, const std::string& Fonte, TLeitura& L) {
    TLeitor& l = L.Leitor;
    TExercicio& ex = L.Ex;
    const TRegraAleatoria& regra = L.Regra;
    const toml::node* noSolucao = L.NoSolucao;
    // Must come before anything that touches the machine. Its destructor puts the state back on
    // every way out, including the exceptions thrown below.
    const TGuardaMaquina guarda;
    // Assembled once; PreparaCaso then sets the machine up from this same program for every case.
    const TProgramaMontado solucao = MontaPrograma(Fonte);
    if (!solucao.Erros.empty()) {
        std::string lista;
        for (const std::string& e : solucao.Erros)
            lista += (lista.empty() ? "" : "; ") + e;
        l.Erro(*noSolucao, "a solução de referência tem erros de montagem: " + lista);
        // Nothing can be run without a program, so this ends the step, while a solution with too
        // many words is reported below and still run.
        throw ErroDeExercicio(Caminho, std::move(l.Erros));
    }
    if (ex.MaxPalavras && solucao.Palavras > *ex.MaxPalavras)
        l.Erro(L.NoMaxPalavras ? *L.NoMaxPalavras : *noSolucao,
               "a solução de referência ocupa " + std::to_string(solucao.Palavras) +
                   " palavras, mais que max_palavras = " + std::to_string(*ex.MaxPalavras));
    // The solution must pass the fixed cases: a slip in an expected value
    // shows here, not in forty students' results. It has the same budget of
    // instructions over all the cases as a student's program; a solution
    // that does not stop ends the check at once.
    int64_t orcamento = ex.MaxInstrucoesTotal;
    const std::string msgOrcamento = "a solução de referência esgotou o limite de tempo do "
                                     "exercício (max_instrucoes_total = " +
                                     std::to_string(ex.MaxInstrucoesTotal) + ")";
    for (TCaso& caso : ex.Casos) {
        // The order within the loop is fixed: prepare, run, compare. Compara looks at what the run
        // left in the machine, which the next preparation replaces.
        PreparaCaso(solucao, caso);
        int64_t executadas = 0;
        const int64_t limite = LimiteDoCaso(ex, caso);
        TAlimentacao estado;
        std::vector<TEvento> eventos;
        // RodaCaso fills this vector through the pointer, so it must stay in place until the run
        // is over; it is moved into the case afterwards.
        estado.Eventos = &eventos;
        // The run gets the smaller of its own limit and what is left for all cases. With a limit
        // of 1000 and 300 left, it ends after at most 300 instructions.
        const bool parou = RodaCaso(caso.Inicio.Entrada, std::min(limite, orcamento), executadas,
                                    &caso.Restricoes, &estado);
        orcamento -= executadas;
        // Looked at before parou, so that a run cut short by a broken rule is reported as that and
        // not as a program that did not stop. The other cases are still tried.
        if (!estado.Violacao.empty()) {
            l.Erro(toml::source_region{{static_cast<toml::source_index>(caso.Linha), 1}, {}, {}},
                   "a solução de referência não passa no caso '" + Citacao(caso.Nome) +
                       "': " + TextoDaViolacao(estado, solucao.Mapa));
            continue;
        }
        if (!parou) {
            // Fewer instructions than the case allows means that the shared budget ran out: 300
            // executed against a limit of 1000 gives that message, 1000 against 1000 the one about
            // the case.
            l.Erro(toml::source_region{{static_cast<toml::source_index>(caso.Linha), 1}, {}, {}},
                   executadas < limite ? msgOrcamento
                                       : "a solução de referência não parou em HLT dentro de " +
                                             std::to_string(limite) + " instruções no caso '" +
                                             Citacao(caso.Nome) + "'");
            throw ErroDeExercicio(Caminho, std::move(l.Erros));
        }
        // What the solution did now replaces any events that the file gave for the case.
        caso.Eventos = std::move(eventos);
        // Only the first difference is reported for each case, and the loop goes on to the next.
        const std::vector<TDiferenca> d = Compara(caso.Espera);
        if (!d.empty())
            l.Erro(toml::source_region{{static_cast<toml::source_index>(caso.Linha), 1}, {}, {}},
                   "a solução de referência não passa no caso '" + Citacao(caso.Nome) + "': " +
                       d[0].Onde + ": esperado " + d[0].Esperado + ", obtido " + d[0].Obtido);
    }
    // One generator serves all the cases in turn, so with the rest of the rule unchanged, raising
    // 'casos' from 5 to 10 keeps the first five as they were.
    TSorteio sorteio(ex.Semente);
    for (int32_t i = 1; i <= regra.Casos; ++i) {
        TCaso caso = SorteiaCaso(regra, sorteio, i);
        caso.Linha = regra.Linha;
        // Given before the run, so the solution must keep to the exercise's restrictions in the
        // drawn cases as well.
        caso.Restricoes = L.Restricoes;
        PreparaCaso(solucao, caso);
        int64_t executadas = 0;
        TAlimentacao estado;
        std::vector<TEvento> eventos;
        estado.Eventos = &eventos;
        // The budget carries on from the fixed cases, and the limit is the exercise's own, since a
        // drawn case has none.
        const bool parou = RodaCaso(caso.Inicio.Entrada, std::min(ex.MaxInstrucoes, orcamento),
                                    executadas, &caso.Restricoes, &estado);
        orcamento -= executadas;
        if (!estado.Violacao.empty()) {
            l.Erro(*noSolucao, "a solução de referência não passa no caso '" + Citacao(caso.Nome) +
                                   "': " + TextoDaViolacao(estado, solucao.Mapa));
            // One faulty drawn case ends the loop: the others come from the same rule and would
            // probably repeat the message. The throw after the loop reports it.
            break;
        }
        if (!parou) {
            l.Erro(*noSolucao, executadas < ex.MaxInstrucoes
                                   ? msgOrcamento
                                   : "a solução de referência não parou em HLT dentro de " +
                                         std::to_string(ex.MaxInstrucoes) +
                                         " instruções no caso '" + Citacao(caso.Nome) + "'");
            break;
        }
        // Taken while the machine still holds the result of this run. The case joins the exercise
        // only after this, so no case is added without its expected values.
        caso.Espera = EsperadoDaSolucao(regra);
        caso.Eventos = std::move(eventos);
        ex.Casos.push_back(std::move(caso));
    }
    // Reports the faults of the fixed cases and of the drawn ones together.
    if (!l.Erros.empty()) throw ErroDeExercicio(Caminho, std::move(l.Erros));
}

} // namespace

TExercicio LeExercicio(std::string_view Texto, const std::string& Caminho,
                       const TOpcoesCarga& Opcoes) {
    TLeitura leitura;
    LeArquivo(Texto, Caminho, leitura);
    // Without a solution the exercise is complete as read: step 1 has already refused random cases
    // that have none, and a frozen exercise brings its events in the file.
    if (!leitura.NoSolucao) return std::move(leitura.Ex);
    const std::optional<std::string> fonte = LocalizaSolucao(Caminho, Opcoes, leitura);
    // No source means that LocalizaSolucao chose to go on without it; the fixed cases then stay as
    // the file has them, not checked against a solution.
    if (fonte) CompletaCasos(Caminho, *fonte, leitura);
    // The move is written out because Ex is a member of a local object, which a plain return would
    // copy. Nothing in it points into the document, which is destroyed here.
    return std::move(leitura.Ex);
}

TExercicio CarregaExercicio(const std::string& Caminho, const TOpcoesCarga& Opcoes) {
    // A fault in reading the file is not caught here, so it reaches the caller as it is and not as
    // an ErroDeExercicio.
    return LeExercicio(LeArquivoTexto(Caminho), Caminho, Opcoes);
}
