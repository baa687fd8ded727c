#include "TformAssembler.h"

#include "TVisaoListagem.h"
#include "uAcao.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QPushButton>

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

    listagem = new TVisaoListagem(this);
    listagem->setObjectName(QStringLiteral("listagem"));
    listagem->setGeometry(0, 24, width(), height() - 24);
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
    // the button row (24 pixels as drawn, more under a zoom).
    const int topo = b_clipboard->geometry().bottom();
    listagem->setGeometry(0, topo, width(), qMax(0, height() - topo));
}

void TformAssembler::Compila(const QString& Nome, std::string_view Fonte) {
    const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
    const QByteArray nome = Nome.toUtf8();

    compilando = true;
    texto.clear();
    // Room for every listing line (24 columns before the source line) and
    // a symbol line per source line, so the text is never copied to grow:
    // pages reserved and never written cost no memory.
    texto.reserve(Fonte.size() + 64 * linhas.size() + 4096);
    ::Compila(std::string_view(nome.constData(), static_cast<std::size_t>(nome.size())), linhas,
              *this, DataDeHoje(), *OrdemDoLocal());
    compilando = false;

    // One line feed was written after every line; the control holds the
    // lines without a final empty one.
    if (!texto.empty()) texto.pop_back();
    listagem->TrocaTexto(std::move(texto));
    texto = std::string();
}

void TformAssembler::Limpa() {
    texto.clear();
    if (!compilando) listagem->Limpa();
}

void TformAssembler::Escreve(std::string_view Linha) {
    if (compilando) {
        texto.append(Linha);
        texto += '\n';
    } else {
        listagem->AcrescentaLinha(Linha);
    }
}

void TformAssembler::MostraErro(const QString& S) {
    const QByteArray utf8 = S.toUtf8();
    MostraErro(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void TformAssembler::b_clipboardClick() {
    if (listagem->TemSelecao()) {
        listagem->Copia();
        return;
    }
    // Nothing selected: copy the whole listing and leave the caret where it was.
    QGuiApplication::clipboard()->setText(listagem->Texto());
}
