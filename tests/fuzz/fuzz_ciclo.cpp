// The instruction cycle on any memory. The first 256 bytes are the memory,
// the next ones ACC, PC, the switches and their status, and the number of
// instructions to run. After every instruction each word, ACC and PC stay
// in 0..255, the registers of the instruction being run hold what it
// can hold, the banner keeps its limit, and an instruction that sets the
// flags leaves N and Z describing ACC.

#include "uFuzz.h"

#include "uSimula.h"

namespace {

uint8_t Byte(const uint8_t* Dados, size_t Tamanho, size_t I) {
    return I < Tamanho ? Dados[I] : 0;
}

bool PoeFlags(int32_t Op) {
    return Op == _LDA || Op == _ADD || Op == _OR || Op == _AND || Op == _NOT || Op == _SUB ||
           Op == _LDI;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    InicMaquina(true);
    BannerReg.clear();
    for (size_t i = 0; i < 256; ++i)
        Memoria[i] = Byte(Dados, Tamanho, i);
    ACC = Byte(Dados, Tamanho, 256);
    PC = Byte(Dados, Tamanho, 257);
    KeyReg = Byte(Dados, Tamanho, 258);
    KeyStatusReg = Byte(Dados, Tamanho, 259) & 1;
    const int passos = 1 + Byte(Dados, Tamanho, 260) * 8;

    Running = true;
    for (int p = 0; p < passos; ++p) {
        ExecutaInstrucao();
        Garante(ACC >= 0 && ACC <= 255, "ACC fora de 0..255");
        Garante(PC >= 0 && PC <= 255, "PC fora de 0..255");
        for (const int32_t palavra : Memoria)
            Garante(palavra >= 0 && palavra <= 255, "palavra da memória fora de 0..255");
        Garante(InstReg >= 0 && InstReg <= 15, "InstReg fora de 0..15");
        Garante(OperandReg >= 0 && OperandReg <= 255, "OperandReg fora de 0..255");
        Garante(DisplayReg >= 0 && DisplayReg <= 255, "visor fora de 0..255");
        Garante(KeyStatusReg == 0 || KeyStatusReg == 1, "estado das chaves além de 0 e 1");
        Garante(BannerReg.size() <= MaxBanner, "banner além do limite");
        if (PoeFlags(InstReg))
            Garante(ALU_N == ((ACC & 0x80) != 0) && ALU_Z == (ACC == 0),
                    "N e Z não descrevem o ACC");
        Garante(Running || InstReg == _HLT, "parou sem HLT");
    }
    Running = false;
    return 0;
}
