#include "uArquivoTexto.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ErroDeArquivo::ErroDeArquivo(const std::string& CaminhoArquivo, const std::string& MotivoFalha)
    : std::runtime_error(CaminhoArquivo + ": " + MotivoFalha), Caminho(CaminhoArquivo),
      Motivo(MotivoFalha) {}

std::string MotivoDoSistema(int Erro) {
    switch (Erro) {
    case ENOENT:
        return "o arquivo não existe";
    case EACCES:
    case EPERM:
        return "sem permissão de acesso";
    case EISDIR:
        return "é uma pasta, não um arquivo";
    case ENOTDIR:
        return "um dos nomes do caminho não é uma pasta";
    case ENOSPC:
    case EDQUOT:
        return "o disco está cheio";
    case EFBIG:
        return "o arquivo passou do tamanho permitido";
    case EROFS:
        return "o disco só permite leitura";
    case ENAMETOOLONG:
        return "o nome é longo demais";
    case EIO:
        return "erro de entrada e saída no disco";
    case ELOOP:
        return "há ligações simbólicas demais no caminho";
    case EMFILE:
    case ENFILE:
        return "há arquivos abertos demais";
    case ETXTBSY:
    case EBUSY:
        return "o arquivo está em uso";
    case EEXIST:
        return "o arquivo já existe";
    case ENXIO:
    case ENODEV:
        return "o dispositivo não está disponível";
    case ENOMEM:
        return "falta memória";
    default:
        return "erro do sistema número " + std::to_string(Erro);
    }
}

namespace {

// The folder that holds the file at Caminho ("." for a bare name).
std::string PastaDe(const std::string& Caminho) {
    const std::size_t barra = Caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return Caminho.substr(0, barra);
}

} // namespace

void GravaArquivoTexto(const std::string& Caminho, std::string_view Dados) {
    auto recusa = [&Caminho](const std::string& Motivo) { throw ErroDeArquivo(Caminho, Motivo); };
    if (Caminho.empty()) recusa(MotivoDoSistema(ENOENT));

    // A link is followed to the file it names, which is the one replaced.
    std::string destino = Caminho;
    struct stat estado {};
    if (::lstat(Caminho.c_str(), &estado) == 0 && S_ISLNK(estado.st_mode)) {
        if (char* real = ::realpath(Caminho.c_str(), nullptr)) {
            destino = real;
            std::free(real);
        }
    }
    const bool existia = ::stat(destino.c_str(), &estado) == 0;
    if (existia) {
        if (S_ISDIR(estado.st_mode)) recusa("é uma pasta, não um arquivo");
        if (!S_ISREG(estado.st_mode)) recusa("não é um arquivo comum");
        if (::access(destino.c_str(), W_OK) != 0) recusa(MotivoDoSistema(errno));
    }
    const std::string pasta = PastaDe(destino);
    struct stat estadoPasta {};
    if (::stat(pasta.c_str(), &estadoPasta) != 0) {
        if (errno == ENOENT) recusa("a pasta \"" + pasta + "\" não existe");
        recusa(MotivoDoSistema(errno));
    }
    if (!S_ISDIR(estadoPasta.st_mode)) recusa("\"" + pasta + "\" não é uma pasta");

    std::string temporario = destino + ".XXXXXX";
    int fd = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (fd < 0) recusa(MotivoDoSistema(errno));
    // From here on a failure removes the new file and leaves the old one.
    auto falha = [&](int Erro) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporario.c_str());
        recusa(MotivoDoSistema(Erro));
    };
    mode_t modo = estado.st_mode & 07777;
    if (!existia) {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    ::fchmod(fd, modo); // without it the file stays readable by its owner only

    const char* resto = Dados.data();
    std::size_t falta = Dados.size();
    while (falta > 0) {
        const ssize_t escritos = ::write(fd, resto, falta);
        if (escritos < 0 && errno == EINTR) continue;
        if (escritos < 0) falha(errno);
        if (escritos == 0) falha(ENOSPC);
        resto += escritos;
        falta -= static_cast<std::size_t>(escritos);
    }
    // Some file systems report a full disk only when the data reach it.
    if (::fsync(fd) != 0) falha(errno);
    const int fechou = ::close(fd);
    fd = -1;
    if (fechou != 0 && errno != EINTR) falha(errno);
    if (::rename(temporario.c_str(), destino.c_str()) != 0) falha(errno);
}

