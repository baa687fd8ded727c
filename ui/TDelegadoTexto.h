#pragma once
// A delegate for views of plain-text cells that a run redraws over and over
// ("Histórico", "Saídas", "Explicação"): each text is laid out once, kept as
// a QStaticText, and drawn from there at every later paint instead of being
// shaped again (QStyledItemDelegate shapes a text twice at each paint, to
// place it and to draw it). The background, the selection and the focus
// are drawn by the style as QStyledItemDelegate draws them. A text wider
// than its cell is cut short with the view's ellipsis or, with Quebra in a
// view that wraps, wrapped (the view sizes its rows to fit). A cell with an
// icon, a check box or several lines is drawn by QStyledItemDelegate.
// A plain cell (not selected, without the focus, over the view's plain
// background) whose one-line text was drawn before is copied from a
// picture of that text over that background, made the second time the text
// is drawn: the values and instructions of a run repeat from row to row,
// and copying a picture costs a fraction of drawing its letters.
// A number (a step's) is laid out from its digits' advances (TAlgarismos)
// where the font allows, instead of being shaped.

#include "TAlgarismos.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <cstdint>

class TDelegadoTexto : public QStyledItemDelegate {
  public:
    explicit TDelegadoTexto(QObject* Pai, bool Quebra = false)
        : QStyledItemDelegate(Pai), quebra(Quebra) {}

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao,
               const QModelIndex& Indice) const override;

    // Texts kept at most; past that the half used longest ago is forgotten
    // (a step's number drawn once among them), and the texts a loop keeps
    // coming back to stay. More texts cost memory and bring no speed: a
    // run's sentences and values seldom come back before they are gone.
    static constexpr qsizetype MaxTextos = 512;
    // Bytes of pictures kept at most; past that the pictures of the half of
    // the texts used longest ago go, and are made again if those come back.
    static constexpr qsizetype MaxBytesImagens = 2 * 1024 * 1024;

    // What is kept: the texts, the bytes of their pictures, and whether
    // Texto has a picture.
    qsizetype TextosGuardados() const { return textos.size(); }
    qsizetype BytesImagens() const { return bytesImagens; }
    bool TemImagem(const QString& Texto) const {
        const auto t = textos.constFind(Texto);
        return t != textos.cend() && !t->Imagem.isNull();
    }

  protected:
    // The size Texto takes, laid out as paint lays it out in a cell of
    // Opcao (its font, whether the view wraps) Largura pixels wide; paint
    // then draws it from the same layout.
    QSize Tamanho(const QString& Texto, const QStyleOptionViewItem& Opcao, int Largura) const;

  private:
    // The use (TTextoPronto::Uso) that half of the kept texts, or of those
    // with a picture, fall before.
    uint64_t UsoMediano(bool ComImagem) const;
    // The margin the style keeps on each side of a cell's text.
    static int Margem(const QWidget* W);
    // A text laid out, on one line (Largura -1), or wrapped or cut short at
    // Largura.
    struct TTextoPronto {
        QStaticText Texto;
        int Largura = -1;
        // Digits alone, laid out by algarismos (Texto holds the text only).
        bool Algarismos = false;
        // Plain paints of the text so far; the picture of the text, drawn
        // in Cor over Fundo, once it was painted twice.
        int Vezes = 0;
        QImage Imagem;
        QRgb Cor = 0;
        QRgb Fundo = 0;
        // When the text was last laid out or found, counted in usos.
        uint64_t Uso = 0;
    };
    // Texto laid out in Fonte, from the cache when it is there: on one line,
    // or when that is wider than Largura, wrapped at it with Quebra, else cut
    // short as Corte says (on one line still for Qt::ElideNone).
    TTextoPronto& Pronto(const QString& Texto, const QFont& Fonte, int Largura, bool Quebra,
                         Qt::TextElideMode Corte) const;
    // Draws T's text at Onde in the cell Celula, in Cor over the plain
    // background of the view W, from its picture; false, drawing nothing,
    // when the painter or the background is not one a picture reproduces
    // exactly (a picture is made only for the text's second paint).
    bool CopiaImagem(QPainter* Pintor, const QWidget* W, const QRect& Onde, const QRect& Celula,
                     const QFont& Fonte, const QColor& Cor, TTextoPronto& T) const;
    // T's size, and T drawn with its top left at Canto.
    QSizeF TamanhoDe(const TTextoPronto& T) const;
    void Desenha(QPainter* P, const QPointF& Canto, const TTextoPronto& T) const;
    // Pixels around a text's box, within its cell, that its picture covers:
    // a letter may reach a pixel or two past the box.
    static constexpr int Folga = 2;

    bool quebra;
    mutable QHash<QString, TTextoPronto> textos;
    mutable QFont fonte; // the font the kept texts were laid out in
    mutable qsizetype bytesImagens = 0;
    mutable uint64_t usos = 0;
    mutable TAlgarismos algarismos; // for fonte
};
