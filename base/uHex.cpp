#include "uHex.h"

#include "uTexto.h"

std::string_view Apara(std::string_view S) {
    std::size_t inicio = 0;
    std::size_t fim = S.size();
    while (inicio < fim && static_cast<unsigned char>(S[inicio]) <= 32)
        ++inicio;
    while (fim > inicio && static_cast<unsigned char>(S[fim - 1]) <= 32)
        --fim;
    return S.substr(inicio, fim - inicio);
}

int32_t HexToInt(std::string_view S) {
    uint32_t valor = 0;
    for (const char c : Apara(S)) {
        unsigned codigo = static_cast<unsigned char>(Maiuscula(c));
        if (codigo >= 'A') codigo -= 7;
        valor = valor * 16 + (codigo & 0x0F);
    }
    return static_cast<int32_t>(valor);
}

std::string Hexa2(int32_t Valor) {
    const auto v = static_cast<unsigned>(Valor) & 0xFFu;
    return {DigitosHexa[v >> 4], DigitosHexa[v & 0x0Fu]};
}

std::string IntToHex(int64_t Valor, int Digitos) {
    uint64_t v = Valor < 0 ? static_cast<uint32_t>(Valor) : static_cast<uint64_t>(Valor);
    std::string texto;
    do {
        texto.insert(texto.begin(), DigitosHexa[v & 0x0F]);
        v >>= 4;
    } while (v != 0);
    if (static_cast<int>(texto.size()) < Digitos)
        texto.insert(0, static_cast<std::size_t>(Digitos) - texto.size(), '0');
    return texto;
}
