/*
 * Turns one executed instruction into a Portuguese sentence, working from the decoded instruction
 * and two views of the machine, before and after it ran. The shorter ExplicaInstrucao builds the
 * operand text, takes the after view from the simulator's global state and passes both to the
 * longer one, which picks the sentence by opcode. That longer one reads no globals, so it also
 * serves for a state that is no longer the machine's current one.
 */
#include "uExplicacao.h"

#include "uHex.h"
#include "uNomes.h"
#include "uSimula.h"

namespace {

std::string Bit(bool B) {
    return B ? "1" : "0";
}

// "N=0 e Z=1", the flags as the instruction left them.
std::string Flags(const TDepoisDaInstrucao& D) {
    return "N=" + Bit(D.N) + " e Z=" + Bit(D.Z);
}

// Where the operand's value came from: "a palavra do endereço 80", and for
// an indirect operand the address that pointed there.
std::string Origem(const TInstrucao& I, const TDepoisDaInstrucao& D) {
    std::string s = "a palavra do endereço " + Hexa2(D.Operando);
    if (I.Indireto) s += " (apontado pelo endereço " + Hexa2(I.Operando) + ")";
    return s;
}

// The target of a jump, with the address it was read from when indirect.
std::string Destino(const TInstrucao& I, const TDepoisDaInstrucao& D) {
    std::string s = "o endereço " + Hexa2(D.Operando);
    if (I.Indireto) s += " (lido no endereço " + Hexa2(I.Operando) + ")";
    return s;
}

// The port of IN and OUT, with the address it was read from when indirect.
std::string Porta(const TInstrucao& I) {
    // With a direct operand the port number already stands in the sentence's opening, so nothing
    // is added.
    if (!I.Indireto) return {};
    return " (porta lida no endereço " + Hexa2(I.Operando) + ")";
}

// Desviou only picks the sentence form; the caller must pass a Motivo that agrees with it. A JZ
// not taken with PC at 12 ends "não desviou porque Z era 0; o PC foi para 12.".
std::string Salto(const TInstrucao& I, const TDepoisDaInstrucao& D, const std::string& Inicio,
                  bool Desviou, const std::string& Motivo) {
    if (Desviou) return Inicio + " desviou para " + Destino(I, D) + " porque " + Motivo + ".";
    return Inicio + " não desviou porque " + Motivo + "; o PC foi para " + Hexa2(D.Pc) + ".";
}

} // namespace

// The values fill the struct by position, so their order must match the field order in the header.
// The mask keeps the memory index within 0..FF. Call it before another instruction runs, or the
// values belong to that later one.
TDepoisDaInstrucao TDepoisDaInstrucao::DaMaquina() {
    return {ACC, ALU_N, ALU_Z, PC, OperandReg, Memoria[OperandReg & 0xFF]};
}

// The result is empty for an instruction without operand. A null Nomes is allowed and gives the
// plain operand text.
std::string OperandoExplicado(const TInstrucao& I, const TMapaFonte* Nomes) {
    if (!I.TemOperando) return {};
    return Nomes ? OperandoComNome(I, *Nomes) : TextoOperando(I);
}

std::string ExplicaInstrucao(const TInstrucao& I, const TAntesDaInstrucao& Antes,
                             const TMapaFonte* Nomes) {
    return ExplicaInstrucao(I, OperandoExplicado(I, Nomes), Antes, TDepoisDaInstrucao::DaMaquina());
}

