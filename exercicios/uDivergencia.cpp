#include "uDivergencia.h"

#include "uHex.h"
#include "uTexto.h"

namespace {

// A port as the source would write it: 0 to 9 as they are, others in
// hexadecimal with the H suffix.
std::string TextoDaPorta(int32_t Porta) {
    return Porta < 10 ? std::to_string(Porta) : Hexa2(Porta) + "H";
}

// The instruction that makes the event: "OUT 0", "IN 0".
std::string Instrucao(const TEvento& E) {
    return (E.Saida ? "OUT " : "IN ") + TextoDaPorta(E.Porta);
}

// A byte written to the banner: its code and the character, "41 ("A")".
std::string Caractere(int32_t Valor) {
    return Hexa2(Valor) + " (" + BannerLegivel(std::string(1, static_cast<char>(Valor))) + ")";
}

// The value of the event as its device shows it.
std::string Valor(const TEvento& E) {
    return E.Saida && E.Porta == 2 ? Caractere(E.Valor) : Hexa2(E.Valor);
}

// What the event did, "mostrou 07 no visor", or, with Infinitivo, what it
// does, "mostrar 07 no visor".
std::string Acao(const TEvento& E, bool Infinitivo) {
    const auto verbo = [Infinitivo](const char* Passado, const char* Presente) {
        return std::string(Infinitivo ? Presente : Passado);
    };
    if (!E.Saida) return verbo("leu ", "ler ") + Valor(E) + " da entrada";
    switch (E.Porta) {
    case 0:
        return verbo("mostrou ", "mostrar ") + Valor(E) + " no visor";
    case 2:
        return verbo("escreveu ", "escrever ") + Valor(E) + " no banner";
    case 3:
        return verbo("apagou", "apagar") + " o banner";
    default:
        return verbo("escreveu ", "escrever ") + Valor(E) + " na porta " + TextoDaPorta(E.Porta);
    }
}

} // namespace

std::string TextoDaDivergencia(const TDivergencia& D) {
    std::string texto =
        "passo " + std::to_string(D.Passo) + ", " +
        (D.Linha > 0 ? "linha " + std::to_string(D.Linha) : "endereço " + Hexa2(D.Ender));
    if (D.SoOnde) return texto + ": aqui seu programa se afasta do esperado";
    if (!D.Obtido) {
        if (D.Parou) texto += " (HLT)";
        texto += D.Parou ? ": seu programa parou" : ": seu programa chegou ao limite de instruções";
        if (D.Esperado) texto += "; o esperado era ainda " + Acao(*D.Esperado, true);
        return texto;
    }
    texto += " (" + Instrucao(*D.Obtido) + "): seu programa " + Acao(*D.Obtido, false);
    if (!D.Esperado) return texto + "; o esperado já não mostrava nem lia mais nada";
    const bool mesmoLugar =
        D.Esperado->Saida == D.Obtido->Saida && D.Esperado->Porta == D.Obtido->Porta;
    return texto + "; o esperado era " +
           (mesmoLugar ? Valor(*D.Esperado) : Acao(*D.Esperado, true));
}

std::optional<TDivergencia> TComparaEventos::Resultado(int64_t UltimoPasso, int32_t Ender,
                                                       bool Parou, bool Completa) const {
    if (divergencia || !Completa) return divergencia;
    if (conferidos == esperados->size()) return std::nullopt;
    return TDivergencia{UltimoPasso, Ender, 0, std::nullopt, Esperado(), Parou, false};
}
