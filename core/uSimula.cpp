/*
 * Holds the machine in global variables and advances it by one instruction per call of
 * ExecutaInstrucao. Nothing here repeats the cycle: HLT just clears Running, and a caller that
 * runs continuously has to look at it. Words are bytes kept in int32_t, so sums, differences and
 * addresses are masked back to 0..255.
 */
#include "uSimula.h"

#include <algorithm>

int32_t ACC = 0;
int32_t PC = 0;
bool ALU_N = false;
bool ALU_Z = false;
int32_t InstReg = 0;
int32_t OperandReg = 0;
bool EndIndireto = false;
int32_t DisplayReg = 0;
int32_t KeyReg = 0;
int32_t KeyStatusReg = 0;
std::string BannerReg;
int32_t Memoria[256] = {};
bool Running = false;

// A new machine variable has to be added to the struct, here and in Restaura, or a saved machine
// comes back without it.
TEstadoMaquina TEstadoMaquina::Captura() {
    TEstadoMaquina e;
    e.ACC = ::ACC;
    e.PC = ::PC;
    e.N = ALU_N;
    e.Z = ALU_Z;
    e.InstReg = ::InstReg;
    e.OperandReg = ::OperandReg;
    e.EndIndireto = ::EndIndireto;
    e.DisplayReg = ::DisplayReg;
    e.KeyReg = ::KeyReg;
    e.KeyStatusReg = ::KeyStatusReg;
    e.BannerReg = ::BannerReg;
    std::copy(std::begin(::Memoria), std::end(::Memoria), e.Memoria.begin());
    e.Running = ::Running;
    return e;
}

// Inside this member a plain name such as ACC is the saved value, and :: reaches the machine's own
// variable.
void TEstadoMaquina::Restaura() const {
    ::ACC = ACC;
    ::PC = PC;
    ALU_N = N;
    ALU_Z = Z;
    ::InstReg = InstReg;
    ::OperandReg = OperandReg;
    ::EndIndireto = EndIndireto;
    ::DisplayReg = DisplayReg;
    ::KeyReg = KeyReg;
    ::KeyStatusReg = KeyStatusReg;
    ::BannerReg = BannerReg;
    std::copy(Memoria.begin(), Memoria.end(), std::begin(::Memoria));
    ::Running = Running;
}

void ZeraMemoria() {
    for (int32_t& palavra : Memoria)
        palavra = 0;
}

void InicMaquina(bool Zerando) {
    if (Zerando) ZeraMemoria();
    PC = 0;
    ACC = 0;
    ALU_N = false;
    // Z stays false although ACC is 0, so a JZ before any flag-setting instruction does not jump.
    ALU_Z = false;
    DisplayReg = 0;
    KeyReg = 0;
    KeyStatusReg = 0;
}

void AtualizaNZ() {
    ALU_N = (ACC & 0x80) != 0;
    ALU_Z = ACC == 0;
}

void ExecutaInstrucao() {
    // Work on local copies of the registers: the compiler cannot keep the
    // globals in registers across the stores into Memoria, which shares
    // their type.
    int32_t pc = PC;
    int32_t acc = ACC;

    // The opcode is in bits 7 to 4 and the indirect bit is bit 0: 0x21 is an indirect LDA. Bits 1
    // to 3 are ignored.
    const int32_t palavra = Memoria[pc];
    const int32_t op = (palavra >> 4) & 0x0F;
    const bool indireto = (palavra & 1) != 0;
    int32_t operando = 0;
    if (TemOperando(op)) {
        // The address wraps: an instruction at 255 takes its operand byte from address 0.
        operando = Memoria[(pc + 1) & 0xFF] & 0xFF;
        if (indireto) operando = Memoria[operando] & 0xFF;
        // PC moves on before the switch, so a taken jump just overwrites it and an untaken one
        // needs no code.
        pc = (pc + 2) & 0xFF;
    } else {
        pc = (pc + 1) & 0xFF;
    }
    InstReg = op;
    EndIndireto = indireto;
    OperandReg = operando;

    bool flags = false; // the instruction sets N and Z from the new ACC
    switch (op) {
    case _NOP:
        break;
    case _STA:
        Memoria[operando] = acc;
        break;
    case _LDA:
        acc = Memoria[operando];
        flags = true;
        break;
    case _ADD:
        // Wraps at 256: 200 + 100 gives 44.
        acc = (acc + Memoria[operando]) & 0xFF;
        flags = true;
        break;
    case _OR:
        acc = acc | Memoria[operando];
        flags = true;
        break;
    case _AND:
        acc = acc & Memoria[operando];
        flags = true;
        break;
    case _NOT:
        acc = acc ^ 0xFF;
        flags = true;
        break;
    case _SUB:
        // A negative difference wraps too: 5 - 7 gives 254, which sets N.
        acc = (acc - Memoria[operando]) & 0xFF;
        flags = true;
        break;
    case _JMP:
        pc = operando;
        break;
    case _JN:
        if (ALU_N) pc = operando;
        break;
    case _JZ:
        if (ALU_Z) pc = operando;
        break;
    case _JNZ:
        if (!ALU_Z) pc = operando;
        break;
    case _IN:
        // Reading the switches also clears the ready status. Other ports leave ACC alone, and no
        // IN changes the flags.
        if (operando == 0) {
            acc = KeyReg;
            KeyStatusReg = 0;
        } else if (operando == 1) {
            acc = KeyStatusReg;
        }
        break;
    case _OUT:
        if (operando == 0) {
            DisplayReg = acc;
        } else if (operando == 2) {
            BannerReg.push_back(static_cast<char>(acc & 0xFF));
            // The oldest bytes go first, so the banner keeps its last MaxBanner bytes.
            if (BannerReg.size() > MaxBanner) BannerReg.erase(0, BannerReg.size() - MaxBanner);
        } else if (operando == 3) {
            BannerReg.clear();
        }
        break;
    case _LDI:
        acc = operando;
        flags = true;
        break;
    case _HLT:
        Running = false;
        // Steps back onto the HLT itself, so executing again halts again at the same address.
        pc = (pc - 1) & 0xFF;
        break;
    }

    PC = pc;
    ACC = acc;
    // Must follow the store into ACC, because AtualizaNZ reads the global and not the local copy.
    if (flags) AtualizaNZ();
}
