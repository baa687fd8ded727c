#pragma once
// Reading and writing the text files that a user names (sources and memory
// images), the same way in the window and in the command-line tool, and the
// one reading of a source's lines.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that could not be read or written: which one, and why, in
// Portuguese words ("o arquivo não existe", "é uma pasta, não um arquivo", ...).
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

// Writes Dados as the whole content of the regular file Caminho, so that the
// file holds either its old content or all of Dados, never a part.
// Pre: Caminho names a regular file, a symbolic link to one, or nothing yet
// in an existing folder. Anything else that exists (a folder, a FIFO, a
// device) is refused and left alone, except the null device: Dados is then
// written into it, which discards it.
// Post: the data went to a temporary file beside the target, was written,
// synced and closed with every step checked, and then renamed over the
// target; a link stays a link and its file gets the content. The new file
// keeps the old one's permission bits (the umask's default for a new file);
// it is a new file, so other hard links to the old one keep the old content.
// On any failure the temporary file is removed, the old file stays whole and
// ErroDeArquivo says why (a full disk, a file-size limit, no permission...).
// A file-size limit ends the writing with an error only when SIGXFSZ is
// ignored, as both programs do.
void GravaArquivo(const std::string& Caminho, std::string_view Dados);

// The reason for a system error number in Portuguese words.
std::string MotivoDoSistema(int Erro);

// A source as the lines the assembler reads, the same wherever it comes
// from (a file in the tool, a file opened in the editor, the editor's text):
// - the bytes are UTF-8 when valid (a leading byte-order mark dropped),
//   otherwise Windows-1252 (older sources with accented comments);
// - a line ends at LF, CR LF, a CR alone, U+2028 (line separator) or U+2029
//   (paragraph separator), the characters that the editor shows as a new
//   line; each becomes one LF in the result;
// - U+FDD0 and U+FDD1, which the editor keeps for its own use and cannot
//   hold, become U+FFFD;
// - every other character, the no-break space U+00A0 included, is an
//   ordinary character of its line.
std::string TextoDeFonte(std::string_view Bytes);
