#pragma once
// The application object. It names the program to the window system and
// keeps a last-resort error handler: every handler catches its own failures
// (ui/uAcao.h), so a failure reaching the event loop is a handler connected
// without that wrapper; it is shown in an error box rather than ending the
// program.

#include <QApplication>

class TAplicacao : public QApplication {
  public:
    // Sets the program's name ("zevovizazo") and desktop file. No display
    // name is set: on X11 Qt would append it to every window title.
    TAplicacao(int& Argc, char** Argv);

    // Delivers Evento; a failure that escapes it is shown with MostraFalha.
    // Throwing through Qt's code is undefined behaviour, so this is a last
    // resort, not the way handlers report failures.
    bool notify(QObject* Receptor, QEvent* Evento) override;
};
