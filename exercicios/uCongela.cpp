/*
 * Turns an exercise held in memory into the text of a TOML file. A writer object appends to one
 * string: the exercise's own keys, then a [[caso]] table per case, with the expected values in an
 * inline table. Bytes that are not UTF-8 and cases without events are gathered as faults along the
 * way. That list is looked at after the last case, so half-written text is dropped with the
 * exception instead of being returned.
 */
#include "uCongela.h"

#include "uHex.h"
#include "uTexto.h"

namespace {

// A TOML basic string, quotes included; Multilinha writes line ends as
// they are, between triple quotes. False when Texto is not UTF-8.
bool Aspas(std::string_view Texto, bool Multilinha, std::string& Saida) {
    // TOML drops a line end right after the opening triple quotes, so this one is not part of the
    // value, and a text that itself starts with a line end keeps it.
    Saida += Multilinha ? "\"\"\"\n" : "\"";
    for (std::size_t i = 0; i < Texto.size();) {
        const std::size_t n = TamanhoCaractereUtf8(Texto, i);
        // Saida already holds the opening quote and part of the text here, so a caller that gets
        // false must not use it.
        if (n == 0) return false;
        const char c = Texto[i];
        const auto u = static_cast<unsigned char>(c);
        // The quote is escaped in the multi-line form too; otherwise three in a row inside the
        // text would close it early.
        if (c == '"' || c == '\\') {
            Saida += '\\';
            Saida += c;
        } else if (c == '\n') {
            Saida += Multilinha ? "\n" : "\\n";
        } else if (u < 0x20 || u == 0x7F) {
            Saida += "\\u00" + Hexa2(u);
        } else {
            Saida.append(Texto.substr(i, n));
        }
        i += n;
    }
    Saida += Multilinha ? "\"\"\"" : "\"";
    return true;
}

std::string Byte(int32_t Valor) {
    return "0x" + Hexa2(Valor);
}

// The address is a bare key that the reader takes as hexadecimal, while the value needs its 0x to
// be hexadecimal: address 128 holding 5 gives { 80 = 0x05 }.
std::string Palavras(const std::vector<TPalavra>& Memoria) {
    std::string t = "{ ";
    for (std::size_t i = 0; i < Memoria.size(); ++i)
        t += (i ? ", " : "") + Hexa2(Memoria[i].Ender) + " = " + Byte(Memoria[i].Valor);
    return t + " }";
}

std::string Lista(const std::vector<std::string>& Itens) {
    std::string t = "[";
    for (std::size_t i = 0; i < Itens.size(); ++i) {
        if (i) t += ", ";
        Aspas(Itens[i], false, t);
    }
    return t + "]";
}

class TEscritor {
  public:
    explicit TEscritor(const TExercicio& Ex) : ex(Ex) {}

    // The exercise's keys must come before the first [[caso]], since TOML gives every key after a
    // table header to that table. Call it once: the text is moved out at the end.
    std::string Texto() {
        t += "# Exercício congelado: os casos aleatórios já sorteados e todos os casos com os\n"
             "# eventos da solução de referência (o que ela mostrou e leu, em ordem).\n"
             "congelado = true\n";
        t += "titulo = ";
        Cadeia(ex.Titulo, false, 0);
        t += "\nenunciado = ";
        Cadeia(ex.Enunciado, true, 0);
        t += "\nmax_instrucoes = " + std::to_string(ex.MaxInstrucoes) + "\n";
        // Left out when it equals the default, which the reader then puts back.
        if (ex.MaxInstrucoesTotal != MaxInstrucoesTotalPadrao)
            t += "max_instrucoes_total = " + std::to_string(ex.MaxInstrucoesTotal) + "\n";
        if (ex.MaxPalavras) t += "max_palavras = " + std::to_string(*ex.MaxPalavras) + "\n";
        for (const TCaso& c : ex.Casos)
            Caso(c);
        if (!erros.empty()) throw ErroDeExercicio(ex.Arquivo, std::move(erros));
        return std::move(t);
    }

  private:
    void Cadeia(std::string_view Texto, bool Multilinha, int32_t Linha) {
        if (!Aspas(Texto, Multilinha, t))
            erros.push_back(
                {Linha, 1,
                 "texto que não é UTF-8 não pode ser congelado: \"" + BannerLegivel(Texto) + "\""});
    }

