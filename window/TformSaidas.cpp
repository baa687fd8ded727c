#include "TformSaidas.h"

#include "uAcao.h"
#include "uHex.h"
#include "uSaidas.h"
#include "uTexto.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

enum { ColPasso, ColLinha, ColEnder, ColSaida, ColValor, NumColunas };

} // namespace

TTextoSaida TextoDaSaida(const TSaida& S) {
    if (S.Porta == TSaida::PortaVisor)
        return {QStringLiteral("visor"),
                QStringLiteral("%1 (%2)").arg(QString::fromStdString(Hexa2(S.Valor))).arg(S.Valor)};
    if (S.Porta == TSaida::PortaApagaFaixa)
        return {QStringLiteral("faixa"), QStringLiteral("apagada")};
    const std::string caractere(1, static_cast<char>(S.Valor));
    return {QStringLiteral("faixa"), QStringLiteral("%1 %2, a faixa: %3")
                                         .arg(QString::fromStdString(Hexa2(S.Valor)),
                                              QString::fromStdString(BannerLegivel(caractere)),
                                              QString::fromStdString(BannerLegivel(S.Faixa)))};
}

TformSaidas::TformSaidas(QWidget* Pai, TRegistroSaidas& Registro)
    : QWidget(Pai, Qt::Tool), registro(Registro) {
    setObjectName(QStringLiteral("formSaidas"));
    setWindowTitle(QStringLiteral("Saídas"));
    resize(520, 240);

    b_limparSaidas = new QPushButton(QStringLiteral("&Limpar"), this);
    b_limparSaidas->setObjectName(QStringLiteral("b_limparSaidas"));
    b_limparSaidas->setGeometry(0, 0, 75, 25);
    b_limparSaidas->setAutoDefault(false);

    listaSaidas = new QTreeWidget(this);
    listaSaidas->setObjectName(QStringLiteral("listaSaidas"));
    listaSaidas->setColumnCount(NumColunas);
    listaSaidas->setHeaderLabels({QStringLiteral("Passo"), QStringLiteral("Linha"),
                                  QStringLiteral("Endereço"), QStringLiteral("Saída"),
                                  QStringLiteral("Valor")});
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
    listaSaidas->setGeometry(0, topo, width(), std::max(0, height() - topo));
}

void TformSaidas::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    Atualiza();
}

void TformSaidas::Atualiza() {
    if (revisao == registro.Revisao()) return;
    revisao = registro.Revisao();
    const auto& saidas = registro.Saidas();
    const int n = static_cast<int>(saidas.size());
    auto passoDa = [this](int Linha) {
        return listaSaidas->topLevelItem(Linha)->data(ColPasso, Qt::UserRole).toULongLong();
    };
    listaSaidas->setUpdatesEnabled(false);
    // Only the rows that differ are rewritten: a run adds at the end, a step
    // back takes from the end, and the oldest leave from the top. Each row
    // carries its step number, which no two outputs share.
    while (listaSaidas->topLevelItemCount() > 0 && (n == 0 || passoDa(0) < saidas.front().Passo))
        delete listaSaidas->takeTopLevelItem(0);
    int comum = 0;
    const int antes = listaSaidas->topLevelItemCount();
    while (comum < antes && comum < n &&
           passoDa(comum) == saidas[static_cast<std::size_t>(comum)].Passo)
        ++comum;
    while (listaSaidas->topLevelItemCount() > comum)
        delete listaSaidas->takeTopLevelItem(listaSaidas->topLevelItemCount() - 1);
    QList<QTreeWidgetItem*> novas;
    for (int i = comum; i < n; ++i) {
        const TSaida& s = saidas[static_cast<std::size_t>(i)];
        const TTextoSaida texto = TextoDaSaida(s);
        auto* item = new QTreeWidgetItem(QStringList{
            QString::number(s.Passo), s.Linha > 0 ? QString::number(s.Linha) : QStringLiteral("–"),
            QString::fromStdString(Hexa2(s.Ender)), texto.Saida, texto.Valor});
        item->setData(ColPasso, Qt::UserRole, QVariant::fromValue<qulonglong>(s.Passo));
        novas.append(item);
    }
    listaSaidas->addTopLevelItems(novas);
    listaSaidas->setUpdatesEnabled(true);
    if (n > 0 && !novas.isEmpty()) listaSaidas->scrollToBottom();
}
