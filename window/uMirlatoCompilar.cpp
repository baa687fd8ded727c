#include "uMirlato.h"

#include "TDepuracao.h"
#include "TformAssembler.h"
#include "uMostraJanela.h"

#include <QPlainTextEdit>
#include <QTextDocument>

// "&Compilar": shows the listing window, assembles the editor's text as it
// stands (saved or not) into the machine, and shows the new state. The text
// is the document's raw text: toPlainText would turn a no-break space into a
// space, and the lines must be those of the same text saved to a file.
void TformPrincipal::Compilar1Click() {
    MostraJanela(formAssembler);
    formAssembler->Compila(NomeArq, editor->document()->toRawText());
    Depuracao->Montou();
    AtualizaInterface();
}
