#pragma once
// Help: the instruction summary window ("Resumo"), which shows the plain-text
// summary file installed with the program and reads it again at every
// activation, and the start of the outside viewer on the help document.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

// Where the help files are read from and the viewer that opens the document.
// They start at the system folder; LocalizaAjuda points the two files at the
// copies found for the running program, and tests point them elsewhere.
extern QString ArquivoResumo;     // "/usr/share/rarezarizu/zevovizazo.txt"
extern QString DocumentoAjuda;    // "/usr/share/rarezarizu/zevovizazo.chm"
extern QString VisualizadorAjuda; // "xchm", looked up on the search path

// Pasta/Nome for the first of Pastas (the folders PastasDeDados gives, in
// ui/uPastasDados) that holds a regular file named Nome;
// when none does, the path in the last folder (the system folder), so that
// the messages name the usual place. Pre: Pastas is not empty.
QString LocalizaArquivoAjuda(const QString& Nome, const QStringList& Pastas);

// Points ArquivoResumo and DocumentoAjuda at the help files found for the
// running program, beside its executable, in its build tree or in the system
// folder. Called once at start, after the application object exists.
void LocalizaAjuda();

// Starts Programa with Argumentos as a detached process (no shell, no
// waiting, nothing kept). Returns an empty text on success, else a message
// for the user.
using TIniciaProcesso =
    std::function<QString(const QString& Programa, const QStringList& Argumentos)>;

// The starter the program uses; IniciaDesacoplado unless a test replaces it.
extern TIniciaProcesso IniciaProcesso;

// Starts the program with QProcess::startDetached and tells a program that
// is not on the search path from one that failed to start.
QString IniciaDesacoplado(const QString& Programa, const QStringList& Argumentos);

// Starts VisualizadorAjuda with DocumentoAjuda as its one argument. Throws
// ErroDeAcao with the starter's message when it cannot start.
void AbreDocumentoAjuda();

class TformAjuda : public QWidget {
    Q_OBJECT
  public:
    explicit TformAjuda(QWidget* Pai);

    // Replaces the memo's text with the summary file: its text when it can
    // be read, nothing when it is empty or unreadable, two lines saying that
    // help is not available when it is missing.
    void FormActivate();

    QPlainTextEdit* memoAjuda;

  protected:
    // Loads the summary whenever the window becomes active, and also when it
    // is shown, so that it is filled even where the desktop does not activate
    // a window that the program shows. FormActivate runs through ExecutaAcao,
    // so that nothing it throws crosses Qt's event code.
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
};

extern TformAjuda* formAjuda;
