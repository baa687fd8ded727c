/*
 * Lists the recorded outputs in a tool window, one row per output. TformSaidas::Atualiza brings
 * the model's rows into line with the recorder and scrolls down when new ones came; the model then
 * turns a cell into text when the view asks for it, with TextoDaSaida wording the last two
 * columns. Showing the window and pressing the clear button both end in Atualiza, which compares
 * revision numbers to skip needless work.
 */
#include "TformSaidas.h"

#include "TDelegadoTexto.h"
#include "TModeloCauda.h"
#include "uAcao.h"
#include "uHex.h"
#include "uSaidas.h"
#include "uSimula.h"
#include "uTexto.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

namespace {

// NumColunas stays last so that it equals the number of columns; a new column goes before it and
// needs a title in headerData and a case in data.
enum { ColPasso, ColLinha, ColEnder, ColSaida, ColValor, NumColunas };

} // namespace

TTextoSaida TextoDaSaida(const TSaida& S) {
    if (S.Porta == TSaida::PortaVisor)
        return {QStringLiteral("visor"),
                QStringLiteral("%1 (%2)").arg(QString::fromStdString(Hexa2(S.Valor))).arg(S.Valor)};
    if (S.Porta == TSaida::PortaApagaFaixa)
        return {QStringLiteral("faixa"), QStringLiteral("apagada")};
    const std::string caractere(1, static_cast<char>(S.Valor));
    // The form of arg that takes several strings fills the markers in one pass, so a banner text
    // that itself holds "%2" is shown as it stands.
    return {QStringLiteral("faixa"), QStringLiteral("%1 %2, a faixa: %3")
                                         .arg(QString::fromStdString(Hexa2(S.Valor)),
                                              QString::fromStdString(BannerLegivel(caractere)),
                                              QString::fromStdString(BannerLegivel(S.Faixa)))};
}

// The outputs as rows; their texts are made only for the rows drawn or read.
class TModeloSaidas : public TModeloCauda<TSaida> {
  public:
    using TModeloCauda::TModeloCauda;

    int columnCount(const QModelIndex& Pai) const override {
        return Pai.isValid() ? 0 : NumColunas;
    }
    QVariant data(const QModelIndex& I, int Papel) const override {
        // A screen reader gets the same text as the screen; other roles, and rows past the end,
        // give an empty value.
        if (!I.isValid() || I.row() >= static_cast<int>(Linhas.size()) ||
            (Papel != Qt::DisplayRole && Papel != Qt::AccessibleTextRole))
            return {};
        const TSaida& s = Linhas[static_cast<std::size_t>(I.row())];
        switch (I.column()) {
        case ColPasso:
            return QString::number(s.Passo);
        case ColLinha:
            return s.Linha > 0 ? QString::number(s.Linha) : QStringLiteral("–");
        case ColEnder:
            return QString::fromStdString(Hexa2(s.Ender));
        case ColSaida:
            return TextoDaSaida(s).Saida;
        case ColValor:
            return TextoDaSaida(s).Valor;
        default:
            return {};
        }
    }
    QVariant headerData(int Secao, Qt::Orientation O, int Papel) const override {
        static const char* const titulos[NumColunas] = {"Passo", "Linha", "Endereço", "Saída",
                                                        "Valor"};
        if (O != Qt::Horizontal || Papel != Qt::DisplayRole || Secao < 0 || Secao >= NumColunas)
            return TModeloCauda::headerData(Secao, O, Papel);
        return QString::fromUtf8(titulos[Secao]);
    }
};

TformSaidas::TformSaidas(QWidget* Pai, TRegistroSaidas& Registro)
    : QWidget(Pai, Qt::Tool), registro(Registro) {
    // uAcessibilidade finds this window, its list and its button by their object names, so a name
    // changes in both places.
    setObjectName(QStringLiteral("formSaidas"));
    setWindowTitle(QStringLiteral("Saídas"));
    resize(520, 240);

    b_limparSaidas = new QPushButton(QStringLiteral("&Limpar"), this);
    b_limparSaidas->setObjectName(QStringLiteral("b_limparSaidas"));
    b_limparSaidas->setGeometry(0, 0, 75, 25);
    b_limparSaidas->setAutoDefault(false);

    modelo = new TModeloSaidas(this);
    listaSaidas = new QTreeView(this);
    listaSaidas->setObjectName(QStringLiteral("listaSaidas"));
    listaSaidas->setModel(modelo);
    modelo->AcompanhaVista(listaSaidas);
    modelo->MudaNoLugar(true);
    listaSaidas->setItemDelegate(new TDelegadoTexto(listaSaidas));
    listaSaidas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaSaidas->setRootIsDecorated(false);
    listaSaidas->setUniformRowHeights(true);
    listaSaidas->setAllColumnsShowFocus(true);
    listaSaidas->header()->setStretchLastSection(true);
    listaSaidas->setGeometry(0, 26, width(), height() - 26);

    connect(b_limparSaidas, &QPushButton::clicked, this, Protegido(this, [this] {
                registro.Limpa();
                Atualiza();
            }));
}

void TformSaidas::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    if (!listaSaidas) return;
    // Below the button (26 pixels as drawn, more under a zoom).
    const int topo = b_limparSaidas->geometry().bottom() + 2;
    // A button 25 pixels high from 0 has its bottom() at 24, so topo is 26. In a shorter window
    // the height stops at 0 instead of going negative.
    listaSaidas->setGeometry(0, topo, width(), std::max(0, height() - topo));
}

void TformSaidas::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    Atualiza();
}

void TformSaidas::Atualiza() {
    // An equal revision is not enough to return: the start or the end of a run must reach the
    // model too, even when no output came with it.
    if (revisao == registro.Revisao() && modelo->EmCorrida() == Running) return;
    revisao = registro.Revisao();
    // Each row carries its step number, which no two outputs share.
    const std::size_t antes = modelo->Linhas.size();
    const uint64_t ultimo = antes > 0 ? modelo->Linhas.back().Passo : 0;
    modelo->Sincroniza(
        registro.Saidas(), [](const TSaida& S) { return S.Passo; },
        [](const TSaida& A, const TSaida& B) { return A.Passo == B.Passo; },
        [](const TSaida& S) { return S; }, Running);
    // Rows dropped at the top can hide new ones: losing 3 and gaining 3 leaves the size equal, so
    // the last step number, taken before Sincroniza, is compared as well.
    const bool novas = !modelo->Linhas.empty() &&
                       (modelo->Linhas.size() != antes || modelo->Linhas.back().Passo != ultimo);
    if (novas) listaSaidas->scrollToBottom();
}
