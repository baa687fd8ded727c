#include "TformExplicacao.h"

#include "TDelegadoTexto.h"
#include "TModeloCauda.h"
#include "uAcao.h"
#include "uDepurador.h"
#include "uHex.h"

#include <QEvent>
#include <QHash>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <deque>

struct TLinhaExplicacao {
    uint64_t Passo = 0;
    QString Texto;
};

// The sentences the list shows, each with its step number, which no two
// share: the depurador's kept sentences as text.
class TModeloExplicacao : public TModeloCauda<TLinhaExplicacao> {
  public:
    using TModeloCauda::TModeloCauda;

    int columnCount(const QModelIndex& Pai) const override { return Pai.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& I, int Papel) const override {
        if (!I.isValid() || I.row() >= static_cast<int>(Linhas.size())) return {};
        if (Papel == Qt::DisplayRole || Papel == Qt::AccessibleTextRole || Papel == Qt::ToolTipRole)
            return Linhas[static_cast<std::size_t>(I.row())].Texto;
        return {};
    }

    void Define(const std::deque<TExplicacao>& Frases, bool Correndo) {
        Sincroniza(
            Frases, [](const auto& L) { return L.Passo; },
            [](const TLinhaExplicacao& L, const TExplicacao& F) { return L.Passo == F.Passo; },
            [](const TExplicacao& F) {
                const std::string texto = Hexa2(F.Ender) + ": " + F.Texto();
                return TLinhaExplicacao{
                    F.Passo, QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))};
            },
            Correndo);
    }
};

// Every row as tall as the tallest sentence wrapped at the list's width, so
// that the list can lay out its rows without measuring each: the sentences
// are measured once, as they arrive (a loop repeats the same ones), and all
// again only when the width or the font changes. While the machine runs,
// the list sits at its end and a refresh brings hundreds of sentences of
// which a screenful is seen: only the newest screenful is measured then,
// and the rest when the run stops (Pulou says some are waiting).
// The sentences are drawn wrapped from their kept layouts.
class TAlturaExplicacao : public TDelegadoTexto {
  public:
    TAlturaExplicacao(QListView* Lista, const TModeloExplicacao* Modelo)
        : TDelegadoTexto(Lista, true), lista(Lista), modelo(Modelo) {}

    QSize sizeHint(const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override {
        const int largura = lista->viewport()->width();
        if (largura != larguraMedida || Opcao.font != fonteMedida) {
            alturas.clear();
            larguraMedida = largura;
            fonteMedida = Opcao.font;
            maxima = 0;
            medidaAte = 0;
            pulou = false;
            // The least a row gets: the row of the newest sentence as Qt
            // measures it. Once per width and font: every sentence is
            // measured below as it arrives, in the layout it is drawn from
            // (Qt's measure would lay each newest sentence out once more
            // at every refresh of a run).
            umaLinha = QStyledItemDelegate::sizeHint(Opcao, Indice).height();
        }
        const auto& linhas = modelo->Linhas;
        // The rows past the last one measured, found from the end; every
        // row once the run stopped after some were skipped.
        std::size_t i = linhas.size();
        if (pulou && !Running) {
            i = 0;
            pulou = false;
        } else {
            while (i > 0 && linhas[i - 1].Passo > medidaAte)
                --i;
        }
        if (Running) {
            const auto emVista = static_cast<std::size_t>(
                lista->viewport()->height() / std::max({maxima, umaLinha, 1}) + 2);
            if (linhas.size() - i > emVista) {
                i = linhas.size() - emVista;
                pulou = true;
            }
        }
        // Each sentence measured in the layout that paint then draws it
        // from (QStyledItemDelegate::sizeHint would measure Indice's text,
        // and lay it out once more).
        QStyleOptionViewItem o = Opcao;
        initStyleOption(&o, Indice);
        for (; i < linhas.size(); ++i) {
            auto a = alturas.constFind(linhas[i].Texto);
            if (a == alturas.constEnd()) {
                if (alturas.size() > 20000) alturas.clear();
                a = alturas.insert(linhas[i].Texto, Tamanho(linhas[i].Texto, o, largura).height());
            }
            maxima = std::max(maxima, *a);
        }
        if (!linhas.empty()) medidaAte = linhas.back().Passo;
        return {largura, std::max(maxima, umaLinha)};
    }

    // Forgets the heights measured: after the rows went (Limpar), the
    // tallest may be shorter.
    void Esquece() { larguraMedida = -1; }
    // Rows a run skipped wait to be measured.
    bool Pulou() const { return pulou; }

  private:
    QListView* lista;
    const TModeloExplicacao* modelo;
    mutable QHash<QString, int> alturas;
    mutable int larguraMedida = -1;
    mutable QFont fonteMedida;
    mutable int maxima = 0;
    mutable int umaLinha = 0;
    mutable uint64_t medidaAte = 0;
    mutable bool pulou = false;
};

TformExplicacao::TformExplicacao(QWidget* Pai, TDepurador& Depurador)
    : QWidget(Pai, Qt::Tool), depurador(Depurador) {
    setObjectName(QStringLiteral("formExplicacao"));
    setWindowTitle(QStringLiteral("Explicação"));
    resize(520, 240);

    b_limpar = new QPushButton(QStringLiteral("Limpar"), this);
    b_limpar->setObjectName(QStringLiteral("b_limpar"));
    b_limpar->setGeometry(0, 0, 75, 25);
    b_limpar->setAutoDefault(false);

    modelo = new TModeloExplicacao(this);
    listaExplicacao = new QListView(this);
    listaExplicacao->setObjectName(QStringLiteral("listaExplicacao"));
    listaExplicacao->setModel(modelo);
    modelo->AcompanhaVista(listaExplicacao);
    listaExplicacao->setWordWrap(true);
    listaExplicacao->setUniformItemSizes(true);
    listaExplicacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaExplicacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    altura = new TAlturaExplicacao(listaExplicacao, modelo);
    listaExplicacao->setItemDelegate(altura);
    listaExplicacao->setGeometry(0, 26, width(), height() - 26);

    connect(b_limpar, &QPushButton::clicked, this, Protegido(this, [this] {
                depurador.LimpaExplicacoes();
                altura->Esquece();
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
    if (revisao != depurador.RevisaoExplicacoes() || modelo->EmCorrida() != Running) {
        revisao = depurador.RevisaoExplicacoes();
        modelo->Define(depurador.Explicacoes(), Running);
        if (!modelo->Linhas.empty()) listaExplicacao->scrollToBottom();
    } else if (!Running && altura->Pulou()) {
        // The run stopped with no new sentence: the rows it skipped are
        // measured now, so that none is cut when the list scrolls back.
        listaExplicacao->doItemsLayout();
    }
}
