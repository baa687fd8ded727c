#pragma once
// Reading the text files that a user names (sources and memory images), the
// same way in the window and in the command-line tool.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that could not be read: which one, and why, in Portuguese words
// ("o arquivo não existe", "é uma pasta, não um arquivo", ...).
class ErroDeArquivo : public std::runtime_error {
  public:
    ErroDeArquivo(const std::string& CaminhoArquivo, const std::string& MotivoFalha);
    std::string Caminho;
    std::string Motivo;
};

// Larger files are refused: no source or memory image comes near this.
inline constexpr std::uintmax_t TamanhoMaximoArquivo = 64u * 1024u * 1024u;

// The whole content of a text file. Refuses, with ErroDeArquivo, a file that
// is missing, not a regular file (a folder, a FIFO, a device), larger than
// TamanhoMaximoArquivo, unreadable or binary (holds a NUL byte). Never blocks
// on a FIFO.
std::string LeArquivoTexto(const std::string& Caminho);

// The reason for a system error number in Portuguese words.
std::string MotivoDoSistema(int Erro);

// A source file's bytes as UTF-8 text with line feeds: UTF-8 when valid
// (a leading byte-order mark dropped), otherwise Windows-1252 (older sources
// with accented comments); CR LF and CR alone become line feeds.
std::string TextoDeFonte(std::string_view Bytes);
