#pragma once
// Syntax highlighting of the source editor: the assembler itself takes each
// line apart (AnalisaLinha), and each part it finds gets the colour of its
// kind. Lines that the last "Compilar" reported with errors are underlined.

#include <QSyntaxHighlighter>
#include <QTextBlockUserData>
#include <QTextCharFormat>

#include <cstdint>

// What the editor knows of one line beyond its text.
class TDadosLinha : public QTextBlockUserData {
  public:
    bool Erro = false; // the last assembly reported an error on this line
};

enum class TClassePeca : uint8_t;

class TRealce : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    // The kinds of text, in the order of the formats.
    enum TTipo { Rotulo, Mnemonico, Diretiva, Literal, Simbolo, Arroba, Comentario, Outro, NTipos };

    explicit TRealce(QTextDocument* Documento);

    // The format of a kind of text; Sublinhado for a line with an error.
    const QTextCharFormat& Formato(TTipo Tipo, bool Sublinhado) const {
        return formatos[Sublinhado ? 1 : 0][Tipo];
    }

    // The kind of text of a part the assembler finds in a line.
    static TTipo TipoDaPeca(TClassePeca Classe);

  protected:
    void highlightBlock(const QString& Texto) override;

  private:
    QTextCharFormat formatos[2][NTipos];
};
