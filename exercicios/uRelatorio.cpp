/*
 * Turns the results of checking programs into text, by appending to strings and handing the whole
 * back; no state is kept between calls, so the functions can be called in any order. Relatorio
 * picks one of three builders (CSV, JSON, JUnit), which read the results as they are, hidden cases
 * included. LinhaDoCaso and RelatorioDeNotas instead pass each case they describe through
 * ParaOAluno first. Free text is escaped for its format by CampoCsv, TextoJson or TextoXml as it
 * enters the output, and scores go through TextoDaNota, with a point where a machine reads them
 * and a comma in prose.
 */
#include "uRelatorio.h"

#include "uHex.h"
#include "uTexto.h"

#include <cmath>
#include <filesystem>

// An empty text stays an empty field without quotes. A field such as a "b" has no comma but still
// comes out as "a ""b""", since a bare quote would confuse the reader of the row.
std::string CampoCsv(std::string_view S) {
    if (S.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(S);
    std::string r = "\"";
    for (const char c : S) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

namespace {

// Returns the text with its surrounding quotes, so callers must not add their own. Bytes from 0x80
// up are copied as they are, which keeps UTF-8 letters whole.
std::string TextoJson(std::string_view S) {
    static constexpr char digitos[] = "0123456789abcdef";
    std::string r = "\"";
    for (const char c : S) {
        // Where char is signed, the bytes of an accented letter are negative; without this cast
        // they would pass the test for control characters below and be escaped one by one.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (c == '\n') {
            r += "\\n";
        } else if (u < 0x20) {
            r += "\\u00";
            r += digitos[u >> 4];
            r += digitos[u & 0xF];
        } else {
            r += c;
        }
    }
    return r + "\"";
}

// Escapes for both element text and attributes in double quotes, in a single pass, so the & of an
// entity just written is not escaped again. Call it once per text: a second call would turn &lt;
// into &amp;lt;.
std::string TextoXml(std::string_view S) {
    std::string r;
    for (const char c : S) {
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        default:
            // XML 1.0 has no control characters but tab and line ends.
            r += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' ? '?' : c;
        }
    }
    return r;
}

// The first divergence of a case in words; empty when it has none.
std::string TextoDivergencia(const TResultadoCaso& Caso) {
    return Caso.Divergencia ? TextoDaDivergencia(*Caso.Divergencia) : std::string();
}

std::string RelatorioCsv(const std::vector<TResultadoPrograma>& Programas) {
    std::string r =
        "programa,caso,oculto,resultado,detalhes,peso,entradas,nota_do_programa,divergencia\n";
    for (const TResultadoPrograma& p : Programas) {
        // The score belongs to the program, so it is repeated on each of its case rows. The point
        // matters: a decimal comma here would split the field in two, as the score is not passed
        // through CampoCsv.
        const std::string nota = TextoDaNota(p.Nota(), '.');
        for (const TResultadoCaso& c : p.Casos)
            r += CampoCsv(p.Programa) + "," + CampoCsv(c.Caso) + "," + (c.Oculto ? "sim" : "não") +
                 "," + CampoCsv(NomeDaSituacao(c.Situacao)) + "," + CampoCsv(c.Motivo) + "," +
                 std::to_string(c.Peso) + "," + CampoCsv(c.Entradas) + "," + nota + "," +
                 CampoCsv(TextoDivergencia(c)) + "\n";
    }
    return r;
}

std::string RelatorioJson(const TExercicio& Exercicio,
                          const std::vector<TResultadoPrograma>& Programas) {
    int32_t casos = 0;
    int32_t passaram = 0;
    // The case rows are gathered apart because the counts, known only after the loop, are written
    // before them.
    std::string linhas;
    for (const TResultadoPrograma& p : Programas) {
        for (const TResultadoCaso& c : p.Casos) {
            ++casos;
            if (c.Situacao == TSituacao::Passou) ++passaram;
            // The text is shared by all programs, so this also puts the comma between the last
            // case of one program and the first of the next.
            if (!linhas.empty()) linhas += ",\n";
            linhas +=
                "    {\"programa\": " + TextoJson(p.Programa) + ", \"caso\": " + TextoJson(c.Caso) +
                ", \"oculto\": " + (c.Oculto ? "true" : "false") +
                ", \"resultado\": " + TextoJson(NomeDaSituacao(c.Situacao)) +
                ", \"motivo\": " + TextoJson(c.Motivo) + ", \"peso\": " + std::to_string(c.Peso) +
                ", \"entradas\": " + TextoJson(c.Entradas) + ", \"diferencas\": [";
            for (std::size_t i = 0; i < c.Diferencas.size(); ++i) {
                const TDiferenca& d = c.Diferencas[i];
                linhas += (i ? ", " : "") + std::string("{\"onde\": ") + TextoJson(d.Onde) +
                          ", \"esperado\": " + TextoJson(d.Esperado) +
                          ", \"obtido\": " + TextoJson(d.Obtido) + "}";
            }
            linhas += "], \"divergencia\": ";
            if (const auto& d = c.Divergencia) {
                // An event missing on one side of the divergence becomes a bare null, not the text
                // "null".
                const auto evento = [](const std::optional<TEvento>& E) {
                    return E ? TextoJson(TextoDoEvento(*E)) : std::string("null");
                };
                linhas += "{\"passo\": " + std::to_string(d->Passo) +
                          ", \"linha\": " + std::to_string(d->Linha) +
                          ", \"endereco\": " + TextoJson(Hexa2(d->Ender)) +
                          ", \"obtido\": " + evento(d->Obtido) +
                          ", \"esperado\": " + evento(d->Esperado) +
                          ", \"texto\": " + TextoJson(TextoDaDivergencia(*d)) + "}";
            } else {
                linhas += "null";
            }
            linhas += "}";
        }
    }
    std::string r = "{\n  \"exercicio\": " + TextoJson(Exercicio.Titulo) + ",\n";
    r += "  \"programas\": " + std::to_string(Programas.size()) + ",\n";
    r += "  \"casos\": " + std::to_string(casos) + ",\n";
    r += "  \"passaram\": " + std::to_string(passaram) + ",\n";
    // Whatever the situation, a case that is not Passou counts as failed.
    r += "  \"falharam\": " + std::to_string(casos - passaram) + ",\n";
    r += "  \"notas\": [";
    for (std::size_t i = 0; i < Programas.size(); ++i)
        r += std::string(i ? ", " : "") + "{\"programa\": " + TextoJson(Programas[i].Programa) +
             ", \"nota\": " + TextoDaNota(Programas[i].Nota(), '.') + "}";
    r += "],\n";
    // With no cases the array holds only white space, which is still valid JSON.
    r += "  \"resultados\": [\n" + linhas + (linhas.empty() ? "" : "\n") + "  ]\n}\n";
    return r;
}

std::string RelatorioJUnit(const TExercicio& Exercicio,
                           const std::vector<TResultadoPrograma>& Programas) {
    std::size_t casos = 0;
    int32_t falhas = 0;
    std::string suites;
    for (const TResultadoPrograma& p : Programas) {
        // The failures attribute comes from Passaram(), while the failure elements below are
        // chosen by Situacao; the two must agree for the report to be consistent.
        const int32_t falhasPrograma = static_cast<int32_t>(p.Casos.size()) - p.Passaram();
        casos += p.Casos.size();
        falhas += falhasPrograma;
        suites += "  <testsuite name=\"" + TextoXml(p.Programa) + "\" tests=\"" +
                  std::to_string(p.Casos.size()) + "\" failures=\"" +
                  std::to_string(falhasPrograma) +
                  "\">\n    <properties><property name=\"nota\" "
                  "value=\"" +
                  TextoDaNota(p.Nota(), '.') + "\"/></properties>\n";
        for (const TResultadoCaso& c : p.Casos) {
            suites += "    <testcase classname=\"" + TextoXml(p.Programa) + "\" name=\"" +
                      TextoXml(c.Caso) + "\"";
            if (c.Situacao == TSituacao::Passou) {
                suites += "/>\n";
                continue;
            }
            const std::string situacao = TextoXml(NomeDaSituacao(c.Situacao));
            // Joined raw and escaped once as a whole below; TextoXml keeps the line end before the
            // divergence.
            const std::string texto =
                c.Motivo + (c.Entradas.empty() ? "" : " (entradas: " + c.Entradas + ")") +
                (c.Divergencia ? "\nprimeira diferença: " + TextoDivergencia(c) : "");
            suites += ">\n      <failure message=\"" + situacao + "\" type=\"" + situacao + "\">" +
                      TextoXml(texto) + "</failure>\n    </testcase>\n";
        }
        suites += "  </testsuite>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
           TextoXml(Exercicio.Titulo) + "\" tests=\"" + std::to_string(casos) + "\" failures=\"" +
           std::to_string(falhas) + "\">\n" + suites + "</testsuites>\n";
}

} // namespace

std::optional<TFormatoRelatorio> FormatoDoRelatorio(std::string_view Caminho) {
    if (TerminaComSemCaixa(Caminho, ".csv")) return TFormatoRelatorio::Csv;
    if (TerminaComSemCaixa(Caminho, ".json")) return TFormatoRelatorio::Json;
    if (TerminaComSemCaixa(Caminho, ".xml")) return TFormatoRelatorio::JUnit;
    return std::nullopt;
}

std::string LinhaDoCaso(const TResultadoPrograma& Programa, const TResultadoCaso& Caso) {
    // Everything about the case is read from this copy from here on; reading Caso instead would
    // show the student what ParaOAluno holds back.
    const TResultadoCaso c = ParaOAluno(Caso);
    std::string linha =
        Programa.Programa + ": \"" + c.Caso + "\": " + std::string(NomeDaSituacao(c.Situacao));
    if (!c.Motivo.empty()) linha += ": " + c.Motivo;
    if (!c.Entradas.empty()) linha += " (entradas: " + c.Entradas + ")";
    if (c.Divergencia) linha += " — primeira diferença: " + TextoDivergencia(c);
    return linha;
}

// Rounds to whole tenths first and then splits the integer, so a carry reaches the whole part:
// 99.96 gives 1000 tenths and "100", 62.5 gives 625 and "62,5". A zero decimal is dropped, so 75
// is "75".
std::string TextoDaNota(double Nota, char Separador) {
    const auto decimos = static_cast<int64_t>(std::llround(Nota * 10));
    std::string r = std::to_string(decimos / 10);
    if (decimos % 10 != 0) r += Separador + std::to_string(decimos % 10);
    return r;
}

std::string RelatorioDeNotas(const std::vector<TResultadoPrograma>& Programas) {
    std::string r = "identificador,nota,comentario\n";
    for (const TResultadoPrograma& p : Programas) {
        // The count and the score cover hidden cases too; only the details of the failures below
        // are filtered.
        std::string comentario = std::to_string(p.Passaram()) + " de " +
                                 std::to_string(p.Casos.size()) + " casos passaram (nota " +
                                 TextoDaNota(p.Nota()) + "%).";
        std::string falhas;
        for (const TResultadoCaso& caso : p.Casos) {
            if (caso.Situacao == TSituacao::Passou) continue;
            const TResultadoCaso c = ParaOAluno(caso);
            // The situation's name stands in when the filtered case has no reason to show.
            falhas += std::string(falhas.empty() ? " Falhou em: " : "; ") + "\"" + c.Caso + "\" (" +
                      (c.Motivo.empty() ? std::string(NomeDaSituacao(c.Situacao)) : c.Motivo) +
                      (c.Entradas.empty() ? "" : "; entradas: " + c.Entradas) +
                      (c.Divergencia ? "; primeira diferença: " + TextoDivergencia(c) : "") + ")";
        }
        if (!falhas.empty()) comentario += falhas + ".";
        // Only the last extension goes: "turma/ana.v2.asm" gives "ana.v2". The score column takes
        // a point, while the comment has a comma and relies on CampoCsv for its quotes.
        r += CampoCsv(std::filesystem::path(p.Programa).stem().string()) + "," +
             TextoDaNota(p.Nota(), '.') + "," + CampoCsv(comentario) + "\n";
    }
    return r;
}

std::string ResumoDaVerificacao(const std::vector<TResultadoPrograma>& Programas) {
    std::size_t casos = 0;
    int32_t passaram = 0;
    int32_t programasCertos = 0;
    for (const TResultadoPrograma& p : Programas) {
        casos += p.Casos.size();
        passaram += p.Passaram();
        if (p.TodosPassaram()) ++programasCertos;
    }
    std::string notas;
    for (const TResultadoPrograma& p : Programas)
        notas += std::string(notas.empty() ? " Notas: " : ", ") + p.Programa + " " +
                 TextoDaNota(p.Nota()) + "%";
    if (!notas.empty()) notas += ".";
    // Only 1 takes the singular, so zero reads "0 falharam".
    const auto plural = [](std::size_t N, const char* Um, const char* Varios) {
        return std::to_string(N) + " " + (N == 1 ? Um : Varios);
    };
    return "Resumo: " + plural(Programas.size(), "programa", "programas") + ", " +
           plural(casos, "caso verificado", "casos verificados") + ": " +
           plural(static_cast<std::size_t>(passaram), "passou", "passaram") + ", " +
           plural(casos - static_cast<std::size_t>(passaram), "falhou", "falharam") + "; " +
           plural(static_cast<std::size_t>(programasCertos), "programa passou",
                  "programas passaram") +
           " em todos os casos." + notas;
}

std::string Relatorio(TFormatoRelatorio Formato, const TExercicio& Exercicio,
                      const std::vector<TResultadoPrograma>& Programas) {
    switch (Formato) {
    case TFormatoRelatorio::Csv:
        return RelatorioCsv(Programas);
    case TFormatoRelatorio::Json:
        return RelatorioJson(Exercicio, Programas);
    case TFormatoRelatorio::JUnit:
        return RelatorioJUnit(Exercicio, Programas);
    }
    // Reached only by a value outside the three formats, which gives an empty report.
    return {};
}
