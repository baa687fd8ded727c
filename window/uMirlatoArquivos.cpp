// Source files, the editor's clipboard commands and memory image files.

#include "uMirlato.h"

void TformPrincipal::Novo1Click() {}
void TformPrincipal::Abrir1Click() {}
void TformPrincipal::Salvar1Click() {}
void TformPrincipal::SalvarComo1Click() {}
void TformPrincipal::Sair1Click() {}
void TformPrincipal::CutBtnClick() {}
void TformPrincipal::CopyBtnClick() {}
void TformPrincipal::PasteBtnClick() {}
void TformPrincipal::Desfazer1Click() {}
void TformPrincipal::AbrirLingMquina1Click() {}
void TformPrincipal::SalvarLingMquina1Click() {}
