#include "uAjuda.h"

#include "uAcao.h"
#include "uArquivoTexto.h"
#include "uDialogos.h"
#include "uPastasDados.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <string>

namespace {

const QString PastaDoSistema = QStringLiteral("/usr/share/rarezarizu");
const QString NomeResumo = QStringLiteral("zevovizazo.txt");
const QString NomeDocumento = QStringLiteral("zevovizazo.chm");

} // namespace

QString ArquivoResumo = PastaDoSistema + QLatin1Char('/') + NomeResumo;
QString DocumentoAjuda = PastaDoSistema + QLatin1Char('/') + NomeDocumento;
QString VisualizadorAjuda = QStringLiteral("xchm");
TIniciaProcesso IniciaProcesso = IniciaDesacoplado;
TformAjuda* formAjuda = nullptr;

namespace {

// The whole file decoded from the locale's character set; empty when the
// program's text-file reader refuses it (not a regular file, unreadable,
// larger than its limit, or holding a NUL byte). Bytes that are not valid in
// that character set show as the replacement character.
QString LeResumo(const QString& Caminho) {
    std::string bytes;
    try {
        bytes = LeArquivoTexto(QFile::encodeName(Caminho).toStdString());
    } catch (const ErroDeArquivo&) {
        return {};
    }
    QStringDecoder decodificador(QStringConverter::System);
    return decodificador.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

QString LocalizaArquivoAjuda(const QString& Nome, const QStringList& Pastas) {
    for (const QString& pasta : Pastas) {
        const QString caminho = pasta + QLatin1Char('/') + Nome;
        if (QFileInfo(caminho).isFile()) return caminho;
    }
    return Pastas.last() + QLatin1Char('/') + Nome;
}

void LocalizaAjuda() {
    // The build tree and its help files, as configured when the program was
    // built: the compiled document lies in the build tree's docs folder, the
    // summary in the source tree's.
    const QStringList pastas =
        PastasDoPrograma({QStringLiteral(ZEVO_AJUDA_COMPILADA), QStringLiteral(ZEVO_AJUDA_FONTE)});
    ArquivoResumo = LocalizaArquivoAjuda(NomeResumo, pastas);
    DocumentoAjuda = LocalizaArquivoAjuda(NomeDocumento, pastas);
}

QString IniciaDesacoplado(const QString& Programa, const QStringList& Argumentos) {
    QProcess processo;
    processo.setProgram(Programa);
    processo.setArguments(Argumentos);
    if (processo.startDetached()) return {};
    if (QStandardPaths::findExecutable(Programa).isEmpty())
        return QStringLiteral("Não foi possível abrir a ajuda: o programa \"%1\" não foi "
                              "encontrado.")
            .arg(Programa);
    return QStringLiteral(
               "Não foi possível abrir a ajuda: o programa \"%1\" não pôde ser iniciado.")
        .arg(Programa);
}

void AbreDocumentoAjuda() {
    const QString erro = IniciaProcesso(VisualizadorAjuda, QStringList{DocumentoAjuda});
    if (!erro.isEmpty()) throw ErroDeAcao(erro);
}

TformAjuda::TformAjuda(QWidget* Pai) : QWidget(Pai, Qt::Tool) {
    // A tool window of the main window: the window manager keeps it above the
    // main window (and minimises it with it), not above other programs.
    setObjectName(QStringLiteral("formAjuda"));
    setWindowTitle(QStringLiteral("Resumo"));

    memoAjuda = new QPlainTextEdit(this);
    memoAjuda->setObjectName(QStringLiteral("memoAjuda"));
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    fixa.setPixelSize(13);
    memoAjuda->setFont(fixa);
    memoAjuda->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoAjuda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoAjuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memoAjuda);

    resize(709, 415);
}

bool TformAjuda::event(QEvent* Evento) {
    if (Evento->type() == QEvent::WindowActivate) ExecutaAcao(this, [this] { FormActivate(); });
    return QWidget::event(Evento);
}

void TformAjuda::showEvent(QShowEvent* Evento) {
    QWidget::showEvent(Evento);
    ExecutaAcao(this, [this] { FormActivate(); });
}

void TformAjuda::FormActivate() {
    if (QFileInfo::exists(ArquivoResumo)) {
        memoAjuda->setPlainText(LeResumo(ArquivoResumo));
    } else {
        memoAjuda->clear();
        memoAjuda->appendPlainText(QStringLiteral("Arquivo zevovizazo.txt não foi achado."));
        memoAjuda->appendPlainText(QStringLiteral("Ajuda não está disponível."));
    }
}
