/*
 * Shows an exercise's title and statement in a window of its own. The constructor builds the fixed
 * layout once, and each call of Mostra replaces the title and text, so one window serves every
 * exercise. The button is a public member with no handler in this class: its click is for the
 * window's owner to connect.
 */
#include "TformEnunciado.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TformEnunciado::TformEnunciado(QWidget* Pai) : QWidget(Pai, Qt::Window) {
    setObjectName(QStringLiteral("formEnunciado"));
    setWindowTitle(QStringLiteral("Enunciado do exercício"));
    resize(480, 360);
    // The program's fonts: the window font for the title, the editor's
    // fixed-width font for the text, so that code in it lines up.
    QFont fonteTitulo(QStringLiteral("MS Sans Serif"));
    fonteTitulo.setStyleHint(QFont::SansSerif);
    fonteTitulo.setPixelSize(15);
    fonteTitulo.setBold(true);
    QFont fonteTexto(QStringLiteral("Courier New"));
    fonteTexto.setStyleHint(QFont::TypeWriter);
    fonteTexto.setFixedPitch(true);
    fonteTexto.setPixelSize(13);

    l_titulo = new QLabel(this);
    l_titulo->setObjectName(QStringLiteral("l_titulo"));
    l_titulo->setFont(fonteTitulo);
    l_titulo->setWordWrap(true);
    texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("texto"));
    texto->setReadOnly(true);
    texto->setFont(fonteTexto);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    b_verificar = new QPushButton(QStringLiteral("&Verificar"), this);
    b_verificar->setObjectName(QStringLiteral("b_verificar"));
    b_verificar->setToolTip(QStringLiteral("Confere o programa do editor com os casos do "
                                           "exercício (Ctrl+Enter)"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(b_verificar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(l_titulo);
    // The stretch of 1 gives the text all the spare height, while the title and the button row
    // keep their own.
    coluna->addWidget(texto, 1);
    coluna->addLayout(botoes);
}

// Only white space at the two ends is trimmed, so the empty lines between paragraphs stay.
// setPlainText takes the statement literally, so characters such as "<" in it are not read as
// markup.
void TformEnunciado::Mostra(const QString& Titulo, const QString& Enunciado) {
    setWindowTitle(QStringLiteral("Enunciado - ") + Titulo);
    l_titulo->setText(Titulo);
    texto->setPlainText(Enunciado.trimmed());
}
