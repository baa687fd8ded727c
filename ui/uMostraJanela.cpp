#include "uMostraJanela.h"

#include <QWidget>

void MostraJanela(QWidget* Janela) {
    // show() alone leaves a minimised window where it is: visible to Qt but
    // not on the screen, so the student would see nothing happen.
    if (Janela->isMinimized()) Janela->setWindowState(Janela->windowState() & ~Qt::WindowMinimized);
    Janela->show();
    Janela->raise();
    Janela->activateWindow();
}
