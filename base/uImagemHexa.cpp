#include "uImagemHexa.h"

#include "uHex.h"

std::string GeraImagemHexa(const int32_t (&Palavras)[256]) {
    int ultimo = 0;
    for (int i = 255; i >= 1; --i) {
        if (Palavras[i] != 0) {
            ultimo = i;
            break;
        }
    }
    std::string texto;
    texto.reserve(2 * 256 + 33);
    for (int i = 0; i <= ultimo; ++i) {
        texto += IntToHex(Palavras[i] & 0xFF, 2);
        if (i % 8 == 7) texto += '\n';
    }
    texto += '\n';
    return texto;
}

TResultadoCarga CarregaImagemHexa(std::string_view Texto, int32_t (&Destino)[256]) {
    TResultadoCarga resultado;
    std::size_t pos = 0;
    while (pos < Texto.size()) {
        std::size_t fim = Texto.find_first_of("\r\n", pos);
        if (fim == std::string_view::npos) fim = Texto.size();
        std::string_view linha = Apara(Texto.substr(pos, fim - pos));
        pos = fim;
        if (pos < Texto.size() && Texto[pos] == '\r') ++pos;
        if (pos < Texto.size() && Texto[pos] == '\n') ++pos;

        while (!linha.empty()) {
            if (resultado.Palavras > 255) {
                resultado.Excedeu = true;
                return resultado;
            }
            const std::size_t n = linha.size() >= 2 ? 2 : 1;
            Destino[resultado.Palavras] = HexToInt(linha.substr(0, n)) & 0xFF;
            ++resultado.Palavras;
            linha.remove_prefix(n);
        }
    }
    return resultado;
}
