#include "uMirlato.h"

#include "TDepuracao.h"
#include "TformAssembler.h"

#include <QPlainTextEdit>

// "&Compilar": shows the listing window, assembles the editor's text as it
// stands (saved or not) into the machine, and shows the new state.
void TformPrincipal::Compilar1Click() {
    formAssembler->show();
    formAssembler->Compila(NomeArq, editor->toPlainText());
    Depuracao->Montou();
    AtualizaInterface();
}
