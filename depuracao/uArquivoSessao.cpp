/*
 * Writes a saved session as "key=value" text and reads it back. The source text comes last,
 * preceded by its line count and closed by an end line. Reading has two phases: the first collects
 * raw values with their line numbers and takes in the source, the second interprets the values
 * through TInterpreta once no key can be missing. Both directions work on the TEstadoMaquina
 * inside the session, not on the running machine, and a fault in the text ends in ErroDeSessao.
 */
#include "uArquivoSessao.h"

#include "uHex.h"
#include "uTexto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace {

constexpr std::string_view ChaveFonte = "fonte";
constexpr std::string_view LinhaFim = "fim";

// Every key before "fonte=", in the order they are written.
constexpr std::array<std::string_view, 16> ChavesSimples = {
    "passo",    "exercicio", "acc",   "pc",     "n",      "z",     "instrucao", "operando",
    "indireto", "rodando",   "visor", "chaves", "pronto", "faixa", "paradas",   "montado"};

// The key carries the address of the row's first word in hexadecimal: row 2 starts at 32 and gives
// "memoria.20".
std::string ChaveMemoria(int Linha) {
    return "memoria." + Hexa2(Linha * 16);
}

std::string NaLinha(std::size_t Linha, const std::string& Motivo) {
    return "linha " + std::to_string(Linha) + ": " + Motivo;
}

// The lines of a text, numbered from 1; a CR before the LF is dropped.
class TLinhas {
  public:
    // Keeps only a view, so Texto must outlive this object and the lines taken from it.
    explicit TLinhas(std::string_view Texto) : resto(Texto) {}

    bool Proxima(std::string_view& Linha) {
        // A final LF opens no further line: "a\n" is one line, while "a\n\n" is two, the second
        // empty.
        if (resto.empty()) return false;
        const std::size_t fim = resto.find('\n');
        Linha = resto.substr(0, fim);
        // Without the test, npos + 1 would wrap to 0 and the last line would be delivered forever.
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        if (!Linha.empty() && Linha.back() == '\r') Linha.remove_suffix(1);
        ++numero;
        return true;
    }
    std::size_t Numero() const { return numero; }

  private:
    std::string_view resto;
    std::size_t numero = 0;
};

// A raw value with the line it stood on, so that a fault found in the second phase can still name
// its place. Linha 0 means not read yet, as lines count from 1.
struct TValor {
    std::string_view Texto;
    std::size_t Linha = 0;
};

[[noreturn]] void ValorInvalido(std::string_view Chave, const TValor& Valor,
                                std::string_view Esperado) {
    throw ErroDeSessao(NaLinha(Valor.Linha, "valor inválido para \"" + std::string(Chave) +
                                                "\": \"" + Citacao(Valor.Texto) + "\" (" +
                                                std::string(Esperado) + ")"));
}

bool LeNatural(std::string_view Texto, uint64_t& Valor) {
    // The largest uint64_t has 20 digits. A 20-digit number above it passes this test, but
    // from_chars then reports it as out of range.
    if (Texto.empty() || Texto.size() > 20) return false;
    for (const char c : Texto)
        if (c < '0' || c > '9') return false;
    const auto [fim, erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
    return erro == std::errc() && fim == Texto.data() + Texto.size();
}

// Two hex digits, 00..FF; -1 for anything else.
int32_t LeByte(std::string_view Texto) {
    if (Texto.size() != 2) return -1;
    const int alto = ValorDigitoHexa(Texto[0]);
    const int baixo = ValorDigitoHexa(Texto[1]);
    return alto < 0 || baixo < 0 ? -1 : alto * 16 + baixo;
}

// The values of the keys, taken apart once every key was read.
class TInterpreta {
  public:
    explicit TInterpreta(const std::map<std::string, TValor, std::less<>>& Valores)
        : valores(Valores) {}

    // Uses the result of find untested, so the key must be present; LeSessao checks all the keys
    // before it makes a TInterpreta.
    const TValor& Valor(std::string_view Chave) const { return valores.find(Chave)->second; }

    int32_t Byte(std::string_view Chave) const {
        const int32_t b = LeByte(Valor(Chave).Texto);
        if (b < 0)
            ValorInvalido(Chave, Valor(Chave),
                          "esperados dois algarismos hexadecimais, de 00 a FF");
        return b;
    }

    bool Flag(std::string_view Chave) const {
        const std::string_view t = Valor(Chave).Texto;
        if (t != "0" && t != "1") ValorInvalido(Chave, Valor(Chave), "esperado 0 ou 1");
        return t == "1";
    }

    // Maximo limits the text that LeBannerLegivel yields, not the longer quoted form in the file.
    std::string Aspas(std::string_view Chave, std::size_t Maximo, std::string_view Esperado) const {
        std::string s;
        if (!LeBannerLegivel(Valor(Chave).Texto, s) || s.size() > Maximo)
            ValorInvalido(Chave, Valor(Chave), Esperado);
        return s;
    }

  private:
    // A reference, not a copy: the map has to outlive this object.
    const std::map<std::string, TValor, std::less<>>& valores;
};

} // namespace

