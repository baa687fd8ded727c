/*
 * Sets up and tears down the program's windows around a test. The constructor saves the four help
 * settings, resets the shared machine and window state and then creates the windows; the
 * destructor destroys them before putting the settings back. The lookups find widgets by object
 * name.
 */
#include "Janelas.h"

#include "TJanelaAdiada.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

TJanelas::TJanelas()
    : iniciaProcesso(IniciaProcesso), visualizadorAjuda(VisualizadorAjuda),
      documentoAjuda(DocumentoAjuda), arquivoResumo(ArquivoResumo) {
    InicMaquina(true);
    BannerReg.clear();
    Running = false;
    EnderAlterado = 0;
    NomeArq.clear();
    ExecucaoRapida = false;
    TDialogos::DefineUltimasPastas({});

    // Comes last so that the windows start from the state reset above. Respostas, a member, is
    // already built and can answer a box raised here.
    Principal = CriaJanelas();
}

TJanelas::~TJanelas() {
    DestroiJanelas();
    Running = false;

    IniciaProcesso = iniciaProcesso;
    VisualizadorAjuda = visualizadorAjuda;
    DocumentoAjuda = documentoAjuda;
    ArquivoResumo = arquivoResumo;
}

QString TJanelas::Texto(const QString& Nome) const {
    const auto* rotulo = Principal->findChild<QLabel*>(Nome);
    return rotulo ? rotulo->text() : QStringLiteral("<sem %1>").arg(Nome);
}

bool TJanelas::Aciona(const QString& Nome) const {
    if (auto* acao = Principal->findChild<QAction*>(Nome)) {
        acao->trigger();
        return true;
    }
    if (auto* botao = Principal->findChild<QAbstractButton*>(Nome)) {
        botao->click();
        return true;
    }
    return false;
}

QWidget* JanelaSecundaria(QWidget* Principal, const QString& Nome) {
    for (TJanelaAdiada* a : JanelasAdiadas(Principal))
        if (a->Nome() == Nome) return a->Janela();
    return Principal->findChild<QWidget*>(Nome);
}

void FechaJanelas(std::unique_ptr<TJanelas>& Janelas) {
    if (!Janelas) return;
    const int inesperados = Janelas->Respostas.Inesperados;
    const QString ultimo =
        Janelas->Respostas.Pedidos.isEmpty() ? QString() : Janelas->Respostas.Pedidos.last().Texto;
    // The count and the last text are copied beforehand because Respostas dies with the object.
    // Closing precedes the check, since a failing QVERIFY2 returns at once.
    Janelas.reset();
    QVERIFY2(inesperados == 0,
             qPrintable(QStringLiteral("%1 box(es) asked with no answer queued; the last: \"%2\"")
                            .arg(inesperados)
                            .arg(ultimo)));
}
