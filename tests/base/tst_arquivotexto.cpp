// The one reading of a source's lines (TextoDeFonte) and the one writer of
// files (GravaArquivo): every line end the editor shows, and nothing else;
// a write that either puts all of the new content in place or leaves the old
// file whole, through links, never over a FIFO or a device other than
// /dev/null.

#include "uArquivoTexto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

std::string Bytes(const QString& Caminho) {
    return QFile::encodeName(Caminho).toStdString();
}

QByteArray Le(const QString& Caminho) {
    QFile f(Caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<ausente>");
    return f.readAll();
}

void Grava(const QString& Caminho, const QByteArray& Dados) {
    QFile f(Caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(Dados), Dados.size());
}

mode_t Modo(const QString& Caminho) {
    struct stat e {};
    if (::stat(Bytes(Caminho).c_str(), &e) != 0) return 0;
    return e.st_mode & 07777;
}

// What a symbolic link holds, as written; empty when Caminho is no link.
QString Link(const QString& Caminho) {
    char destino[4096];
    const ssize_t n = ::readlink(Bytes(Caminho).c_str(), destino, sizeof destino);
    return n < 0 ? QString() : QString::fromUtf8(destino, n);
}

// Everything in a folder, hidden names included: a temporary file left
// behind shows here.
QStringList Conteudo(const QString& Pasta) {
    return QDir(Pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The message of the ErroDeArquivo that GravaArquivo threw, empty if none.
QString FalhaAoGravar(const QString& Caminho, std::string_view Dados) {
    try {
        GravaArquivo(Bytes(Caminho), Dados);
    } catch (const ErroDeArquivo& e) {
        if (e.Caminho != Bytes(Caminho)) return QStringLiteral("<outro caminho>");
        return QString::fromStdString(e.Motivo);
    }
    return {};
}

} // namespace

class TstArquivoTexto : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pasta;
    QString Caminho(const QString& Nome) const { return pasta->filePath(Nome); }

  private slots:
    void init() {
        pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta->isValid());
    }
    void cleanup() { pasta.reset(); }

    void textoDeFonte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("texto");

        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\nb\n");
        QTest::newRow("CR sozinho") << QByteArray("a\rb\r") << QByteArray("a\nb\n");
        QTest::newRow("CR e depois CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\n\nb");
        QTest::newRow("LF e depois CR") << QByteArray("a\n\rb") << QByteArray("a\n\nb");
        QTest::newRow("U+2028") << QByteArray("a\xE2\x80\xA8"
                                              "b")
                                << QByteArray("a\nb");
        QTest::newRow("U+2029 no fim") << QByteArray("a\xE2\x80\xA9") << QByteArray("a\n");
        QTest::newRow("espaço sem quebra é da linha")
            << QByteArray("LDA\xC2\xA0X") << QByteArray("LDA\xC2\xA0X");
        QTest::newRow("NEL, VT e FF são da linha") << QByteArray("a\xC2\x85\x0B\x0C"
                                                                 "b")
                                                   << QByteArray("a\xC2\x85\x0B\x0C"
                                                                 "b");
        QTest::newRow("U+FDD0 e U+FDD1 viram U+FFFD")
            << QByteArray("a\xEF\xB7\x90\xEF\xB7\x91") << QByteArray("a\xEF\xBF\xBD\xEF\xBF\xBD");
        QTest::newRow("U+FDD2 fica") << QByteArray("\xEF\xB7\x92") << QByteArray("\xEF\xB7\x92");
        QTest::newRow("BOM no início cai") << QByteArray("\xEF\xBB\xBFLDA") << QByteArray("LDA");
        QTest::newRow("BOM no meio fica")
            << QByteArray("A\xEF\xBB\xBF") << QByteArray("A\xEF\xBB\xBF");
        QTest::newRow("Windows-1252")
            << QByteArray("; a\xE7\xE3o \x80 \x93x\x94\r\n")
            << QByteArray("; a\xC3\xA7\xC3\xA3o \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\n");
        // In Windows-1252, E2 80 A8 is "â€¨" and 85 is "…": no line end.
        QTest::newRow("Windows-1252 com os bytes de U+2028")
            << QByteArray("\xE2\x80\xA8\xFF") << QByteArray("\xC3\xA2\xE2\x82\xAC\xC2\xA8\xC3\xBF");
        QTest::newRow("85 em Windows-1252 são reticências")
            << QByteArray("\x85\xFF") << QByteArray("\xE2\x80\xA6\xC3\xBF");
        QTest::newRow("UTF-8 cortado é Windows-1252")
            << QByteArray("\xE2\x80") << QByteArray("\xC3\xA2\xE2\x82\xAC");
    }
    void textoDeFonte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, texto);
        const std::string obtido = TextoDeFonte(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QCOMPARE(QByteArray::fromStdString(obtido), texto);
    }

    void gravaNovoOuAntigo_data() {
        QTest::addColumn<bool>("existia");
        QTest::addColumn<int>("modoAntigo");
        QTest::addColumn<int>("modoEsperado");
        // The umask is 027 during the test: a new file is rw-r-----.
        QTest::newRow("arquivo novo") << false << 0 << 0640;
        QTest::newRow("arquivo antigo guarda o modo") << true << 0604 << 0604;
        QTest::newRow("arquivo antigo executável") << true << 0750 << 0750;
    }
    // The content is all written, the permission bits are the old file's
    // (the umask's default for a new file), and no other file stays behind.
    void gravaNovoOuAntigo() {
        QFETCH(bool, existia);
        QFETCH(int, modoAntigo);
        QFETCH(int, modoEsperado);
        const QString arq = Caminho(QStringLiteral("prog.asm"));
        if (existia) {
            Grava(arq, "conteúdo antigo, mais longo que o novo\n\n\n");
            QCOMPARE(::chmod(Bytes(arq).c_str(), static_cast<mode_t>(modoAntigo)), 0);
        }
        const mode_t umaskAnterior = ::umask(027);
        const QString erro = FalhaAoGravar(arq, "LDI 1\nHLT\n");
        ::umask(umaskAnterior);
        QCOMPARE(erro, QString());
        QCOMPARE(Le(arq), QByteArray("LDI 1\nHLT\n"));
        QCOMPARE(Modo(arq), static_cast<mode_t>(modoEsperado));
        QCOMPARE(Conteudo(pasta->path()), QStringList{QStringLiteral("prog.asm")});
    }

    void gravaPorLink_data() {
        QTest::addColumn<QString>("destino"); // what the link holds
        QTest::newRow("link absoluto") << "<tmp>/sub/real.hxf";
        QTest::newRow("link relativo") << "sub/real.hxf";
        QTest::newRow("link para link") << "outro.hxf";
    }
    // A symbolic link to a regular file is written through: the link stays
    // as it was, its file gets the content and keeps its mode, and the
    // temporary file was made beside that file (nothing left in either folder).
    void gravaPorLink() {
        QFETCH(QString, destino);
        destino.replace(QStringLiteral("<tmp>"), pasta->path());
        QVERIFY(QDir(pasta->path()).mkdir(QStringLiteral("sub")));
        const QString real = Caminho(QStringLiteral("sub/real.hxf"));
        Grava(real, "0102\n");
        QCOMPARE(::chmod(Bytes(real).c_str(), 0600), 0);
        QCOMPARE(::symlink("sub/real.hxf", Bytes(Caminho(QStringLiteral("outro.hxf"))).c_str()), 0);
        const QString link = Caminho(QStringLiteral("saida.hxf"));
        QCOMPARE(::symlink(Bytes(destino).c_str(), Bytes(link).c_str()), 0);

        QCOMPARE(FalhaAoGravar(link, "A5\n"), QString());

        QCOMPARE(Link(link), destino);
        QCOMPARE(Link(Caminho(QStringLiteral("outro.hxf"))), QStringLiteral("sub/real.hxf"));
        QCOMPARE(Le(real), QByteArray("A5\n"));
        QCOMPARE(Modo(real), mode_t{0600});
        QCOMPARE(Conteudo(Caminho(QStringLiteral("sub"))), QStringList{QStringLiteral("real.hxf")});
        QCOMPARE(Conteudo(pasta->path()),
                 (QStringList{QStringLiteral("outro.hxf"), QStringLiteral("saida.hxf"),
                              QStringLiteral("sub")}));
    }

    void destinoRecusado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");

        QTest::newRow("pasta") << "pasta"
                               << "é uma pasta, não um arquivo";
        QTest::newRow("FIFO") << "fila"
                              << "é um FIFO (pipe com nome), não um arquivo comum";
        // Devices that need no privilege to name; /dev/null alone is accepted.
        QTest::newRow("dispositivo") << "/dev/full"
                                     << "é um dispositivo, não um arquivo comum";
        QTest::newRow("link para dispositivo") << "link_zero"
                                               << "é um dispositivo, não um arquivo comum";
        QTest::newRow("link para FIFO") << "link_fila"
                                        << "é um FIFO (pipe com nome), não um arquivo comum";
        QTest::newRow("link quebrado") << "link_quebrado"
                                       << "é um link simbólico para um arquivo que não existe";
        QTest::newRow("pasta inexistente") << "nao/existe.asm"
                                           << "a pasta \"<tmp>/nao\" não existe";
        QTest::newRow("sob um arquivo comum") << "texto.txt/sub.asm"
                                              << "\"<tmp>/texto.txt\" não é uma pasta";
        QTest::newRow("nome de pasta") << "pasta/"
                                       << "é uma pasta, não um arquivo";
    }
    // A target that exists and is not a regular file, or that cannot be
    // made, is refused with its reason, and nothing in the folder changes:
    // the FIFO stays a FIFO, the device a device, the link a link.
    void destinoRecusado() {
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        motivo.replace(QStringLiteral("<tmp>"), pasta->path());

        QVERIFY(QDir(pasta->path()).mkdir(QStringLiteral("pasta")));
        Grava(Caminho(QStringLiteral("texto.txt")), "texto\n");
        QCOMPARE(::mkfifo(Bytes(Caminho(QStringLiteral("fila"))).c_str(), 0600), 0);
        QCOMPARE(::symlink("fila", Bytes(Caminho(QStringLiteral("link_fila"))).c_str()), 0);
        QCOMPARE(::symlink("sumiu", Bytes(Caminho(QStringLiteral("link_quebrado"))).c_str()), 0);
        QCOMPARE(::symlink("/dev/zero", Bytes(Caminho(QStringLiteral("link_zero"))).c_str()), 0);
        const QStringList antes = Conteudo(pasta->path());
        const QString alvo = nome.startsWith(QLatin1Char('/')) ? nome : Caminho(nome);

        QCOMPARE(FalhaAoGravar(alvo, "HLT\n"), motivo);

        QCOMPARE(Conteudo(pasta->path()), antes);
        struct stat e {};
        QCOMPARE(::lstat(Bytes(Caminho(QStringLiteral("fila"))).c_str(), &e), 0);
        QVERIFY(S_ISFIFO(e.st_mode));
        QCOMPARE(Link(Caminho(QStringLiteral("link_fila"))), QStringLiteral("fila"));
        QCOMPARE(Link(Caminho(QStringLiteral("link_zero"))), QStringLiteral("/dev/zero"));
        QCOMPARE(Le(Caminho(QStringLiteral("texto.txt"))), QByteArray("texto\n"));
    }

    void devNull_data() {
        QTest::addColumn<bool>("porLink");
        QTest::newRow("/dev/null") << false;
        QTest::newRow("link para /dev/null") << true;
    }
    // The null device is the one device accepted: the data is discarded,
    // the device stays the device and a link to it stays a link.
    void devNull() {
        QFETCH(bool, porLink);
        const QString link = Caminho(QStringLiteral("descarte.hxf"));
        if (porLink) QCOMPARE(::symlink("/dev/null", Bytes(link).c_str()), 0);
        QCOMPARE(FalhaAoGravar(porLink ? link : QStringLiteral("/dev/null"), "A5\n"), QString());
        struct stat e {};
        QCOMPARE(::stat("/dev/null", &e), 0);
        QVERIFY(S_ISCHR(e.st_mode));
        QCOMPARE(e.st_rdev, makedev(1, 3));
        QCOMPARE(Conteudo(pasta->path()),
                 porLink ? QStringList{QStringLiteral("descarte.hxf")} : QStringList{});
        if (porLink) QCOMPARE(Link(link), QStringLiteral("/dev/null"));
    }

    // Replacing a file puts a new file in place: another hard link to the
    // old one keeps the old content (the replace is atomic, not in place).
    void linkFisicoGuardaOAntigo() {
        const QString arq = Caminho(QStringLiteral("prog.asm"));
        const QString outro = Caminho(QStringLiteral("copia.asm"));
        Grava(arq, "; antigo\n");
        QCOMPARE(::link(Bytes(arq).c_str(), Bytes(outro).c_str()), 0);
        QCOMPARE(FalhaAoGravar(arq, "HLT\n"), QString());
        QCOMPARE(Le(arq), QByteArray("HLT\n"));
        QCOMPARE(Le(outro), QByteArray("; antigo\n"));
    }

    // A folder that exists but takes no new files (the kernel's /proc) is
    // named as such, not as a file that does not exist.
    void pastaQueNaoAceitaArquivos() {
        if (!QFileInfo(QStringLiteral("/proc/self")).isDir()) QSKIP("no /proc here");
        QCOMPARE(FalhaAoGravar(QStringLiteral("/proc/prog.asm"), "HLT\n"),
                 QStringLiteral("a pasta \"/proc\" não aceita arquivos"));
    }

    void limiteDeTamanho_data() {
        QTest::addColumn<bool>("existia");
        QTest::newRow("arquivo antigo") << true;
        QTest::newRow("arquivo novo") << false;
    }
    // A write beyond the file-size limit (as on a full disk, whoever runs
    // the test): an error with the reason, the old file whole, no file left.
    void limiteDeTamanho() {
        QFETCH(bool, existia);
        const QString arq = Caminho(QStringLiteral("prog.asm"));
        if (existia) Grava(arq, "; antigo\nHLT\n");

        const std::string dados(4000, 'x');
        rlimit anterior{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &anterior), 0);
        const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior;
        limite.rlim_cur = 100;
        const bool limitou = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
        const QString erro = FalhaAoGravar(arq, dados);
        ::setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, sinalAnterior);
        QVERIFY(limitou);

        QCOMPARE(erro, existia ? QStringLiteral("o arquivo passou do tamanho permitido; o arquivo "
                                                "anterior foi mantido")
                               : QStringLiteral("o arquivo passou do tamanho permitido"));
        QCOMPARE(Le(arq), existia ? QByteArray("; antigo\nHLT\n") : QByteArray("<ausente>"));
        QCOMPARE(Conteudo(pasta->path()),
                 existia ? QStringList{QStringLiteral("prog.asm")} : QStringList{});
    }
};

QTEST_APPLESS_MAIN(TstArquivoTexto)
#include "tst_arquivotexto.moc"
