// HexToInt and the hex formatting. HexToInt takes any text and ignores the
// blanks at its ends; IntToHex writes at least the asked digits in upper
// case, and HexToInt reads them back as the 32-bit value; Hexa2 is the low
// byte in two digits.

#include "uFuzz.h"

#include "uHex.h"

#include <cstring>
#include <string>

namespace {

bool DigitosMaiusculos(std::string_view S) {
    for (char c : S)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) { // NOLINT
    const std::string_view texto = ComoTexto(Dados, Tamanho);
    const int32_t valor = HexToInt(texto);
    Garante(HexToInt(Apara(texto)) == valor, "os brancos das pontas mudam o valor");
    Garante(HexToInt(" \t" + std::string(texto) + "\r\n") == valor,
            "brancos acrescentados mudam o valor");

    // The first bytes as a 64-bit number and a digit count of 0..15.
    int64_t numero = 0;
    std::memcpy(&numero, Dados, std::min<std::size_t>(Tamanho, sizeof numero));
    const int digitos = Tamanho > sizeof numero ? Dados[sizeof numero] % 16 : 0;
    const std::string hexa = IntToHex(numero, digitos);
    Garante(DigitosMaiusculos(hexa), "IntToHex escreveu algo além de dígitos maiúsculos");
    Garante(static_cast<int>(hexa.size()) >= digitos && !hexa.empty(), "dígitos a menos");
    Garante(HexToInt(hexa) == static_cast<int32_t>(static_cast<uint32_t>(numero)),
            "HexToInt não lê de volta o que IntToHex escreveu");
    if (numero >= 0 && numero <= 0xFFFFFFFF && digitos <= 8)
        Garante(hexa.size() <= 8, "zeros à esquerda além dos pedidos");

    const std::string dois = Hexa2(static_cast<int32_t>(numero));
    Garante(dois.size() == 2 && DigitosMaiusculos(dois), "Hexa2 não tem dois dígitos");
    Garante(HexToInt(dois) == (numero & 0xFF), "Hexa2 não é o byte baixo");

    for (const char c : texto) {
        const int d = ValorDigitoHexa(c);
        Garante(d == -1 || (d >= 0 && d <= 15 && (DigitosHexa[d] == c || DigitosHexa[d] == c - 32)),
                "ValorDigitoHexa diverge de DigitosHexa");
    }
    return 0;
}
