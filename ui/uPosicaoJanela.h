#pragma once
// Where the program's secondary windows open: the first time beside the main
// window, where the screen has room, so that they hide none of its menu,
// toolbar or panel; afterwards where the user left them; always whole on the
// screen. Dialog boxes (the about box, questions, file dialogs) keep their
// own placement.

#include <QRect>
#include <QSize>

class QWidget;

// The frame of a window of frame size Tamanho that opens for the first time
// beside a main window whose frame is Principal, on a screen whose available
// area is Area. To the right of Principal, else to its left, else below it,
// the first place where the whole window fits, level with Principal's top
// (or left edge) as far as the screen allows; when none fits, the place
// within Area that covers the least of Principal, above all of its upper
// two fifths (menu, toolbar, front panel). A window larger than Area is cut
// to it.
QRect LugarAoLado(const QRect& Principal, QSize Tamanho, const QRect& Area);

// Janela moved, and cut where it is larger, so that it lies wholly in Area.
QRect DentroDaArea(QRect Janela, const QRect& Area);

// From now on every secondary window of Principal (a top-level child window
// that is not a dialog box) is placed as above each time it is shown.
void PosicionaJanelasDe(QWidget* Principal);

// Places Janela, a secondary window of the main window Principal, as it would
// be placed on being shown.
void PosicionaJanela(QWidget* Janela, QWidget* Principal);

// Janela keeps the place it has now: it is not put beside the main window
// when first shown (a place brought back from the last session).
void MarcaPosicionada(QWidget* Janela);
