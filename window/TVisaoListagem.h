#pragma once
// The text control of the listing window: plain text in one fixed-pitch
// font, never wrapped, with a caret, a selection and simple editing, that
// lays out only the lines in view. A listing of a million lines costs one
// UTF-8 buffer and a line index, and replacing it costs one pass over its
// bytes, where a QPlainTextEdit would build and keep a text block per line.
//
// The text is lines of UTF-8; positions are (line, column), the column in
// UTF-16 units of that line, as QString counts them. Tabs stop every eight
// columns. There is always at least one line (an empty text is one empty
// line).

#include <QAbstractScrollArea>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TVisaoListagem : public QAbstractScrollArea {
    Q_OBJECT
  public:
    struct TPosicao {
        int Linha = 0;
        int Coluna = 0;
        bool operator==(const TPosicao&) const = default;
        auto operator<=>(const TPosicao&) const = default;
    };

    explicit TVisaoListagem(QWidget* Pai);

    // Replaces the whole text with Utf8, whose lines end at line feeds ("a\n"
    // is two lines, the second empty). The caret goes to the start, the view
    // to the top, and nothing is selected.
    void TrocaTexto(std::string Utf8);
    // Appends one line below the last; into an empty text, the line becomes
    // the text.
    void AcrescentaLinha(std::string_view Utf8);
    // Empties the text.
    void Limpa();

    // The whole text, lines joined by line feeds (no final one).
    QString Texto() const;
    int NumLinhas() const { return static_cast<int>(linhas.size()); }
    QString Linha(int Indice) const;

    TPosicao Cursor() const { return cursor; }
    TPosicao Ancora() const { return ancora; }
    // Puts the caret at P (brought into the text); the anchor stays when
    // Seleciona is true, else it follows the caret and nothing is selected.
    void PosicionaCursor(TPosicao P, bool Seleciona = false);
    bool TemSelecao() const { return cursor != ancora; }
    QString TextoSelecionado() const;
    void SelecionaTudo();
    // The index of the line shown at Ponto of the viewport (clamped to the
    // text).
    int LinhaNoPonto(QPoint Ponto) const { return PosicaoDoPonto(Ponto).Linha; }
    // A point of the viewport inside the line of that index as shown now.
    QPoint PontoDaLinha(int Indice) const;
    // Copies the selection to the clipboard; nothing when none.
    void Copia() const;
    // Replaces the selection (or inserts at the caret) with Novo, whose line
    // feeds start new lines; the caret ends after it.
    void SubstituiSelecao(const QString& Novo);

  protected:
    void paintEvent(QPaintEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void mousePressEvent(QMouseEvent* Evento) override;
    void mouseMoveEvent(QMouseEvent* Evento) override;
    void inputMethodEvent(QInputMethodEvent* Evento) override;
    void focusInEvent(QFocusEvent* Evento) override;
    void focusOutEvent(QFocusEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;
    // Tab is text here, as in a text editor, not a move to the next control.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    // Where one line's bytes lie in dados.
    struct TTrecho {
        std::size_t Inicio = 0;
        std::size_t Tamanho = 0;
    };

    std::string_view Bytes(int Indice) const;
    int TamanhoLinha(int Indice) const { return static_cast<int>(Linha(Indice).size()); }
    // Stores the line's new text at the end of dados.
    TTrecho Guarda(const QString& Texto);
    void NotaLargura(std::string_view Utf8);
    TPosicao Limita(TPosicao P) const;
    TPosicao Inicio() const { return std::min(cursor, ancora); }
    TPosicao Fim() const { return std::max(cursor, ancora); }
    QString Trecho(TPosicao De, TPosicao Ate) const;

    int AlturaLinha() const;
    int LinhasVisiveis() const;
    // Left edge, in the viewport, of column Coluna of Texto.
    int XDaColuna(const QString& Texto, int Coluna) const;
    TPosicao PosicaoDoPonto(QPoint Ponto) const;
    void AtualizaBarras();
    void MostraCursor();
    void Move(TPosicao P, bool Seleciona);

    // Every line's bytes, in any order: an edited line gets new bytes at the
    // end, and the old ones stay unused until the text is replaced.
    std::string dados;
    std::vector<TTrecho> linhas;
    // Widest line seen, in columns, for the horizontal scroll bar.
    int maxColunas = 0;
    TPosicao cursor;
    TPosicao ancora;
};
