#pragma once
// The Mirlato/X assembler: takes source lines apart, runs the two passes,
// fills memory and PC, and writes the listing through a small sink, so the
// listing window and the command-line tool run the very same code.
// Plain C++: no window, no Qt in this header.
//
// Text is bytes (UTF-8): lengths, positions and column widths count bytes,
// and folding to upper case touches only the ASCII letters.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The kind of a source line.
enum class TTipoOper : uint8_t {
    Nulo,     // no statement: empty line, comment or a label alone
    Operacao, // a machine instruction
    Org,
    Equ,
    DS,
    DB,
    _End,
    Coment,  // reserved; no line gets this kind
    Invalido // the statement is not recognised
};

// How the symbol table orders its names in the listing. This plain form
// knows only ASCII: bytes by value, letters without regard to case. The
// locale's form is OrdemDoLocal.
class TOrdemNomes {
  public:
    virtual ~TOrdemNomes() = default;
    // Orders two names: negative, zero or positive. Zero says only that the
    // two have no order between them; whether they are the same name is the
    // table's business, not the order's.
    virtual int Compara(std::string_view A, std::string_view B) const;
};

// What the symbol table knows about one name.
struct TInfoSimbolo {
    int32_t Linha = 0; // zero-based index of the line that defined the name
    int32_t Ender = 0; // the label's address or the EQU value
};

// Names and their values, each name once. Two names are the same name when
// their bytes are equal once the ASCII letters are folded; every other byte
// (accented letters, invalid UTF-8) must match exactly.
class TTabSimbolos {
  public:
    struct TEntrada {
        std::string Nome; // as first defined
        TInfoSimbolo Info;
    };

    // Pre: Ordem outlives the table.
    explicit TTabSimbolos(const TOrdemNomes& Ordem) : ordem(Ordem) {}

    // The entry of Nome, or nullptr when the table does not hold it.
    const TInfoSimbolo* Busca(std::string_view Nome) const;

    // Adds Nome. Returns false, leaving the table unchanged, when it is
    // already there.
    bool Insere(std::string_view Nome, TInfoSimbolo Info);

    bool Vazia() const { return entradas.empty(); }
    std::size_t Tamanho() const { return entradas.size(); }

    // The entries in ascending order: as the table's TOrdemNomes says, and
    // by the bytes of the folded names where it sees no order, so the order
    // is total and the same on every run.
    std::vector<const TEntrada*> EmOrdem() const;

  private:
    const TOrdemNomes& ordem;
    // Keyed by the name with its ASCII letters in upper case.
    std::unordered_map<std::string, TEntrada> entradas;
};

// Where an assembly writes its listing: the listing window, the
// command-line tool or a test.
class TListagem {
  public:
    virtual ~TListagem() = default;
    // Empties the listing.
    virtual void Limpa() = 0;
    // Appends one line (without its line end).
    virtual void Escreve(std::string_view Linha) = 0;
    // Reports an error: writes the line "********* Erro: " followed by S
    // through EscreveErro and adds 1 to NumErros.
    void MostraErro(std::string_view S);

  protected:
    // Writes one error line, prefix included; by default like any other line.
    virtual void EscreveErro(std::string_view Linha) { Escreve(Linha); }
};

// A listing gathered whole as text, each line ended by a line feed (the
// command-line tool's standard output, the benchmark).
class TListagemTexto : public TListagem {
  public:
    std::string Texto;
    void Limpa() override { Texto.clear(); }
    void Escreve(std::string_view Linha) override {
        Texto.append(Linha);
        Texto += '\n';
    }
};

// Prefix of every error line of the listing.
inline constexpr std::string_view PrefixoErro = "********* Erro: ";

// The assembler's module-level state. TabSimbolos exists only during one
// assembly (InicAssembler to FimAssembler); ListagemAtual is where errors go
// meanwhile.
extern int32_t LC;       // location counter
extern int32_t Passo;    // the pass being run, 1 or 2
extern int32_t NumErros; // errors reported in this assembly
extern std::unique_ptr<TTabSimbolos> TabSimbolos;
extern TListagem* ListagemAtual;

// The assembler's module-level numbers as a value, saved and put back with
// the rest of a session. Between assemblies TabSimbolos and ListagemAtual
// are always empty, so the three numbers are all an assembly leaves here.
struct TEstadoAssembler {
    int32_t LC = 0;
    int32_t Passo = 0;
    int32_t NumErros = 0;

    static TEstadoAssembler Captura();
    void Restaura() const;
    bool operator==(const TEstadoAssembler&) const = default;
};

// Splits a text into lines at line feeds. A final line feed ends the last
// line instead of starting an empty one ("a\nb\n" has two lines, "" none),
// and a carriage return just before a line feed is dropped.
// The views point into Texto.
std::vector<std::string_view> DivideLinhas(std::string_view Texto);

// A stretch of a line's bytes: from Inicio up to, not including, Fim.
struct TTrecho {
    std::size_t Inicio = 0;
    std::size_t Fim = 0;
    bool Vazio() const { return Fim <= Inicio; }
    std::size_t Tamanho() const { return Vazio() ? 0 : Fim - Inicio; }
    bool operator==(const TTrecho&) const = default;
};