    void Caso(const TCaso& C) {
        t += "\n[[caso]]\nnome = ";
        Cadeia(C.Nome, false, C.Linha);
        t += "\n";
        if (C.Oculto) t += "oculto = true\n";
        if (C.Aleatorio) t += "aleatorio = true\n";
        if (C.Peso != 1) t += "peso = " + std::to_string(C.Peso) + "\n";
        if (C.MaxInstrucoes) t += "max_instrucoes = " + std::to_string(*C.MaxInstrucoes) + "\n";
        // Restrictions are written in each case and not at the top, because the reader has already
        // copied the exercise's into the cases that had none of their own.
        if (!C.Restricoes.Proibidas.empty())
            t += "proibidas = " + Lista(C.Restricoes.Proibidas) + "\n";
        if (!C.Restricoes.EscreveApenas.empty())
            t += "escreve_apenas = " + Lista(C.Restricoes.EscreveApenas) + "\n";
        if (!C.Inicio.Memoria.empty()) t += "memoria = " + Palavras(C.Inicio.Memoria) + "\n";
        if (C.Inicio.Chaves) t += "chaves = " + Byte(*C.Inicio.Chaves) + "\n";
        if (!C.Inicio.Entrada.empty()) {
            t += "entrada = [";
            for (std::size_t i = 0; i < C.Inicio.Entrada.size(); ++i) {
                const TValorEntrada& v = C.Inicio.Entrada[i];
                if (i) t += ", ";
                // The short form serves a value with no timing: 5 at once and 7 after 20
                // instructions give [0x05, { valor = 0x07, apos = 20 }].
                if (v.Apos == 0 && !v.EsperaPedido) {
                    t += Byte(v.Valor);
                    continue;
                }
                t += "{ valor = " + Byte(v.Valor);
                if (v.Apos) t += ", apos = " + std::to_string(v.Apos);
                if (v.EsperaPedido) t += ", espera_pedido = true";
                t += " }";
            }
            t += "]\n";
        }
        if (C.Inicio.PC) t += "pc = " + Byte(*C.Inicio.PC) + "\n";
        Espera(C);
        // Eventos without a value means the events are unknown, which is a fault; a known but
        // empty list is valid and is written as [].
        if (!C.Eventos) {
            erros.push_back({C.Linha, 1,
                             "o caso '" + Citacao(C.Nome) +
                                 "' não tem os eventos da solução de referência: congelar "
                                 "precisa dela (solucao = \"arquivo.asm\", ou --solucoes PASTA)"});
            return;
        }
        std::vector<std::string> eventos;
        for (const TEvento& e : *C.Eventos)
            eventos.push_back(TextoDoEvento(e));
        t += "eventos = " + Lista(eventos) + "\n";
    }

    void Espera(const TCaso& C) {
        const TEsperado& e = C.Espera;
        std::vector<std::string> partes;
        if (e.Visor) partes.push_back("visor = " + Byte(*e.Visor));
        if (e.Banner) {
            std::string b = "banner = ";
            if (!Aspas(*e.Banner, false, b))
                erros.push_back(
                    {C.Linha, 1,
                     "o banner esperado no caso '" + Citacao(C.Nome) +
                         "' não é UTF-8 e não pode ser congelado: " + BannerLegivel(*e.Banner)});
            partes.push_back(b);
        }
        if (e.ACC) partes.push_back("acc = " + Byte(*e.ACC));
        // Two questions in one line: e.N tells whether the flag is compared at all, *e.N which
        // value it must have.
        if (e.N) partes.push_back(std::string("n = ") + (*e.N ? "true" : "false"));
        if (e.Z) partes.push_back(std::string("z = ") + (*e.Z ? "true" : "false"));
        if (e.PC) partes.push_back("pc = " + Byte(*e.PC));
        if (!e.Memoria.empty()) partes.push_back("memoria = " + Palavras(e.Memoria));
        if (partes.empty()) return;
        t += "espera = { ";
        for (std::size_t i = 0; i < partes.size(); ++i)
            t += (i ? ", " : "") + partes[i];
        t += " }\n";
    }

    const TExercicio& ex;
    std::string t;
    std::vector<TErroExercicio> erros;
};

} // namespace

std::string TextoCongelado(const TExercicio& Exercicio) {
    return TEscritor(Exercicio).Texto();
}
