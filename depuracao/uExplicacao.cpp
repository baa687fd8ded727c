#include "uExplicacao.h"

#include "uHex.h"
#include "uNomes.h"
#include "uSimula.h"

namespace {

std::string Bit(bool B) {
    return B ? "1" : "0";
}

// "N=0 e Z=1", the flags as the instruction left them.
std::string Flags() {
    return "N=" + Bit(ALU_N) + " e Z=" + Bit(ALU_Z);
}

// Where the operand's value came from: "a palavra do endereço 80", and for
// an indirect operand the address that pointed there.
std::string Origem(const TInstrucao& I) {
    std::string s = "a palavra do endereço " + Hexa2(OperandReg);
    if (I.Indireto) s += " (apontado pelo endereço " + Hexa2(I.Operando) + ")";
    return s;
}

// The target of a jump, with the address it was read from when indirect.
std::string Destino(const TInstrucao& I) {
    std::string s = "o endereço " + Hexa2(OperandReg);
    if (I.Indireto) s += " (lido no endereço " + Hexa2(I.Operando) + ")";
    return s;
}

// The port of IN and OUT, with the address it was read from when indirect.
std::string Porta(const TInstrucao& I) {
    if (!I.Indireto) return {};
    return " (porta lida no endereço " + Hexa2(I.Operando) + ")";
}

std::string Salto(const TInstrucao& I, const std::string& Inicio, bool Desviou,
                  const std::string& Motivo) {
    if (Desviou) return Inicio + " desviou para " + Destino(I) + " porque " + Motivo + ".";
    return Inicio + " não desviou porque " + Motivo + "; o PC foi para " + Hexa2(PC) + ".";
}

} // namespace

std::string ExplicaInstrucao(const TInstrucao& I, const TAntesDaInstrucao& Antes,
                             const TMapaFonte* Nomes) {
    std::string inicio(I.Mnemonico);
    if (I.TemOperando) {
        // Appended in two steps: GCC 12 takes " " + a temporary for an
        // overlapping copy (-Wrestrict) at -O3.
        inicio += ' ';
        inicio += Nomes ? OperandoComNome(I, *Nomes) : TextoOperando(I);
    }
    const int32_t valor = Memoria[OperandReg & 0xFF];
    const std::string acc = Hexa2(Antes.Acc);
    switch (I.Codigo) {
    case _NOP:
        return inicio + " não fez nada; o PC foi para " + Hexa2(PC) + ".";
    case _STA:
        return inicio + " guardou " + Hexa2(ACC) + ", o valor do ACC, no endereço " +
               Hexa2(OperandReg) +
               (I.Indireto ? " (apontado pelo endereço " + Hexa2(I.Operando) + ")" : "") + ".";
    case _LDA:
        return inicio + " pôs " + Hexa2(ACC) + ", " + Origem(I) + ", no ACC e deixou " + Flags() +
               ".";
    case _ADD:
        return inicio + " somou " + Hexa2(valor) + ", " + Origem(I) + ", ao ACC: " + acc + " + " +
               Hexa2(valor) + " = " + Hexa2(ACC) +
               (Antes.Acc + valor > 0xFF ? " (o vai-um se perde)" : "") + ", com " + Flags() + ".";
    case _SUB:
        return inicio + " subtraiu " + Hexa2(valor) + ", " + Origem(I) + ", do ACC: " + acc +
               " - " + Hexa2(valor) + " = " + Hexa2(ACC) +
               (Antes.Acc < valor ? " (o empréstimo se perde)" : "") + ", com " + Flags() + ".";
    case _OR:
        return inicio + " fez o OU bit a bit do ACC com " + Hexa2(valor) + ", " + Origem(I) + ": " +
               acc + " OU " + Hexa2(valor) + " = " + Hexa2(ACC) + ", com " + Flags() + ".";
    case _AND:
        return inicio + " fez o E bit a bit do ACC com " + Hexa2(valor) + ", " + Origem(I) + ": " +
               acc + " E " + Hexa2(valor) + " = " + Hexa2(ACC) + ", com " + Flags() + ".";
    case _NOT:
        return inicio + " inverteu os bits do ACC: " + acc + " virou " + Hexa2(ACC) + ", com " +
               Flags() + ".";
    case _JMP:
        return inicio + " desviou para " + Destino(I) + ".";
    case _JN:
        return Salto(I, inicio, Antes.N, "N era " + Bit(Antes.N));
    case _JZ:
        return Salto(I, inicio, Antes.Z, "Z era " + Bit(Antes.Z));
    case _JNZ:
        return Salto(I, inicio, !Antes.Z, "Z era " + Bit(Antes.Z));
    case _IN:
        // Reading the switches clears "Pronto"; said only when it was lit.
        if (OperandReg == 0)
            return inicio + Porta(I) + " leu as chaves, " + Hexa2(ACC) + ", para o ACC" +
                   (Antes.KeyStatus != 0 ? " e apagou \"Pronto\"." : ".");
        if (OperandReg == 1)
            return inicio + Porta(I) + " leu o estado de \"Pronto\", " + Hexa2(ACC) +
                   ", para o ACC.";
        return inicio + Porta(I) + " não leu nada: não há porta de entrada " + Hexa2(OperandReg) +
               "; o ACC continua " + Hexa2(ACC) + ".";
    case _OUT:
        if (OperandReg == 0)
            return inicio + Porta(I) + " mostrou " + acc + ", o valor do ACC, no visor.";
        if (OperandReg == 2) {
            std::string c;
            if (Antes.Acc >= 32 && Antes.Acc < 127)
                c = std::string(" ('") + static_cast<char>(Antes.Acc) + "')";
            return inicio + Porta(I) + " acrescentou " + acc + c + ", o valor do ACC, ao banner.";
        }
        if (OperandReg == 3) return inicio + Porta(I) + " apagou o banner.";
        return inicio + Porta(I) + " não fez nada: não há porta de saída " + Hexa2(OperandReg) +
               ".";
    case _LDI:
        if (I.Indireto)
            return inicio + " pôs " + Hexa2(ACC) + ", a palavra do endereço " + Hexa2(I.Operando) +
                   ", no ACC e deixou " + Flags() + ".";
        return inicio + " pôs o valor " + Hexa2(ACC) + " no ACC e deixou " + Flags() + ".";
    default: // HLT
        return inicio + " parou o processador; o PC ficou em " + Hexa2(PC) + ".";
    }
}
