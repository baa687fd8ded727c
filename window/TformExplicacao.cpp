#include "TformExplicacao.h"

#include "uAcao.h"
#include "uDepurador.h"
#include "uHex.h"

#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// The height of a wrapped sentence, measured once per text, width and
// font: a run in a loop repeats the same sentences, and the list lays out
// all of its items again whenever items come and go.
class TAlturaGuardada : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override {
        if (Opcao.rect.width() != largura || Opcao.font != fonte) {
            tamanhos.clear();
            largura = Opcao.rect.width();
            fonte = Opcao.font;
        }
        const QString texto = Indice.data(Qt::DisplayRole).toString();
        auto i = tamanhos.constFind(texto);
        if (i != tamanhos.constEnd()) return *i;
        if (tamanhos.size() > 20000) tamanhos.clear();
        const QSize t = QStyledItemDelegate::sizeHint(Opcao, Indice);
        tamanhos.insert(texto, t);
        return t;
    }

  private:
    mutable QHash<QString, QSize> tamanhos;
    mutable int largura = -1;
    mutable QFont fonte;
};

} // namespace

TformExplicacao::TformExplicacao(QWidget* Pai, TDepurador& Depurador)
    : QWidget(Pai, Qt::Tool), depurador(Depurador) {
    setObjectName(QStringLiteral("formExplicacao"));
    setWindowTitle(QStringLiteral("Explicação"));
    resize(520, 240);

    b_limpar = new QPushButton(QStringLiteral("Limpar"), this);
    b_limpar->setObjectName(QStringLiteral("b_limpar"));
    b_limpar->setGeometry(0, 0, 75, 25);
    b_limpar->setAutoDefault(false);

    listaExplicacao = new QListWidget(this);
    listaExplicacao->setObjectName(QStringLiteral("listaExplicacao"));
    listaExplicacao->setWordWrap(true);
    listaExplicacao->setUniformItemSizes(false);
    listaExplicacao->setItemDelegate(new TAlturaGuardada(listaExplicacao));
    listaExplicacao->setGeometry(0, 26, width(), height() - 26);

    connect(b_limpar, &QPushButton::clicked, this, Protegido(this, [this] {
                depurador.LimpaExplicacoes();
                Atualiza();
            }));
}

void TformExplicacao::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    if (!listaExplicacao) return;
    // Below the button (26 pixels as drawn, more under a zoom).
    const int topo = b_limpar->geometry().bottom() + 2;
    listaExplicacao->setGeometry(0, topo, width(), std::max(0, height() - topo));
}

void TformExplicacao::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    depurador.Explica(true);
    Atualiza();
}

void TformExplicacao::hideEvent(QHideEvent* E) {
    QWidget::hideEvent(E);
    depurador.Explica(false);
}

void TformExplicacao::Atualiza() {
    if (revisao == depurador.RevisaoExplicacoes()) return;
    revisao = depurador.RevisaoExplicacoes();
    const auto& frases = depurador.Explicacoes();
    listaExplicacao->setUpdatesEnabled(false);
    // Only the sentences that differ from the list's are rewritten: a tick
    // adds at the end, a step back takes from the end.
    const int n = static_cast<int>(frases.size());
    // Sentences beyond the kept ones leave from the top.
    while (listaExplicacao->count() > 0 &&
           (n == 0 ||
            listaExplicacao->item(0)->data(Qt::UserRole).toULongLong() < frases.front().Passo))
        delete listaExplicacao->takeItem(0);
    int comum = 0;
    const int antes = listaExplicacao->count();
    // The list's items carry their step number; the common prefix stays.
    while (comum < antes && comum < n &&
           listaExplicacao->item(comum)->data(Qt::UserRole).toULongLong() ==
               frases[static_cast<std::size_t>(comum)].Passo)
        ++comum;
    while (listaExplicacao->count() > comum)
        delete listaExplicacao->takeItem(listaExplicacao->count() - 1);
    for (int i = comum; i < n; ++i) {
        const TExplicacao& f = frases[static_cast<std::size_t>(i)];
        const std::string texto = Hexa2(f.Ender) + ": " + f.Texto;
        auto* item = new QListWidgetItem(
            QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(f.Passo));
        listaExplicacao->addItem(item);
    }
    listaExplicacao->setUpdatesEnabled(true);
    if (n > 0) listaExplicacao->scrollToBottom();
}
