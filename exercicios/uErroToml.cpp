/*
 * Rewrites a toml++ fault description in Portuguese by matching its English wording. The text is
 * cut into the place being parsed and the detail; the place is looked up in a table, while the
 * detail goes through exact sentences, then the "expected ..., saw ..." form, then patterns with a
 * variable part such as a key or a limit. Each matcher returns nothing when it does not fit, which
 * hands the text to the next one. When none fits, the whole English description is kept. The
 * matching depends on the library's exact words, so a change in its wording shows up as English
 * text in the message.
 */
#include "uErroToml.h"

#include <array>
#include <optional>
#include <utility>

namespace {

using TPar = std::pair<std::string_view, std::string_view>;

// Where the reader was when it found the fault.
constexpr std::array<TPar, 22> Lugares{{
    {"comment", "num comentário"},
    {"string", "num texto"},
    {"literal string", "num texto literal"},
    {"unicode scalar sequence", "numa sequência \\u"},
    {"boolean", "num valor lógico"},
    {"floating-point", "num número com ponto"},
    {"hexadecimal floating-point", "num número hexadecimal com ponto"},
    {"binary integer", "num inteiro binário"},
    {"octal integer", "num inteiro octal"},
    {"decimal integer", "num inteiro decimal"},
    {"hexadecimal integer", "num inteiro hexadecimal"},
    {"date", "numa data"},
    {"time", "numa hora"},
    {"date-time", "numa data e hora"},
    {"date-time offset", "num fuso horário"},
    {"value", "num valor"},
    {"key", "numa chave"},
    {"table header", "num cabeçalho de tabela"},
    {"key-value pair", "num par chave = valor"},
    {"root table", "no arquivo"},
    {"array", "numa lista"},
    {"inline table", "numa tabela { }"},
}};

// The kinds of value, as "cannot redefine existing <kind>" names them.
constexpr std::array<TPar, 11> Tipos{{
    {"none", "nada"},
    {"table", "tabela"},
    {"array", "lista"},
    {"string", "texto"},
    {"integer", "inteiro"},
    {"floating-point", "número com ponto"},
    {"boolean", "valor lógico"},
    {"date", "data"},
    {"time", "hora"},
    {"date-time", "data e hora"},
    {"array-of-tables", "lista de tabelas"},
}};

// What the reader expected, as "expected <what>, saw ..." says it.
constexpr std::array<TPar, 38> Esperados{{
    {"space or tab", "um espaço ou uma tabulação"},
    {"'\\n' after '\\r'", "'\\n' depois de '\\r'"},
    {"hex digit", "um dígito hexadecimal"},
    {"value-terminator", "o fim do valor (espaço, vírgula, fim da linha, ']' ou '}')"},
    {"decimal digit", "um dígito decimal"},
    {"exponent decimal digit or sign", "um dígito ou o sinal do expoente"},
    {"decimal digit or exponent", "um dígito decimal ou o expoente"},
    {"decimal digit or '.'", "um dígito decimal ou '.'"},
    {"exponent digit", "um dígito do expoente"},
    {"exponent digit or sign", "um dígito ou o sinal do expoente"},
    {"expected digit or sign", "um dígito ou o sinal do expoente"},
    {"'x' or 'X'", "'x' ou 'X'"},
    {"hexadecimal digit or exponent", "um dígito hexadecimal ou o expoente"},
    {"hexadecimal digit", "um dígito hexadecimal"},
    {"hexadecimal digit or '.'", "um dígito hexadecimal ou '.'"},
    {"digit", "um dígito"},
    {"4-digit year", "um ano de 4 dígitos"},
    {"2-digit month", "um mês de 2 dígitos"},
    {"2-digit day", "um dia de 2 dígitos"},
    {"2-digit hour", "uma hora de 2 dígitos"},
    {"2-digit minute", "um minuto de 2 dígitos"},
    {"2-digit second", "um segundo de 2 dígitos"},
    {"month between 1 and 12 (inclusive)", "um mês de 1 a 12"},
    {"hour between 0 to 59 (inclusive)", "uma hora de 0 a 59"},
    {"hour between 0 and 23 (inclusive)", "uma hora de 0 a 23"},
    {"minute between 0 and 59 (inclusive)", "um minuto de 0 a 59"},
    {"second between 0 and 59 (inclusive)", "um segundo de 0 a 59"},
    {"fractional digits", "os dígitos da fração"},
    {"space, 'T' or 't'", "um espaço, 'T' ou 't'"},
    {"a comment or whitespace", "um comentário ou o fim da linha"},
    {"value", "um valor"},
    {"keys, tables, whitespace or comments", "uma chave, uma tabela ou um comentário"},
    {"value or closing ']'", "um valor ou o ']' que fecha a lista"},
    {"comma or closing ']'", "uma vírgula ou o ']' que fecha a lista"},
    {"key-value pair or closing '}'", "um par chave = valor ou o '}' que fecha a tabela"},
    {"key-value pair", "um par chave = valor"},
    {"comma or closing '}'", "uma vírgula ou o '}' que fecha a tabela"},
    {"key or closing '}'", "uma chave ou o '}' que fecha a tabela"},
}};

// Sentences that say the whole fault.
constexpr std::array<TPar, 17> Frases{{
    {"encountered end-of-file", "o arquivo terminou antes do fim do valor"},
    {"values greater than U+10FFFF are invalid", "valores acima de U+10FFFF são inválidos"},
    {"underscores may only follow digits", "um '_' só pode vir depois de um dígito"},
    {"underscores must be followed by digits", "um '_' deve vir seguido de um dígito"},
    {"leading zeroes are prohibited", "zeros à esquerda não são permitidos"},
    {"missing exponent", "falta o expoente"},
    {"unexpected control character", "caractere de controle inesperado"},
    {"values may not begin with underscores", "um valor não pode começar com '_'"},
    {"could not determine value type",
     "valor não reconhecido (um texto vai entre aspas, como \"abc\"; um número, como 42 ou "
     "0x2A)"},
    {"tables with blank bare keys are explicitly prohibited",
     "uma tabela não pode ter o nome vazio"},
    {"line-ending backslashes must be the last non-whitespace character on the line",
     "a barra invertida que continua o texto deve ser o último caractere da linha"},
    {"Encountered invalid utf-8 sequence", "o arquivo tem uma sequência UTF-8 inválida"},
    {"Encountered overlong utf-8 sequence", "o arquivo tem uma sequência UTF-8 longa demais"},
    {"Encountered EOF during incomplete utf-8 code point sequence",
     "o arquivo termina no meio de um caractere UTF-8"},
    {"Reading from the underlying stream failed - zero bytes read",
     "não foi possível ler o arquivo"},
    {"An I/O error occurred while reading from the underlying stream",
     "não foi possível ler o arquivo"},
    {"expected key-value pair, saw closing '}' (dangling comma)",
     "esperava um par chave = valor, encontrou '}' logo depois de uma vírgula"},
}};

// Exact, case-sensitive search from the first entry on. N is deduced, so tables of different sizes
// share it. The view returned points at a string literal and stays valid after the call.
template <std::size_t N>
std::optional<std::string_view> Procura(const std::array<TPar, N>& Tabela, std::string_view Chave) {
    for (const auto& [ingles, portugues] : Tabela)
        if (ingles == Chave) return portugues;
    return std::nullopt;
}

// substr shortens the piece when S is shorter than Prefixo, so the comparison simply fails and no
// length test is needed.
bool ComecaCom(std::string_view S, std::string_view Prefixo) {
    return S.substr(0, Prefixo.size()) == Prefixo;
}

bool TerminaCom(std::string_view S, std::string_view Sufixo) {
    // The length is tested first: the subtraction is unsigned and would wrap for a short S, making
    // substr throw.
    return S.size() >= Sufixo.size() && S.substr(S.size() - Sufixo.size()) == Sufixo;
}

// S is Prefixo, then something, then Sufixo: that something.
std::optional<std::string_view> Entre(std::string_view S, std::string_view Prefixo,
                                      std::string_view Sufixo) {
    // The length test stops one character from serving both ends. In "cannot redefine existing
    // table '" the last quote would otherwise count as the end of the prefix and as the suffix
    // too. A match with nothing between the two ends gives an empty view, which still counts as
    // found.
    if (S.size() < Prefixo.size() + Sufixo.size() || !ComecaCom(S, Prefixo) ||
        !TerminaCom(S, Sufixo))
        return std::nullopt;
    return S.substr(Prefixo.size(), S.size() - Prefixo.size() - Sufixo.size());
}

std::string Tipo(std::string_view Ingles) {
    // A kind missing from the table stays in English, so the sentence built around it remains
    // complete.
    return std::string(Procura(Tipos, Ingles).value_or(Ingles));
}

// What the reader found instead: a character in quotes, a count, or words.
std::string Encontrado(std::string_view Ingles) {
    if (Ingles == "comma") return "uma vírgula";
    if (Ingles == "EOF") return "o fim do arquivo";
    if (Ingles == "'\\n'" || Ingles == "'\\r'") return "o fim da linha";
    // Other findings pass unchanged; a character in quotes, such as 'x', reads the same in both
    // languages.
    return std::string(Ingles);
}

// "expected <what>, saw <found>".
std::optional<std::string> Esperava(std::string_view Detalhe) {
    std::string_view d = Detalhe;
    // Leading spaces are skipped for this form alone; the other patterns see the detail as it
    // came.
    while (ComecaCom(d, " "))
        d.remove_prefix(1);
    if (!ComecaCom(d, "expected ")) return std::nullopt;
    // 9 is the length of "expected ", and the 6 used below is the length of ", saw ".
    d.remove_prefix(9);
    // For "expected decimal digit, saw 'x'" this leaves "decimal digit" in oque and "'x'" in
    // achou, and the result is "esperava um dígito decimal, encontrou 'x'".
    const std::size_t viu = d.find(", saw ");
    if (viu == std::string_view::npos) return std::nullopt;
    const std::string_view oque = d.substr(0, viu);
    const std::string_view achou = d.substr(viu + 6);
    std::string esperado;
    // The table comes before the quote test, since entries such as "'x' or 'X'" also begin and end
    // with a quote and would be copied in English. An expectation that fits neither gives nothing,
    // so the caller keeps the full English text instead of a half-translated sentence.
    if (const auto p = Procura(Esperados, oque))
        esperado = *p;
    else if (oque.size() >= 3 && oque.front() == '\'' && oque.back() == '\'')
        esperado = oque; // one character, such as '=' or ']'
    else
        return std::nullopt;
    return "esperava " + esperado + ", encontrou " + Encontrado(achou);
}

// The order of the tests matters: whole sentences first, specific patterns before the general ones
// that would also accept them.
std::optional<std::string> Detalhe(std::string_view D) {
    // Must come before Esperava: "expected key-value pair, saw closing '}' (dangling comma)" fits
    // that form too, and would come out with its second half in English.
    if (const auto f = Procura(Frases, D)) return std::string(*f);
    if (const auto e = Esperava(D)) return e;
    if (const auto s = Entre(D, "unknown escape sequence '\\", "'"))
        return "sequência de escape desconhecida: '\\" + std::string(*s) + "'";
    if (const auto s =
            Entre(D, "escape sequence '\\", "' is not supported in TOML 1.0.0 and earlier"))
        return "a sequência de escape '\\" + std::string(*s) + "' não é aceita";
    // Searched for anywhere in the detail, because the words before and after it vary; the ending
    // tells whether the fault was in a comment.
    if (D.find("unicode surrogates") != std::string_view::npos)
        return std::string("os caracteres substitutos do Unicode (U+D800 a U+DFFF) não são "
                           "permitidos") +
               (TerminaCom(D, "in comments") ? " em comentários" : "");
    // Three endings: in a comment, unescaped inside a text (where a forgotten closing quote is
    // suggested), or no further hint.
    if (D.find("control characters other than TAB") != std::string_view::npos)
        return std::string("caracteres de controle (exceto a tabulação) não são permitidos") +
               (TerminaCom(D, "in comments") ? " em comentários"
                : ComecaCom(D, "unescaped")
                    ? " sem escape num texto (faltou fechar as aspas antes do fim da linha?)"
                    : "");
    if (const auto n = Entre(D, "exceeds length limit of ", " digits"))
        return "passa do limite de " + std::string(*n) + " dígitos";
    if (const auto n = Entre(D, "fractional component exceeds maximum precision of ", ""))
        return "a fração passa da precisão máxima de " + std::string(*n) + " dígitos";
    if (const auto n =
            Entre(D, "exceeded maximum nested value depth of ", " (TOML_MAX_NESTED_VALUES)"))
        return "valores aninhados demais (no máximo " + std::string(*n) + " níveis)";
    if (const auto n =
            Entre(D, "numeric value too long to identify type - cannot exceed ", " characters"))
        return "número longo demais (no máximo " + std::string(*n) + " caracteres)";
    if (ComecaCom(D, "multi-line strings are prohibited in "))
        return std::string("textos de várias linhas não são permitidos em chaves");
    if (ComecaCom(D, "[[array-of-table]] brackets must be contiguous"))
        return std::string("os colchetes de [[...]] devem vir juntos: [ [ isto ] ] não é "
                           "permitido");
    if (const auto k = Entre(D, "cannot insert '", "' into existing inline table"))
        return "não é possível acrescentar '" + std::string(*k) + "' a uma tabela { } já fechada";
    // Goes before the general "cannot redefine existing" test below, which would accept this text
    // as well and give a less direct sentence.
    if (const auto k = Entre(D, "cannot redefine existing table '", "'"))
        return "a tabela '" + std::string(*k) + "' já foi definida";
    if (const auto t = Entre(D, "cannot redefine existing ", " as dotted key-value pair"))
        return "a chave já foi definida como " + Tipo(*t) + " e não pode ser usada com ponto";
    // Takes what the two tests above left. "integer 'a.b' as table" is cut at the first " '" into
    // the kind "integer" and the rest "a.b' as table".
    if (const auto resto = Entre(D, "cannot redefine existing ", "")) {
        // "<kind> '<key>'", or "<kind> '<key>' as <kind>".
        const std::size_t aspa = resto->find(" '");
        if (aspa != std::string_view::npos) {
            const std::string_view tipo = resto->substr(0, aspa);
            std::string_view chave = resto->substr(aspa + 2);
            // Searched from the end, so a key that itself contains "' as " is not cut short. For
            // "a.b' as table" it finds position 3: the key is the first 3 characters, and the new
            // kind starts 5 further on, at "table".
            const std::size_t como = chave.rfind("' as ");
            if (como != std::string_view::npos)
                return "'" + std::string(chave.substr(0, como)) + "' já foi definido como " +
                       Tipo(tipo) + " e não pode ser redefinido como " +
                       Tipo(chave.substr(como + 5));
            // In the form without a new kind, the closing quote is still at the end of the key and
            // is removed here, as the message adds its own.
            if (TerminaCom(chave, "'")) chave.remove_suffix(1);
            return "'" + std::string(chave) + "' já foi definido (como " + Tipo(tipo) + ")";
        }
    }
    // Also reached when a "cannot redefine" text has no quoted key; the caller then falls back on
    // the English.
    return std::nullopt;
}

} // namespace

// "Error while parsing decimal integer: leading zeroes are prohibited" becomes "o arquivo não é
// TOML válido (num inteiro decimal): zeros à esquerda não são permitidos".
std::string TraduzErroToml(std::string_view Descricao) {
    std::string r = "o arquivo não é TOML válido";
    std::string_view d = Descricao;
    constexpr std::string_view inicio = "Error while parsing ";
    if (ComecaCom(d, inicio)) {
        d.remove_prefix(inicio.size());
        // The first ": " ends the place, so later colons stay in the detail. Without one, the
        // remaining text is tried whole as the detail.
        const std::size_t doisPontos = d.find(": ");
        if (doisPontos != std::string_view::npos) {
            const std::string_view lugar = d.substr(0, doisPontos);
            // A place missing from the table is left out of the lead but still cut from d, or the
            // detail would match nothing.
            if (const auto l = Procura(Lugares, lugar)) r += " (" + std::string(*l) + ")";
            d.remove_prefix(doisPontos + 2);
        }
    }
    if (const auto p = Detalhe(d)) return r + ": " + *p;
    // Uses Descricao and not d, which has lost its opening and its place by now.
    return r + ": " + std::string(Descricao);
}
