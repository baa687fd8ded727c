// The base converter's logic. The first byte picks the bases, the rest is
// the typed text. Every answer has its base's form; a text out of its base
// gets the fixed message; and the hexadecimal answer, converted again, gives
// the same binary, decimal and hexadecimal answers as the typed text.

#include "uFuzz.h"

#include "uConversor.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using TResultado = TConversao::TResultado;

// An empty S passes, since there is no character to fail, so callers that need digits check the
// length themselves.
bool SoDe(std::string_view S, std::string_view Digitos) {
    return std::all_of(S.begin(), S.end(),
                       [&](char C) { return Digitos.find(C) != std::string_view::npos; });
}

// A refused conversion carries a message in Texto instead of a number, so there is no form to
// check and it returns at once.
void ConfereForma(const TConversao& C, TBase Para) {
    if (C.Resultado != TResultado::Convertido) return;
    const std::string& t = C.Texto;
    switch (Para) {
    case TBase::Binaria:
        Garante(t.size() == 16 && SoDe(t, "01"), "binário sem 16 dígitos");
        break;
    case TBase::Hexadecimal:
        Garante(t.size() >= 4 && t.size() <= 8 && SoDe(t, "0123456789ABCDEF"),
                "hexadecimal fora de 4 a 8 dígitos maiúsculos");
        break;
    case TBase::Decimal: {
        // The sign is set aside so that the length and leading-zero rules see digits alone: "-120"
        // is checked as "120", and a lone "-" fails as empty.
        const std::string_view d = t.starts_with('-') ? std::string_view(t).substr(1) : t;
        Garante(!d.empty() && d.size() <= 10 && SoDe(d, "0123456789") &&
                    (d.size() == 1 || d[0] != '0'),
                "decimal mal formado");
        // At most ten digits get this far, so the value fits a long long: 9999999999 is read
        // exactly and then fails the 32-bit range, where a saturated result could mislead. "-0"
        // needs its own test because its value, 0, is in range.
        const long long v = std::strtoll(t.c_str(), nullptr, 10);
        Garante(v >= INT32_MIN && v <= INT32_MAX && t != "-0", "decimal fora de 32 bits");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    if (Tamanho == 0) return 0;
    // The remainder turns any byte into 0, 1 or 2, the values the casts and the indexes into em
    // count on for TBase; a byte of 7 picks base 1.
    const auto de = static_cast<TBase>(Dados[0] % 3);
    const std::string_view digitado = ComoTexto(Dados + 1, Tamanho - 1);

    TConversao em[3];
    for (int p = 0; p < 3; ++p) {
        const auto para = static_cast<TBase>(p);
        em[p] = ConverteNumero(digitado, de, para);
        const TConversao& c = em[p];
        if (c.Resultado == TResultado::Inconsistente)
            Garante(c.Texto == MsgInconsistente, "mensagem de base inconsistente");
        if (c.Resultado == TResultado::InteiroInvalido)
            Garante(de == TBase::Decimal && c.Texto.ends_with("' não é um número inteiro válido"),
                    "inteiro inválido fora do decimal");
        // Whether the text is accepted depends on the source base alone. This is what lets the
        // code after the loop look at em[0] to know about all three answers.
        Garante(c.Resultado == em[0].Resultado, "o resultado depende da base de destino");
        ConfereForma(c, para);
    }
    if (em[0].Resultado != TResultado::Convertido) return 0;

    // A reference into em, which the loop below leaves unchanged: each new answer goes to deNovo
    // and is compared with the first one for the same base.
    const std::string& hexa = em[static_cast<int>(TBase::Hexadecimal)].Texto;
    for (int p = 0; p < 3; ++p) {
        const TConversao deNovo = ConverteNumero(hexa, TBase::Hexadecimal, static_cast<TBase>(p));
        Garante(deNovo.Resultado == TResultado::Convertido && deNovo.Texto == em[p].Texto,
                "o valor em hexadecimal não se converte na mesma resposta");
    }
    return 0;
}
