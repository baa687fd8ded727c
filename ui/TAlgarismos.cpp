/*
 * Measures a font's ten digits from one shaped sample, then sizes and draws digit strings by table
 * lookup. Define fills glifos and avancos and sets valida only once its checks have passed.
 * Callers ask Serve before Tamanho or Desenha, since those two index the tables without checking
 * the text.
 */
#include "TAlgarismos.h"

#include <QGlyphRun>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QVarLengthArray>

namespace {

// ASCII only: a digit of another script, less '0', would index past the ten-entry tables.
bool EhAlgarismo(QChar C) {
    return C.unicode() >= u'0' && C.unicode() <= u'9';
}

} // namespace

void TAlgarismos::Define(const QFont& Fonte) {
    if (definida && Fonte == fonte) return;
    definida = true;
    fonte = Fonte;
    // Stays false on each early return below, so a font that fails is remembered and not shaped
    // again.
    valida = false;
    // Every pair of digits side by side, shaped as QStaticText shapes a
    // line of text.
    QString pares;
    for (char a = '0'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b) {
            pares += QLatin1Char(a);
            pares += QLatin1Char(b);
        }
    QTextLayout leiaute(pares, Fonte);
    leiaute.setCacheEnabled(true);
    leiaute.beginLayout();
    QTextLine linha = leiaute.createLine();
    linha.setLeadingIncluded(true);
    // Wide enough to keep the 200 digits on one line at ordinary sizes.
    linha.setLineWidth(1e6);
    linha.setPosition(QPointF(0, 0));
    leiaute.endLayout();
    const QList<QGlyphRun> corridas = leiaute.glyphRuns();
    // Desenha has a single raw font to draw with, so digits split over several runs can't be
    // served.
    if (corridas.size() != 1) return;
    const QList<quint32> g = corridas.first().glyphIndexes();
    const QList<QPointF> p = corridas.first().positions();
    if (g.size() != pares.size() || p.size() != pares.size() || p.first().x() != 0) return;
    std::array<bool, 10> visto{};
    std::array<bool, 10> medido{};
    for (qsizetype i = 0; i < g.size(); ++i) {
        const auto d = static_cast<std::size_t>(pares[i].unicode() - u'0');
        if (p[i].y() != p.first().y() || (visto[d] && glifos[d] != g[i])) return;
        visto[d] = true;
        glifos[d] = g[i];
        // The last digit has no successor to measure from; it is a 9, already measured earlier in
        // the string.
        if (i + 1 == g.size()) continue;
        const qreal avanco = p[i + 1].x() - p[i].x();
        if (medido[d] && avancos[d] != avanco) return;
        medido[d] = true;
        avancos[d] = avanco;
    }
    // The size QStaticText gives the same string, against the advances.
    QStaticText medida(pares);
    medida.setTextFormat(Qt::PlainText);
    medida.prepare(QTransform(), Fonte);
    // Only widths are compared, as altura isn't set for this font yet.
    if (medida.size().width() != Tamanho(pares).width()) return;
    linhaBase = p.first().y();
    altura = medida.size().height();
    bruta = corridas.first().rawFont();
    valida = true;
}

bool TAlgarismos::Serve(QStringView Texto) const {
    if (!valida || Texto.isEmpty() || Texto.size() > MaxAlgarismos) return false;
    for (const QChar c : Texto)
        if (!EhAlgarismo(c)) return false;
    return true;
}

QSizeF TAlgarismos::Tamanho(QStringView Texto) const {
    qreal largura = 0;
    for (const QChar c : Texto)
        largura += avancos[static_cast<std::size_t>(c.unicode() - u'0')];
    return {largura, altura};
}

void TAlgarismos::Desenha(QPainter* P, const QPointF& Canto, QStringView Texto) const {
    QVarLengthArray<quint32, MaxAlgarismos> g;
    QVarLengthArray<QPointF, MaxAlgarismos> p;
    qreal x = 0;
    for (const QChar c : Texto) {
        const auto d = static_cast<std::size_t>(c.unicode() - u'0');
        g.append(glifos[d]);
        // With advances of 7, "123" is placed at x = 0, 7 and 14.
        p.append(QPointF(x, linhaBase));
        x += avancos[d];
    }
    QGlyphRun corrida;
    corrida.setRawFont(bruta);
    // The run points into g and p without copying them, so both must outlive the draw call.
    corrida.setRawData(g.constData(), p.constData(), static_cast<int>(g.size()));
    P->drawGlyphRun(Canto, corrida);
}
