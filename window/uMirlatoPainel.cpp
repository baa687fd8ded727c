// Front-panel switches and key; register and memory editing.

#include "uMirlato.h"

void TformPrincipal::click_liga(TBotaoImagem*) {}
void TformPrincipal::click_desliga(TBotaoImagem*) {}
void TformPrincipal::b_entrarClick() {}
void TformPrincipal::b_zeraClick() {}
void TformPrincipal::b_PCClick() {}
void TformPrincipal::b_ACCClick() {}
void TformPrincipal::b_ZClick() {}
void TformPrincipal::b_NClick() {}
void TformPrincipal::e_enderExit() {}
void TformPrincipal::e_valorExit() {}
void TformPrincipal::e_valorKeyUp(int) {}
void TformPrincipal::b_recuaClick() {}
void TformPrincipal::b_avancaClick() {}
void TformPrincipal::Zerarmemria1Click() {}
