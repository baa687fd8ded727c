#include "uPreferencias.h"

namespace {

std::string Escapa(std::string_view Valor) {
    std::string s;
    s.reserve(Valor.size());
    for (const char c : Valor) {
        if (c == '\\')
            s += "\\\\";
        else if (c == '\n')
            s += "\\n";
        else if (c == '\r')
            s += "\\r";
        else
            s += c;
    }
    return s;
}

std::string Desescapa(std::string_view Valor, std::size_t Linha) {
    std::string s;
    s.reserve(Valor.size());
    for (std::size_t i = 0; i < Valor.size(); ++i) {
        if (Valor[i] != '\\') {
            s += Valor[i];
            continue;
        }
        const char seguinte = i + 1 < Valor.size() ? Valor[i + 1] : '\0';
        if (seguinte == '\\')
            s += '\\';
        else if (seguinte == 'n')
            s += '\n';
        else if (seguinte == 'r')
            s += '\r';
        else
            throw ErroDePreferencias("linha " + std::to_string(Linha) +
                                     ": barra invertida sem sentido");
        ++i;
    }
    return s;
}

} // namespace

TValoresPreferencias LePreferencias(std::string_view Texto) {
    TValoresPreferencias valores;
    std::size_t numero = 0;
    while (!Texto.empty() || numero == 0) {
        const std::size_t fim = Texto.find('\n');
        std::string_view linha = Texto.substr(0, fim);
        Texto = fim == std::string_view::npos ? std::string_view() : Texto.substr(fim + 1);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        ++numero;
        if (numero == 1) {
            if (linha != CabecalhoPreferencias)
                throw ErroDePreferencias("a primeira linha não é \"" +
                                         std::string(CabecalhoPreferencias) + "\"");
            continue;
        }
        if (linha.empty() || linha.front() == '#') continue;
        const std::size_t igual = linha.find('=');
        if (igual == std::string_view::npos)
            throw ErroDePreferencias("linha " + std::to_string(numero) + " sem \"=\"");
        if (igual == 0) throw ErroDePreferencias("linha " + std::to_string(numero) + " sem chave");
        valores[std::string(linha.substr(0, igual))] = Desescapa(linha.substr(igual + 1), numero);
    }
    return valores;
}

std::string EscrevePreferencias(const TValoresPreferencias& Valores) {
    std::string texto(CabecalhoPreferencias);
    texto += '\n';
    for (const auto& [chave, valor] : Valores) {
        texto += chave;
        texto += '=';
        texto += Escapa(valor);
        texto += '\n';
    }
    return texto;
}
