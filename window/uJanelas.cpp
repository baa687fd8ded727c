#include "uJanelas.h"

#include "TDepuracao.h"
#include "TJanelaAdiada.h"
#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"
#include "uExercicioMenu.h"
#include "uMirlato.h"
#include "uTamanhoTexto.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// The holders of the secondary windows, children of the main window.
QPointer<TJanelaAdiada> AdiadaConversor;
QPointer<TJanelaAdiada> AdiadaSobre;
QPointer<TJanelaAdiada> AdiadaTutor;
QPointer<TJanelaAdiada> AdiadaResumo;
QPointer<TJanelaAdiada> AdiadaListagem;

// The window that Global points to; when there is none, Holder builds it
// (which sets Global). A window made directly, without a holder, is used as
// it is.
template <class T> T* JanelaDe(T*& Global, TJanelaAdiada* Holder) {
    if (!Global && Holder) Holder->Janela();
    return Global;
}

} // namespace

TformPrincipal* CriaJanelas() {
    formPrincipal = new TformPrincipal;
    TformPrincipal* p = formPrincipal;
    AdiadaConversor =
        new TJanelaAdiada(p, QStringLiteral("formHex"), [p] { return formHex = new TformHex(p); });
    AdiadaSobre = new TJanelaAdiada(p, QStringLiteral("AboutBox"),
                                    [p] { return AboutBox = new TAboutBox(p); });
    AdiadaTutor = new TJanelaAdiada(p, QStringLiteral("formAutoMonta"), [p] {
        return formAutoMonta = new TformAutoMonta(p, p->editor);
    });
    AdiadaResumo = new TJanelaAdiada(p, QStringLiteral("formAjuda"),
                                     [p] { return formAjuda = new TformAjuda(p); });
    AdiadaListagem = new TJanelaAdiada(p, QStringLiteral("formAssembler"), [p] {
        formAssembler = new TformAssembler(p);
        AcompanhaTamanhoTexto(formAssembler->listagem);
        return formAssembler;
    });
    // Ctrl+wheel sizes the text where text is read.
    AcompanhaTamanhoTexto(p->editor);
    return p;
}

void DestroiJanelas() {
    // Hidden first, so that a memory-edit field that loses the focus finds
    // the window whole.
    if (formPrincipal) formPrincipal->hide();
    delete formPrincipal;
    formPrincipal = nullptr;
    formHex = nullptr;
    AboutBox = nullptr;
    formAutoMonta = nullptr;
    formAjuda = nullptr;
    formAssembler = nullptr;
}

TformHex* JanelaConversor() {
    return JanelaDe(formHex, AdiadaConversor);
}

TAboutBox* JanelaSobre() {
    return JanelaDe(AboutBox, AdiadaSobre);
}

TformAutoMonta* JanelaTutor() {
    return JanelaDe(formAutoMonta, AdiadaTutor);
}

TformAjuda* JanelaResumo() {
    return JanelaDe(formAjuda, AdiadaResumo);
}

TformAssembler* JanelaListagem() {
    return JanelaDe(formAssembler, AdiadaListagem);
}
