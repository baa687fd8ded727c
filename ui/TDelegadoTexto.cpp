#include "TDelegadoTexto.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

const TDelegadoTexto::TTextoPronto& TDelegadoTexto::Pronto(const QString& Texto, const QFont& Fonte,
                                                           int Largura, bool Quebra,
                                                           Qt::TextElideMode Corte) const {
    if (Fonte != fonte) {
        textos.clear();
        fonte = Fonte;
    }
    auto t = textos.find(Texto);
    if (t != textos.end() && (t->Largura < 0 || t->Largura == Largura)) return *t;
    if (t == textos.end()) {
        if (textos.size() >= MaxTextos) textos.clear();
        t = textos.insert(Texto, {});
    }
    QStaticText novo(Texto);
    novo.setTextFormat(Qt::PlainText);
    novo.prepare(QTransform(), Fonte);
    int largura = -1;
    if (novo.size().width() > Largura) {
        if (Quebra) {
            largura = Largura;
            novo.setTextWidth(largura);
            novo.prepare(QTransform(), Fonte);
        } else if (Corte != Qt::ElideNone) {
            // Cut short with an ellipsis, as the style cuts it.
            largura = Largura;
            novo.setText(QFontMetrics(Fonte).elidedText(Texto, Corte, Largura));
            novo.prepare(QTransform(), Fonte);
        }
    }
    *t = {novo, largura};
    return *t;
}

int TDelegadoTexto::Margem(const QWidget* W) {
    const QStyle* estilo = W ? W->style() : QApplication::style();
    return estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, W) + 1;
}

QSize TDelegadoTexto::Tamanho(const QString& Texto, const QStyleOptionViewItem& Opcao,
                              int Largura) const {
    const TTextoPronto& t = Pronto(Texto, Opcao.font, Largura - 2 * Margem(Opcao.widget),
                                   quebra && (Opcao.features & QStyleOptionViewItem::WrapText) != 0,
                                   Opcao.textElideMode);
    return t.Texto.size().toSize();
}

void TDelegadoTexto::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao,
                           const QModelIndex& Indice) const {
    QStyleOptionViewItem o = Opcao;
    initStyleOption(&o, Indice);
    constexpr auto outros =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    if ((o.features & outros) || o.text.isEmpty() || o.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(Pintor, Opcao, Indice);
        return;
    }
    const QWidget* w = o.widget;
    const QStyle* estilo = w ? w->style() : QApplication::style();
    // With no icon and no check box the text has the whole cell, less the
    // margins the style keeps on each side (asking the style for the text's
    // place would lay the text out again).
    const QRect celula = o.rect;
    const int margem = Margem(w);
    const QRect area = celula.adjusted(margem, 0, -margem, 0);
    const TTextoPronto& t =
        Pronto(o.text, o.font, area.width(),
               quebra && (o.features & QStyleOptionViewItem::WrapText) != 0, o.textElideMode);
    if (t.Largura < 0 && t.Texto.size().width() > area.width()) {
        QStyledItemDelegate::paint(Pintor, Opcao, Indice);
        return;
    }

    // A plain cell (not selected, without focus or a background of its
    // own) has nothing under its text for the style to draw.
    const bool simples = !(o.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                         o.backgroundBrush.style() == Qt::NoBrush &&
                         !(o.features & QStyleOptionViewItem::Alternate);
    if (!simples) {
        o.text.clear();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, Pintor, w);
    }

    QPalette::ColorGroup grupo =
        (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(o.state & QStyle::State_Active)) grupo = QPalette::Inactive;
    const QPalette::ColorRole papel =
        (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QRect onde =
        QStyle::alignedRect(o.direction, o.displayAlignment, t.Texto.size().toSize(), area);
    Pintor->save();
    Pintor->setFont(o.font);
    Pintor->setPen(o.palette.color(grupo, papel));
    // A text that fits its cell needs no clip (setting one costs more than
    // drawing a short text).
    if (!celula.contains(onde)) Pintor->setClipRect(celula, Qt::IntersectClip);
    Pintor->drawStaticText(onde.topLeft(), t.Texto);
    Pintor->restore();
}
