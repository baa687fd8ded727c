#include "uMirlato.h"

#include "TformAssembler.h"
#include "uMostraJanela.h"

#include <QPlainTextEdit>

// "&Compilar": shows the listing window, assembles the editor's text as it
// stands (saved or not) into the machine, and shows the new state.
void TformPrincipal::Compilar1Click() {
    MostraJanela(formAssembler);
    formAssembler->Compila(NomeArq, editor->toPlainText());
    AtualizaInterface();
}
