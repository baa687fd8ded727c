// GravaArquivoTexto, the one writer of the files a user names, and the
// Portuguese reasons that every file error gives: what a replaced or new file
// keeps, and each refusal leaving the old file whole and no stray file.

#include "uArquivoTexto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Le(const QString& Caminho) {
    QFile f(Caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não abriu>");
}

void Cria(const QString& Caminho, const QByteArray& Conteudo) {
    QFile f(Caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(Conteudo), Conteudo.size());
}

mode_t Modo(const QString& Caminho) {
    struct stat estado {};
    if (::stat(QFile::encodeName(Caminho).constData(), &estado) != 0) return 0;
    return estado.st_mode & 07777;
}

// The motive of the ErroDeArquivo that writing Conteudo to Caminho raises,
// or "<gravou>" when nothing was refused.
QString Recusa(const QString& Caminho, const std::string& Conteudo) {
    try {
        GravaArquivoTexto(QFile::encodeName(Caminho).toStdString(), Conteudo);
    } catch (const ErroDeArquivo& e) {
        return QString::fromStdString(e.Motivo);
    }
    return QStringLiteral("<gravou>");
}

QStringList Conteudo(const QTemporaryDir& Pasta) {
    return QDir(Pasta.path())
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System, QDir::Name);
}

} // namespace

class TstGravaArquivo : public QObject {
    Q_OBJECT

  private slots:
    void novoEReescrito();
    void ligacaoSeguida();
    void recusado_data();
    void recusado();
    void semPermissao_data();
    void semPermissao();
    void motivoEmPortugues_data();
    void motivoEmPortugues();
};

// A new file gets 0666 less the umask; a replaced one keeps its own mode.
void TstGravaArquivo::novoEReescrito() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const mode_t mascara = ::umask(022);
    const QString novo = pasta.filePath(QStringLiteral("novo.asm"));
    QCOMPARE(Recusa(novo, "LDA X\n"), QStringLiteral("<gravou>"));
    ::umask(mascara);
    QCOMPARE(Le(novo), QByteArray("LDA X\n"));
    QCOMPARE(Modo(novo), mode_t(0644));

    const QString antigo = pasta.filePath(QStringLiteral("antigo.hxf"));
    Cria(antigo, "0102\n");
    QVERIFY(::chmod(QFile::encodeName(antigo).constData(), 0600) == 0);
    QCOMPARE(Recusa(antigo, ""), QStringLiteral("<gravou>"));
    QCOMPARE(Le(antigo), QByteArray());
    QCOMPARE(Modo(antigo), mode_t(0600));
    QCOMPARE(Conteudo(pasta), (QStringList{"antigo.hxf", "novo.asm"}));
}

// Saving through a link replaces the file it names and keeps the link.
void TstGravaArquivo::ligacaoSeguida() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString alvo = pasta.filePath(QStringLiteral("alvo.asm"));
    const QString ligacao = pasta.filePath(QStringLiteral("ligacao.asm"));
    Cria(alvo, "antigo\n");
    QVERIFY(QFile::link(alvo, ligacao));
    QCOMPARE(Recusa(ligacao, "novo\n"), QStringLiteral("<gravou>"));
    QCOMPARE(Le(alvo), QByteArray("novo\n"));
    QCOMPARE(QFileInfo(ligacao).symLinkTarget(), alvo);
    QCOMPARE(Conteudo(pasta), (QStringList{"alvo.asm", "ligacao.asm"}));
}

void TstGravaArquivo::recusado_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("missing folder") << "nao/x.asm"
                                    << "a pasta \"<tmp>/nao\" não existe";
    QTest::newRow("under a regular file") << "arquivo.txt/x.asm"
                                          << "\"<tmp>/arquivo.txt\" não é uma pasta";
    QTest::newRow("a folder") << "pasta"
                              << "é uma pasta, não um arquivo";
    QTest::newRow("a FIFO") << "fifo"
                            << "não é um arquivo comum";
    QTest::newRow("empty name") << ""
                                << "o arquivo não existe";
}

// Each refusal names its reason and leaves the folder as it was.
void TstGravaArquivo::recusado() {
    QFETCH(QString, nome);
    QFETCH(QString, motivo);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    Cria(pasta.filePath(QStringLiteral("arquivo.txt")), "texto\n");
    QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta")));
    QVERIFY(::mkfifo(QFile::encodeName(pasta.filePath(QStringLiteral("fifo"))).constData(), 0600) ==
            0);
    const QStringList antes = Conteudo(pasta);

    const QString caminho = nome.isEmpty() ? QString() : pasta.filePath(nome);
    QCOMPARE(Recusa(caminho, "LDA X\n"), motivo.replace(QStringLiteral("<tmp>"), pasta.path()));
    QCOMPARE(Conteudo(pasta), antes);
    QCOMPARE(Le(pasta.filePath(QStringLiteral("arquivo.txt"))), QByteArray("texto\n"));
}

void TstGravaArquivo::semPermissao_data() {
    QTest::addColumn<bool>("pastaSoLeitura");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// A file or folder that may not be written: "sem permissão de acesso", the
// old file whole. The superuser may write anything, so it cannot check this.
void TstGravaArquivo::semPermissao() {
    QFETCH(bool, pastaSoLeitura);
    if (::geteuid() == 0) QSKIP("o superusuário grava mesmo sem permissão");

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("prog.asm"));
    Cria(arquivo, "antigo\n");
    const QByteArray alvo = QFile::encodeName(pastaSoLeitura ? pasta.path() : arquivo);
    QVERIFY(::chmod(alvo.constData(), pastaSoLeitura ? 0555 : 0444) == 0);

    const QString motivo = Recusa(arquivo, "novo\n");
    ::chmod(alvo.constData(), pastaSoLeitura ? 0755 : 0644);
    QCOMPARE(motivo, QStringLiteral("sem permissão de acesso"));
    QCOMPARE(Le(arquivo), QByteArray("antigo\n"));
    QCOMPARE(Conteudo(pasta), QStringList{"prog.asm"});
}

void TstGravaArquivo::motivoEmPortugues_data() {
    QTest::addColumn<int>("erro");
    QTest::addColumn<QString>("motivo");

    // The errors a user meets with a file, each in Portuguese words; the
    // system's own text ("Operation not permitted") never shows.
    QTest::newRow("ENOENT") << ENOENT << "o arquivo não existe";
    QTest::newRow("EACCES") << EACCES << "sem permissão de acesso";
    QTest::newRow("EPERM") << EPERM << "sem permissão de acesso";
    QTest::newRow("EISDIR") << EISDIR << "é uma pasta, não um arquivo";
    QTest::newRow("ENOSPC") << ENOSPC << "o disco está cheio";
    QTest::newRow("EDQUOT") << EDQUOT << "o disco está cheio";
    QTest::newRow("EFBIG") << EFBIG << "o arquivo passou do tamanho permitido";
    QTest::newRow("EROFS") << EROFS << "o disco só permite leitura";
    QTest::newRow("unnamed number") << 4095 << "erro do sistema número 4095";
}

void TstGravaArquivo::motivoEmPortugues() {
    QFETCH(int, erro);
    QFETCH(QString, motivo);
    QCOMPARE(QString::fromStdString(MotivoDoSistema(erro)), motivo);
}

QTEST_APPLESS_MAIN(TstGravaArquivo)
#include "tst_grava_arquivo.moc"
