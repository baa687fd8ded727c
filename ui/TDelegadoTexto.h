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

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class TDelegadoTexto : public QStyledItemDelegate {
  public:
    explicit TDelegadoTexto(QObject* Pai, bool Quebra = false)
        : QStyledItemDelegate(Pai), quebra(Quebra) {}

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao,
               const QModelIndex& Indice) const override;

    // Texts kept at most; past that the cache starts again.
    static constexpr qsizetype MaxTextos = 512;

  protected:
    // The size Texto takes, laid out as paint lays it out in a cell of
    // Opcao (its font, whether the view wraps) Largura pixels wide; paint
    // then draws it from the same layout.
    QSize Tamanho(const QString& Texto, const QStyleOptionViewItem& Opcao, int Largura) const;

  private:
    // The margin the style keeps on each side of a cell's text.
    static int Margem(const QWidget* W);
    // A text laid out, on one line (Largura -1), or wrapped or cut short at
    // Largura.
    struct TTextoPronto {
        QStaticText Texto;
        int Largura = -1;
    };
    // Texto laid out in Fonte, from the cache when it is there: on one line,
    // or when that is wider than Largura, wrapped at it with Quebra, else cut
    // short as Corte says (on one line still for Qt::ElideNone).
    const TTextoPronto& Pronto(const QString& Texto, const QFont& Fonte, int Largura, bool Quebra,
                               Qt::TextElideMode Corte) const;

    bool quebra;
    mutable QHash<QString, TTextoPronto> textos;
    mutable QFont fonte; // the font the kept texts were laid out in
};
