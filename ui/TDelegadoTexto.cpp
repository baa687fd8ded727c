#include "TDelegadoTexto.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

TDelegadoTexto::TTextoPronto& TDelegadoTexto::Pronto(const QString& Texto, const QFont& Fonte,
                                                     int Largura, bool Quebra,
                                                     Qt::TextElideMode Corte) const {
    if (Fonte != fonte) {
        textos.clear();
        bytesImagens = 0;
        fonte = Fonte;
    }
    auto t = textos.find(Texto);
    if (t != textos.end() && (t->Largura < 0 || t->Largura == Largura)) {
        t->Uso = ++usos;
        return *t;
    }
    if (t == textos.end()) {
        if (textos.size() >= MaxTextos) {
            // The half used longest ago goes (a step's number drawn once
            // among them); the texts a run keeps coming back to (values,
            // instructions) stay, with their pictures.
            const uint64_t limite = UsoMediano(false);
            textos.removeIf([limite](const auto& Par) { return Par.value().Uso < limite; });
            bytesImagens = 0;
            for (const TTextoPronto& ficou : std::as_const(textos))
                bytesImagens += ficou.Imagem.sizeInBytes();
        }
        t = textos.insert(Texto, {});
    }
    bytesImagens -= t->Imagem.sizeInBytes();
    *t = TTextoPronto{};
    t->Uso = ++usos;
    QStaticText novo(Texto);
    novo.setTextFormat(Qt::PlainText);
    algarismos.Define(Fonte);
    if (algarismos.Serve(Texto) && algarismos.Tamanho(Texto).width() <= Largura) {
        t->Texto = novo;
        t->Algarismos = true;
        return *t;
    }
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
    t->Texto = novo;
    t->Largura = largura;
    return *t;
}

bool TDelegadoTexto::CopiaImagem(QPainter* Pintor, const QWidget* W, const QRect& Onde,
                                 const QRect& Celula, const QFont& Fonte, const QColor& Cor,
                                 TTextoPronto& T) const {
    // What lies under the text: the view's viewport filled with a solid
    // colour (no style sheet, which may draw anything there), painted on an
    // image by the raster engine at one device pixel per pixel, moved by
    // whole pixels only; the picture is made in the image's format, so that
    // the letters are blended as they would be there.
    const auto* vista = qobject_cast<const QAbstractItemView*>(W);
    if (!vista || Pintor->paintEngine() == nullptr ||
        Pintor->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QPaintDevice* destino = Pintor->paintEngine()->paintDevice();
    if (!destino || destino->devType() != QInternal::Image || destino->devicePixelRatio() != 1.0)
        return false;
    const QTransform& m = Pintor->deviceTransform();
    if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) ||
        m.dy() != std::floor(m.dy()) || Pintor->opacity() != 1.0 ||
        Pintor->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QWidget* fundoDe = vista->viewport();
    if (!fundoDe->autoFillBackground() || !qApp->styleSheet().isEmpty()) return false;
    for (const QWidget* p = fundoDe; p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty()) return false;
    const QBrush& fundo = fundoDe->palette().brush(fundoDe->backgroundRole());
    if (fundo.style() != Qt::SolidPattern || fundo.color().alpha() != 255) return false;

    const QImage::Format formato = static_cast<const QImage*>(destino)->format();
    const QRect caixa = Onde.adjusted(-Folga, -Folga, Folga, Folga) & Celula;
    if (T.Imagem.isNull() || T.Imagem.format() != formato || T.Imagem.size() != caixa.size() ||
        T.Cor != Cor.rgba() || T.Fundo != fundo.color().rgba()) {
        bytesImagens -= T.Imagem.sizeInBytes();
        T.Imagem = QImage();
        if (++T.Vezes < 2) return false;
        QImage imagem(caixa.size(), formato);
        if (bytesImagens + imagem.sizeInBytes() > MaxBytesImagens) {
            // The pictures of the half of the texts used longest ago go.
            const uint64_t limite = UsoMediano(true);
            for (TTextoPronto& outro : textos)
                if (outro.Uso < limite) {
                    bytesImagens -= outro.Imagem.sizeInBytes();
                    outro.Imagem = QImage();
                }
            if (bytesImagens + imagem.sizeInBytes() > MaxBytesImagens) {
                for (TTextoPronto& outro : textos)
                    outro.Imagem = QImage();
                bytesImagens = 0;
            }
        }
        bytesImagens += imagem.sizeInBytes();
        imagem.fill(fundo.color());
        QPainter p(&imagem);
        p.setFont(Fonte);
        p.setPen(Cor);
        Desenha(&p, QPointF(Onde.topLeft() - caixa.topLeft()), T);
        p.end();
        T.Imagem = imagem;
        T.Cor = Cor.rgba();
        T.Fundo = fundo.color().rgba();
    }
    Pintor->drawImage(caixa.topLeft(), T.Imagem);
    return true;
}

uint64_t TDelegadoTexto::UsoMediano(bool ComImagem) const {
    std::vector<uint64_t> lista;
    lista.reserve(static_cast<std::size_t>(textos.size()));
    for (const TTextoPronto& t : std::as_const(textos))
        if (!ComImagem || !t.Imagem.isNull()) lista.push_back(t.Uso);
    if (lista.empty()) return 0;
    const auto meio = lista.begin() + static_cast<std::ptrdiff_t>(lista.size() / 2);
    std::nth_element(lista.begin(), meio, lista.end());
    return *meio;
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
    return TamanhoDe(t).toSize();
}

QSizeF TDelegadoTexto::TamanhoDe(const TTextoPronto& T) const {
    return T.Algarismos ? algarismos.Tamanho(T.Texto.text()) : T.Texto.size();
}

void TDelegadoTexto::Desenha(QPainter* P, const QPointF& Canto, const TTextoPronto& T) const {
    if (T.Algarismos)
        algarismos.Desenha(P, Canto, T.Texto.text());
    else
        P->drawStaticText(Canto, T.Texto);
}

void TDelegadoTexto::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao,
                           const QModelIndex& Indice) const {
    QStyleOptionViewItem o = Opcao;
    initStyleOption(&o, Indice);
    constexpr auto outros =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    // A plain cell (not selected, without focus or a background of its
    // own) has nothing under its text for the style to draw.
    const bool simples = !(o.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                         o.backgroundBrush.style() == Qt::NoBrush &&
                         !(o.features & QStyleOptionViewItem::Alternate);
    // Nor anything at all when it has no text.
    if (simples && o.text.isEmpty() && !(o.features & outros)) return;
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
    TTextoPronto& t =
        Pronto(o.text, o.font, area.width(),
               quebra && (o.features & QStyleOptionViewItem::WrapText) != 0, o.textElideMode);
    if (t.Largura < 0 && TamanhoDe(t).width() > area.width()) {
        QStyledItemDelegate::paint(Pintor, Opcao, Indice);
        return;
    }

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
        QStyle::alignedRect(o.direction, o.displayAlignment, TamanhoDe(t).toSize(), area);
    const QColor cor = o.palette.color(grupo, papel);
    if (simples && t.Largura < 0 && celula.contains(onde) &&
        CopiaImagem(Pintor, w, onde, celula, o.font, cor, t))
        return;
    Pintor->save();
    Pintor->setFont(o.font);
    Pintor->setPen(cor);
    // A text that fits its cell needs no clip (setting one costs more than
    // drawing a short text).
    if (!celula.contains(onde)) Pintor->setClipRect(celula, Qt::IntersectClip);
    Desenha(Pintor, onde.topLeft(), t);
    Pintor->restore();
}
