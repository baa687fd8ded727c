#include "uAssemb.h"

#include "uHex.h"
#include "uSimula.h"

#include <algorithm>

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

char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool ComecaComentario(std::string_view token) { return !token.empty() && token.front() == ';'; }

void Reporta(std::string_view S) {
    if (ListagemAtual)
        ListagemAtual->MostraErro(S);
}

// Reports a line error; CompilaLinha speaks only in pass 2.
void ReportaNoPasso2(std::string_view S) {
    if (Passo == 2)
        Reporta(S);
}

void AvancaLC(int32_t n) { LC = std::min(LC + n, LimiteLC); }

constexpr char DigitosHexa[] = "0123456789ABCDEF";

// Appends Valor in upper-case hexadecimal, zero-filled to Digitos digits.
void JuntaHexa(std::string& S, int32_t Valor, int Digitos) {
    char buf[8];
    int n = 0;
    auto v = static_cast<uint32_t>(Valor);
    do {
        buf[n++] = DigitosHexa[v & 0x0F];
        v >>= 4;
    } while (v != 0);
    for (int i = n; i < Digitos; ++i)
        S += '0';
    while (n > 0)
        S += buf[--n];
}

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
void MontaLinhaListagem(std::string& S, int32_t Numero, std::string_view EnderS,
                        std::string_view CodS, std::string_view Linha) {
    S.clear();
    // The number right-aligned in four, then one space; the whole field is
    // five wide, so a longer number loses its last digits.
    char num[16];
    int n = 0;
    auto v = static_cast<uint32_t>(Numero);
    do {
        num[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    std::string campo;
    for (int i = n; i < 4; ++i)
        campo += ' ';
    while (n > 0)
        campo += num[--n];
    campo += ' ';
    JuntaEsquerda(S, campo, 5);
    S.append(2, ' ');
    JuntaEsquerda(S, EnderS, 5);
    S.append(2, ' ');
    JuntaEsquerda(S, CodS, 8);
    S.append(2, ' ');
    S.append(Linha);
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

int ValorHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The symbol table's section: header and one line per name, in order.
void EscreveSimbolo(std::string& S, std::string_view Nome, const TInfoSimbolo& Info) {
    S.clear();
    JuntaEsquerda(S, Nome, 15);
    JuntaDireita(S, std::to_string(Info.Linha), 6);
    std::string ender;
    JuntaHexa(ender, Info.Ender, 3);
    JuntaDireita(S, ender, 6);
}

} // namespace

int ComparaBytes(std::string_view A, std::string_view B) {
    const std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Maiuscula(A[i]));
        const auto b = static_cast<unsigned char>(Maiuscula(B[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (A.size() == B.size())
        return 0;
    return A.size() < B.size() ? -1 : 1;
}

// ---------------------------------------------------------------------------
// Symbol table

TTabSimbolos::TTabSimbolos(TComparaNomes Compara)
    : compara(Compara ? std::move(Compara) : TComparaNomes(ComparaBytes)),
      entradas(Ordem{&compara}) {}

const TInfoSimbolo* TTabSimbolos::Busca(std::string_view Nome) const {
    if (auto i = exatos.find(Nome); i != exatos.end())
        return i->second;
    if (auto i = vistos.find(Nome); i != vistos.end())
        return i->second;
    const TInfoSimbolo* achado = nullptr;
    if (!entradas.empty()) {
        if (auto i = entradas.find(Nome); i != entradas.end())
            achado = &i->second;
    }
    vistos.emplace(std::string(Nome), achado);
    return achado;
}

bool TTabSimbolos::Insere(std::string_view Nome, TInfoSimbolo Info) {
    if (exatos.contains(Nome))
        return false;
    auto pos = entradas.lower_bound(Nome);
    if (pos != entradas.end() && compara(pos->first, Nome) == 0)
        return false;
    auto nova = entradas.emplace_hint(pos, std::string(Nome), Info);
    exatos.emplace(nova->first, &nova->second);
    vistos.clear();
    return true;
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
            if (!linha.empty() && linha.back() == '\r')
                linha.remove_suffix(1);
            inicio = fim + 1;
        }
        linhas.push_back(linha);
    }
    return linhas;
}

std::string PegaToken(std::string_view& S) {
    const std::size_t p = S.find(' ');
    std::string token(S.substr(0, p));
    S = p == std::string_view::npos ? std::string_view{} : Apara(S.substr(p + 1));
    for (char& c : token)
        c = Maiuscula(c);
    return token;
}

void CompilaLinha(std::string_view S, TTipoOper& TipoInstrucao, std::string& Rotulo,
                  int32_t& Instrucao, std::string& Operando, bool& Indireto,
                  bool& ExigeOperando) {
    TipoInstrucao = TTipoOper::Nulo;
    Rotulo.clear();
    Instrucao = -1;
    Operando.clear();
    Indireto = false;
    ExigeOperando = false;

    std::string_view resto = S;
    std::string token = PegaToken(resto);
    if (token.empty() || ComecaComentario(token))
        return;

    if (token.back() == ':') {
        Rotulo = token.substr(0, token.size() - 1);
        token = PegaToken(resto);
    }
    if (token.empty() || ComecaComentario(token))
        return;

    const auto mnemonico = std::find(TabInstrucoes.begin(), TabInstrucoes.end(), token);
    if (mnemonico != TabInstrucoes.end()) {
        Instrucao = static_cast<int32_t>(mnemonico - TabInstrucoes.begin());
        TipoInstrucao = TTipoOper::Operacao;
        ExigeOperando = TemOperando(Instrucao);
    } else if (token == "ORG") {
        if (!Rotulo.empty())
            ReportaNoPasso2(MsgRotuloEmDiretiva);
        TipoInstrucao = TTipoOper::Org;
        ExigeOperando = true;
    } else if (token == "DS") {
        TipoInstrucao = TTipoOper::DS;
        ExigeOperando = true;
    } else if (token == "DB") {
        TipoInstrucao = TTipoOper::DB;
        ExigeOperando = true;
    } else if (token == "END") {
        if (!Rotulo.empty())
            ReportaNoPasso2(MsgRotuloEmDiretiva);
        TipoInstrucao = TTipoOper::_End;
        ExigeOperando = true;
    } else {
        std::string nome = std::move(token);
        if (PegaToken(resto) == "EQU") {
            Rotulo = std::move(nome);
            TipoInstrucao = TTipoOper::Equ;
            ExigeOperando = true;
        } else {
            TipoInstrucao = TTipoOper::Invalido;
            ReportaNoPasso2(MsgNaoReconhecida);
            return;
        }
    }

    token = PegaToken(resto);
    if (!token.empty() && token.front() == '@') {
        Indireto = true;
        token.erase(0, 1);
    }
    if (token.empty() || ComecaComentario(token)) {
        if (!ExigeOperando)
            return;
        ReportaNoPasso2(MsgFaltouOperando);
    } else if (!ExigeOperando) {
        ReportaNoPasso2(MsgNaoUsaOperando);
    }
    Operando = std::move(token);

    token = PegaToken(resto);
    if (!token.empty() && !ComecaComentario(token))
        ReportaNoPasso2(MsgComentario);
}

// ---------------------------------------------------------------------------
// Values

int32_t PegaValor(std::string_view S, int32_t ValorMaximo, bool& Erro) {
    Erro = true;
    if (S.empty() || !EhDigito(S.front()))
        return 0;

    // The value is accumulated exactly: once it passes ValorMaximo it stays
    // too big however many digits follow.
    const int64_t teto = ValorMaximo;
    int64_t valor = 0;
    bool grande = false;
    const bool hexa = S.back() == 'H' || S.back() == 'h';
    if (hexa)
        S.remove_suffix(1);
    for (char c : S) {
        const int digito = hexa ? ValorHexa(c) : (EhDigito(c) ? c - '0' : -1);
        if (digito < 0)
            return 0;
        if (!grande) {
            valor = valor * (hexa ? 16 : 10) + digito;
            grande = valor > teto;
        }
    }
    if (grande || valor > teto)
        return 0;
    Erro = false;
    return static_cast<int32_t>(valor);
}

int32_t PegaValorOuSimbolo(std::string_view Operando) {
    if (Operando.empty())
        return 0;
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
    if (erro)
        Reporta(MsgOperandoOuSimbolo);
    return valor;
}

// ---------------------------------------------------------------------------
// The passes

void InicAssembler(TListagem& Saida, TComparaNomes Compara) {
    TabSimbolos = std::make_unique<TTabSimbolos>(std::move(Compara));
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
    TTipoOper tipo;
    std::string rotulo, operando;
    int32_t instrucao;
    bool indireto, exigeOperando, erro;
    for (std::size_t L = 0; L < Linhas.size(); ++L) {
        const std::string_view S = Apara(Linhas[L]);
        if (S.empty() || S.front() == ';')
            continue;
        CompilaLinha(S, tipo, rotulo, instrucao, operando, indireto, exigeOperando);
        const auto linha = static_cast<int32_t>(L);
        if (tipo != TTipoOper::Equ && !rotulo.empty())
            InsereTabSimb(rotulo, linha, LC);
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
    TTipoOper tipo;
    std::string rotulo, operando, enderS, codS, linhaListagem;
    int32_t instrucao;
    bool indireto, exigeOperando, erro;
    for (std::size_t L = 0; L < Linhas.size(); ++L) {
        enderS.clear();
        codS.clear();
        const std::string_view S = Apara(Linhas[L]);
        if (!S.empty() && S.front() != ';') {
            CompilaLinha(S, tipo, rotulo, instrucao, operando, indireto, exigeOperando);
            if (indireto && (tipo == TTipoOper::Org || tipo == TTipoOper::Equ ||
                             tipo == TTipoOper::DS || tipo == TTipoOper::DB ||
                             tipo == TTipoOper::_End))
                Reporta(MsgIndireto);

            switch (tipo) {
            case TTipoOper::Operacao: {
                const int32_t palavra = instrucao * 16 + (indireto ? 1 : 0);
                const int32_t tamanho = exigeOperando ? 2 : 1;
                const int32_t valor = exigeOperando ? PegaValorOuSimbolo(operando) : 0;
                JuntaHexa(enderS, LC, 2);
                if (LC + tamanho - 1 <= MaxMemoria) {
                    Memoria[LC] = palavra;
                    JuntaHexa(codS, palavra, 2);
                    if (exigeOperando) {
                        Memoria[LC + 1] = valor;
                        codS += ' ';
                        JuntaHexa(codS, valor, 2);
                    }
                } else {
                    Reporta(MsgForaDaMemoria);
                }
                AvancaLC(tamanho);
                break;
            }
            case TTipoOper::Org:
                LC = PegaValor(operando, 255, erro);
                if (erro)
                    Reporta(MsgOrigem);
                break;
            case TTipoOper::Equ:
                PegaValor(operando, 255, erro);
                if (erro)
                    Reporta(MsgOperando);
                break;
            case TTipoOper::DS: {
                JuntaHexa(enderS, LC, 2);
                int32_t n = PegaValor(operando, 255, erro);
                if (erro) {
                    Reporta(MsgOperando);
                    n = 1;
                }
                if (n > 0 && LC + n - 1 > MaxMemoria)
                    Reporta(MsgForaDaMemoria);
                AvancaLC(n);
                break;
            }
            case TTipoOper::DB: {
                JuntaHexa(enderS, LC, 2);
                const int32_t v = PegaValor(operando, 255, erro);
                if (erro) {
                    Reporta(MsgOperando);
                } else if (LC > MaxMemoria) {
                    Reporta(MsgForaDaMemoria);
                } else {
                    Memoria[LC] = v;
                    JuntaHexa(codS, v, 2);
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
        MontaLinhaListagem(linhaListagem, static_cast<int32_t>(L + 1), enderS, codS, Linhas[L]);
        Listagem.Escreve(linhaListagem);
    }
}

void ListaTabSimbolos() {
    ListagemAtual->Escreve("Símbolo         Linha   Endereço");
    std::string linha;
    for (const auto& [nome, info] : *TabSimbolos) {
        EscreveSimbolo(linha, nome, info);
        ListagemAtual->Escreve(linha);
    }
}

void FimAssembler() {
    if (NumErros != 0) {
        ListagemAtual->Escreve("");
        ListagemAtual->Escreve("Número de erros encontrados: " + std::to_string(NumErros));
    }
    TabSimbolos.reset();
}

void Compila(std::string_view Nome, std::span<const std::string_view> Linhas,
             TListagem& Saida, std::string_view Data, TComparaNomes Compara) {
    Saida.Limpa();
    std::string titulo = "Compilação (assembly) do texto ";
    titulo.append(Nome);
    Saida.Escreve(titulo);
    std::string data = "Em ";
    data.append(Data);
    Saida.Escreve(data);
    InicAssembler(Saida, std::move(Compara));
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