std::string ExplicaInstrucao(const TInstrucao& I, const std::string& Operando,
                             const TAntesDaInstrucao& Antes, const TDepoisDaInstrucao& D) {
    std::string inicio(I.Mnemonico);
    if (I.TemOperando) {
        // Appended in two steps: GCC 12 takes " " + a temporary for an
        // overlapping copy (-Wrestrict) at -O3.
        inicio += ' ';
        inicio += Operando;
    }
    // Read after the instruction ran, yet still the value it used: the arithmetic and logic cases
    // that show it change the ACC, not memory. STA does write memory, and its sentence leaves this
    // value out.
    const int32_t valor = D.Valor;
    const std::string acc = Hexa2(Antes.Acc);
    switch (I.Codigo) {
    case _NOP:
        return inicio + " não fez nada; o PC foi para " + Hexa2(D.Pc) + ".";
    case _STA:
        return inicio + " guardou " + Hexa2(D.Acc) + ", o valor do ACC, no endereço " +
               Hexa2(D.Operando) +
               (I.Indireto ? " (apontado pelo endereço " + Hexa2(I.Operando) + ")" : "") + ".";
    case _LDA:
        return inicio + " pôs " + Hexa2(D.Acc) + ", " + Origem(I, D) + ", no ACC e deixou " +
               Flags(D) + ".";
    case _ADD:
        // The sum is redone from the old ACC because D.Acc holds only the wrapped result: F0 + 20
        // gives 110, above FF, so the sentence shows 10 and mentions the lost carry.
        return inicio + " somou " + Hexa2(valor) + ", " + Origem(I, D) + ", ao ACC: " + acc +
               " + " + Hexa2(valor) + " = " + Hexa2(D.Acc) +
               (Antes.Acc + valor > 0xFF ? " (o vai-um se perde)" : "") + ", com " + Flags(D) + ".";
    case _SUB:
        // A borrow is lost when the old ACC is smaller than the operand: 05 - 07 shows FE.
        return inicio + " subtraiu " + Hexa2(valor) + ", " + Origem(I, D) + ", do ACC: " + acc +
               " - " + Hexa2(valor) + " = " + Hexa2(D.Acc) +
               (Antes.Acc < valor ? " (o empréstimo se perde)" : "") + ", com " + Flags(D) + ".";
    case _OR:
        return inicio + " fez o OU bit a bit do ACC com " + Hexa2(valor) + ", " + Origem(I, D) +
               ": " + acc + " OU " + Hexa2(valor) + " = " + Hexa2(D.Acc) + ", com " + Flags(D) +
               ".";
    case _AND:
        return inicio + " fez o E bit a bit do ACC com " + Hexa2(valor) + ", " + Origem(I, D) +
               ": " + acc + " E " + Hexa2(valor) + " = " + Hexa2(D.Acc) + ", com " + Flags(D) + ".";
    case _NOT:
        return inicio + " inverteu os bits do ACC: " + acc + " virou " + Hexa2(D.Acc) + ", com " +
               Flags(D) + ".";
    case _JMP:
        return inicio + " desviou para " + Destino(I, D) + ".";
    case _JN:
        // The conditional jumps test the flags from before the instruction, the ones the decision
        // was based on.
        return Salto(I, D, inicio, Antes.N, "N era " + Bit(Antes.N));
    case _JZ:
        return Salto(I, D, inicio, Antes.Z, "Z era " + Bit(Antes.Z));
    case _JNZ:
        // Only the condition is negated; the reason still quotes Z as it was, so a taken JNZ reads
        // "porque Z era 0".
        return Salto(I, D, inicio, !Antes.Z, "Z era " + Bit(Antes.Z));
    // The port is tested in D.Operando, where indirection is already resolved; Porta adds where it
    // was read from. Ports other than 0 and 1 fall through to the last sentence.
    case _IN:
        // Reading the switches clears "Pronto"; said only when it was lit.
        if (D.Operando == 0)
            return inicio + Porta(I) + " leu as chaves, " + Hexa2(D.Acc) + ", para o ACC" +
                   (Antes.KeyStatus != 0 ? " e apagou \"Pronto\"." : ".");
        if (D.Operando == 1)
            return inicio + Porta(I) + " leu o estado de \"Pronto\", " + Hexa2(D.Acc) +
                   ", para o ACC.";
        return inicio + Porta(I) + " não leu nada: não há porta de entrada " + Hexa2(D.Operando) +
               "; o ACC continua " + Hexa2(D.Acc) + ".";
    case _OUT:
        if (D.Operando == 0)
            return inicio + Porta(I) + " mostrou " + acc + ", o valor do ACC, no visor.";
        if (D.Operando == 2) {
            std::string c;
            // Only printable ASCII, 32 to 126, is also shown as a character: 41 reads "41 ('A')",
            // while 0A stays as hex alone, keeping control characters out of the sentence.
            if (Antes.Acc >= 32 && Antes.Acc < 127)
                c = std::string(" ('") + static_cast<char>(Antes.Acc) + "')";
            return inicio + Porta(I) + " acrescentou " + acc + c + ", o valor do ACC, ao banner.";
        }
        if (D.Operando == 3) return inicio + Porta(I) + " apagou o banner.";
        return inicio + Porta(I) + " não fez nada: não há porta de saída " + Hexa2(D.Operando) +
               ".";
    case _LDI:
        // The indirect form takes its value from the word at I.Operando, so that single address is
        // named and Origem, which would mention two, is not used.
        if (I.Indireto)
            return inicio + " pôs " + Hexa2(D.Acc) + ", a palavra do endereço " +
                   Hexa2(I.Operando) + ", no ACC e deixou " + Flags(D) + ".";
        return inicio + " pôs o valor " + Hexa2(D.Acc) + " no ACC e deixou " + Flags(D) + ".";
    // Any opcode without a case of its own also gets this sentence, so a new instruction needs its
    // case above.
    default: // HLT
        return inicio + " parou o processador; o PC ficou em " + Hexa2(D.Pc) + ".";
    }
}
