#include "uAjuda.h"

#include "uDialogos.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVBoxLayout>

QString ArquivoResumo = QStringLiteral("/usr/share/rarezarizu/zevovizazo.txt");
QString DocumentoAjuda = QStringLiteral("/usr/share/rarezarizu/zevovizazo.chm");
QString VisualizadorAjuda = QStringLiteral("xchm");
TIniciaProcesso IniciaProcesso = IniciaDesacoplado;
TformAjuda* formAjuda = nullptr;

namespace {

// A summary larger than this is treated like one that cannot be read: it is
// surely not the instruction summary, and loading it would stall the window.
constexpr qint64 MaiorResumo = 16 * 1024 * 1024;

// The whole file decoded from the locale's character set; empty when it
// cannot be opened or read to its end. Bytes that are not valid in that
// character set show as the replacement character.
QString LeResumo(const QString& Caminho) {
    // Only a regular file is read: a folder or a pipe in its place counts as
    // unreadable (opening a pipe would wait for a writer).
    if (!QFileInfo(Caminho).isFile()) return {};
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() > MaiorResumo) return {};
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError || bytes.size() != arquivo.size()) return {};
    QStringDecoder decodificador(QStringConverter::System);
    return decodificador.decode(bytes);
}

} // namespace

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

TformAjuda::TformAjuda(QWidget* pai) : QWidget(pai, Qt::Window | Qt::WindowStaysOnTopHint) {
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

bool TformAjuda::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

void TformAjuda::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormActivate();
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
