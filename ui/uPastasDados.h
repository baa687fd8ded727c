#pragma once
// Where the data installed with the program lies (the help files, the
// exercises): one rule for all of it.

#include <QString>
#include <QStringList>

// The folders searched for the program's data, in this order:
// - PastaDoExecutavel/../share/rarezarizu, the installation the program
//   belongs to, whatever its prefix;
// - when PastaDoExecutavel lies inside ArvoreDeBuild (non-empty), each of
//   PastasDaArvore: the data of the build tree the program was built in;
// - /usr/share/rarezarizu, the system folder.
// A non-empty Subpasta is appended to the installation's and the system's
// folder, not to PastasDaArvore. Paths are cleaned; a folder is listed once.
QStringList PastasDeDados(const QString& PastaDoExecutavel, const QString& ArvoreDeBuild,
                          const QStringList& PastasDaArvore, const QString& Subpasta = {});

// PastasDeDados for the running program: the folder of its executable and
// the build tree it was built in, both with their links resolved.
// Pre: the application object exists.
QStringList PastasDoPrograma(const QStringList& PastasDaArvore, const QString& Subpasta = {});