std::string EscreveSessao(const TSessaoGravada& Sessao) {
    const TEstadoMaquina& m = Sessao.Maquina;
    std::string t;
    // The extra room is for what surrounds the source: the sixteen memory lines alone take 16 * 59
    // = 944 bytes. It is only a reservation, and the string grows if more is needed.
    t.reserve(Sessao.Fonte.size() + 1400);
    auto linha = [&t](std::string_view Chave, std::string_view Valor) {
        t += Chave;
        t += '=';
        t += Valor;
        t += '\n';
    };
    auto flag = [](bool F) { return F ? "1" : "0"; };

    t += NomeFormatoSessao;
    t += ' ' + std::to_string(VersaoSessao) + '\n';
    t += "# Sessão do simulador Mirlato/X: a máquina, o painel e o texto-fonte.\n";
    linha("passo", std::to_string(Sessao.Passo));
    linha("exercicio", BannerLegivel(Sessao.Exercicio));
    linha("acc", Hexa2(m.ACC));
    linha("pc", Hexa2(m.PC));
    linha("n", flag(m.N));
    linha("z", flag(m.Z));
    linha("instrucao", std::string(1, DigitosHexa[m.InstReg & 0x0F]));
    linha("operando", Hexa2(m.OperandReg));
    linha("indireto", flag(m.EndIndireto));
    linha("rodando", flag(m.Running));
    linha("visor", Hexa2(m.DisplayReg));
    linha("chaves", Hexa2(m.KeyReg));
    // Any nonzero status is written as 1, so it reads back as exactly 1.
    linha("pronto", flag(m.KeyStatusReg != 0));
    linha("faixa", BannerLegivel(m.BannerReg));
    std::string paradas;
    // Written in the order given. LeSessao accepts them only strictly ascending and within the
    // source's lines, so the session must already hold them that way.
    for (const int32_t p : Sessao.Paradas) {
        if (!paradas.empty()) paradas += ',';
        paradas += std::to_string(p);
    }
    linha("paradas", paradas);
    linha("montado", flag(Sessao.Montado));
    for (int l = 0; l < 16; ++l) {
        std::string palavras;
        for (int k = 0; k < 16; ++k) {
            if (k > 0) palavras += ' ';
            palavras += Hexa2(m.Memoria[static_cast<std::size_t>(l * 16 + k)]);
        }
        linha(ChaveMemoria(l), palavras);
    }
    // Counts the pieces between LFs: an empty source has 1 line, "a\nb" has 2, and so has "a\n",
    // whose second is empty. The LF added after the source closes the last piece.
    std::size_t linhas = 1;
    for (const char c : Sessao.Fonte)
        if (c == '\n') ++linhas;
    // With the count known beforehand, a source line that reads "fim" or "acc=00" is not mistaken
    // for part of the format.
    linha(ChaveFonte, std::to_string(linhas));
    t += Sessao.Fonte;
    t += '\n';
    t += LinhaFim;
    t += '\n';
    return t;
}