namespace {

// Closes the descriptor when the read ends, however it ends.
class TDescritor {
  public:
    explicit TDescritor(int Descritor) : fd(Descritor) {}
    ~TDescritor() {
        if (fd >= 0) ::close(fd);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int Valor() const { return fd; }

  private:
    int fd;
};

} // namespace

std::string LeArquivoTexto(const std::string& Caminho) {
    const std::string grande = "o arquivo é grande demais (o limite é 64 MiB)";
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const TDescritor arquivo(::open(Caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (arquivo.Valor() < 0) throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    struct stat estado {};
    if (::fstat(arquivo.Valor(), &estado) != 0)
        throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    if (S_ISDIR(estado.st_mode)) throw ErroDeArquivo(Caminho, "é uma pasta, não um arquivo");
    if (!S_ISREG(estado.st_mode)) throw ErroDeArquivo(Caminho, "não é um arquivo comum");
    if (static_cast<std::uintmax_t>(estado.st_size) > TamanhoMaximoArquivo)
        throw ErroDeArquivo(Caminho, grande);

    std::string texto;
    texto.reserve(static_cast<std::size_t>(estado.st_size));
    char bloco[65536];
    while (true) {
        const ssize_t lidos = ::read(arquivo.Valor(), bloco, sizeof bloco);
        if (lidos < 0) {
            if (errno == EINTR) continue;
            throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
        }
        if (lidos == 0) break;
        texto.append(bloco, static_cast<std::size_t>(lidos));
        // The file may have grown since it was measured.
        if (texto.size() > TamanhoMaximoArquivo) throw ErroDeArquivo(Caminho, grande);
    }
    if (texto.find('\0') != std::string::npos)
        throw ErroDeArquivo(Caminho, "o arquivo não é de texto (contém bytes nulos)");
    return texto;
}

namespace {

// True when Bytes is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool EhUtf8(std::string_view Bytes) {
    std::size_t i = 0;
    const std::size_t n = Bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(Bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned char menor = 0x80, maior = 0xBF; // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) menor = 0xA0;
            if (c == 0xED) maior = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) menor = 0x90;
            if (c == 0xF4) maior = 0x8F;
        } else {
            return false;
        }
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(Bytes[i + k]);
            const unsigned char lo = k == 1 ? menor : 0x80;
            const unsigned char hi = k == 1 ? maior : 0xBF;
            if (b < lo || b > hi) return false;
        }
        i += extra + 1;
    }
    return true;
}

void JuntaUtf8(std::string& S, char32_t Codigo) {
    if (Codigo < 0x80) {
        S += static_cast<char>(Codigo);
    } else if (Codigo < 0x800) {
        S += static_cast<char>(0xC0 | (Codigo >> 6));
        S += static_cast<char>(0x80 | (Codigo & 0x3F));
    } else {
        S += static_cast<char>(0xE0 | (Codigo >> 12));
        S += static_cast<char>(0x80 | ((Codigo >> 6) & 0x3F));
        S += static_cast<char>(0x80 | (Codigo & 0x3F));
    }
}

// Windows-1252: Latin-1 except for 80..9F, which hold typographic signs.
// The five codes that the set leaves unassigned keep their Latin-1 value.
std::string DeWindows1252(std::string_view Bytes) {
    // clang-format off
    static constexpr char16_t faixa80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178}; // 98..9F
    // clang-format on
    std::string texto;
    texto.reserve(Bytes.size() * 2);
    for (const char b : Bytes) {
        const auto c = static_cast<unsigned char>(b);
        JuntaUtf8(texto, (c >= 0x80 && c < 0xA0) ? faixa80[c - 0x80] : c);
    }
    return texto;
}

} // namespace

std::string TextoDeFonte(std::string_view Bytes) {
    std::string texto;
    if (EhUtf8(Bytes)) {
        if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") Bytes.remove_prefix(3);
        texto.assign(Bytes);
    } else {
        texto = DeWindows1252(Bytes);
    }
    // CR LF and CR alone end a line as LF does.
    std::size_t j = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r') {
            texto[j++] = '\n';
            if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            texto[j++] = texto[i];
        }
    }
    texto.resize(j);
    return texto;
}
