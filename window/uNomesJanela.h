#pragma once
// The names of the last assembly in the main window: the operand of the
// next instruction ("C (1F)") in the register box, and the names that fall
// in each line of the memory dump, in its tooltip and in what a screen
// reader says of the line; the dump's text itself stays as it is.

#include <QString>

class QLabel;
class QListWidget;
struct TInstrucao;

// The operand for the register box: OperandoComNome, its name cut in the
// middle when the whole does not fit Rotulo's width ("CONT…(1F)").
QString OperandoNaCaixa(const TInstrucao& Instrucao, const QLabel* Rotulo);

// Gives each dump line the names that fall in it (tooltip and accessible
// description), when the assembly changed since the last call.
void MostraNomesNoDump(QListWidget* Dump);
