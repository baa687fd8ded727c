// The main window's handlers that open the learning aids: the tutor, the
// base converter, the instruction summary, the help viewer and the about box.
// The secondary windows are shown without modality; showing one that is
// already shown changes nothing.

#include "uMirlato.h"

#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"

void TformPrincipal::Assistente1Click() {
    formAutoMonta->show();
}

void TformPrincipal::DecHex1Click() {
    formHex->show();
}

void TformPrincipal::Ajuda1Click() {
    formAjuda->show();
}

// A viewer that cannot be started throws ErroDeAcao; through the menu, the
// handler's wrapper shows it in an error box.
void TformPrincipal::Ajuda2Click() {
    AbreDocumentoAjuda();
}

void TformPrincipal::Sobreoprograma1Click() {
    AboutBox->show();
}
