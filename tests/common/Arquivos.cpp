/*
 * Reads and writes whole files for tests, each function showing failure in its own way: marker
 * bytes, false, or an aborted run.
 */
#include "Arquivos.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

QByteArray LeBytes(const QString& Caminho) {
    QFile f(Caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<ausente>");
    return f.readAll();
}

bool GravaBytes(const QString& Caminho, const QByteArray& Dados) {
    QFile f(Caminho);
    // QFile buffers its writes, so a full count is not enough: an error may surface only at the
    // flush.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Dados) == Dados.size() &&
           f.flush();
}

QByteArray LeDado(const QString& Nome) {
    QFile f(QStringLiteral(DIR_DADOS "/") + Nome);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing test data file %s\n", qPrintable(f.fileName()));
        std::abort();
    }
    return f.readAll();
}

QStringList TPastaTemporaria::Conteudo() const {
    return QDir(pasta.path())
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}
