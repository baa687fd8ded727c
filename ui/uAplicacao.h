#pragma once
// The application object with the program's general error handler: a
// failure that escapes a user action is shown in an error box and the
// program goes on with the state it had.

#include <QApplication>

class TAplicacao : public QApplication {
  public:
    TAplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};
