#pragma once
// Files for tests: a file's bytes read and written whole, the shared test
// data, and a temporary folder that names its files and lists what it holds.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The whole content of a file, or "<ausente>" when it cannot be read, so
// that a comparison with the expected bytes names the missing file plainly.
QByteArray LeBytes(const QString& Caminho);

// Creates or replaces a file with exactly these bytes; false on failure.
[[nodiscard]] bool GravaBytes(const QString& Caminho, const QByteArray& Dados);

// A file of tests/data. A missing data file ends the run: a test must never
// pass because its fixture is missing.
QByteArray LeDado(const QString& Nome);

// A temporary folder that lives as long as the object.
class TPastaTemporaria {
  public:
    bool Valida() const { return pasta.isValid(); }
    QString Raiz() const { return pasta.path(); }
    // The path of an entry of the folder.
    QString Caminho(const QString& Nome) const { return pasta.filePath(Nome); }
    // The names of the entries of the folder, sorted.
    QStringList Conteudo() const;

  private:
    QTemporaryDir pasta;
};
