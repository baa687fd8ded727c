/*
 * Parses conditions typed as text and decides, after an instruction, whether a data stop fires.
 * LeCondicao turns a text into a TCondicao whose table holds the answer for all 256 values, so
 * later tests are lookups. Define compiles the conditions and the watched addresses into bit masks
 * that the header's quick tests read. Disparou compares the machine before and after the step and
 * writes the reason. Define keeps copies, so it must run again whenever the stops change.
 */
#include "uParadasDados.h"

#include "uAssemb.h"
#include "uHex.h"
#include "uSimula.h"
#include "uTexto.h"

#include <algorithm>

namespace {

void PulaEspacos(std::string_view& S) {
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t'))
        S.remove_prefix(1);
}

// Letters and '_' count too, so that a whole word is taken as one run: "0FFH" stays together, and
// "ACC1" is refused rather than read as ACC followed by 1.
bool EhParteDeNumero(char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

// A number as the assembler reads it, 0..255.
std::optional<int32_t> Numero(std::string_view S) {
    // Starts as true, so a value counts only when PegaValor clears it.
    bool erro = true;
    const int32_t v = PegaValor(EmMaiusculas(S), 255, erro);
    if (erro) return std::nullopt;
    return v;
}

const std::string_view MsgOperadores = "(=, <>, !=, <, <=, > ou >=)";

} // namespace

std::optional<TCondicao> LeCondicao(std::string_view Texto, const TMapaFonte& Mapa,
                                    std::string& Erro) {
    TCondicao c;
    // An owned copy, since Texto is only a view; TVariaveis::Acompanha parses this text again
    // after a new assembly.
    c.Texto = std::string(Apara(Texto));
    std::string_view s = Apara(Texto);
    if (s.empty()) {
        Erro = "condição vazia: escreva, por exemplo, ACC = 0, N = 1 ou [C] > 10";
        return std::nullopt;
    }
    // The target.
    if (s.front() == '[') {
        const std::size_t fecha = s.find(']');
        if (fecha == std::string_view::npos) {
            Erro = "falta o ']' depois do endereço";
            return std::nullopt;
        }
        const std::string_view ender = Apara(s.substr(1, fecha - 1));
        if (ender.empty()) {
            Erro = "falta o endereço entre '[' e ']'";
            return std::nullopt;
        }
        const std::optional<int32_t> numero = Numero(ender);
        // The number reading is tried first, so a text that is both a number and a name means the
        // number. A negative address stands for an unknown name.
        c.Ender = numero ? *numero : Mapa.EnderecoDoNome(ender);
        if (c.Ender < 0) {
            Erro = "endereço desconhecido: '" + Citacao(ender) +
                   "' (use um nome do programa montado ou um número de 0 a 255)";
            return std::nullopt;
        }
        c.Alvo = TCondicao::TAlvo::Palavra;
        s.remove_prefix(fecha + 1);
    } else {
        std::size_t n = 0;
        while (n < s.size() && EhParteDeNumero(s[n]))
            ++n;
        // With no letter or digit at the front, n is 0 and the empty name falls through to the
        // error, which then quotes the first character alone.
        const std::string nome = EmMaiusculas(s.substr(0, n));
        if (nome == "ACC")
            c.Alvo = TCondicao::TAlvo::Acc;
        else if (nome == "N")
            c.Alvo = TCondicao::TAlvo::N;
        else if (nome == "Z")
            c.Alvo = TCondicao::TAlvo::Z;
        else {
            Erro = "a condição começa por ACC, N, Z ou [endereço], não por '" +
                   Citacao(n == 0 ? s.substr(0, 1) : s.substr(0, n)) + "'";
            return std::nullopt;
        }
        s.remove_prefix(n);
    }
    PulaEspacos(s);
    // The operator.
    std::string_view op;
    // Two-character operators come before their one-character prefixes; otherwise "<= 5" would
    // match "<" and leave "= 5" as the value.
    for (std::string_view o : {"<>", "!=", "<=", ">=", "=", "<", ">"})
        if (s.substr(0, o.size()) == o) {
            op = o;
            break;
        }
    if (op.empty()) {
        Erro = s.empty() ? "falta o operador " + std::string(MsgOperadores)
                         : "operador desconhecido: '" + Citacao(s.substr(0, 1)) + "' " +
                               std::string(MsgOperadores);
        return std::nullopt;
    }
    s.remove_prefix(op.size());
    // The value.
    const std::string_view valor = Apara(s);
    if (valor.empty()) {
        Erro = "falta o valor depois de " + std::string(op);
        return std::nullopt;
    }
    std::size_t n = 0;
    while (n < valor.size() && EhParteDeNumero(valor[n]))
        ++n;
    // Catches "5 x", where n is 1 and "x" is left over. A value such as "-5" has n = 0 and goes on
    // to Numero instead.
    if (n > 0 && n < valor.size()) {
        Erro = "texto a mais depois do valor: '" + Citacao(Apara(valor.substr(n))) + "'";
        return std::nullopt;
    }
    const std::optional<int32_t> v = Numero(valor);
    if (!v) {
        Erro = "valor inválido: '" + Citacao(valor) +
               "' (use um número de 0 a 255, decimal ou hexadecimal terminado em H)";
        return std::nullopt;
    }
    const bool flag = c.Alvo == TCondicao::TAlvo::N || c.Alvo == TCondicao::TAlvo::Z;
    if (flag && *v > 1) {
        Erro = "N e Z valem só 0 ou 1, não " + std::string(valor);
        return std::nullopt;
    }
    // The comparison is worked out once per possible value: "> 10" marks 11 to 255. For N and Z
    // just entries 0 and 1 are looked up.
    for (int32_t x = 0; x < 256; ++x) {
        bool vale = false;
        if (op == "=")
            vale = x == *v;
        else if (op == "<>" || op == "!=")
            vale = x != *v;
        else if (op == "<")
            vale = x < *v;
        else if (op == "<=")
            vale = x <= *v;
        else if (op == ">")
            vale = x > *v;
        else
            vale = x >= *v;
        c.Vale[static_cast<std::size_t>(x)] = vale;
    }
    return c;
}

void TParadasDados::Define(const std::vector<int32_t>& Mudancas,
                           const std::vector<TCondicao>& Condicoes) {
    mudanca.fill(false);
    comCondicao.fill(false);
    condicaoRegistro = false;
    for (int32_t e : Mudancas)
        if (e >= 0 && e <= 255) mudanca[static_cast<std::size_t>(e)] = true;
    condicoes = Condicoes;
    exatas = condicoes.size() <= MaxExatas;
    mascaraAcc.fill(0);
    mascaraNZ.fill(0);
    tabelaDaPalavra.fill(-1);
    mascaraPalavra.clear();
    for (std::size_t i = 0; i < condicoes.size(); ++i) {
        const TCondicao& c = condicoes[i];
        // A 64-bit mask has room for conditions 0 to 63. Beyond that a shift by i would be
        // undefined, so each condition sets all the bits and the masks no longer tell them apart.
        const uint64_t bit = exatas ? uint64_t(1) << i : ~uint64_t(0);
        switch (c.Alvo) {
        case TCondicao::TAlvo::Palavra: {
            const auto e = static_cast<std::size_t>(c.Ender & 0xFF);
            comCondicao[e] = true;
            // Conditions on the same word share one table, made when the first of them is met;
            // words without conditions keep -1 and cost no table.
            if (tabelaDaPalavra[e] < 0) {
                tabelaDaPalavra[e] = static_cast<int32_t>(mascaraPalavra.size());
                mascaraPalavra.emplace_back();
                mascaraPalavra.back().fill(0);
            }
            // The reference is taken after emplace_back, which may move the tables when the vector
            // grows.
            std::array<uint64_t, 256>& m =
                mascaraPalavra[static_cast<std::size_t>(tabelaDaPalavra[e])];
            for (std::size_t v = 0; v < 256; ++v)
                if (c.Vale[v]) m[v] |= bit;
            break;
        }
        case TCondicao::TAlvo::Acc:
            for (std::size_t v = 0; v < 256; ++v)
                if (c.Vale[v]) mascaraAcc[v] |= bit;
            break;
        case TCondicao::TAlvo::N:
        case TCondicao::TAlvo::Z:
            for (std::size_t nz = 0; nz < 4; ++nz) {
                // The index is N * 2 + Z, so "N = 1" sets its bit in entries 2 and 3, and "Z = 1"
                // in entries 1 and 3.
                const std::size_t v = c.Alvo == TCondicao::TAlvo::N ? nz >> 1 : nz & 1;
                if (c.Vale[v]) mascaraNZ[nz] |= bit;
            }
            break;
        }
        if (c.Alvo != TCondicao::TAlvo::Palavra) condicaoRegistro = true;
    }
    // Joins ACC's mask with the flags that the value itself implies, N from bit 7 and Z from zero:
    // 80 uses flag entry 2, 00 entry 1 and 05 entry 0.
    for (std::size_t v = 0; v < 256; ++v)
        mascaraAposFlags[v] = mascaraAcc[v] | mascaraNZ[(v >= 0x80 ? 2u : 0u) | (v == 0 ? 1u : 0u)];
    for (std::size_t e = 0; e < 256; ++e)
        vigiada[e] = mudanca[e] || comCondicao[e];
    ativas = !Mudancas.empty() || !condicoes.empty();
    opcodesQueDisparam = 0;
    if (std::find(vigiada.begin(), vigiada.end(), true) != vigiada.end())
        opcodesQueDisparam |= 1u << _STA;
    if (condicaoRegistro)
        for (int8_t op : {_LDA, _ADD, _OR, _AND, _NOT, _SUB, _IN, _LDI})
            opcodesQueDisparam |= static_cast<uint16_t>(1u << op);
}

// Must be called after the instruction has run, while Memoria, ACC and the flags hold its results.
// A changed word is reported before any condition, and conditions are tried in list order, so
// motivo names the first match. When nothing fires, motivo keeps its earlier text.
bool TParadasDados::Disparou(const TAntesDoPasso& Antes, const TMapaFonte& Mapa) {
    if (!ativas) return false;
    const int32_t e = Antes.EnderEscrito;
    const bool escreveu = e >= 0 && (mudanca[static_cast<std::size_t>(e & 0xFF)] ||
                                     comCondicao[static_cast<std::size_t>(e & 0xFF)]);
    const bool registros =
        condicaoRegistro && (Antes.Acc != ACC || Antes.N != ALU_N || Antes.Z != ALU_Z);
    if (!escreveu && !registros) return false;

    // Writing the value already there is no change, so such a store does not fire.
    if (escreveu && mudanca[static_cast<std::size_t>(e & 0xFF)] &&
        Memoria[e & 0xFF] != Antes.ValorEscrito) {
        const std::string* nome = Mapa.NomeDe(e);
        motivo = (nome ? *nome + " (" + Hexa2(e) + ")" : "a palavra " + Hexa2(e)) + " mudou de " +
                 Hexa2(Antes.ValorEscrito) + " para " + Hexa2(Memoria[e & 0xFF]);
        return true;
    }
    for (const TCondicao& c : condicoes) {
        int32_t antes = 0;
        int32_t agora = 0;
        switch (c.Alvo) {
        case TCondicao::TAlvo::Acc:
            antes = Antes.Acc;
            agora = ACC;
            break;
        case TCondicao::TAlvo::N:
            antes = Antes.N;
            agora = ALU_N;
            break;
        case TCondicao::TAlvo::Z:
            antes = Antes.Z;
            agora = ALU_Z;
            break;
        case TCondicao::TAlvo::Palavra:
            // The test for e < 0 matters because -1 & 0xFF is 255: without it, a step that wrote
            // nothing would match a condition on word 255.
            if (c.Ender != (e & 0xFF) || e < 0) continue;
            antes = Antes.ValorEscrito;
            agora = Memoria[e & 0xFF];
            break;
        }
        if (antes == agora) continue;
        // Fires on the change from false to true: with "ACC > 10", going from 10 to 11 stops,
        // while 11 to 12 does not.
        if (!c.Vale[static_cast<std::size_t>(antes & 0xFF)] &&
            c.Vale[static_cast<std::size_t>(agora & 0xFF)]) {
            motivo = "a condição " + c.Texto + " ficou verdadeira";
            return true;
        }
    }
    return false;
}
