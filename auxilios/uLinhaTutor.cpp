/*
 * Composes one source line in a layout picked by Operador, then adds the comment and line end.
 */
#include "uLinhaTutor.h"

#include "uTexto.h"

std::string MontaLinha(const TCamposLinha& Campos) {
    std::string linha;
    if (Campos.Operador == ";") {
        linha = "; " + Campos.Comentario;
    } else {
        if (Campos.Operador == ":") {
            linha = Campos.Operando + ":";
        } else {
            const std::string_view rotulo = Campos.ComRotulo ? Campos.Rotulo : std::string_view();
            linha = CortaNoCaractere(rotulo, LarguraRotulo);
            // The label was cut to LarguraRotulo, so this unsigned subtraction cannot wrap.
            linha.append(LarguraRotulo - linha.size(), ' ');
            linha += Campos.Operador;
            linha += Campos.Indireto ? " @" : " ";
            linha += Campos.Operando;
        }
        if (!Campos.Comentario.empty()) {
            // "LDA " with operand "10" gives 10 + 4 + 1 + 2 = 17 bytes, so 13 blanks follow.
            if (linha.size() < ColunaComentario) linha.append(ColunaComentario - linha.size(), ' ');
            linha += "; " + Campos.Comentario;
        }
    }
    linha += "\r\n";
    return linha;
}
