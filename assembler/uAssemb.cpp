/*
 * Assembles source text in two passes over the same lines: the first gives each name its value,
 * the second encodes words into Memoria and writes the listing. Compila drives the whole run, and
 * both passes read a line through the same parser, so they agree on what it says. They share LC,
 * Passo, NumErros and the symbol table, and must advance LC by the same amounts, or labels would
 * point away from their words. Errors go through Reporta to the current listing, which also counts
 * them.
 */
#include "uAssemb.h"

#include "uHex.h"
#include "uMapaFonte.h"
#include "uSimula.h"
#include "uTexto.h"

#include <algorithm>

int32_t LC = 0;
int32_t Passo = 0;
int32_t NumErros = 0;
std::unique_ptr<TTabSimbolos> TabSimbolos;
TListagem* ListagemAtual = nullptr;

// The :: picks the module's variables; without it the members of the same names would be meant.
TEstadoAssembler TEstadoAssembler::Captura() {
    return {::LC, ::Passo, ::NumErros};
}

void TEstadoAssembler::Restaura() const {
    ::LC = LC;
    ::Passo = Passo;
    ::NumErros = NumErros;
}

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

bool ComecaComentario(std::string_view Token) {
    return !Token.empty() && Token.front() == ';';
}

// With no current listing the message is dropped and not counted, since NumErros grows only in
// MostraErro.
void Reporta(std::string_view S) {
    if (ListagemAtual) ListagemAtual->MostraErro(S);
}

// Stops at the limit instead of growing without end, so a very long source can neither overflow LC
// nor widen the address column. Both passes advance through here and so stop at the same value.
void AvancaLC(int32_t N) {
    LC = std::min(LC + N, LimiteLC);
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
    // Keeps the end of a long field, where a number has its low digits: "1234567" in six columns
    // gives "234567".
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
    std::string numero = std::to_string(Numero);
    if (numero.size() < 4) numero.insert(0, 4 - numero.size(), ' ');
    numero += ' ';
    S.clear();
    JuntaEsquerda(S, numero, 5);
    S.append(2, ' ');
    JuntaEsquerda(S, EnderS, 5);
    S.append(2, ' ');
    JuntaEsquerda(S, CodS, 8);
    S.append(2, ' ');
    S.append(Linha);
}

bool EhDigito(char C) {
    return C >= '0' && C <= '9';
}

// One line of the symbol table's section: name, defining line, value. A
// longer name is cut at the last whole character that fits its 15 bytes,
// and the spaces that pad it keep the columns after it in place.
void EscreveSimbolo(std::string& S, std::string_view Nome, const TInfoSimbolo& Info) {
    // The value has at least three hexadecimal digits in six columns, so 10 is shown as "   00A".
    // The highest LC needs five digits and still fits.
    S.clear();
    JuntaEsquerda(S, CortaNoCaractere(Nome, 15), 15);
    JuntaDireita(S, std::to_string(Info.Linha), 6);
    JuntaDireita(S, IntToHex(Info.Ender, 3), 6);
}

} // namespace

// ---------------------------------------------------------------------------
// Names and the symbol table

