#pragma once
// Reading the listing of an assembly back: which source line a listing
// line stands for, and which source lines have errors. Used by the listing
// window to lead to the editor, and by the editor to underline errors.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The source line number (1-based) that a listing line lists, 0 when it
// lists none (title, error, symbol table, count).
int32_t LinhaFonteDaListagem(std::string_view Linha);

// The source line that the listing line at Indice leads to: its own, or for
// an error line the line it stands above; 0 for none.
int32_t LinhaDaEscolha(std::span<const std::string_view> Listagem, std::size_t Indice);

// The source lines that have an error line above them, in order.
std::vector<int32_t> LinhasComErro(std::span<const std::string_view> Listagem);
