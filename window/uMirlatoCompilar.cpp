#include "uMirlato.h"

void TformPrincipal::Compilar1Click() {}
