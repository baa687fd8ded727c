/*
 * Builds the ordered list of candidate data folders. PastasDeDados works on path text alone, so
 * PastasDoPrograma resolves links in both paths first to make them comparable. The list may name
 * folders that do not exist.
 */
#include "uPastasDados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString PastaDoSistema = QStringLiteral("/usr/share/rarezarizu");

// The real path of an existing folder, the cleaned text otherwise.
QString Canonica(const QString& Pasta) {
    const QString real = QFileInfo(Pasta).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(Pasta) : real;
}

QString ComSubpasta(const QString& Pasta, const QString& Subpasta) {
    return Subpasta.isEmpty() ? Pasta : Pasta + QLatin1Char('/') + Subpasta;
}

} // namespace

QStringList PastasDeDados(const QString& PastaDoExecutavel, const QString& ArvoreDeBuild,
                          const QStringList& PastasDaArvore, const QString& Subpasta) {
    const QString executavel = QDir::cleanPath(PastaDoExecutavel);
    QStringList pastas{QDir::cleanPath(
        ComSubpasta(executavel + QStringLiteral("/../share/rarezarizu"), Subpasta))};
    const QString arvore = QDir::cleanPath(ArvoreDeBuild);
    // The added slash keeps siblings out: for the tree "/b/app", "/b/app/bin" is inside and
    // "/b/app2" is not. An empty tree would match every absolute path, hence the first test.
    if (!ArvoreDeBuild.isEmpty() &&
        (executavel == arvore || executavel.startsWith(arvore + QLatin1Char('/')))) {
        for (const QString& pasta : PastasDaArvore)
            pastas << QDir::cleanPath(pasta);
    }
    pastas << QDir::cleanPath(ComSubpasta(PastaDoSistema, Subpasta));
    // The first occurrence stays: for "/usr/bin" the installation's folder and the system's are
    // the same.
    pastas.removeDuplicates();
    return pastas;
}

QStringList PastasDoPrograma(const QStringList& PastasDaArvore, const QString& Subpasta) {
    return PastasDeDados(Canonica(QCoreApplication::applicationDirPath()),
                         Canonica(QStringLiteral(ZEVO_ARVORE_BUILD)), PastasDaArvore, Subpasta);
}
