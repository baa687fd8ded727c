// The main window's handlers that open the learning aids: the tutor, the
// base converter, the instruction summary, the help viewer and the about box.
// The secondary windows are built the first time they are opened, then shown
// without modality and brought forward, even when the user had minimised
// them; their contents are left as they were.

#include "uMirlato.h"

#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"
#include "uJanelas.h"
#include "uMostraJanela.h"

void TformPrincipal::Assistente1Click() {
    MostraJanela(JanelaTutor());
}

void TformPrincipal::DecHex1Click() {
    MostraJanela(JanelaConversor());
}

void TformPrincipal::Ajuda1Click() {
    MostraJanela(JanelaResumo());
}

// A viewer that cannot be started throws ErroDeAcao; through the menu, the
// handler's wrapper shows it in an error box.
void TformPrincipal::Ajuda2Click() {
    AbreDocumentoAjuda();
}

void TformPrincipal::Sobreoprograma1Click() {
    MostraJanela(JanelaSobre());
}
