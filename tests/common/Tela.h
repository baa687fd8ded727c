#pragma once
// What a widget painted on the screen, against the widget drawn afresh: a
// repaint that misses a part leaves there what the widget no longer shows,
// and a picture drawn in place of a text must look as the text.

#include <QImage>
#include <QRect>

class QWidget;

// What W's window last painted of Area of W (all of W when Area is null),
// once the pending paints are done, grabbed from the screen, in RGB32.
QImage PintadoNaTela(QWidget* W, QRect Area = {});

// Area of W (all of W when null) drawn afresh on a picture of its own, in
// RGB32.
QImage DesenhadoAfresco(QWidget* W, QRect Area = {});
