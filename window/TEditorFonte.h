#pragma once
// The source editor: a plain text editor with a gutter of line numbers and
// breakpoint dots at its left edge (inside its own rectangle), syntax
// highlighting, and the mark of the running line. The mark and the dots are
// views: they never enter the text, its undo history or the saved file.

#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>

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

    // The text now in the editor was just assembled; LinhasComErro are the
    // lines the listing reported errors for.
    void Montado(const std::vector<int32_t>& LinhasComErro);
    // The text changed since the last "Compilar" (or there was none).
    bool AlteradoDesdeMontagem() const { return alterado; }

    // Marks line Linha as the running one (0: none) and scrolls it into
    // view, leaving the caret, the selection and the undo history alone.
    void MarcaLinha(int Linha);
    int LinhaMarcada() const { return linhaMarcada; }

    // Puts the caret on line Linha, selects it and shows it.
    void VaiParaLinha(int Linha);

    TRealce* Realce() const { return realce; }

  signals:
    // A breakpoint was set or removed, or the addresses they stop changed.
    void ParadasMudaram();

  protected:
    void resizeEvent(QResizeEvent* E) override;
    // A new font (the zoom) widens or narrows the gutter.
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
    int32_t EnderecoDaLinha(int Linha) const;
    void MostraMarca();

    QWidget* margem = nullptr;
    TRealce* realce = nullptr;
    QList<TParada> paradas;
    bool alterado = true;
    int linhaMarcada = 0;
    int tamanhoAnterior = 1;
};
