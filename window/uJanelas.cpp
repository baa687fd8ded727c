#include "uJanelas.h"

#include "TDepuracao.h"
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

TformPrincipal* CriaJanelas() {
    formPrincipal = new TformPrincipal;
    formHex = new TformHex(formPrincipal);
    AboutBox = new TAboutBox(formPrincipal);
    formAutoMonta = new TformAutoMonta(formPrincipal, formPrincipal->editor);
    formAjuda = new TformAjuda(formPrincipal);
    formAssembler = new TformAssembler(formPrincipal);
    // Ctrl+wheel sizes the text where text is read.
    AcompanhaTamanhoTexto(formPrincipal->editor);
    AcompanhaTamanhoTexto(formAssembler->listagem);
    return formPrincipal;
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
