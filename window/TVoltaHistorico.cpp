/*
 * Adds three entries to the debugger's menu and connects them to going back through the saved
 * steps, to a history window and to an input queue window. The constructor hands the queue to the
 * debugger and registers a builder for each window, which fills its form pointer when run.
 * Atualiza later uses those pointers to refresh only windows that exist and are visible.
 */
#include "TVoltaHistorico.h"

#include "TDepuracao.h"
#include "TJanelaAdiada.h"
#include "TformEntrada.h"
#include "TformHistorico.h"
#include "uAcao.h"
#include "uMirlato.h"
#include "uMostraJanela.h"
#include "uSimula.h"

#include <QApplication>
#include <QMenu>

TVoltaHistorico::TVoltaHistorico(TformPrincipal* Janela, TDepuracao* Depuracao)
    : QObject(Depuracao), janela(Janela), depuracao(Depuracao) {
    setObjectName(QStringLiteral("voltaHistorico"));
    QMenu* menu = depuracao->Depurar1;
    VoltarAteParada1 = new QAction(QStringLiteral("V&oltar até a parada anterior"), menu);
    VoltarAteParada1->setObjectName(QStringLiteral("VoltarAteParada1"));
    VoltarAteParada1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    VoltarAteParada1->setEnabled(false);
    // Right after "Voltar um passo".
    menu->insertAction(depuracao->Explicacao1, VoltarAteParada1);

    Historico1 = new QAction(QStringLiteral("&Histórico"), menu);
    Historico1->setObjectName(QStringLiteral("Historico1"));
    Entrada1 = new QAction(QStringLiteral("E&ntrada"), menu);
    Entrada1->setObjectName(QStringLiteral("Entrada1"));
    // After "Explicação".
    const QList<QAction*> itens = menu->actions();
    const qsizetype i = itens.indexOf(depuracao->Explicacao1);
    // With Explicacao1 at index 5 of 8 entries, this is the entry at 6; if it is last or absent,
    // nullptr makes insertAction append. Both new entries go before this same one, so Historico1
    // stays above Entrada1.
    QAction* depois = i >= 0 && i + 1 < itens.size() ? itens[i + 1] : nullptr;
    menu->insertAction(depois, Historico1);
    menu->insertAction(depois, Entrada1);

    connect(VoltarAteParada1, &QAction::triggered, this,
            Protegido(janela, [this] { VoltaAteParadaClick(); }));
    connect(Historico1, &QAction::triggered, this, Protegido(janela, [this] { HistoricoClick(); }));
    connect(Entrada1, &QAction::triggered, this, Protegido(janela, [this] { EntradaClick(); }));
    connect(menu, &QMenu::aboutToShow, this,
            [this] { VoltarAteParada1->setEnabled(depuracao->Depurador.PassosGuardados() > 0); });
    depuracao->Depurador.DefineFila(&Fila);

    JanelaHistorico = new TJanelaAdiada(janela, QStringLiteral("formHistorico"), [this] {
        formHistorico = new TformHistorico(janela, depuracao->Depurador);
        formHistorico->AposVoltar = [this] { janela->AtualizaInterface(); };
        return formHistorico;
    });
    JanelaEntrada = new TJanelaAdiada(janela, QStringLiteral("formEntrada"), [this] {
        return formEntrada = new TformEntrada(janela, Fila);
    });
}

void TVoltaHistorico::VoltaAteParadaClick() {
    Running = false;
    // ParadaDeDados is read at each click, so it may be set or changed after construction. A
    // result of zero only beeps; the refresh below still runs.
    const bool voltou = depuracao->Depurador.VoltaAteParada(ParadaDeDados) > 0;
    if (!voltou) QApplication::beep();
    Running = false;
    depuracao->MostraParadaDeDado();
    depuracao->Depurador.Sincroniza();
    janela->AtualizaInterface();
}

void TVoltaHistorico::HistoricoClick() {
    MostraJanela(JanelaHistorico->Janela());
}

void TVoltaHistorico::EntradaClick() {
    MostraJanela(JanelaEntrada->Janela());
}

void TVoltaHistorico::Atualiza(bool Historico) {
    // Repeated here because Shift+F7 works without opening the menu, and a disabled action ignores
    // its shortcut.
    VoltarAteParada1->setEnabled(depuracao->Depurador.PassosGuardados() > 0);
    if (Historico && formHistorico && formHistorico->isVisible()) formHistorico->Atualiza();
    if (formEntrada && formEntrada->isVisible()) formEntrada->Atualiza();
}
