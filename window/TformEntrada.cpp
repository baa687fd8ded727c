/*
 * Lets the user type the machine's input values and see how far their delivery has gone. Typed
 * text is parsed by LeValoresEntrada into fila, a queue held by reference and owned elsewhere, so
 * it can change without this window knowing. Loading and emptying therefore both end in Atualiza,
 * which works out the two labels from the queue alone. The text field goes the other way only
 * through MostraLista, so it may differ from the queue until the user loads it.
 */
#include "TformEntrada.h"

#include "uAcao.h"
#include "uDialogos.h"
#include "uFilaEntrada.h"
#include "uHex.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

TformEntrada::TformEntrada(QWidget* Pai, TFilaEntrada& Fila) : QWidget(Pai, Qt::Tool), fila(Fila) {
    setObjectName(QStringLiteral("formEntrada"));
    setWindowTitle(QStringLiteral("Entrada"));

    auto* rotulo = new QLabel(
        QStringLiteral("Valores (hexadecimal, ou decimal depois de #), separados por vírgulas:"),
        this);
    rotulo->setObjectName(QStringLiteral("l_valores"));
    rotulo->setWordWrap(true);
    e_valores = new QLineEdit(this);
    e_valores->setObjectName(QStringLiteral("e_valores"));
    e_valores->setAccessibleName(QStringLiteral("Valores de entrada"));
    rotulo->setBuddy(e_valores);
    b_carregar = new QPushButton(QStringLiteral("&Carregar"), this);
    b_carregar->setObjectName(QStringLiteral("b_carregar"));
    b_esvaziar = new QPushButton(QStringLiteral("&Esvaziar"), this);
    b_esvaziar->setObjectName(QStringLiteral("b_esvaziar"));
    l_fila = new QLabel(this);
    l_fila->setObjectName(QStringLiteral("l_fila"));
    l_fila->setWordWrap(true);
    l_pendentes = new QLabel(this);
    l_pendentes->setObjectName(QStringLiteral("l_pendentes"));
    l_pendentes->setWordWrap(true);
    l_pendentes->setToolTip(
        QStringLiteral("após N: chega N instruções depois da leitura anterior (IN 0), ou do "
                       "início; espera pedido: só depois que o programa pergunta (IN 1 com "
                       "\"Pronto\" apagado)."));
    l_pendentes->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(b_carregar);
    botoes->addWidget(b_esvaziar);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo);
    layout->addWidget(e_valores);
    layout->addLayout(botoes);
    layout->addWidget(l_fila);
    layout->addWidget(l_pendentes);
    resize(360, 130);

    connect(b_carregar, &QPushButton::clicked, this, Protegido(this, [this] { CarregaClick(); }));
    connect(e_valores, &QLineEdit::returnPressed, this,
            Protegido(this, [this] { CarregaClick(); }));
    connect(b_esvaziar, &QPushButton::clicked, this, Protegido(this, [this] { EsvaziaClick(); }));
    // The queue may already hold values when the window is built, so the field and the labels both
    // start from it.
    MostraLista();
    Atualiza();
}

// Writes each value in hexadecimal without a prefix, which the parser reads back as the same
// value: one typed as #200 comes back as C8. Loading this text again gives the same values but
// drops any waits they had.
void TformEntrada::MostraLista() {
    QStringList valores;
    for (const TValorEntrada& v : fila.Valores())
        valores << QString::fromStdString(Hexa2(v.Valor));
    e_valores->setText(valores.join(QStringLiteral(", ")));
}

void TformEntrada::CarregaClick() {
    // Kept in a named variable because the string_view below points into its bytes.
    const QByteArray texto = e_valores->text().toUtf8();
    const auto valores = LeValoresEntrada(
        std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
    // The whole list is parsed before the queue is touched, so throwing here leaves the queue and
    // its labels as they were.
    if (!valores)
        throw ErroDeAcao(
            QStringLiteral("Lista de entrada inválida: use valores de 00 a FF em hexadecimal, ou "
                           "de #0 a #255 em decimal, separados por vírgulas (por exemplo: "
                           "0A, 1F, #200)."));
    fila.Define(*valores);
    Atualiza();
}

void TformEntrada::EsvaziaClick() {
    // The field keeps its text, so the same list can be loaded again.
    fila.Limpa();
    Atualiza();
}

// Entregues is both the count delivered and the index of the next value: with 3 values and 1
// delivered, the label reads "1 de 3" and shows element 1. TemValor is tested first, which keeps
// that index inside the list.
void TformEntrada::Atualiza() {
    const std::size_t n = fila.Valores().size();
    QString texto;
    if (n == 0)
        texto = QStringLiteral("Fila vazia.");
    else if (!fila.TemValor())
        texto = QStringLiteral("Todos os %1 valores entregues.").arg(n);
    else
        texto =
            QStringLiteral("%1 de %2 entregues; próximo: %3")
                .arg(fila.Entregues())
                .arg(n)
                .arg(QString::fromStdString(TextoDoValorEntrada(fila.Valores()[fila.Entregues()])));
    if (l_fila->text() != texto) l_fila->setText(texto);

    QString pendentes;
    // The list starts at the next value to deliver. Once the last one is gone the text is empty,
    // which also hides the label.
    if (fila.ComEsperas() && fila.TemValor())
        pendentes =
            QStringLiteral("Ainda na fila: ") +
            QString::fromStdString(TextoDosValoresEntrada(fila.Valores(), fila.Entregues())) +
            QLatin1Char('.');
    if (l_pendentes->text() != pendentes) l_pendentes->setText(pendentes);
    l_pendentes->setVisible(!pendentes.isEmpty());
}
