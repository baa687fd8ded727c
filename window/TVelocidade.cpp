#include "TVelocidade.h"

#include "TDepuracao.h"
#include "uAcao.h"
#include "uMirlato.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>

namespace {

// The caption of a speed's menu entry; the accelerators are unique within
// the submenu: 1, 2, 5, 0, i, p.
QString TextoDoItem(int32_t Velocidade) {
    switch (Velocidade) {
    case 1:
        return QStringLiteral("&1 instrução por segundo");
    case 2:
        return QStringLiteral("&2 instruções por segundo");
    case 5:
        return QStringLiteral("&5 instruções por segundo");
    case 10:
        return QStringLiteral("1&0 instruções por segundo (normal)");
    case 25:
        return QStringLiteral("25 &instruções por segundo");
    default:
        return QStringLiteral("100 instruções &por segundo");
    }
}

} // namespace

TVelocidade::TVelocidade(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
    setObjectName(QStringLiteral("velocidade"));

    // The submenu goes after the run commands of "Depurar".
    QMenu* depurar = Janela->Depuracao->Depurar1;
    depurar->addSeparator();
    Velocidade1 = depurar->addMenu(QStringLiteral("Veloci&dade"));
    Velocidade1->setObjectName(QStringLiteral("Velocidade1"));
    grupo = new QActionGroup(this);
    grupo->setExclusive(true);

    // A small list in the box "Controle de execução", under "Parar" and
    // "Reset", where the drawn panel has nothing.
    cb_velocidade = new QComboBox(Janela->GroupBox3);
    cb_velocidade->setObjectName(QStringLiteral("cb_velocidade"));
    cb_velocidade->setGeometry(118, 76, 84, 18);
    cb_velocidade->setToolTip(QStringLiteral("Velocidade da execução (instruções por segundo)"));
    cb_velocidade->setAccessibleName(QStringLiteral("Velocidade"));
    cb_velocidade->setFocusPolicy(Qt::TabFocus);

    for (const int32_t v : Velocidades) {
        QAction* a = Velocidade1->addAction(TextoDoItem(v));
        a->setObjectName(QStringLiteral("Velocidade%1").arg(v));
        a->setCheckable(true);
        a->setChecked(v == velocidade);
        a->setData(v);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this,
                Protegido(Janela, [this, v] { DefineVelocidade(v); }));
        cb_velocidade->addItem(QStringLiteral("%1 por s").arg(v), v);
    }
    cb_velocidade->setCurrentIndex(cb_velocidade->findData(velocidade));
    connect(cb_velocidade, &QComboBox::activated, this, [this](int Indice) {
        ExecutaAcao(janela,
                    [this, Indice] { DefineVelocidade(cb_velocidade->itemData(Indice).toInt()); });
    });
    // After the window's own handler has read the check box.
    connect(Janela->cb_rapido, &QCheckBox::toggled, this,
            Protegido(Janela, [this] { AplicaIntervalo(); }));
    AplicaIntervalo();
}

void TVelocidade::DefineVelocidade(int32_t InstrucoesPorSegundo) {
    bool valida = false;
    for (const int32_t v : Velocidades)
        valida = valida || v == InstrucoesPorSegundo;
    if (!valida) return;
    velocidade = InstrucoesPorSegundo;
    for (QAction* a : grupo->actions())
        a->setChecked(a->data().toInt() == velocidade);
    cb_velocidade->setCurrentIndex(cb_velocidade->findData(velocidade));
    AplicaIntervalo();
    emit VelocidadeMudou(velocidade);
}

void TVelocidade::AplicaIntervalo() {
    // "Rápido" runs its batch of 100 every 100 ms, as it always did.
    const int intervalo = janela->cb_rapido->isChecked() ? 100 : 1000 / velocidade;
    if (janela->Timer1->interval() != intervalo) janela->Timer1->setInterval(intervalo);
}
