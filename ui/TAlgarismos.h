#pragma once
// Strings of decimal digits (a step's number, a line's) laid out without
// shaping them. In a font where a digit keeps its glyph and its advance
// whatever digit stands beside it (no kerning and no ligature between
// digits, which Define checks once per font by shaping every pair),
// shaping puts each digit's glyph at the sum of the advances before it:
// that is done here directly, at a fraction of the cost. The size and the
// pixels are those of a QStaticText of the same string.

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <QStringView>

#include <array>

class QPainter;

class TAlgarismos {
  public:
    // Learns Fonte's digits, once per font.
    void Define(const QFont& Fonte);
    // True when Texto, 1 to MaxAlgarismos ASCII digits, can be laid out here.
    bool Serve(QStringView Texto) const;
    // What QStaticText(Texto).size() is in the font. Pre: Serve(Texto).
    QSizeF Tamanho(QStringView Texto) const;
    // Draws Texto with its top left at Canto, in the painter's pen, as
    // QPainter::drawStaticText draws it. Pre: Serve(Texto).
    void Desenha(QPainter* P, const QPointF& Canto, QStringView Texto) const;

    static constexpr qsizetype MaxAlgarismos = 32;

  private:
    bool definida = false;
    bool valida = false;
    QFont fonte;
    QRawFont bruta;                   // the font engine shaping used
    std::array<quint32, 10> glifos{}; // each digit's glyph
    std::array<qreal, 10> avancos{};  // and its advance, in 64ths of a pixel exactly
    qreal linhaBase = 0;              // the baseline, below the top
    qreal altura = 0;                 // the height of the text's box
};
