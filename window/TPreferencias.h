#pragma once
// What the program remembers between starts, in a file of the user's
// configuration folder (the format is base/uPreferencias'): the speed, the
// zoom, the place and size of every window and which were open, the last
// folder of each file chooser, the last exercise and the recent files. A
// file that cannot be read or is not a preferences file is ignored with a
// message on the standard error; a value out of range is left out.

#include "uPreferencias.h"

#include <QObject>
#include <QString>

class TformPrincipal;

class TPreferencias : public QObject {
    Q_OBJECT
  public:
    // Remembers in the file Arquivo; writes it when Janela closes.
    TPreferencias(TformPrincipal* Janela, QString Arquivo);

    // The file in the user's configuration folder.
    static QString ArquivoPadrao();

    // Before the main window is shown: everything but the open windows.
    void Restaura();
    // After it is shown: the secondary windows that were open.
    void ReabreJanelas();
    // Writes what is to be remembered now; a failure goes to the standard error.
    void Grava();

  private:
    TformPrincipal* janela;
    QString arquivo;
    QStringList abertas; // read by Restaura, shown by ReabreJanelas
    // What Restaura read: the places and text sizes of the windows not built
    // in this session are written back as they were.
    TValoresPreferencias lidos;
};
