#pragma once
// The Mirlato/X processor: one machine per process, kept in module-level
// variables that the window, the assembler and the instruction cycle read
// and write directly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Registers and flags. ACC, PC and every word of Memoria always hold 0..255.
extern int32_t ACC;           // accumulator
extern int32_t PC;            // address of the next instruction word
extern bool ALU_N;            // bit 7 of the last flag-setting result was 1
extern bool ALU_Z;            // the last flag-setting result was 0
extern int32_t InstReg;       // opcode of the instruction being executed, 0..15
extern int32_t OperandReg;    // operand after indirection, 0..255
extern bool EndIndireto;      // indirect bit of the instruction being executed
extern int32_t DisplayReg;    // two-digit display (output port 0)
extern int32_t KeyReg;        // the eight switches (input port 0)
extern int32_t KeyStatusReg;  // 1 = data ready (input port 1)
extern std::string BannerReg; // banner text, at most 20 bytes (output ports 2, 3)
extern int32_t Memoria[256];
extern bool Running; // continuous execution is on

constexpr int32_t MaxMemoria = 255;
constexpr std::size_t MaxBanner = 20;

constexpr int8_t _NOP = 0;
constexpr int8_t _STA = 1;
constexpr int8_t _LDA = 2;
constexpr int8_t _ADD = 3;
constexpr int8_t _OR = 4;
constexpr int8_t _AND = 5;
constexpr int8_t _NOT = 6;
constexpr int8_t _SUB = 7;
constexpr int8_t _JMP = 8;
constexpr int8_t _JN = 9;
constexpr int8_t _JZ = 10;
constexpr int8_t _JNZ = 11;
constexpr int8_t _IN = 12;
constexpr int8_t _OUT = 13;
constexpr int8_t _LDI = 14;
constexpr int8_t _HLT = 15;

// Mnemonics in opcode order.
constexpr std::array<std::string_view, 16> TabInstrucoes = {"NOP", "STA", "LDA", "ADD", "OR", "AND",
                                                            "NOT", "SUB", "JMP", "JN",  "JZ", "JNZ",
                                                            "IN",  "OUT", "LDI", "HLT"};

// True for the opcodes that take an operand byte (all but NOP, NOT and HLT).
constexpr bool TemOperando(int32_t Opcode) {
    constexpr uint32_t semOperando = (1u << _NOP) | (1u << _NOT) | (1u << _HLT);
    return ((semOperando >> (Opcode & 0x0F)) & 1u) == 0;
}

// Sets all 256 memory words to 0.
void ZeraMemoria();

// Clears the registers, flags and input/output registers (and memory first
// when Zerando). Leaves InstReg, OperandReg, EndIndireto, BannerReg and
// Running as they were.
void InicMaquina(bool Zerando);

// N := bit 7 of ACC, Z := ACC is 0.
void AtualizaNZ();

// Executes the one instruction at PC.
// Pre: ACC, PC and Memoria hold 0..255. Post: they still do.
void ExecutaInstrucao();

// Every variable of the machine above, as a value: the one place outside
// this unit that lists them. Whatever saves the machine whole and puts it
// back (the exercise checker, loading a case, the tests) goes through it.
struct TEstadoMaquina {
    int32_t ACC = 0;
    int32_t PC = 0;
    bool N = false;
    bool Z = false;
    int32_t InstReg = 0;
    int32_t OperandReg = 0;
    bool EndIndireto = false;
    int32_t DisplayReg = 0;
    int32_t KeyReg = 0;
    int32_t KeyStatusReg = 0;
    std::string BannerReg;
    std::array<int32_t, 256> Memoria{};
    bool Running = false;

    // The machine as it stands.
    static TEstadoMaquina Captura();
    // Makes the machine exactly this state.
    void Restaura() const;
    bool operator==(const TEstadoMaquina&) const = default;
};

// Saves the machine when made and puts it back when destroyed.
class TGuardaMaquina {
  public:
    TGuardaMaquina() : estado(TEstadoMaquina::Captura()) {}
    ~TGuardaMaquina() { estado.Restaura(); }
    TGuardaMaquina(const TGuardaMaquina&) = delete;
    TGuardaMaquina& operator=(const TGuardaMaquina&) = delete;

  private:
    TEstadoMaquina estado;
};