// Stops at the first fault by throwing, and returns only when the whole text was accepted, so a
// caller never receives a half-read session.
TSessaoGravada LeSessao(std::string_view Texto) {
    TLinhas linhas(Texto);
    std::string_view l;
    if (!linhas.Proxima(l)) throw ErroDeSessao("o arquivo está vazio");
    const std::string cabecalho = std::string(NomeFormatoSessao) + ' ';
    const std::string esperado = cabecalho + std::to_string(VersaoSessao);
    // Two tests, so that a session of another version gets its own message instead of being called
    // a foreign file.
    if (l.substr(0, cabecalho.size()) != cabecalho)
        throw ErroDeSessao(NaLinha(
            1, "não é um arquivo de sessão (a primeira linha deveria ser \"" + esperado + "\")"));
    if (l != esperado)
        throw ErroDeSessao(NaLinha(1, "versão \"" + Citacao(l.substr(cabecalho.size())) +
                                          "\" do formato de sessão desconhecida (este programa "
                                          "lê a versão " +
                                          std::to_string(VersaoSessao) + ")"));

    // This list serves twice: to refuse unknown keys while reading and to find the missing ones
    // afterwards. A key added to the writer must be in it too.
    std::vector<std::string> chaves(ChavesSimples.begin(), ChavesSimples.end());
    for (int i = 0; i < 16; ++i)
        chaves.push_back(ChaveMemoria(i));

    // The values are views into Texto. With std::less<>, find can take a string_view without
    // building a string.
    std::map<std::string, TValor, std::less<>> valores;
    TValor fonte;
    while (fonte.Linha == 0) {
        if (!linhas.Proxima(l))
            throw ErroDeSessao("o arquivo termina na linha " + std::to_string(linhas.Numero()) +
                               " sem o texto-fonte: está incompleto");
        // Blank lines and comments are skipped only before the source; inside it they are content.
        if (l.empty() || l.front() == '#') continue;
        // The first '=' separates, so a value may itself contain one.
        const std::size_t igual = l.find('=');
        if (igual == std::string_view::npos)
            throw ErroDeSessao(NaLinha(
                linhas.Numero(), "esperada uma linha \"chave=valor\", há \"" + Citacao(l) + "\""));
        const std::string_view chave = l.substr(0, igual);
        const TValor valor{l.substr(igual + 1), linhas.Numero()};
        if (chave == ChaveFonte) {
            fonte = valor;
            break;
        }
        if (std::find(chaves.begin(), chaves.end(), chave) == chaves.end())
            throw ErroDeSessao(
                NaLinha(linhas.Numero(), "chave desconhecida \"" + Citacao(chave) + "\""));
        // emplace leaves an existing entry untouched, so on a repeated key onde still points at
        // the earlier one and its line.
        const auto [onde, nova] = valores.emplace(std::string(chave), valor);
        if (!nova)
            throw ErroDeSessao(NaLinha(linhas.Numero(), "a chave \"" + std::string(chave) +
                                                            "\" aparece de novo (já na linha " +
                                                            std::to_string(onde->second.Linha) +
                                                            ")"));
    }
    // Past this loop every lookup made through TInterpreta below finds its key.
    for (const std::string& c : chaves)
        if (valores.find(c) == valores.end())
            throw ErroDeSessao(
                NaLinha(fonte.Linha, "falta a chave \"" + c + "\" antes do texto-fonte"));

    TSessaoGravada s;
    const TInterpreta v(valores);
    uint64_t numeroLinhas = 0;
    if (!LeNatural(fonte.Texto, numeroLinhas))
        ValorInvalido(ChaveFonte, fonte, "esperado o número de linhas do texto-fonte");
    // Nothing is reserved from the count, so an overstated one simply fails at the first absent
    // line. The LF goes between lines: 3 lines get 2. A count of 0 gives an empty source, and the
    // end line must follow at once.
    for (uint64_t i = 0; i < numeroLinhas; ++i) {
        if (!linhas.Proxima(l))
            throw ErroDeSessao("o arquivo termina na linha " + std::to_string(linhas.Numero()) +
                               ", antes da linha " + std::to_string(i + 1) + " das " +
                               std::to_string(numeroLinhas) + " do texto-fonte: está incompleto");
        if (i > 0) s.Fonte += '\n';
        s.Fonte += l;
    }
    if (!linhas.Proxima(l))
        throw ErroDeSessao("o arquivo termina na linha " + std::to_string(linhas.Numero()) +
                           " sem a linha \"fim\": está incompleto");
    if (l != LinhaFim)
        throw ErroDeSessao(NaLinha(
            linhas.Numero(), "esperada a linha \"fim\" depois das " + std::to_string(numeroLinhas) +
                                 " linhas do texto-fonte, há \"" + Citacao(l) + "\""));
    // Empty lines after the end line are tolerated, anything else is refused.
    while (linhas.Proxima(l))
        if (!l.empty()) throw ErroDeSessao(NaLinha(linhas.Numero(), "texto depois de \"fim\""));

    if (!LeNatural(v.Valor("passo").Texto, s.Passo))
        ValorInvalido("passo", v.Valor("passo"), "esperado um número de passos, 0 ou mais");
    s.Exercicio = v.Aspas("exercicio", std::string::npos, "esperado um caminho entre aspas");
    s.Montado = v.Flag("montado");
    TEstadoMaquina& m = s.Maquina;
    m.ACC = v.Byte("acc");
    m.PC = v.Byte("pc");
    m.N = v.Flag("n");
    m.Z = v.Flag("z");
    const std::string_view instrucao = v.Valor("instrucao").Texto;
    // A wrong length and a character that is no digit both become -1, so one test covers them.
    m.InstReg = instrucao.size() == 1 ? ValorDigitoHexa(instrucao[0]) : -1;
    if (m.InstReg < 0)
        ValorInvalido("instrucao", v.Valor("instrucao"),
                      "esperado um algarismo hexadecimal, de 0 a F");
    m.OperandReg = v.Byte("operando");
    m.EndIndireto = v.Flag("indireto");
    m.Running = v.Flag("rodando");
    m.DisplayReg = v.Byte("visor");
    m.KeyReg = v.Byte("chaves");
    m.KeyStatusReg = v.Flag("pronto") ? 1 : 0;
    m.BannerReg =
        v.Aspas("faixa", MaxBanner,
                "esperado um texto entre aspas de até " + std::to_string(MaxBanner) + " bytes");
    for (int i = 0; i < 16; ++i) {
        const std::string chave = ChaveMemoria(i);
        const TValor& valor = v.Valor(chave);
        const std::string_view p = valor.Texto;
        // Sixteen words of two digits and 15 spaces make 47 characters. Checking the length first
        // keeps the positions below inside the text.
        bool ok = p.size() == 16 * 3 - 1;
        for (int k = 0; ok && k < 16; ++k) {
            const auto pos = static_cast<std::size_t>(k * 3);
            const int32_t b = LeByte(p.substr(pos, 2));
            // Word k starts at 3k and its space is at 3k + 2; word 15 takes positions 45 and 46
            // and has no space after it.
            ok = b >= 0 && (k == 15 || p[pos + 2] == ' ');
            // A bad word stores -1 here, but ok is then false and ValorInvalido throws before the
            // state can be returned.
            m.Memoria[static_cast<std::size_t>(i * 16 + k)] = b;
        }
        if (!ok)
            ValorInvalido(chave, valor,
                          "esperadas 16 palavras de dois algarismos hexadecimais, separadas "
                          "por um espaço");
    }

    const TValor& paradas = v.Valor("paradas");
    std::string_view resto = paradas.Texto;
    // An empty value means no breakpoints and skips the loop.
    while (!resto.empty()) {
        const std::size_t virgula = resto.find(',');
        const std::string_view numero = resto.substr(0, virgula);
        resto = virgula == std::string_view::npos ? std::string_view() : resto.substr(virgula + 1);
        uint64_t linha = 0;
        // Demanding more than the previous number refuses repeats as well as disorder: with 5
        // source lines "2,4" passes, while "4,2", "2,2" and "6" do not. The last condition catches
        // a trailing comma: after "2," nothing remains, which the loop would otherwise take for a
        // normal end.
        if (!LeNatural(numero, linha) || linha == 0 || linha > numeroLinhas ||
            (!s.Paradas.empty() && linha <= static_cast<uint64_t>(s.Paradas.back())) ||
            (virgula != std::string_view::npos && resto.empty()))
            ValorInvalido("paradas", paradas,
                          "esperados números de linha do texto-fonte (1 a " +
                              std::to_string(numeroLinhas) +
                              "), em ordem crescente e separados por vírgulas");
        s.Paradas.push_back(static_cast<int32_t>(linha));
    }
    return s;
}