int TOrdemNomes::Compara(std::string_view A, std::string_view B) const {
    // Bytes are compared unsigned, so those of accented letters come after the ASCII ones. When
    // one name starts the other, the shorter comes first: "AB" before "ABC".
    const std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Minuscula(A[i]));
        const auto b = static_cast<unsigned char>(Minuscula(B[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

// The pointer leads into the map's own entry. Later insertions do not move it, so it stays good
// until the table is destroyed.
const TInfoSimbolo* TTabSimbolos::Busca(std::string_view Nome) const {
    const auto e = entradas.find(EmMaiusculas(Nome));
    return e == entradas.end() ? nullptr : &e->second.Info;
}

// When the folded name is already a key, try_emplace changes nothing, so the first value and
// spelling stay.
bool TTabSimbolos::Insere(std::string_view Nome, TInfoSimbolo Info) {
    return entradas.try_emplace(EmMaiusculas(Nome), TEntrada{std::string(Nome), Info}).second;
}

std::vector<const TTabSimbolos::TEntrada*> TTabSimbolos::EmOrdem() const {
    using TPar = std::pair<const std::string, TEntrada>;
    // Whole map pairs are sorted, not just entries, because the tie-break needs the key. Keys are
    // unique, so two names that Compara finds equal still get a fixed order, whatever order the
    // hash map yields them in.
    std::vector<const TPar*> pares;
    pares.reserve(entradas.size());
    for (const TPar& p : entradas)
        pares.push_back(&p);
    std::sort(pares.begin(), pares.end(), [this](const TPar* A, const TPar* B) {
        const int c = ordem.Compara(A->second.Nome, B->second.Nome);
        return c != 0 ? c < 0 : A->first < B->first;
    });
    // These point into the table, so they must not be used after FimAssembler destroys it.
    std::vector<const TEntrada*> ordenadas;
    ordenadas.reserve(pares.size());
    for (const TPar* p : pares)
        ordenadas.push_back(&p->second);
    return ordenadas;
}

// ---------------------------------------------------------------------------
// Listing sink

void TListagem::MostraErro(std::string_view S) {
    std::string linha;
    linha.reserve(PrefixoErro.size() + S.size());
    linha.append(PrefixoErro);
    linha.append(S);
    EscreveErro(linha);
    ++NumErros;
}

// ---------------------------------------------------------------------------
// Lines and tokens

std::vector<std::string_view> DivideLinhas(std::string_view Texto) {
    std::vector<std::string_view> linhas;
    linhas.reserve(static_cast<std::size_t>(std::count(Texto.begin(), Texto.end(), '\n')) + 1);
    std::size_t inicio = 0;
    // After a final line feed inicio equals the size and the loop ends, so no empty line is added.
    // For "a\r\nb" the first turn cuts "a\r" to "a" and moves inicio to 3, and the second takes
    // "b". A carriage return at the very end, with no line feed after it, stays.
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

// Only the bounds move and the text stays whole, so positions still count from the start of the
// untrimmed line. "  LDA X " gives pos 2 and fim 7.
TTokens TTokens::DaLinha(std::string_view Linha) {
    TTokens t(Linha);
    while (t.pos < t.fim && static_cast<unsigned char>(Linha[t.pos]) <= 32)
        ++t.pos;
    while (t.fim > t.pos && static_cast<unsigned char>(Linha[t.fim - 1]) <= 32)
        --t.fim;
    return t;
}

TTrecho TTokens::Proximo() {
    // The search stops at fim, so spaces already trimmed off the end are not found again. In "LDA
    // X" the first token is bytes 0 to 3 and pos becomes 4; the second is 4 to 5. Once pos reaches
    // fim, further calls keep giving an empty stretch. A text that starts with a space gives an
    // empty first token, which is why source lines are trimmed beforehand.
    const std::size_t espaco = texto.substr(0, fim).find(' ', pos);
    if (espaco == std::string_view::npos) {
        const TTrecho token{pos, fim};
        pos = fim;
        return token;
    }
    const TTrecho token{pos, espaco};
    pos = espaco + 1;
    while (pos < fim && static_cast<unsigned char>(texto[pos]) <= 32)
        ++pos;
    while (fim > pos && static_cast<unsigned char>(texto[fim - 1]) <= 32)
        --fim;
    return token;
}

std::string PegaToken(std::string_view& S) {
    TTokens tokens(S);
    const TTrecho token = tokens.Proximo();
    std::string maiusculas = EmMaiusculas(tokens.Texto(token));
    S = tokens.Texto(tokens.Resto());
    return maiusculas;
}

namespace {

// The rules of CompilaLinha over the tokens Tokens gives.
void Analisa(TTokens Tokens, TLinhaAnalisada& L) {
    // Each output is reset first, because the passes reuse one TLinhaAnalisada for all their lines
    // and an early return would otherwise leave values of the line before.
    L.Tipo = TTipoOper::Nulo;
    L.Rotulo.clear();
    L.Instrucao = -1;
    L.Operando.clear();
    L.Indireto = false;
    L.ExigeOperando = false;
    L.Pecas.clear();
    L.Erros.clear();

    auto peca = [&](TTrecho Trecho, TClassePeca Classe) { L.Pecas.push_back({Trecho, Classe}); };
    // A token that starts a comment; the comment runs to the end of the line.
    auto comentario = [&](TTrecho Token) {
        // The token is already taken, so the end of the remainder is the end of the trimmed line,
        // even when the comment is a single word.
        if (!ComecaComentario(Tokens.Texto(Token))) return false;
        peca({Token.Inicio, Tokens.Resto().Fim}, TClassePeca::Comentario);
        return true;
    };

    TTrecho token = Tokens.Proximo();
    if (token.Vazio() || comentario(token)) return;

    std::string palavra = EmMaiusculas(Tokens.Texto(token));
    // The token is not empty here, so back() is valid. The colon must end the word: "LOOP: NOP"
    // defines LOOP, but "LOOP:NOP" is one word and no label. With nothing after the label Tipo
    // stays Nulo, and pass 1 still defines the name at the current LC.
    if (palavra.back() == ':') {
        palavra.pop_back();
        L.Rotulo = std::move(palavra);
        peca(token, TClassePeca::Rotulo);
        token = Tokens.Proximo();
        if (token.Vazio() || comentario(token)) return;
        palavra = EmMaiusculas(Tokens.Texto(token));
    }

    // The position in TabInstrucoes is the operation code that Passo2 puts in the high four bits
    // of the word, so the order of that table must not change.
    const auto mnemonico = std::find(TabInstrucoes.begin(), TabInstrucoes.end(), palavra);
    if (mnemonico != TabInstrucoes.end()) {
        L.Instrucao = static_cast<int32_t>(mnemonico - TabInstrucoes.begin());
        L.Tipo = TTipoOper::Operacao;
        L.ExigeOperando = TemOperando(L.Instrucao);
        peca(token, TClassePeca::Mnemonico);
    } else if (palavra == "ORG" || palavra == "END") {
        // The error does not stop the reading: the label is kept, and pass 1 defines it with the
        // LC from before the ORG takes effect.
        if (!L.Rotulo.empty()) L.Erros.push_back(MsgRotuloEmDiretiva);
        L.Tipo = palavra == "ORG" ? TTipoOper::Org : TTipoOper::_End;
        L.ExigeOperando = true;
        peca(token, TClassePeca::Diretiva);
    } else if (palavra == "DS" || palavra == "DB") {
        L.Tipo = palavra == "DS" ? TTipoOper::DS : TTipoOper::DB;
        L.ExigeOperando = true;
        peca(token, TClassePeca::Diretiva);
    } else {
        // A word that is no mnemonic or directive can only be a name defined by EQU, as in "X EQU
        // 5", written without a colon. The next word decides; if it is anything else, or missing,
        // the statement is unknown and the rest of the line is not read.
        const TTrecho nome = token;
        token = Tokens.Proximo();
        if (!IguaisSemCaixa(Tokens.Texto(token), "EQU")) {
            L.Tipo = TTipoOper::Invalido;
            L.Erros.push_back(MsgNaoReconhecida);
            return;
        }
        L.Rotulo = std::move(palavra);
        L.Tipo = TTipoOper::Equ;
        L.ExigeOperando = true;
        peca(nome, TClassePeca::Rotulo);
        peca(token, TClassePeca::Diretiva);
    }

    token = Tokens.Proximo();
    const bool comentarioNoOperando = comentario(token);
    TTrecho operando = token;
    // The '@' must touch its operand. "@X" is split into a one-byte piece and the operand X, while
    // a lone '@' leaves the operand empty and counts as a missing one.
    if (!operando.Vazio() && Tokens.Texto(operando).front() == '@') {
        L.Indireto = true;
        peca({operando.Inicio, operando.Inicio + 1}, TClassePeca::Arroba);
        ++operando.Inicio;
    }
    const std::string_view textoOperando = Tokens.Texto(operando);
    if (operando.Vazio() || ComecaComentario(textoOperando)) {
        if (!L.ExigeOperando) {
            // Nothing more is read: what follows the '@' is a comment, or
            // else the word after a lone '@' may be one.
            if (!comentarioNoOperando && !comentario(operando)) comentario(Tokens.Proximo());
            return;
        }
        // Reading goes on after either error, so one line can report several. A missing operand
        // stays empty, and PegaValorOuSimbolo takes that as 0 in silence, so the same mistake is
        // not reported twice.
        L.Erros.push_back(MsgFaltouOperando);
    } else if (!L.ExigeOperando) {
        L.Erros.push_back(MsgNaoUsaOperando);
    }
    // The first character decides, as in PegaValor: 0FFH is a Literal and FFH a Simbolo.
    if (!comentarioNoOperando && !operando.Vazio())
        peca(operando,
             EhDigito(textoOperando.front()) ? TClassePeca::Literal : TClassePeca::Simbolo);
    L.Operando = EmMaiusculas(textoOperando);

    // The word after the operand must start a comment (which, after a
    // comment in the operand's place, is already part of it).
    token = Tokens.Proximo();
    const bool comentado =
        comentarioNoOperando ? ComecaComentario(Tokens.Texto(token)) : comentario(token);
    if (!token.Vazio() && !comentado) L.Erros.push_back(MsgComentario);
}

// Reads one line into Linha and reports its errors in pass 2.
void Classifica(std::string_view S, TLinhaAnalisada& Linha) {
    // S must arrive trimmed: a leading space would give an empty first token and the line would
    // pass for an empty one. Both passes read every statement, so reporting in the second alone
    // lists each error once, next to its line.
    Analisa(TTokens(S), Linha);
    if (Passo == 2)
        for (std::string_view erro : Linha.Erros)
            Reporta(erro);
}

} // namespace

void AnalisaLinha(std::string_view Linha, TLinhaAnalisada& Analise) {
    Analisa(TTokens::DaLinha(Linha), Analise);
}

void CompilaLinha(std::string_view S, TTipoOper& TipoInstrucao, std::string& Rotulo,
                  int32_t& Instrucao, std::string& Operando, bool& Indireto, bool& ExigeOperando) {
    TLinhaAnalisada l;
    Classifica(S, l);
    TipoInstrucao = l.Tipo;
    Rotulo = std::move(l.Rotulo);
    Instrucao = l.Instrucao;
    Operando = std::move(l.Operando);
    Indireto = l.Indireto;
    ExigeOperando = l.ExigeOperando;
}

// ---------------------------------------------------------------------------
// Values

int32_t PegaValor(std::string_view S, int32_t ValorMaximo, bool& Erro) {
    // Erro is cleared only after the last check, so each early return leaves it set. The leading
    // digit keeps numbers apart from names: 255 is written 0FFH, because FFH would be a name.
    Erro = true;
    if (S.empty() || !EhDigito(S.front())) return 0;

    // The value is accumulated exactly: once it passes ValorMaximo it stays
    // too big however many digits follow.
    const int64_t teto = ValorMaximo;
    int64_t valor = 0;
    bool grande = false;
    // The suffix is removed before the loop, so "10H" is 16 and "10" is 10. Without it a letter is
    // no digit and the text is rejected: "1A" is an error, "1AH" is 26.
    const bool hexa = TerminaComSemCaixa(S, "H");
    if (hexa) S.remove_suffix(1);
    for (char c : S) {
        const int digito = hexa ? ValorDigitoHexa(c) : (EhDigito(c) ? c - '0' : -1);
        if (digito < 0) return 0;
        // With a limit of 255, "0FFH" goes 0, 15, 255 and is accepted; "300" goes 3, 30, 300 and
        // is marked too big. Later digits are still checked but no longer added, so valor cannot
        // overflow.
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
    // The table is asked first, so a label that looks like a number wins over the literal. Outside
    // an assembly there is no table and only literals are accepted.
    if (TabSimbolos) {
        if (const TInfoSimbolo* info = TabSimbolos->Busca(Operando)) {
            // EQU values never pass 255, so only a label defined after LC ran beyond the memory
            // gets here. It gives 0 because its address would not fit the operand's word.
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
    // This must run before the passes: InsereTabSimb and Passo2 use the table without testing for
    // it.
    TabSimbolos = std::make_unique<TTabSimbolos>(Ordem);
    NumErros = 0;
    ListagemAtual = &Saida;
}

void InsereTabSimb(std::string_view Rotulo, int32_t Linha, int32_t Valor) {
    // Duplicates are reported even in pass 1, the only pass that defines names, so these errors
    // stand in the listing above all the source lines.
    if (!TabSimbolos->Insere(Rotulo, TInfoSimbolo{Linha, Valor})) {
        std::string msg(Rotulo);
        msg.append(MsgDuplicado);
        Reporta(msg);
    }
}

void Passo1(std::span<const std::string_view> Linhas) {
    Passo = 1;
    LC = 0;
    TLinhaAnalisada c;
    // Failed values are ignored in this pass: PegaValor gives 0 for them, and pass 2 evaluates the
    // same operand again and reports it.
    bool erro;
    for (std::size_t l = 0; l < Linhas.size(); ++l) {
        const std::string_view s = Apara(Linhas[l]);
        if (s.empty() || s.front() == ';') continue;
        Classifica(s, c);
        const auto linha = static_cast<int32_t>(l);
        // The label is defined before LC advances, so it names the first word of its own
        // statement. An EQU name is left out because its value is the operand, not the address.
        if (c.Tipo != TTipoOper::Equ && !c.Rotulo.empty()) InsereTabSimb(c.Rotulo, linha, LC);
        switch (c.Tipo) {
        case TTipoOper::Operacao:
            // One word for the operation and one for an operand that must follow, even if it is
            // missing in the source. Passo2 uses the same sizes.
            AvancaLC(c.ExigeOperando ? 2 : 1);
            break;
        case TTipoOper::Org:
            LC = PegaValor(c.Operando, 255, erro);
            break;
        case TTipoOper::Equ:
            // Only literals are read here, as for ORG, DS and DB: an EQU cannot refer to another
            // name, so its value never depends on the order of the lines.
            InsereTabSimb(c.Rotulo, linha, PegaValor(c.Operando, 255, erro));
            break;
        case TTipoOper::DS: {
            const int32_t n = PegaValor(c.Operando, 255, erro);
            // "DS 3" at 10H leaves LC at 13H, and "DS 0" reserves nothing. An invalid size counts
            // as 1, as it does in Passo2, so the labels below keep matching addresses.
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
    // The map is rebuilt from nothing, but neither pass clears Memoria: addresses that receive no
    // word keep what they held.
    MapaFonte.Limpa();
    TLinhaAnalisada c;
    std::string enderS, codS, linhaListagem;
    bool erro;
    for (std::size_t l = 0; l < Linhas.size(); ++l) {
        enderS.clear();
        codS.clear();
        const std::string_view s = Apara(Linhas[l]);
        if (!s.empty() && s.front() != ';') {
            Classifica(s, c);
            // The line that defined a name gives it to the source map.
            if (!c.Rotulo.empty()) {
                // Linha counts from zero and so does l, while the map receives l + 1. A repeated
                // label finds the first definition's line, which differs from its own, and is not
                // named again.
                const TInfoSimbolo* info = TabSimbolos->Busca(c.Rotulo);
                if (info && info->Linha == static_cast<int32_t>(l))
                    MapaFonte.Nomeia(c.Rotulo, info->Ender, static_cast<int32_t>(l + 1),
                                     c.Tipo == TTipoOper::Equ);
            }
            // The parser accepts '@' before any operand, but only an instruction has a bit for it;
            // these statements still use their value after the report.
            if (c.Indireto &&
                (c.Tipo == TTipoOper::Org || c.Tipo == TTipoOper::Equ || c.Tipo == TTipoOper::DS ||
                 c.Tipo == TTipoOper::DB || c.Tipo == TTipoOper::_End))
                Reporta(MsgIndireto);

            switch (c.Tipo) {
            case TTipoOper::Operacao: {
                // The low bit marks an indirect operand: the instruction at index 2 gives 20H, or
                // 21H with '@'.
                const int32_t palavra = c.Instrucao * 16 + (c.Indireto ? 1 : 0);
                const int32_t tamanho = c.ExigeOperando ? 2 : 1;
                // The operand is evaluated before the memory test, so its errors are reported even
                // when the instruction does not fit.
                const int32_t valor = c.ExigeOperando ? PegaValorOuSimbolo(c.Operando) : 0;
                enderS = IntToHex(LC, 2);
                // The last word must fit too. At FF an instruction of one word is placed, but one
                // of two would end at 100H and neither word is written.
                if (LC + tamanho - 1 <= MaxMemoria) {
                    Memoria[LC] = palavra;
                    MapaFonte.Coloca(LC, static_cast<int32_t>(l + 1), true);
                    codS = Hexa2(palavra);
                    if (c.ExigeOperando) {
                        Memoria[LC + 1] = valor;
                        MapaFonte.Coloca(LC + 1, static_cast<int32_t>(l + 1), false);
                        codS += ' ';
                        codS += Hexa2(valor);
                    }
                } else {
                    Reporta(MsgForaDaMemoria);
                }
                // LC advances even when nothing was placed, as in pass 1, so the addresses of
                // later lines still agree with their labels.
                AvancaLC(tamanho);
                break;
            }
            case TTipoOper::Org:
                // An invalid origin sets LC to 0 here and in pass 1 alike.
                LC = PegaValor(c.Operando, 255, erro);
                if (erro) Reporta(MsgOrigem);
                break;
            case TTipoOper::Equ:
                PegaValor(c.Operando, 255, erro);
                if (erro) Reporta(MsgOperando);
                break;
            case TTipoOper::DS: {
                enderS = IntToHex(LC, 2);
                int32_t n = PegaValor(c.Operando, 255, erro);
                if (erro) {
                    Reporta(MsgOperando);
                    n = 1;
                }
                // With LC at F0H, "DS 16" ends exactly at FF and fits, while "DS 17" is reported.
                // A size of 0 occupies nothing and is accepted anywhere. The area is only skipped:
                // no word is written and the code column stays blank.
                if (n > 0 && LC + n - 1 > MaxMemoria) Reporta(MsgForaDaMemoria);
                AvancaLC(n);
                break;
            }
            case TTipoOper::DB: {
                enderS = IntToHex(LC, 2);
                const int32_t v = PegaValor(c.Operando, 255, erro);
                if (erro) {
                    // Nothing is stored for an invalid value, yet LC still moves past the word, as
                    // in pass 1.
                    Reporta(MsgOperando);
                } else if (LC > MaxMemoria) {
                    Reporta(MsgForaDaMemoria);
                } else {
                    Memoria[LC] = v;
                    MapaFonte.Coloca(LC, static_cast<int32_t>(l + 1), false);
                    codS = Hexa2(v);
                }
                AvancaLC(1);
                break;
            }
            case TTipoOper::_End:
                // END does not stop the pass: later lines are still assembled, and a later END
                // replaces this value. Without an END, PC is left as it was; an unknown operand
                // sets it to 0.
                PC = PegaValorOuSimbolo(c.Operando);
                break;
            default:
                break;
            }
        }
        // Written after the statement is handled, because errors go out at once and must stand
        // above their line. The source appears untrimmed, as typed.
        MontaLinhaListagem(linhaListagem, static_cast<int32_t>(l + 1), enderS, codS, Linhas[l]);
        Listagem.Escreve(linhaListagem);
    }
    MapaFonte.FechaNomes();
}

void ListaTabSimbolos() {
    // Needs both the listing and the table, so it can run only between InicAssembler and
    // FimAssembler.
    ListagemAtual->Escreve("Símbolo         Linha   Endereço");
    std::string linha;
    for (const TTabSimbolos::TEntrada* e : TabSimbolos->EmOrdem()) {
        EscreveSimbolo(linha, e->Nome, e->Info);
        ListagemAtual->Escreve(linha);
    }
}

void FimAssembler() {
    // NumErros is not reset here, so the count can still be read after the assembly, until the
    // next one starts.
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
    // From here on errors have somewhere to go. The symbol section must come before FimAssembler,
    // which destroys the table it reads.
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
    // Cleared last, since FimAssembler still writes through it. Saida belongs to the caller and
    // may not outlive this call, so the pointer must not remain.
    ListagemAtual = nullptr;
}
