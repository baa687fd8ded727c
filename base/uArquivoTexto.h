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

// Writes Dados to the file at Caminho and replaces it only once everything
// was written: the bytes go to a new file in the same folder, flushed to the
// disk, which then takes the old file's place. On failure the old file, if
// any, is left whole and no new file remains. A symbolic link is followed, so
// the file it names is replaced. A replaced file keeps its permissions; a new
// one gets the usual ones (0666 less the umask). Refuses, with ErroDeArquivo,
// a folder, anything but a regular file, an existing file that may not be
// written, a missing folder, and every failure of the system (full disk, size
// limit, no permission in the folder).
void GravaArquivoTexto(const std::string& Caminho, std::string_view Dados);

// The reason for a system error number in Portuguese words; a number without
// words of its own is named by its value.
std::string MotivoDoSistema(int Erro);

// A source file's bytes as UTF-8 text with line feeds: UTF-8 when valid
// (a leading byte-order mark dropped), otherwise Windows-1252 (older sources
// with accented comments); CR LF and CR alone become line feeds.
std::string TextoDeFonte(std::string_view Bytes);
