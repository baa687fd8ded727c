/*
 * Builds one source line from the tutor's fields, ending in CR LF: a comment, a label, or a
 * statement whose label is cut and padded to a fixed column.
 */
#include "uLinhaTutor.h"

namespace {

// At most Limite bytes of S, cut before a UTF-8 sequence rather than inside it.
std::string CortaEmBytes(std::string S, std::size_t Limite) {
    if (S.size() <= Limite) return S;
    std::size_t fim = Limite;
    // S[fim] is the first byte dropped; while it continues a sequence the cut moves back. "aé"
    // with Limite 2 gives "a".
    while (fim > 0 && (static_cast<unsigned char>(S[fim]) & 0xC0) == 0x80)
        --fim;
    S.resize(fim);
    return S;
}

} // namespace

std::string MontaLinha(const TCamposLinha& Campos) {
    std::string linha;
    if (Campos.Operador == ";") {
        linha = "; " + Campos.Comentario;
    } else {
        if (Campos.Operador == ":") {
            linha = Campos.Operando + ":";
        } else {
            linha = CortaEmBytes(Campos.ComRotulo ? Campos.Rotulo : std::string(), LarguraRotulo);
            linha.append(LarguraRotulo - linha.size(), ' ');
            linha += Campos.Operador;
            linha += Campos.Indireto ? " @" : " ";
            linha += Campos.Operando;
        }
        if (!Campos.Comentario.empty()) {
            if (linha.size() < ColunaComentario) linha.append(ColunaComentario - linha.size(), ' ');
            linha += "; " + Campos.Comentario;
        }
    }
    linha += "\r\n";
    return linha;
}
