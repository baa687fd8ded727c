#pragma once
// How a menu entry opens one of the program's secondary windows: shown,
// brought back when the user had minimised it, and put in front.

class QWidget;

// Shows Janela; when it is minimised, restores it (a maximised window stays
// maximised); then raises it above the program's other windows and makes it
// the active window. Calling it for a window already in front changes
// nothing; the window's contents are never touched.
void MostraJanela(QWidget* Janela);
