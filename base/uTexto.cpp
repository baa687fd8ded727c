#include "uTexto.h"

#include "uHex.h"

std::string EmMaiusculas(std::string_view S) {
    std::string texto(S);
    for (char& c : texto)
        c = Maiuscula(c);
    return texto;
}

std::string EmMinusculas(std::string_view S) {
    std::string texto(S);
    for (char& c : texto)
        c = Minuscula(c);
    return texto;
}

bool IguaisSemCaixa(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Minuscula(A[i]) != Minuscula(B[i])) return false;
    return true;
}

bool TerminaComSemCaixa(std::string_view Texto, std::string_view Fim) {
    return Texto.size() >= Fim.size() &&
           IguaisSemCaixa(Texto.substr(Texto.size() - Fim.size()), Fim);
}

std::string Citacao(std::string_view Texto) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        // A character starts at every byte that does not continue a sequence.
        if ((static_cast<unsigned char>(Texto[i]) & 0xC0) == 0x80) continue;
        if (caracteres == MaxCitacao) return std::string(Texto.substr(0, i)) + "…";
        ++caracteres;
    }
    return std::string(Texto);
}

std::size_t TamanhoCaractereUtf8(std::string_view S, std::size_t I) {
    const auto c = static_cast<unsigned char>(S[I]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char menor = 0x80; // range of the second byte
    unsigned char maior = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) menor = 0xA0;
        if (c == 0xED) maior = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) menor = 0x90;
        if (c == 0xF4) maior = 0x8F;
    } else {
        return 0;
    }
    if (S.size() - I < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(S[I + k]);
        if (b < (k == 1 ? menor : 0x80) || b > (k == 1 ? maior : 0xBF)) return 0;
    }
    return n;
}

void JuntaUtf8(std::string& S, char32_t Codigo) {
    if (Codigo < 0x80) {
        S += static_cast<char>(Codigo);
    } else if (Codigo < 0x800) {
        S += static_cast<char>(0xC0 | (Codigo >> 6));
        S += static_cast<char>(0x80 | (Codigo & 0x3F));
    } else if (Codigo < 0x10000) {
        S += static_cast<char>(0xE0 | (Codigo >> 12));
        S += static_cast<char>(0x80 | ((Codigo >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (Codigo & 0x3F));
    } else {
        S += static_cast<char>(0xF0 | (Codigo >> 18));
        S += static_cast<char>(0x80 | ((Codigo >> 12) & 0x3F));
        S += static_cast<char>(0x80 | ((Codigo >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (Codigo & 0x3F));
    }
}

std::string_view CortaNoCaractere(std::string_view S, std::size_t Limite) {
    if (S.size() <= Limite) return S;
    // A sequence that straddles the cut starts at most three bytes before it.
    for (std::size_t atras = 1; atras <= 3 && atras <= Limite; ++atras) {
        const std::size_t inicio = Limite - atras;
        if (inicio + TamanhoCaractereUtf8(S, inicio) > Limite) return S.substr(0, inicio);
    }
    return S.substr(0, Limite);
}

std::string BannerLegivel(std::string_view S) {
    std::string texto = "\"";
    for (const unsigned char c : S) {
        if (c == '"' || c == '\\') {
            texto += '\\';
            texto += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            texto += "\\x" + Hexa2(c);
        } else {
            texto += static_cast<char>(c);
        }
    }
    return texto + "\"";
}

bool LeBannerLegivel(std::string_view Texto, std::string& Saida) {
    Saida.clear();
    if (Texto.size() < 2 || Texto.front() != '"' || Texto.back() != '"') return false;
    Texto = Texto.substr(1, Texto.size() - 2);
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        const char c = Texto[i];
        if (c == '"') return false;
        if (c != '\\') {
            Saida += c;
            continue;
        }
        if (++i == Texto.size()) return false;
        const char seguinte = Texto[i];
        if (seguinte == '"' || seguinte == '\\') {
            Saida += seguinte;
            continue;
        }
        if (seguinte != 'x' || Texto.size() - i < 3) return false;
        const int alto = ValorDigitoHexa(Texto[i + 1]);
        const int baixo = ValorDigitoHexa(Texto[i + 2]);
        if (alto < 0 || baixo < 0) return false;
        Saida += static_cast<char>(alto * 16 + baixo);
        i += 2;
    }
    return true;
}
