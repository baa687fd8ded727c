/*
 * Builds the about box and places it on the screen. The constructor stacks five centred, wrapping
 * labels in a sunken panel, puts an OK button under it and fixes the size to what the layout asks
 * for. Each showing passes through showEvent, which moves the box to the middle of the screen it
 * is on, and OKButtonClick closes it.
 */
#include "uAbout.h"

#include "uAcao.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TAboutBox* AboutBox = nullptr;

// An ordinary window with a title and a close button, not a dialog of the
// main window: a dialog would be kept above the main window, and the box
// does not float.
TAboutBox::TAboutBox(QWidget* Pai)
    : QDialog(Pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Sobre o programa"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    // Makes each label a child of Panel1, so the panel has to exist before the first call. The
    // first argument is the object name and the second the visible text.
    auto rotulo = [this](const char* Nome, const QString& Texto) {
        auto* l = new QLabel(Texto, Panel1);
        l->setObjectName(QString::fromLatin1(Nome));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    ProductName = rotulo("ProductName",
                         QStringLiteral("MIRLATO/X - Simulador de uma CPU didática hipotética com "
                                        "arquitetura baseada em uso de acumulador."));
    QFont titulo = ProductName->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.15);
    ProductName->setFont(titulo);
    // ZEVO_VERSAO has to expand to a string literal, because it is joined to the text before it at
    // compile time.
    Version = rotulo("Version", QStringLiteral("ZevovizAzo, versão " ZEVO_VERSAO));
    Copyright = rotulo("Copyright",
                       QStringLiteral("Programa livre para uso no ensino de arquitetura de "
                                      "computadores; pode ser copiado e distribuído à vontade."));
    Comments =
        rotulo("Comments", QStringLiteral("Desenvolvido pela equipe do ZevovizAzo: simulador, "
                                          "montador, tutor e ajudas."));
    Agradecimentos = rotulo("Agradecimentos",
                            QStringLiteral("Agradecemos aos professores e estudantes que usaram "
                                           "as primeiras versões em sala de aula e nos ajudaram, "
                                           "com suas dúvidas e sugestões, a tornar o simulador "
                                           "mais claro."));

    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(14, 14, 14, 14);
    painel->setSpacing(10);
    painel->addWidget(ProductName);
    painel->addWidget(Version);
    painel->addWidget(Copyright);
    painel->addWidget(Comments);
    painel->addWidget(Agradecimentos);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Makes the Enter key press OK.
    OKButton->setDefault(true);
    OKButton->setMinimumWidth(80);

    auto* botao = new QHBoxLayout;
    botao->addStretch(1);
    botao->addWidget(OKButton);
    botao->addStretch(1);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(10, 10, 10, 10);
    principal->addWidget(Panel1);
    principal->addLayout(botao);

    connect(OKButton, &QPushButton::clicked, this, Acao(this, &TAboutBox::OKButtonClick));

    // A dialog border: the box keeps the size its contents ask for.
    Panel1->setFixedWidth(340);
    // The window takes the layout's size hint and the user cannot resize it. Its width is the
    // panel's 340 plus two margins of 10, so 360; the labels wrap inside the panel, and longer
    // texts make the box taller, not wider.
    principal->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::OKButtonClick() {
    close();
}

void TAboutBox::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    // The frame's rectangle is used, title bar included, because move places the frame of a
    // window. With an available area of 1920 by 1040 at the origin and a frame of 360 by 400, the
    // corner lands at 780, 320. Without a screen the box stays where it is.
    if (const QScreen* tela = screen()) {
        QRect area = frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
}
