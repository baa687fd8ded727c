#include "uAssemb.h"

#include "uHex.h"
#include "uMapaFonte.h"
#include "uSimula.h"

#include <algorithm>
#include <array>
#include <cstring>

int32_t LC = 0;
int32_t Passo = 0;
int32_t NumErros = 0;
std::unique_ptr<TTabSimbolos> TabSimbolos;
TListagem* ListagemAtual = nullptr;

namespace {

// Highest value the location counter reaches: far beyond the memory, yet
// its address still fits the listing's five-character column.
constexpr int32_t LimiteLC = 0xFFFFF;

const std::string_view MsgRotuloEmDiretiva = "Rótulo não pode vir em END ou ORG";
const std::string_view MsgNaoReconhecida = "Instrução não reconhecida";
const std::string_view MsgFaltouOperando = "Faltou operando";
const std::string_view MsgNaoUsaOperando = "Instrução não usa operando";
const std::string_view MsgComentario = "Comentário mal formado";
const std::string_view MsgOperandoOuSimbolo = "Operando inválido ou não encontrado";
const std::string_view MsgIndireto = "Uso incorreto de operando indireto";
const std::string_view MsgOrigem = "Origem inválida";
const std::string_view MsgOperando = "Operando inválido";
const std::string_view MsgDuplicado = " - rótulo duplicado";
// A line whose words or reserved area would pass address FF.
const std::string_view MsgForaDaMemoria = "Não cabe na memória: endereço além de FF";
// An operand naming a label whose address lies beyond FF.
const std::string_view MsgRotuloForaDaMemoria = " - rótulo fora da memória";

constexpr char Maiuscula(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool ComecaComentario(std::string_view token) {
    return !token.empty() && token.front() == ';';
}

void Reporta(std::string_view S) {
    if (ListagemAtual) ListagemAtual->MostraErro(S);
}

// Set when CompilaLinha, in pass 1, meets an error it would report in pass 2.
bool CalouErro = false;

// Reports a line error; CompilaLinha speaks only in pass 2.
void ReportaNoPasso2(std::string_view S) {
    if (Passo == 2)
        Reporta(S);
    else
        CalouErro = true;
}

// What pass 1 learned of a line, so that pass 2 need not classify it again
// when doing so would report nothing: the outputs of CompilaLinha, and the
// trimmed line they belong to.
struct TLinhaClassificada {
    std::string_view Texto;
    bool Reporta = false;
    TTipoOper Tipo = TTipoOper::Nulo;
    std::string Rotulo;
    int32_t Instrucao = -1;
    std::string Operando;
    bool Indireto = false;
    bool ExigeOperando = false;
};
std::vector<TLinhaClassificada> Classificadas;

void AvancaLC(int32_t n) {
    LC = std::min(LC + n, LimiteLC);
}

constexpr char DigitosHexa[] = "0123456789ABCDEF";

// A field of a listing line while it is filled: an address, or the words
// placed, each in (at least) two hex digits.
class TCampo {
  public:
    void Limpa() { tamanho = 0; }
    void JuntaEspaco() { texto[tamanho++] = ' '; }
    // Valor is at most LimiteLC, five hex digits.
    void JuntaHexa(int32_t Valor) {
        char buf[8];
        int n = 0;
        auto v = static_cast<uint32_t>(Valor);
        do {
            buf[n++] = DigitosHexa[v & 0x0F];
            v >>= 4;
        } while (v != 0);
        if (n < 2) buf[n++] = '0';
        while (n > 0)
            texto[tamanho++] = buf[--n];
    }
    std::string_view Vista() const { return {texto, tamanho}; }

  private:
    char texto[16];
    std::size_t tamanho = 0;
};

// Appends Campo left-aligned in Largura bytes: filled with spaces or cut.
void JuntaEsquerda(std::string& S, std::string_view Campo, std::size_t Largura) {
    if (Campo.size() >= Largura) {
        S.append(Campo.substr(0, Largura));
    } else {
        S.append(Campo);
        S.append(Largura - Campo.size(), ' ');
    }
}

// Appends Campo right-aligned in Largura bytes; when longer, only its last
// Largura bytes remain.
void JuntaDireita(std::string& S, std::string_view Campo, std::size_t Largura) {
    if (Campo.size() >= Largura) {
        S.append(Campo.substr(Campo.size() - Largura));
    } else {
        S.append(Largura - Campo.size(), ' ');
        S.append(Campo);
    }
}

// One listing line: line number, address field, code field, source line.
// The first 24 columns are fixed: the number right-aligned in four and a
// space (a longer number fills the five columns and loses its last digits),
// two spaces, the address in five, two spaces, the code in eight, two spaces.
void MontaLinhaListagem(std::string& S, int32_t Numero, std::string_view EnderS,
                        std::string_view CodS, std::string_view Linha) {
    char prefixo[24];
    std::memset(prefixo, ' ', sizeof prefixo);
    char digitos[12];
    int n = 0;
    auto v = static_cast<uint32_t>(Numero);
    do {
        digitos[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    const int inicio = n < 4 ? 4 - n : 0;
    for (int i = 0; i < n && inicio + i < 5; ++i)
        prefixo[inicio + i] = digitos[n - 1 - i];
    std::memcpy(prefixo + 7, EnderS.data(), std::min<std::size_t>(EnderS.size(), 5));
    std::memcpy(prefixo + 14, CodS.data(), std::min<std::size_t>(CodS.size(), 8));
    S.assign(prefixo, sizeof prefixo);
    S.append(Linha);
}

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

int ValorHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The symbol table's section: header and one line per name, in order.
void EscreveSimbolo(std::string& S, std::string_view Nome, const TInfoSimbolo& Info) {
    S.clear();
    JuntaEsquerda(S, Nome, 15);
    JuntaDireita(S, std::to_string(Info.Linha), 6);
    JuntaDireita(S, IntToHex(Info.Ender, 3), 6);
}

} // namespace

// ---------------------------------------------------------------------------
// Names

namespace {

char Minuscula(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string TOrdemNomes::Chave(std::string_view Nome) const {
    std::string chave(Nome);
    for (char& c : chave)
        c = Minuscula(c);
    return chave;
}

int TOrdemNomes::Compara(std::string_view A, std::string_view B) const {
    const std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Minuscula(A[i]));
        const auto b = static_cast<unsigned char>(Minuscula(B[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (A.size() == B.size()) return 0;
    return A.size() < B.size() ? -1 : 1;
}

namespace {

// Two quick guesses at the order of names. The first follows the usual
// collation of the ASCII characters: blanks and punctuation (in the order
// most locales give them), then digits, then letters without regard to
// case, then everything else. The second is the plain order of the bytes,
// letters folded to lower case.
struct TPesos {
    unsigned char Peso[256] = {};
    constexpr TPesos() {
        unsigned char p = 1;
        for (char c : std::string_view("\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$"))
            Peso[static_cast<unsigned char>(c)] = p++;
        for (char c = '0'; c <= '9'; ++c)
            Peso[static_cast<unsigned char>(c)] = p++;
        for (char c = 'A'; c <= 'Z'; ++c) {
            Peso[static_cast<unsigned char>(c)] = p;
            Peso[static_cast<unsigned char>(c - 'A' + 'a')] = p++;
        }
        for (int c = 0x80; c < 0x100; ++c)
            Peso[c] = static_cast<unsigned char>(p + (c - 0x80) / 2);
    }
};
constexpr TPesos Pesos;

std::string PalpiteColacao(std::string_view Nome) {
    std::string chave(Nome);
    for (char& c : chave)
        c = static_cast<char>(Pesos.Peso[static_cast<unsigned char>(c)]);
    return chave;
}

std::string PalpiteBytes(std::string_view Nome) {
    std::string chave(Nome);
    for (char& c : chave)
        c = Minuscula(c);
    return chave;
}

} // namespace

// ---------------------------------------------------------------------------
// Symbol table

namespace {

// FNV-1a: quick and good enough for short names.
std::size_t Espalha(std::string_view S) {
    uint64_t h = 14695981039346656037ull;
    for (char c : S) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

} // namespace

TTabSimbolos::TTabSimbolos(const TOrdemNomes& Ordem) : ordem(Ordem), vagas(64) {}

const TTabSimbolos::TEntradaChave* TTabSimbolos::Acha(std::string_view Chave,
                                                      std::size_t Hash) const {
    const std::size_t mascara = vagas.size() - 1;
    for (std::size_t i = Hash & mascara;; i = (i + 1) & mascara) {
        const TVaga& v = vagas[i];
        if (!v.Entrada) return nullptr;
        if (v.Hash == Hash) {
            const auto* e = static_cast<const TEntradaChave*>(v.Entrada);
            if (e->Chave == Chave) return e;
        }
    }
}

void TTabSimbolos::Coloca(const TEntradaChave* Entrada, std::size_t Hash) {
    const std::size_t mascara = vagas.size() - 1;
    std::size_t i = Hash & mascara;
    while (vagas[i].Entrada)
        i = (i + 1) & mascara;
    vagas[i] = {Hash, Entrada};
}

const TInfoSimbolo* TTabSimbolos::Busca(std::string_view Nome) const {
    const std::string chave = ordem.Chave(Nome);
    const TEntradaChave* e = Acha(chave, Espalha(chave));
    return e ? &e->Info : nullptr;
}

bool TTabSimbolos::Insere(std::string_view Nome, TInfoSimbolo Info) {
    std::string chave = ordem.Chave(Nome);
    const std::size_t hash = Espalha(chave);
    if (Acha(chave, hash)) return false;
    TEntradaChave& nova = entradas.emplace_back();
    nova.Nome = Nome;
    nova.Info = Info;
    nova.Chave = std::move(chave);
    // At most half the slots in use keeps the probes short.
    if (2 * entradas.size() > vagas.size()) {
        std::vector<TVaga> antigas(vagas.size() * 2);
        antigas.swap(vagas);
        for (const TVaga& v : antigas)
            if (v.Entrada) Coloca(static_cast<const TEntradaChave*>(v.Entrada), v.Hash);
    }
    Coloca(&nova, hash);
    ordenadas.clear();
    return true;
}

const std::vector<const TTabSimbolos::TEntrada*>& TTabSimbolos::EmOrdem() const {
    if (ordenadas.size() == entradas.size()) return ordenadas;
    // Sorting with the real comparison takes many slow comparisons; a cheap
    // guess, checked pair by pair, takes one per name. Only when both
    // guesses are wrong does the full sort run.
    auto emOrdem = [this] {
        for (std::size_t i = 1; i < ordenadas.size(); ++i)
            if (ordem.Compara(ordenadas[i - 1]->Nome, ordenadas[i]->Nome) > 0) return false;
        return true;
    };
    const auto n = static_cast<uint32_t>(entradas.size());
    std::vector<std::string> palpites(n);
    // Each guess is sorted on its first eight bytes packed in a number, the
    // rest of it when those are equal, and the order of definition last.
    struct TPosicao {
        uint64_t Prefixo;
        uint32_t Indice;
    };
    std::vector<TPosicao> posicoes(n);
    for (auto palpite : {PalpiteColacao, PalpiteBytes}) {
        for (uint32_t i = 0; i < n; ++i) {
            palpites[i] = palpite(entradas[i].Nome);
            uint64_t prefixo = 0;
            for (std::size_t b = 0; b < 8; ++b)
                prefixo = (prefixo << 8) |
                          (b < palpites[i].size() ? static_cast<unsigned char>(palpites[i][b]) : 0);
            posicoes[i] = {prefixo, i};
        }
        std::sort(posicoes.begin(), posicoes.end(), [&](const TPosicao& a, const TPosicao& b) {
            if (a.Prefixo != b.Prefixo) return a.Prefixo < b.Prefixo;
            if (const int c = palpites[a.Indice].compare(palpites[b.Indice]); c != 0) return c < 0;
            return a.Indice < b.Indice;
        });
        ordenadas.clear();
        for (const TPosicao& p : posicoes)
            ordenadas.push_back(&entradas[p.Indice]);
        if (emOrdem()) return ordenadas;
    }
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [this](const TEntrada* a, const TEntrada* b) {
                         return ordem.Compara(a->Nome, b->Nome) < 0;
                     });
    return ordenadas;
}

// ---------------------------------------------------------------------------
// Listing sink

void TListagem::MostraErro(std::string_view S) {
    std::string linha;
    linha.reserve(PrefixoErro.size() + S.size());
    linha.append(PrefixoErro);
    linha.append(S);
    Escreve(linha);
    ++NumErros;
}

// ---------------------------------------------------------------------------
// Lines and tokens

std::vector<std::string_view> DivideLinhas(std::string_view Texto) {
    std::vector<std::string_view> linhas;
    linhas.reserve(static_cast<std::size_t>(std::count(Texto.begin(), Texto.end(), '\n')) + 1);
    std::size_t inicio = 0;
    while (inicio < Texto.size()) {
        std::size_t fim = Texto.find('\n', inicio);
        std::string_view linha;
        if (fim == std::string_view::npos) {
            linha = Texto.substr(inicio);
            inicio = Texto.size();
        } else {
            linha = Texto.substr(inicio, fim - inicio);
            if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
            inicio = fim + 1;
        }
        linhas.push_back(linha);
    }
    return linhas;
}

namespace {

// The token at the front of S, without folding its case; S loses it, the
// one space after it and the blanks at both ends of the rest.
std::string_view TomaToken(std::string_view& S) {
    const std::size_t p = S.find(' ');
    const std::string_view token = S.substr(0, p);
    S = p == std::string_view::npos ? std::string_view{} : Apara(S.substr(p + 1));
    return token;
}

// A word of one to three bytes folded to upper case and packed in a number
// with its length (0 for longer or empty words), so that the statement word
// is told with a few integer comparisons.
constexpr uint32_t Codigo(std::string_view Palavra) {
    if (Palavra.empty() || Palavra.size() > 3) return 0;
    uint32_t codigo = static_cast<uint32_t>(Palavra.size());
    for (char c : Palavra)
        codigo = (codigo << 8) | static_cast<unsigned char>(Maiuscula(c));
    return codigo;
}

constexpr std::array<uint32_t, 16> CodigosMnemonicos = [] {
    std::array<uint32_t, 16> codigos{};
    for (std::size_t i = 0; i < TabInstrucoes.size(); ++i)
        codigos[i] = Codigo(TabInstrucoes[i]);
    return codigos;
}();
constexpr uint32_t CodigoOrg = Codigo("ORG");
constexpr uint32_t CodigoDS = Codigo("DS");
constexpr uint32_t CodigoDB = Codigo("DB");
constexpr uint32_t CodigoEnd = Codigo("END");
constexpr uint32_t CodigoEqu = Codigo("EQU");

// S := Token folded to upper case.
void CopiaMaiuscula(std::string& S, std::string_view Token) {
    S.assign(Token);
    for (char& c : S)
        c = Maiuscula(c);
}

} // namespace

std::string PegaToken(std::string_view& S) {
    std::string token(TomaToken(S));
    for (char& c : token)
        c = Maiuscula(c);
    return token;
}

void CompilaLinha(std::string_view S, TTipoOper& TipoInstrucao, std::string& Rotulo,
                  int32_t& Instrucao, std::string& Operando, bool& Indireto, bool& ExigeOperando) {
    TipoInstrucao = TTipoOper::Nulo;
    Rotulo.clear();
    Instrucao = -1;
    Operando.clear();
    Indireto = false;
    ExigeOperando = false;

    // Tokens are taken off the line as typed; only the ones kept or compared
    // are folded to upper case.
    std::string_view resto = S;
    std::string_view token = TomaToken(resto);
    if (token.empty() || ComecaComentario(token)) return;

    if (token.back() == ':') {
        CopiaMaiuscula(Rotulo, token.substr(0, token.size() - 1));
        token = TomaToken(resto);
    }
    if (token.empty() || ComecaComentario(token)) return;

    const uint32_t codigo = Codigo(token);
    const auto mnemonico =
        codigo == 0 ? CodigosMnemonicos.end()
                    : std::find(CodigosMnemonicos.begin(), CodigosMnemonicos.end(), codigo);
    if (mnemonico != CodigosMnemonicos.end()) {
        Instrucao = static_cast<int32_t>(mnemonico - CodigosMnemonicos.begin());
        TipoInstrucao = TTipoOper::Operacao;
        ExigeOperando = TemOperando(Instrucao);
    } else if (codigo == CodigoOrg) {
        if (!Rotulo.empty()) ReportaNoPasso2(MsgRotuloEmDiretiva);
        TipoInstrucao = TTipoOper::Org;
        ExigeOperando = true;
    } else if (codigo == CodigoDS) {
        TipoInstrucao = TTipoOper::DS;
        ExigeOperando = true;
    } else if (codigo == CodigoDB) {
        TipoInstrucao = TTipoOper::DB;
        ExigeOperando = true;
    } else if (codigo == CodigoEnd) {
        if (!Rotulo.empty()) ReportaNoPasso2(MsgRotuloEmDiretiva);
        TipoInstrucao = TTipoOper::_End;
        ExigeOperando = true;
    } else {
        const std::string_view nome = token;
        if (Codigo(TomaToken(resto)) == CodigoEqu) {
            CopiaMaiuscula(Rotulo, nome);
            TipoInstrucao = TTipoOper::Equ;
            ExigeOperando = true;
        } else {
            TipoInstrucao = TTipoOper::Invalido;
            ReportaNoPasso2(MsgNaoReconhecida);
            return;
        }
    }

    token = TomaToken(resto);
    if (!token.empty() && token.front() == '@') {
        Indireto = true;
        token.remove_prefix(1);
    }
    if (token.empty() || ComecaComentario(token)) {
        if (!ExigeOperando) return;
        ReportaNoPasso2(MsgFaltouOperando);
    } else if (!ExigeOperando) {
        ReportaNoPasso2(MsgNaoUsaOperando);
    }
    CopiaMaiuscula(Operando, token);

    token = TomaToken(resto);
    if (!token.empty() && !ComecaComentario(token)) ReportaNoPasso2(MsgComentario);
}

// ---------------------------------------------------------------------------
// Values

int32_t PegaValor(std::string_view S, int32_t ValorMaximo, bool& Erro) {
    Erro = true;
    if (S.empty() || !EhDigito(S.front())) return 0;

    // The value is accumulated exactly: once it passes ValorMaximo it stays
    // too big however many digits follow.
    const int64_t teto = ValorMaximo;
    int64_t valor = 0;
    bool grande = false;
    const bool hexa = S.back() == 'H' || S.back() == 'h';
    if (hexa) S.remove_suffix(1);
    for (char c : S) {
        const int digito = hexa ? ValorHexa(c) : (EhDigito(c) ? c - '0' : -1);
        if (digito < 0) return 0;
        if (!grande) {
            valor = valor * (hexa ? 16 : 10) + digito;
            grande = valor > teto;
        }
    }
    if (grande || valor > teto) return 0;
    Erro = false;
    return static_cast<int32_t>(valor);
}

int32_t PegaValorOuSimbolo(std::string_view Operando) {
    if (Operando.empty()) return 0;
    if (TabSimbolos) {
        if (const TInfoSimbolo* info = TabSimbolos->Busca(Operando)) {
            if (info->Ender > MaxMemoria) {
                std::string msg(Operando);
                msg.append(MsgRotuloForaDaMemoria);
                Reporta(msg);
                return 0;
            }
            return info->Ender;
        }
    }
    bool erro = false;
    const int32_t valor = PegaValor(Operando, 255, erro);
    if (erro) Reporta(MsgOperandoOuSimbolo);
    return valor;
}

// ---------------------------------------------------------------------------
// The passes

void InicAssembler(TListagem& Saida, const TOrdemNomes& Ordem) {
    TabSimbolos = std::make_unique<TTabSimbolos>(Ordem);
    NumErros = 0;
    ListagemAtual = &Saida;
}

void InsereTabSimb(std::string_view Rotulo, int32_t Linha, int32_t Valor) {
    if (!TabSimbolos->Insere(Rotulo, TInfoSimbolo{Linha, Valor})) {
        std::string msg(Rotulo);
        msg.append(MsgDuplicado);
        Reporta(msg);
    }
}

void Passo1(std::span<const std::string_view> Linhas) {
    Passo = 1;
    LC = 0;
    Classificadas.clear();
    Classificadas.resize(Linhas.size());
    bool erro;
    for (std::size_t L = 0; L < Linhas.size(); ++L) {
        const std::string_view S = Apara(Linhas[L]);
        if (S.empty() || S.front() == ';') continue;
        TLinhaClassificada& c = Classificadas[L];
        CalouErro = false;
        CompilaLinha(S, c.Tipo, c.Rotulo, c.Instrucao, c.Operando, c.Indireto, c.ExigeOperando);
        c.Texto = S;
        c.Reporta = CalouErro;
        const TTipoOper tipo = c.Tipo;
        const std::string& rotulo = c.Rotulo;
        const std::string& operando = c.Operando;
        const bool exigeOperando = c.ExigeOperando;
        const auto linha = static_cast<int32_t>(L);
        if (tipo != TTipoOper::Equ && !rotulo.empty()) InsereTabSimb(rotulo, linha, LC);
        switch (tipo) {
        case TTipoOper::Operacao:
            AvancaLC(exigeOperando ? 2 : 1);
            break;
        case TTipoOper::Org:
            LC = PegaValor(operando, 255, erro);
            break;
        case TTipoOper::Equ:
            InsereTabSimb(rotulo, linha, PegaValor(operando, 255, erro));
            break;
        case TTipoOper::DS: {
            const int32_t n = PegaValor(operando, 255, erro);
            AvancaLC(erro ? 1 : n);
            break;
        }
        case TTipoOper::DB:
            AvancaLC(1);
            break;
        default:
            break;
        }
    }
}

void Passo2(std::span<const std::string_view> Linhas, TListagem& Listagem) {
    Passo = 2;
    Listagem.Escreve("");
    LC = 0;
    MapaFonte.Limpa();
    TLinhaClassificada nova;
    TCampo enderS, codS;
    std::string linhaListagem;
    bool erro;
    for (std::size_t L = 0; L < Linhas.size(); ++L) {
        enderS.Limpa();
        codS.Limpa();
        const std::string_view S = Apara(Linhas[L]);
        if (!S.empty() && S.front() != ';') {
            // A line whose classification pass 1 kept, and that reports
            // nothing, is taken as pass 1 left it.
            const TLinhaClassificada* c = L < Classificadas.size() ? &Classificadas[L] : nullptr;
            if (!c || c->Reporta || c->Texto.data() != S.data() || c->Texto.size() != S.size()) {
                CompilaLinha(S, nova.Tipo, nova.Rotulo, nova.Instrucao, nova.Operando,
                             nova.Indireto, nova.ExigeOperando);
                c = &nova;
            }
            const TTipoOper tipo = c->Tipo;
            const int32_t instrucao = c->Instrucao;
            const std::string& operando = c->Operando;
            const bool indireto = c->Indireto;
            const bool exigeOperando = c->ExigeOperando;
            if (indireto &&
                (tipo == TTipoOper::Org || tipo == TTipoOper::Equ || tipo == TTipoOper::DS ||
                 tipo == TTipoOper::DB || tipo == TTipoOper::_End))
                Reporta(MsgIndireto);

            switch (tipo) {
            case TTipoOper::Operacao: {
                const int32_t palavra = instrucao * 16 + (indireto ? 1 : 0);
                const int32_t tamanho = exigeOperando ? 2 : 1;
                const int32_t valor = exigeOperando ? PegaValorOuSimbolo(operando) : 0;
                enderS.JuntaHexa(LC);
                if (LC + tamanho - 1 <= MaxMemoria) {
                    Memoria[LC] = palavra;
                    MapaFonte.Coloca(LC, static_cast<int32_t>(L + 1), true);
                    codS.JuntaHexa(palavra);
                    if (exigeOperando) {
                        Memoria[LC + 1] = valor;
                        MapaFonte.Coloca(LC + 1, static_cast<int32_t>(L + 1), false);
                        codS.JuntaEspaco();
                        codS.JuntaHexa(valor);
                    }
                } else {
                    Reporta(MsgForaDaMemoria);
                }
                AvancaLC(tamanho);
                break;
            }
            case TTipoOper::Org:
                LC = PegaValor(operando, 255, erro);
                if (erro) Reporta(MsgOrigem);
                break;
            case TTipoOper::Equ:
                PegaValor(operando, 255, erro);
                if (erro) Reporta(MsgOperando);
                break;
            case TTipoOper::DS: {
                enderS.JuntaHexa(LC);
                int32_t n = PegaValor(operando, 255, erro);
                if (erro) {
                    Reporta(MsgOperando);
                    n = 1;
                }
                if (n > 0 && LC + n - 1 > MaxMemoria) Reporta(MsgForaDaMemoria);
                AvancaLC(n);
                break;
            }
            case TTipoOper::DB: {
                enderS.JuntaHexa(LC);
                const int32_t v = PegaValor(operando, 255, erro);
                if (erro) {
                    Reporta(MsgOperando);
                } else if (LC > MaxMemoria) {
                    Reporta(MsgForaDaMemoria);
                } else {
                    Memoria[LC] = v;
                    MapaFonte.Coloca(LC, static_cast<int32_t>(L + 1), false);
                    codS.JuntaHexa(v);
                }
                AvancaLC(1);
                break;
            }
            case TTipoOper::_End:
                PC = PegaValorOuSimbolo(operando);
                break;
            default:
                break;
            }
        }
        MontaLinhaListagem(linhaListagem, static_cast<int32_t>(L + 1), enderS.Vista(), codS.Vista(),
                           Linhas[L]);
        Listagem.Escreve(linhaListagem);
    }
}

void ListaTabSimbolos() {
    ListagemAtual->Escreve("Símbolo         Linha   Endereço");
    std::string linha;
    for (const TTabSimbolos::TEntrada* e : TabSimbolos->EmOrdem()) {
        EscreveSimbolo(linha, e->Nome, e->Info);
        ListagemAtual->Escreve(linha);
    }
}

void FimAssembler() {
    Classificadas.clear();
    if (NumErros != 0) {
        ListagemAtual->Escreve("");
        ListagemAtual->Escreve("Número de erros encontrados: " + std::to_string(NumErros));
    }
    TabSimbolos.reset();
}

void Compila(std::string_view Nome, std::span<const std::string_view> Linhas, TListagem& Saida,
             std::string_view Data, const TOrdemNomes& Ordem) {
    Saida.Limpa();
    std::string titulo = "Compilação (assembly) do texto ";
    titulo.append(Nome);
    Saida.Escreve(titulo);
    std::string data = "Em ";
    data.append(Data);
    Saida.Escreve(data);
    InicAssembler(Saida, Ordem);
    Passo1(Linhas);
    Passo2(Linhas, Saida);
    if (!TabSimbolos->Vazia()) {
        Saida.Escreve("");
        Saida.Escreve("Listagem da tabela de símbolos");
        Saida.Escreve("");
        ListaTabSimbolos();
    }
    FimAssembler();
    ListagemAtual = nullptr;
}
