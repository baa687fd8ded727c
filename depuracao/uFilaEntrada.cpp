/*
 * Parses the typed list of input values, loads the queue and writes its values back as text.
 * Parsing is all or nothing: one bad item rejects the whole list. Both Define overloads end in the
 * one that takes waits, which replaces the values and restarts the delivery counters together.
 */
#include "uFilaEntrada.h"

#include "uHex.h"

#include <algorithm>

namespace {

bool EhBranco(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

std::string_view SemBrancos(std::string_view Texto) {
    while (!Texto.empty() && EhBranco(Texto.front()))
        Texto.remove_prefix(1);
    while (!Texto.empty() && EhBranco(Texto.back()))
        Texto.remove_suffix(1);
    return Texto;
}

// One value: one or two hex digits, or "#" and up to three decimal digits.
std::optional<int32_t> LeValor(std::string_view Texto) {
    if (!Texto.empty() && Texto.front() == '#') {
        Texto.remove_prefix(1);
        // Three digits at most keep the number at 999 or below, so the sum cannot overflow before
        // the 255 check. "#" alone is refused.
        if (Texto.empty() || Texto.size() > 3) return std::nullopt;
        int32_t valor = 0;
        for (char c : Texto) {
            if (c < '0' || c > '9') return std::nullopt;
            valor = valor * 10 + (c - '0');
        }
        if (valor > 255) return std::nullopt;
        return valor;
    }
    // Two digits at most give FF, so no range check is needed here: "0A" is 0 * 16 + 10 = 10.
    if (Texto.empty() || Texto.size() > 2) return std::nullopt;
    int32_t valor = 0;
    for (char c : Texto) {
        const int digito = ValorDigitoHexa(c);
        if (digito < 0) return std::nullopt;
        valor = valor * 16 + digito;
    }
    return valor;
}

} // namespace

std::optional<std::vector<int32_t>> LeValoresEntrada(std::string_view Texto) {
    std::vector<int32_t> valores;
    // Tested before the loop, which would reject a blank text as one malformed item.
    if (SemBrancos(Texto).empty()) return valores;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = Texto.find(',', inicio);
        // An empty item, as in "1,,2" or after the final comma of "1,", reaches LeValor as empty
        // text and fails the whole list.
        const std::string_view item = SemBrancos(Texto.substr(
            inicio, virgula == std::string_view::npos ? std::string_view::npos : virgula - inicio));
        const auto v = LeValor(item);
        if (!v) return std::nullopt;
        valores.push_back(*v);
        if (virgula == std::string_view::npos) break;
        inicio = virgula + 1;
    }
    return valores;
}

void TFilaEntrada::Define(const std::vector<int32_t>& Valores) {
    std::vector<TValorEntrada> simples;
    simples.reserve(Valores.size());
    for (const int32_t v : Valores)
        simples.push_back({v, 0, false});
    Define(std::move(simples), 0);
}

void TFilaEntrada::Define(std::vector<TValorEntrada> Valores, int64_t Agora) {
    valores = std::move(Valores);
    // The counters refer to positions in the old list, so they are reset with it; waits then count
    // from Agora.
    ritmo = {};
    ritmo.Consumo = Agora;
    // Computed once here, since the list is replaced nowhere else.
    comEsperas = std::any_of(valores.begin(), valores.end(),
                             [](const TValorEntrada& V) { return V.Apos > 0 || V.EsperaPedido; });
}

std::string TextoDoValorEntrada(const TValorEntrada& Valor) {
    std::string texto = Hexa2(Valor.Valor);
    if (Valor.Apos == 0 && !Valor.EsperaPedido) return texto;
    texto += " (";
    if (Valor.Apos > 0) texto += "após " + std::to_string(Valor.Apos);
    if (Valor.Apos > 0 && Valor.EsperaPedido) texto += ", ";
    if (Valor.EsperaPedido) texto += "espera pedido";
    return texto + ")";
}

// De at or past the end gives an empty text. The comma depends on De, not on zero, so a list
// starting midway has no leading comma.
std::string TextoDosValoresEntrada(const std::vector<TValorEntrada>& Valores, std::size_t De) {
    std::string texto;
    for (std::size_t i = De; i < Valores.size(); ++i) {
        if (i > De) texto += ", ";
        texto += TextoDoValorEntrada(Valores[i]);
    }
    return texto;
}
