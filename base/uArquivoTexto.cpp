#include "uArquivoTexto.h"

#include "uTexto.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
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
        return "há links simbólicos demais no caminho";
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

// Why something that exists is not a regular file to read or write.
std::string MotivoNaoComum(mode_t Modo) {
    if (S_ISDIR(Modo)) return "é uma pasta, não um arquivo";
    if (S_ISFIFO(Modo)) return "é um FIFO (pipe com nome), não um arquivo comum";
    if (S_ISCHR(Modo) || S_ISBLK(Modo)) return "é um dispositivo, não um arquivo comum";
    if (S_ISSOCK(Modo)) return "é um socket, não um arquivo comum";
    return "não é um arquivo comum";
}

} // namespace

std::string LeArquivoTexto(const std::string& Caminho) {
    const std::string grande = "o arquivo é grande demais (o limite é 64 MiB)";
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const TDescritor arquivo(::open(Caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (arquivo.Valor() < 0) throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    struct stat estado {};
    if (::fstat(arquivo.Valor(), &estado) != 0)
        throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    if (!S_ISREG(estado.st_mode)) throw ErroDeArquivo(Caminho, MotivoNaoComum(estado.st_mode));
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

// The folder part of a path: "." for a bare name, "/" for a name at the root.
std::string PastaDe(const std::string& Caminho) {
    const std::size_t barra = Caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return Caminho.substr(0, barra);
}

// One attempt at saving: the temporary file it made, removed unless the
// rename put it in place.
class TGravacao {
  public:
    TGravacao(const std::string& CaminhoDado, bool ExistiaAntes)
        : caminho(CaminhoDado), existia(ExistiaAntes) {}
    ~TGravacao() {
        if (fd >= 0) ::close(fd);
        if (!temporario.empty()) ::unlink(temporario.c_str());
    }
    TGravacao(const TGravacao&) = delete;
    TGravacao& operator=(const TGravacao&) = delete;

    // Creates the temporary file in Pasta, with Modo before the umask.
    void Cria(const std::string& Pasta, mode_t Modo) {
        std::random_device origem;
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            char nome[32];
            std::snprintf(nome, sizeof nome, "/.zevovizazo-%08x.tmp", origem());
            const std::string candidato = Pasta + nome;
            fd = ::open(candidato.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Modo);
            if (fd >= 0) {
                temporario = candidato;
                return;
            }
            if (errno != EEXIST) break;
        }
        const int erro = errno;
        if (erro == EACCES || erro == EPERM)
            Falha("sem permissão para criar arquivos na pasta \"" + Pasta + "\"");
        // The folder was there a moment ago: a name that cannot be made in
        // it means a folder that takes no new files (/proc), unless the
        // folder itself has gone since.
        struct stat pasta {};
        if (erro == ENOENT && ::stat(Pasta.c_str(), &pasta) == 0)
            Falha("a pasta \"" + Pasta + "\" não aceita arquivos");
        Falha(erro);
    }

    void Escreve(std::string_view Dados) {
        while (!Dados.empty()) {
            const std::size_t parte = std::min<std::size_t>(Dados.size(), std::size_t{1} << 30);
            const ssize_t escritos = ::write(fd, Dados.data(), parte);
            if (escritos < 0) {
                if (errno == EINTR) continue;
                Falha(errno);
            }
            if (escritos == 0) Falha(EIO);
            Dados.remove_prefix(static_cast<std::size_t>(escritos));
        }
    }

    // The old file's permission bits and, where allowed, its owner. Best
    // effort: a file system without them (FAT) still gets the content.
    void CopiaAtributos(const struct stat& Antigo) {
        (void)::fchmod(fd, Antigo.st_mode & 07777);
        if (Antigo.st_uid != ::geteuid() || Antigo.st_gid != ::getegid())
            (void)::fchown(fd, Antigo.st_uid, Antigo.st_gid);
    }

    // Syncs and closes the temporary file, then puts it in place of Alvo.
    void Conclui(const std::string& Alvo, const std::string& Pasta) {
        // A file system that cannot sync (EINVAL) has nothing more to write.
        if (::fsync(fd) != 0 && errno != EINVAL) Falha(errno);
        const int fechado = ::close(fd);
        fd = -1;
        // After EINTR Linux has closed the descriptor all the same.
        if (fechado != 0 && errno != EINTR) Falha(errno);
        if (::rename(temporario.c_str(), Alvo.c_str()) != 0) Falha(errno);
        temporario.clear();
        // The rename itself reaches the disk with the folder; best effort.
        const int pasta = ::open(Pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta >= 0) {
            (void)::fsync(pasta);
            ::close(pasta);
        }
    }

    // Writes straight into the null device, which has nothing to replace.
    void DescartaNoNulo(const std::string& Alvo, std::string_view Dados) {
        fd = ::open(Alvo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) Falha(errno);
        Escreve(Dados);
        const int fechado = ::close(fd);
        fd = -1;
        if (fechado != 0 && errno != EINTR) Falha(errno);
    }

    [[noreturn]] void Falha(int Erro) { Falha(MotivoDoSistema(Erro)); }
    [[noreturn]] void Falha(const std::string& Motivo) {
        throw ErroDeArquivo(caminho,
                            existia ? Motivo + "; o arquivo anterior foi mantido" : Motivo);
    }

  private:
    const std::string& caminho;
    bool existia;
    int fd = -1;
    std::string temporario;
};

// True for the null device (/dev/null, under any name): scripts discard
// a file by naming it.
bool EhDispositivoNulo(const struct stat& Estado) {
    struct stat nulo {};
    return S_ISCHR(Estado.st_mode) && ::stat("/dev/null", &nulo) == 0 && S_ISCHR(nulo.st_mode) &&
           Estado.st_rdev == nulo.st_rdev;
}

} // namespace

void GravaArquivo(const std::string& Caminho, std::string_view Dados) {
    if (Caminho.empty()) throw ErroDeArquivo(Caminho, "falta o nome do arquivo");
    if (Caminho.back() == '/') throw ErroDeArquivo(Caminho, "é uma pasta, não um arquivo");

    // The folder as the user named it, so that the message names it so.
    const std::string pastaDada = PastaDe(Caminho);
    struct stat estado {};
    if (::stat(pastaDada.c_str(), &estado) != 0) {
        if (errno == ENOENT)
            throw ErroDeArquivo(Caminho, "a pasta \"" + pastaDada + "\" não existe");
        throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    }
    if (!S_ISDIR(estado.st_mode))
        throw ErroDeArquivo(Caminho, "\"" + pastaDada + "\" não é uma pasta");

    std::string alvo = Caminho;
    bool existia = true;
    if (::lstat(Caminho.c_str(), &estado) != 0) {
        if (errno != ENOENT) throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
        existia = false;
    } else if (S_ISLNK(estado.st_mode)) {
        // Written through: the link stays and the file it names changes.
        char resolvido[PATH_MAX];
        if (::realpath(Caminho.c_str(), resolvido) == nullptr) {
            if (errno == ENOENT)
                throw ErroDeArquivo(Caminho, "é um link simbólico para um arquivo que não existe");
            throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
        }
        alvo = resolvido;
        if (::stat(alvo.c_str(), &estado) != 0)
            throw ErroDeArquivo(Caminho, MotivoDoSistema(errno));
    }
    if (existia && EhDispositivoNulo(estado)) {
        TGravacao(Caminho, false).DescartaNoNulo(alvo, Dados);
        return;
    }
    if (existia) {
        if (!S_ISREG(estado.st_mode)) throw ErroDeArquivo(Caminho, MotivoNaoComum(estado.st_mode));
        // Replacing the file by rename would pass over its own protection.
        if (::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
            throw ErroDeArquivo(Caminho, "o arquivo é somente leitura");
    }

    const std::string pasta = PastaDe(alvo);
    TGravacao gravacao(Caminho, existia);
    gravacao.Cria(pasta, existia ? 0600 : 0666);
    if (existia) gravacao.CopiaAtributos(estado);
    gravacao.Escreve(Dados);
    gravacao.Conclui(alvo, pasta);
}

namespace {

// True when Bytes is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool EhUtf8(std::string_view Bytes) {
    for (std::size_t i = 0; i < Bytes.size();) {
        const std::size_t n = TamanhoCaractereUtf8(Bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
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
    // Every line end becomes one LF. In UTF-8, U+2028 is E2 80 A8, U+2029
    // E2 80 A9, U+FDD0 EF B7 90, U+FDD1 EF B7 91 and U+FFFD EF BF BD.
    std::size_t j = 0;
    const std::size_t n = texto.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = texto[i];
        if (c == '\r') {
            texto[j++] = '\n';
            if (i + 1 < n && texto[i + 1] == '\n') ++i;
        } else if (c == '\xE2' && i + 2 < n && texto[i + 1] == '\x80' &&
                   (texto[i + 2] == '\xA8' || texto[i + 2] == '\xA9')) {
            texto[j++] = '\n';
            i += 2;
        } else if (c == '\xEF' && i + 2 < n && texto[i + 1] == '\xB7' &&
                   (texto[i + 2] == '\x90' || texto[i + 2] == '\x91')) {
            texto[j++] = '\xEF';
            texto[j++] = '\xBF';
            texto[j++] = '\xBD';
            i += 2;
        } else {
            texto[j++] = c;
        }
    }
    texto.resize(j);
    return texto;
}
