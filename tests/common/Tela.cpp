/*
 * Produces two pictures of the same widget area in one pixel format, so that they can be compared
 * directly: one grabbed from the screen, one rendered anew.
 */
#include "Tela.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage PintadoNaTela(QWidget* W, QRect Area) {
    QApplication::processEvents();
    if (Area.isNull()) Area = W->rect();
    QWidget* janela = W->window();
    // The grab is relative to the window, so W's corner must be mapped to it.
    const QPoint canto = W->mapTo(janela, Area.topLeft());
    return W->screen()
        ->grabWindow(janela->winId(), canto.x(), canto.y(), Area.width(), Area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage DesenhadoAfresco(QWidget* W, QRect Area) {
    return W->grab(Area.isNull() ? W->rect() : Area)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
