#include "uMirlato.h"

#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TformAssembler.h"
#include "uJanelas.h"
#include "uMostraJanela.h"

// "&Compilar": shows the listing window, assembles the editor's text as it
// stands (saved or not) into the machine, and shows the new state. The text
// is read by FonteDoEditor, as every command that assembles it reads it.
void TformPrincipal::Compilar1Click() {
    TformAssembler* listagem = JanelaListagem();
    MostraJanela(listagem);
    listagem->Compila(NomeArq, FonteDoEditor(*editor));
    Depuracao->Montou();
    AtualizaInterface();
}
