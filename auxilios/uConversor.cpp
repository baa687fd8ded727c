#include "uConversor.h"

#include "uTexto.h"

#include <limits>

namespace {

// True when every character of S, upper-cased, is one of Digitos.
bool SoDigitos(std::string_view S, std::string_view Digitos) {
    for (char c : S)
        if (Digitos.find(Maiuscula(c)) == std::string_view::npos) return false;
    return true;
}

// Binary digits, each shifted in as the lowest bit; the last 32 count.
int32_t LeBinario(std::string_view S) {
    uint32_t valor = 0;
    for (char c : S)
        valor = (valor << 1) | static_cast<uint32_t>(c - '0');
    return static_cast<int32_t>(valor);
}

// Decimal digits read as a 64-bit number whose low 32 bits are kept. False
// when the text is empty or the number is above the largest 64-bit value.
bool LeDecimal(std::string_view S, int32_t& Valor) {
    if (S.empty()) return false;
    constexpr uint64_t maximo = std::numeric_limits<int64_t>::max();
    uint64_t v = 0;
    for (char c : S) {
        const uint64_t digito = static_cast<uint64_t>(c - '0');
        if (v > (maximo - digito) / 10) return false;
        v = v * 10 + digito;
    }
    Valor = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

// The typed text as the invalid-integer message quotes it: at most 30
// characters, a longer text cut there and marked with an ellipsis, so that
// the error box stays readable whatever was pasted. Only decimal digits reach
// here, so the cut never splits a character.
std::string Citado(std::string_view Texto) {
    constexpr std::size_t maximoCitado = 30;
    if (Texto.size() <= maximoCitado) return std::string(Texto);
    return std::string(Texto.substr(0, maximoCitado)) + "\u2026";
}

std::string EmBinario16(int32_t Valor) {
    std::string texto(16, '0');
    for (int bit = 0; bit < 16; ++bit)
        if (Valor & (1 << bit)) texto[15 - bit] = '1';
    return texto;
}

} // namespace

TConversao ConverteNumero(std::string_view Digitado, TBase De, TBase Para) {
    using TResultado = TConversao::TResultado;
    const std::string_view texto = Apara(Digitado);

    const std::string_view digitos = De == TBase::Binaria   ? TabBin
                                     : De == TBase::Decimal ? TabDec
                                                            : TabHex;
    if (!SoDigitos(texto, digitos))
        return {TResultado::Inconsistente, std::string(MsgInconsistente)};

    int32_t valor = 0;
    if (De == TBase::Binaria) {
        valor = LeBinario(texto);
    } else if (De == TBase::Decimal) {
        if (!LeDecimal(texto, valor)) {
            std::string mensagem = "'";
            mensagem.append(Citado(texto)).append("' não é um número inteiro válido");
            return {TResultado::InteiroInvalido, mensagem};
        }
    } else {
        valor = HexToInt(texto);
    }

    switch (Para) {
    case TBase::Binaria:
        return {TResultado::Convertido, EmBinario16(valor)};
    case TBase::Decimal:
        return {TResultado::Convertido, std::to_string(valor)};
    case TBase::Hexadecimal:
        break;
    }
    return {TResultado::Convertido, IntToHex(valor, 4)};
}
