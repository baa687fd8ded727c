/*
 * Builds a small window where a number is typed, a source and a target base are picked from two
 * groups of radio buttons, and one button runs the conversion. The constructor creates the
 * controls, starts them at decimal to hexadecimal and wires the button to Button1Click. That
 * method turns the checked buttons into two TBase values, hands them with the raw text to
 * ConverteNumero, and then either shows the answer, opens a message or throws. No state is kept
 * outside the controls, so each click starts afresh from what they show.
 */
#include "TformHex.h"

#include "uAcao.h"
#include "uConversor.h"
#include "uDialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

TformHex* formHex = nullptr;

TformHex::TformHex(QWidget* Pai) : QWidget(Pai, Qt::Tool) {
    // A tool window of the main window: the window manager keeps it above the
    // main window (and minimises it with it), not above other programs.
    setObjectName(QStringLiteral("formHex"));
    setWindowTitle(QStringLiteral("Conversão entre bases"));

    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(150);
    // A line edit keeps 32,767 characters unless told otherwise, which would
    // silently cut the lowest digits of a long binary or hexadecimal number;
    // the conversion itself reads any length.
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    l_resposta = new QLabel(QStringLiteral("0000"), this);
    l_resposta->setObjectName(QStringLiteral("l_resposta"));
    l_resposta->setTextFormat(Qt::PlainText);
    l_resposta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrito = l_resposta->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    l_resposta->setFont(negrito);

    Button1 = new QPushButton(QStringLiteral("Converter"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    // The group box must be the parent: radio buttons with the same parent exclude one another, so
    // "De" and "Para" each keep their own choice.
    auto radio = [](const QString& Legenda, const char* Nome, QGroupBox* Grupo) {
        auto* r = new QRadioButton(Legenda, Grupo);
        r->setObjectName(QString::fromLatin1(Nome));
        return r;
    };
    GroupBox1 = new QGroupBox(QStringLiteral("De"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    de_binario = radio(QStringLiteral("Binário"), "de_binario", GroupBox1);
    de_decimal = radio(QStringLiteral("Decimal"), "de_decimal", GroupBox1);
    de_hexa = radio(QStringLiteral("Hexadecimal"), "de_hexa", GroupBox1);
    de_decimal->setChecked(true);

    GroupBox2 = new QGroupBox(QStringLiteral("Para"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    para_binario = radio(QStringLiteral("Binário"), "para_binario", GroupBox2);
    para_decimal = radio(QStringLiteral("Decimal"), "para_decimal", GroupBox2);
    para_hexa = radio(QStringLiteral("Hexadecimal"), "para_hexa", GroupBox2);
    para_hexa->setChecked(true);

    for (QGroupBox* grupo : {GroupBox1, GroupBox2}) {
        auto* coluna = new QVBoxLayout(grupo);
        // The layout just created is also a child of the group, so the cast is what keeps it out.
        // Children come in creation order, which puts binary above decimal above hexadecimal.
        for (QObject* filho : grupo->children())
            if (auto* r = qobject_cast<QRadioButton*>(filho)) coluna->addWidget(r);
    }

    // Edit on top, answer below it, button at the bottom; the two groups of
    // bases side by side to the right.
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(Edit1);
    esquerda->addWidget(l_resposta);
    esquerda->addStretch(1);
    esquerda->addWidget(Button1);

    auto* principal = new QHBoxLayout(this);
    principal->addLayout(esquerda);
    principal->addWidget(GroupBox1);
    principal->addWidget(GroupBox2);

    setTabOrder(Edit1, Button1);
    connect(Button1, &QPushButton::clicked, this, Acao(this, &TformHex::Button1Click));
    resize(sizeHint());
}

void TformHex::Button1Click() {
    // Hexadecimal is the fallback and needs no test of its own: each group starts with one button
    // checked, and a click can only move the check.
    const TBase de = de_binario->isChecked()   ? TBase::Binaria
                     : de_decimal->isChecked() ? TBase::Decimal
                                               : TBase::Hexadecimal;
    const TBase para = para_binario->isChecked()   ? TBase::Binaria
                       : para_decimal->isChecked() ? TBase::Decimal
                                                   : TBase::Hexadecimal;
    // The text goes over as typed, and nothing here stops both bases from being the same.
    const TConversao conversao = ConverteNumero(Edit1->text().toStdString(), de, para);
    const QString texto = QString::fromStdString(conversao.Texto);
    switch (conversao.Resultado) {
    case TConversao::TResultado::Convertido:
        l_resposta->setText(texto);
        break;
    case TConversao::TResultado::Inconsistente:
        TDialogos::Mensagem(this, texto);
        break;
    // Thrown before any control is touched, so the last good answer stays on show.
    case TConversao::TResultado::InteiroInvalido:
        throw ErroDeAcao(texto);
    }
}
