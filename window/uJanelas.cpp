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
QPointer<TJanelaAdiada> adiadaConversor;
QPointer<TJanelaAdiada> adiadaSobre;
QPointer<TJanelaAdiada> adiadaTutor;
QPointer<TJanelaAdiada> adiadaResumo;
QPointer<TJanelaAdiada> adiadaListagem;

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
    adiadaConversor =
        new TJanelaAdiada(p, QStringLiteral("formHex"), [p] { return formHex = new TformHex(p); });
    adiadaSobre = new TJanelaAdiada(p, QStringLiteral("AboutBox"),
                                    [p] { return AboutBox = new TAboutBox(p); });
    adiadaTutor = new TJanelaAdiada(p, QStringLiteral("formAutoMonta"), [p] {
        return formAutoMonta = new TformAutoMonta(p, p->editor);
    });
    adiadaResumo = new TJanelaAdiada(p, QStringLiteral("formAjuda"),
                                     [p] { return formAjuda = new TformAjuda(p); });
    adiadaListagem = new TJanelaAdiada(p, QStringLiteral("formAssembler"), [p] {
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
    return JanelaDe(formHex, adiadaConversor);
}

TAboutBox* JanelaSobre() {
    return JanelaDe(AboutBox, adiadaSobre);
}

TformAutoMonta* JanelaTutor() {
    return JanelaDe(formAutoMonta, adiadaTutor);
}

TformAjuda* JanelaResumo() {
    return JanelaDe(formAjuda, adiadaResumo);
}

TformAssembler* JanelaListagem() {
    return JanelaDe(formAssembler, adiadaListagem);
}