// The assembler's token rule, keeping where each token lies: a token is the
// bytes before the next space (code 32); the token and that one space are
// taken off, then every byte of code 32 or less at both ends of what
// remains. So only the space separates words, and a tab glued to a word
// belongs to it. Positions count bytes from the start of the text given.
class TTokens {
  public:
    // The tokens of S as PegaToken takes them, one after the other.
    explicit TTokens(std::string_view S) : texto(S), fim(S.size()) {}

    // The tokens of a source line as the passes read it: the line trimmed
    // first of every byte of code 32 or less at both ends.
    static TTokens DaLinha(std::string_view Linha);

    // Takes the next token. An empty stretch at the end when none is left.
    TTrecho Proximo();

    // What is left: the text after the tokens taken, trimmed.
    TTrecho Resto() const { return {pos, fim}; }

    std::string_view Texto(TTrecho T) const { return texto.substr(T.Inicio, T.Tamanho()); }

  private:
    std::string_view texto;
    std::size_t pos = 0;
    std::size_t fim = 0;
};

// Takes the next token off the front of S: the bytes before the first
// space, upper-cased. S loses the token and that one space, then every byte
// of code 32 or less at both ends. An empty S gives an empty token.
std::string PegaToken(std::string_view& S);

// What a part of a source line is, as the assembler reads it.
enum class TClassePeca : uint8_t {
    Rotulo,    // a label with its ':', or the name that EQU defines
    Mnemonico, // a machine instruction
    Diretiva,  // ORG, DS, DB, END or EQU
    Literal,   // an operand that starts with a decimal digit: read as a number
    Simbolo,   // any other operand: a name
    Arroba,    // the '@' of an indirect operand
    Comentario // from a token that starts with ';' to the end of the line
};

struct TPeca {
    TTrecho Trecho;
    TClassePeca Classe;
    bool operator==(const TPeca&) const = default;
};

// One source line read by CompilaLinha's rules: its six outputs, the parts
// of the line in order with where each lies, and the errors of the line in
// the order CompilaLinha reports them. Words the assembler takes for no
// part (a statement it does not know, a word where a comment belongs) are
// in no part.
struct TLinhaAnalisada {
    TTipoOper Tipo = TTipoOper::Nulo;
    std::string Rotulo;
    int32_t Instrucao = -1;
    std::string Operando;
    bool Indireto = false;
    bool ExigeOperando = false;
    std::vector<TPeca> Pecas;
    std::vector<std::string_view> Erros;
};

// Reads one source line as the passes do: trimmed at both ends, then taken
// apart by CompilaLinha's rules. Reports nothing. Positions count bytes
// from the start of Linha, so a caller may give the line untrimmed.
void AnalisaLinha(std::string_view Linha, TLinhaAnalisada& Analise);

// Classifies one trimmed source line. Reports its errors through
// ListagemAtual only while Passo is 2; in pass 1 the outputs are the same.
// Post: the six outputs describe the line (Nulo, "", -1, "", false, false
// when it has no such part).
void CompilaLinha(std::string_view S, TTipoOper& TipoInstrucao, std::string& Rotulo,
                  int32_t& Instrucao, std::string& Operando, bool& Indireto, bool& ExigeOperando);

// Value of the numeric literal S: decimal, or hexadecimal with the suffix H,
// always starting with a decimal digit. Erro is true and the result 0 when S
// is no literal or its exact value exceeds ValorMaximo.
int32_t PegaValor(std::string_view S, int32_t ValorMaximo, bool& Erro);

// Value of an instruction's or END's operand: a name of the symbol table,
// else a literal up to 255. An empty operand gives 0 silently; anything
// else that is neither gives 0 and reports "Operando inválido ou não
// encontrado". A label whose address lies beyond the memory also gives 0,
// with its own report.
int32_t PegaValorOuSimbolo(std::string_view Operando);

// Creates an empty symbol table listed in the order of Ordem, sets
// NumErros to 0 and sends the errors of this assembly to Saida.
// Pre: Ordem outlives the assembly.
void InicAssembler(TListagem& Saida, const TOrdemNomes& Ordem);

// Pass 1: the address of every label and the value of every EQU name.
// Pre: InicAssembler.
void Passo1(std::span<const std::string_view> Linhas);

// Defines a name; reports "<name> - rótulo duplicado" when it is already
// defined, and then the first definition stays.
void InsereTabSimb(std::string_view Rotulo, int32_t Linha, int32_t Valor);

// Pass 2: places words in Memoria and the line of each in MapaFonte, gives
// MapaFonte the names the lines define, sets PC from END, writes one listing line per source line
// into Listagem, each below its error lines. Pre: Passo1 over the same lines.
void Passo2(std::span<const std::string_view> Linhas, TListagem& Listagem);

// Writes the symbol table's section header and one line per name, in order.
void ListaTabSimbolos();

// Writes the error count when there were errors, and destroys the table.
void FimAssembler();

// The whole assembly of Linhas into the machine, with the listing written
// into Saida: title lines (Nome and the date text Data), the passes, the
// symbol table and the error count. Ordem orders the symbol table.
void Compila(std::string_view Nome, std::span<const std::string_view> Linhas, TListagem& Saida,
             std::string_view Data, const TOrdemNomes& Ordem);

// The order of the user's locale (QLocale's default when it is made): its
// collation, without regard to letter case.
std::unique_ptr<TOrdemNomes> OrdemDoLocal();

// Today's date in the short numeric form of the user's locale (QLocale's
// default); "yyyy-MM-dd" where that form names the month in letters.
std::string DataDeHoje();
