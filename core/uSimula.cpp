#include "uSimula.h"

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

void ZeraMemoria() {
    for (int32_t& palavra : Memoria)
        palavra = 0;
}

void InicMaquina(bool Zerando) {
    if (Zerando)
        ZeraMemoria();
    PC = 0;
    ACC = 0;
    ALU_N = false;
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
    const int32_t palavra = Memoria[PC];
    InstReg = (palavra >> 4) & 0x0F;
    EndIndireto = (palavra & 1) != 0;
    PC = (PC + 1) & 0xFF;
    OperandReg = 0;

    if (TemOperando(InstReg)) {
        OperandReg = Memoria[PC] & 0xFF;
        if (EndIndireto)
            OperandReg = Memoria[OperandReg] & 0xFF;
        PC = (PC + 1) & 0xFF;
    }

    switch (InstReg) {
    case _NOP:
        break;
    case _STA:
        Memoria[OperandReg] = ACC;
        break;
    case _LDA:
        ACC = Memoria[OperandReg];
        AtualizaNZ();
        break;
    case _ADD:
        ACC = (ACC + Memoria[OperandReg]) & 0xFF;
        AtualizaNZ();
        break;
    case _OR:
        ACC = ACC | Memoria[OperandReg];
        AtualizaNZ();
        break;
    case _AND:
        ACC = ACC & Memoria[OperandReg];
        AtualizaNZ();
        break;
    case _NOT:
        ACC = ACC ^ 0xFF;
        AtualizaNZ();
        break;
    case _SUB:
        ACC = (ACC - Memoria[OperandReg]) & 0xFF;
        AtualizaNZ();
        break;
    case _JMP:
        PC = OperandReg;
        break;
    case _JN:
        if (ALU_N)
            PC = OperandReg;
        break;
    case _JZ:
        if (ALU_Z)
            PC = OperandReg;
        break;
    case _JNZ:
        if (!ALU_Z)
            PC = OperandReg;
        break;
    case _IN:
        if (OperandReg == 0) {
            ACC = KeyReg;
            KeyStatusReg = 0;
        } else if (OperandReg == 1) {
            ACC = KeyStatusReg;
        }
        break;
    case _OUT:
        if (OperandReg == 0) {
            DisplayReg = ACC;
        } else if (OperandReg == 2) {
            BannerReg.push_back(static_cast<char>(ACC & 0xFF));
            if (BannerReg.size() > MaxBanner)
                BannerReg.erase(0, BannerReg.size() - MaxBanner);
        } else if (OperandReg == 3) {
            BannerReg.clear();
        }
        break;
    case _LDI:
        ACC = OperandReg;
        AtualizaNZ();
        break;
    case _HLT:
        Running = false;
        PC = (PC - 1) & 0xFF;
        break;
    }
}
