#pragma once
// The TOML reader's faults in Portuguese. toml++ describes a syntax fault in
// English, as "Error while parsing <what>: <detail>"; an exercise file is
// written by teachers who read the rest of the program in Portuguese, so
// every kind of fault the reader can report is said again here. Plain C++.

#include <string>
#include <string_view>

// The Portuguese sentence for the reader's description Descricao, such as
// "o arquivo não é TOML válido (num par chave = valor): esperava '=',
// encontrou 'x'". A description this table does not know keeps its English
// words after the same Portuguese lead, so nothing the reader said is lost.
std::string TraduzErroToml(std::string_view Descricao);
