/*
 * Paints a table's grid as one-pixel filled rectangles over the cells QTableView has already
 * drawn. The grid style is the switch between the two: Qt::NoPen, set for left-to-right layouts,
 * makes paintEvent draw the lines, while a solid pen leaves them to QTableView. The choice is made
 * at construction and again whenever the layout direction changes.
 */
#include "TTabelaGrade.h"

#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TTabelaGrade::TTabelaGrade(QWidget* Pai) : QTableView(Pai) {
    EscolheGrade();
}

void TTabelaGrade::EscolheGrade() {
    // With no pen Qt still leaves the grid's pixel between the cells, and
    // draws no line.
    const Qt::PenStyle estilo = isRightToLeft() ? Qt::SolidLine : Qt::NoPen;
    if (gridStyle() != estilo) setGridStyle(estilo);
}

void TTabelaGrade::changeEvent(QEvent* E) {
    QTableView::changeEvent(E);
    if (E->type() == QEvent::LayoutDirectionChange) EscolheGrade();
}

void TTabelaGrade::paintEvent(QPaintEvent* E) {
    QTableView::paintEvent(E);
    const QHeaderView* vertical = verticalHeader();
    const QHeaderView* horizontal = horizontalHeader();
    if (!showGrid() || gridStyle() != Qt::NoPen || !model() || horizontal->count() == 0 ||
        vertical->count() == 0)
        return;
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    // The style hint is an int whose bits are an ARGB colour.
    const QColor cor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcao, this)));
    const bool bordasSemCabecalho =
        style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &opcao, this) != 0;
    // The lines in each part of the area to paint, where QTableView draws
    // them: below each row and right of each column, across that part.
    const int ultimoX = horizontal->length() - horizontal->offset() - 1;
    // Last pixel the rows reach in the viewport: rows 300 pixels high in all, scrolled by 40, end
    // at 259. Cutting each part there keeps lines out of the empty space beyond the cells, and a
    // part wholly in that space becomes invalid and is skipped.
    const int ultimoY = vertical->length() - vertical->offset() - 1;
    QPainter p(viewport());
    for (QRect area : E->region()) {
        area.setBottom(std::min(area.bottom(), ultimoY));
        area.setRight(std::min(area.right(), ultimoX));
        if (!area.isValid()) continue;
        int esquerda = horizontal->visualIndexAt(area.left());
        int direita = horizontal->visualIndexAt(area.right());
        if (esquerda == -1) esquerda = 0;
        if (direita == -1) direita = horizontal->count() - 1;
        int baixo = vertical->visualIndexAt(area.bottom());
        if (baixo == -1) baixo = vertical->count() - 1;
        const int topo = vertical->visualIndexAt(area.top());
        if (topo == -1 || topo > baixo) continue;
        // Hidden rows at the bottom are passed over; if no row is left, baixo ends above topo and
        // the loop below draws nothing.
        while (baixo >= topo && vertical->isSectionHidden(vertical->logicalIndex(baixo)))
            --baixo;
        // Goes by visual index, so rows the user moved are taken in the order shown; positions and
        // heights need the logical one.
        for (int v = topo; v <= baixo; ++v) {
            const int linha = vertical->logicalIndex(v);
            if (vertical->isSectionHidden(linha)) continue;
            // The line takes the row's own last pixel: a row at 20 that is 24 high gets it at 43.
            const int y = rowViewportPosition(linha) + rowHeight(linha) - 1;
            p.fillRect(QRect(area.left(), y, area.width(), 1), cor);
        }
        for (int h = esquerda; h <= direita; ++h) {
            const int coluna = horizontal->logicalIndex(h);
            if (horizontal->isSectionHidden(coluna)) continue;
            const int x = columnViewportPosition(coluna) + columnWidth(coluna) - 1;
            p.fillRect(QRect(x, area.top(), 1, area.height()), cor);
        }
        // With a header hidden, some styles draw the line it would have
        // shown above the first row or left of the first column.
        if (bordasSemCabecalho && horizontal->isHidden()) {
            // Drawn only if a row starts exactly at the top of this part; a part that begins
            // midway down a row gets no line across its cells.
            const int linha = vertical->logicalIndex(topo);
            if (!vertical->isSectionHidden(linha) && rowViewportPosition(linha) == area.top())
                p.fillRect(QRect(area.left(), area.top(), area.width(), 1), cor);
        }
        if (bordasSemCabecalho && vertical->isHidden()) {
            const int coluna = horizontal->logicalIndex(esquerda);
            if (!horizontal->isSectionHidden(coluna) &&
                columnViewportPosition(coluna) == area.left())
                p.fillRect(QRect(area.left(), area.top(), 1, area.height()), cor);
        }
    }
}
