#pragma once
// The tutor's line composer: one source line built from the tutor's fields in
// a fixed column layout. Plain C++; the tutor window reads its controls into a
// TCamposLinha and pastes what MontaLinha returns. Nothing is checked here:
// the assembler judges the lines.

#include <cstddef>
#include <string>

// Width of the label column of an instruction or directive line.
inline constexpr std::size_t LarguraRotulo = 10;
// Column where a comment starts when the line before it is shorter.
inline constexpr std::size_t ColunaComentario = 30;

// The fields a line is composed from, as UTF-8 text.
struct TCamposLinha {
    // Code of the chosen item: a four-character mnemonic or directive
    // ("LDA ", "OR  "), ";" for a comment, ":" for a label, empty when no
    // item has been chosen.
    std::string Operador;
    bool ComRotulo = false; // the label field is shown (the EQU item)
    std::string Rotulo;     // used only when ComRotulo
    bool Indireto = false;  // the "Indireto" box is shown and checked
    std::string Operando;   // used whether or not its field is shown
    std::string Comentario;
};

// The source line for Campos, ending in CR LF. Lengths count bytes.
// - ";": "; " and the comment.
// - ":": the operand followed by ":".
// - otherwise: the label (or nothing) padded with blanks or cut to
//   LarguraRotulo bytes, never inside a UTF-8 character; then Operador,
//   " @" or " ", and the operand.
// A non-empty comment on the last two kinds is preceded by blanks up to
// ColunaComentario (none when the line is already that long) and "; ".
std::string MontaLinha(const TCamposLinha& Campos);
