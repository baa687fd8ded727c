#pragma once
// The text of the file where the program keeps what it remembers between
// starts: a first line naming the format and its version, then one
// "chave=valor" per line, in key order. In a value a backslash is written
// "\\", a line feed "\n" and a carriage return "\r", so any path fits on its
// line. Lines that are empty or begin with "#" after the first are skipped.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

using TValoresPreferencias = std::map<std::string, std::string>;

// The first line of the file; the number is the format's version.
inline constexpr std::string_view CabecalhoPreferencias = "zevovizazo-preferencias 1";

// A file that is not a preferences file of this version, with the reason in
// Portuguese ("linha 3 sem \"=\"").
class ErroDePreferencias : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The keys and values of Texto. Throws ErroDePreferencias when the first
// line is not CabecalhoPreferencias, or a line has no "=", an empty key or
// an unknown escape.
TValoresPreferencias LePreferencias(std::string_view Texto);

// The file's text for Valores. Pre: no key holds "=", a line break or
// begins with "#". Post: LePreferencias gives Valores back.
std::string EscrevePreferencias(const TValoresPreferencias& Valores);
