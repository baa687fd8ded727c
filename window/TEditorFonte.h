#pragma once
// The source editor: a plain text editor with a gutter of line numbers and
// breakpoint dots at its left edge (inside its own rectangle), syntax
// highlighting, and the mark of the running line. The mark and the dots are
// views: they never enter the text, its undo history or the saved file.

#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cstddef>
#include <string>
#include <vector>

class TRealce;

class TEditorFonte : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TEditorFonte(QWidget* Pai = nullptr);

    // Width of the gutter for the current number of lines.
    int LarguraMargem() const;

    // Breakpoints. Lines are 1-based; a breakpoint follows its line while
    // the text is edited.
    void AlternaParada(int Linha);
    void AlternaParadaNoCursor();
    void RemoveParadas();
    QList<int> LinhasComParada() const; // ascending
    // The addresses where the breakpoints stop: each breakpoint stops the
    // instruction that its line placed at the last "Compilar" (none for a
    // line set after an edit, until the next "Compilar").
    std::vector<int32_t> EnderecosDasParadas() const;

    // Tells one text of the editor from another: its length and a 64-bit
    // hash, so that the assembled text need not be kept whole.
    struct TIdentidade {
        int Tamanho = -1;
        std::size_t Resumo = 0;
        bool operator==(const TIdentidade&) const = default;
    };
    // The identity of the text now in the editor.
    TIdentidade Identidade() const;

    // The text now in the editor was just assembled; LinhasComErro are the
    // lines the listing reported errors for.
    void Montado(const std::vector<int32_t>& LinhasComErro);
    // The text Texto is the one now assembled in memory, its lines in the
    // source map (a case of the last check loaded into the machine): the
    // marks apply while the editor holds that text.
    void DefineMontado(const TIdentidade& Texto);
    // The editor does not hold the text last assembled (or there was none).
    // Undoing back to exactly that text makes it false again.
    bool AlteradoDesdeMontagem() const { return alterado; }

    // Marks line Linha as the running one (0: none) and scrolls it into
    // view, leaving the caret, the selection and the undo history alone.
    // Alterada: the program has overwritten the instruction there, so what
    // runs is not what the line says; the mark then has its own colour.
    void MarcaLinha(int Linha, bool Alterada = false);
    int LinhaMarcada() const { return linhaMarcada; }
    bool MarcaDeAlterada() const { return marcaAlterada; }

    // Puts the caret on line Linha, selects it and shows it.
    void VaiParaLinha(int Linha);

    TRealce* Realce() const { return realce; }

  signals:
    // A breakpoint was set or removed, or the addresses they stop changed.
    void ParadasMudaram();
    // An edit (an undo) brought back exactly the text last assembled.
    void VoltouAoMontado();

  protected:
    void resizeEvent(QResizeEvent* E) override;
    // Tab inserts spaces up to the next multiple of eight columns, since the
    // language separates words by spaces only; every other key, Tab with a
    // modifier included, is the text editor's own.
    void keyPressEvent(QKeyEvent* E) override;
    // Tab characters (from a file) are drawn eight columns wide, as Tab fills;
    // a new font (the zoom) widens or narrows the gutter.
    void changeEvent(QEvent* E) override;

  private:
    friend class TMargemEditor;
    struct TParada {
        QTextCursor Posicao; // at the start of its line; moves with the text
        int32_t Ender = -1;  // the instruction it stops, -1 for none
    };

    void PintaMargem(QPaintEvent* E);
    void CliqueNaMargem(int Y);
    void TextoMudou(int Posicao, int Removidos, int Inseridos);
    void AtualizaMargem(const QRect& R, int Dy);
    int IndiceDaParada(int Linha) const;
    // Takes breakpoint Indice (every one for -1) out of the list, from inside
    // the document's signal.
    void Descarta(int Indice);
    int32_t EnderecoDaLinha(int Linha) const;
    // Each breakpoint stops the instruction its line placed in the source map.
    void EnderecaParadas();
    void MostraMarca();

    QWidget* margem = nullptr;
    TRealce* realce = nullptr;
    QList<TParada> paradas;
    QList<TParada> descartadas; // removed inside a signal of the document, freed later
    bool alterado = true;
    TIdentidade montado; // the text last assembled
    int linhaMarcada = 0;
    bool marcaAlterada = false;
    int tamanhoAnterior = 1;
};

// The source as every command that assembles the editor's text reads it
// ("Compilar", "Verificar"): the document's raw text, its lines read by
// TextoDeFonte as those of a file holding it. Not toPlainText, which turns
// a no-break space into a space.
std::string FonteDoEditor(const QPlainTextEdit& Editor);
