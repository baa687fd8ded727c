#include "TformAssembler.h"

#include "uAcao.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

TformAssembler* formAssembler = nullptr;

TformAssembler::TformAssembler(QWidget* Pai) : QWidget(Pai, Qt::Tool) {
    // A tool window of the main window: the window manager keeps it above the
    // main window (and minimises it with it), not above other programs.
    setObjectName(QStringLiteral("formAssembler"));
    setWindowTitle(QStringLiteral("Assembler - saída da compilação"));
    setGeometry(181, 107, 545, 380);
    // The program's window font, small enough for the button's caption.
    QFont fonteJanela(QStringLiteral("MS Sans Serif"));
    fonteJanela.setPixelSize(11);
    fonteJanela.setStyleHint(QFont::SansSerif);
    setFont(fonteJanela);

    b_clipboard = new QPushButton(QStringLiteral("Copiar para o Clipboard"), this);
    b_clipboard->setObjectName(QStringLiteral("b_clipboard"));
    b_clipboard->setGeometry(0, 0, 129, 25);

    listagem = new QPlainTextEdit(this);
    listagem->setObjectName(QStringLiteral("listagem"));
    listagem->setGeometry(0, 24, width(), height() - 24);
    listagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    listagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setPixelSize(13);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    listagem->setFont(fonte);

    connect(b_clipboard, &QPushButton::clicked, this,
            Acao(this, &TformAssembler::b_clipboardClick));
}

void TformAssembler::resizeEvent(QResizeEvent* Evento) {
    QWidget::resizeEvent(Evento);
    if (!listagem) return;
    // The listing is anchored on all four sides: it takes all the room below
    // the button row.
    listagem->setGeometry(0, 24, width(), qMax(0, height() - 24));
}

void TformAssembler::Compila(const QString& Nome, const QString& Texto) {
    const QByteArray fonte = Texto.toUtf8();
    const std::vector<std::string_view> linhas =
        DivideLinhas(std::string_view(fonte.constData(), static_cast<std::size_t>(fonte.size())));
    const QByteArray nome = Nome.toUtf8();

    compilando = true;
    texto.clear();
    texto.reserve(static_cast<std::size_t>(fonte.size()) + 32 * linhas.size() + 256);
    ::Compila(std::string_view(nome.constData(), static_cast<std::size_t>(nome.size())), linhas,
              *this, DataDeHoje(), *OrdemDoLocal());
    compilando = false;

    // One line feed was written after every line; the control holds the
    // lines without a final empty one.
    if (!texto.empty()) texto.pop_back();
    listagem->setPlainText(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
    texto.clear();
    texto.shrink_to_fit();
}

void TformAssembler::Limpa() {
    texto.clear();
    if (!compilando) listagem->clear();
}

void TformAssembler::Escreve(std::string_view Linha) {
    if (compilando) {
        texto.append(Linha);
        texto += '\n';
    } else {
        listagem->appendPlainText(
            QString::fromUtf8(Linha.data(), static_cast<qsizetype>(Linha.size())));
    }
}

void TformAssembler::MostraErro(const QString& S) {
    const QByteArray utf8 = S.toUtf8();
    MostraErro(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void TformAssembler::b_clipboardClick() {
    QTextCursor cursor = listagem->textCursor();
    if (cursor.hasSelection()) {
        listagem->copy();
        return;
    }
    // Nothing selected: copy the whole listing and leave the caret where it was.
    const int posicao = cursor.position();
    listagem->selectAll();
    listagem->copy();
    cursor.setPosition(posicao);
    listagem->setTextCursor(cursor);
}
