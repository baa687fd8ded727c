// The instruction summary window, reloaded at every activation, the start of
// the outside help viewer, and where the two help files are looked for.

#include "uAjuda.h"
#include "uDialogos.h"
#include "uPastasDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the memo shows in place of a summary when the file does not exist.
const QString Ausente = QStringLiteral("Arquivo zevovizazo.txt não foi achado.\n"
                                       "Ajuda não está disponível.");

// Replaces the whole file, so a shorter text leaves no tail of an earlier one. The file is closed
// on return, and its bytes can then be read through another QFile.
void Grava(const QString& Caminho, const QByteArray& Bytes) {
    QFile f(Caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(Bytes), Bytes.size());
}

// The brackets keep it from being taken for a real error message in a comparison.
const QString NadaLancado = QStringLiteral("<nada lançado>");

// The message of the ErroDeAcao that Funcao throws, NadaLancado when it
// throws nothing.
template <class TFuncao> QString MensagemDoErro(TFuncao Funcao) {
    // Only ErroDeAcao is caught; another exception passes through and fails the test. The bytes of
    // what() are decoded as UTF-8 because the messages have accents.
    try {
        Funcao();
    } catch (const ErroDeAcao& e) {
        return QString::fromUtf8(e.what());
    }
    return NadaLancado;
}

// Gives a help setting a test value and puts the program's value back when
// the test ends, however it ends.
class TTrocaTexto {
  public:
    // antigo is copied in the initialiser list, before the body assigns the new value. Passing the
    // variable itself as Valor is allowed: nothing changes at the start, and the object then
    // serves to restore the value later.
    TTrocaTexto(QString& Variavel, const QString& Valor) : variavel(Variavel), antigo(Variavel) {
        variavel = Valor;
    }
    ~TTrocaTexto() { variavel = antigo; }
    // A copy would write the old value back a second time, at a moment of its own.
    TTrocaTexto(const TTrocaTexto&) = delete;
    TTrocaTexto& operator=(const TTrocaTexto&) = delete;

  private:
    // A reference, so the setting must outlive this object; antigo is a true copy, untouched by
    // later changes to the setting.
    QString& variavel;
    QString antigo;
};

// Records every start asked of the viewer seam and answers with Falha.
struct TIniciador {
    // Programas and Argumentos grow together: entry i of both describes the same start. Falha is
    // what the starter returns, and a test sets it before the call to simulate a failure.
    QStringList Programas;
    QList<QStringList> Argumentos;
    QString Falha;

    TIniciador() {
        // The lambda holds this object's address, so the object must stay in place while the seam
        // points to it.
        IniciaProcesso = [this](const QString& P, const QStringList& A) {
            Programas << P;
            Argumentos << A;
            return Falha;
        };
    }
    // Puts the real starter back, so the seam does not keep a lambda whose object is gone.
    ~TIniciador() { IniciaProcesso = IniciaDesacoplado; }
};

} // namespace

// The tests work on global settings of the program, which init points at a temporary folder and
// cleanup restores. Tests that change other settings restore them through TTrocaTexto or
// TIniciador.
class TstResumo : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs init and cleanup around each test, and around each row of a test with data.
    void init();
    void cleanup();

    void janela();
    void carrega_data();
    void carrega();
    void releACadaAtivacao();
    void ativacaoDaJanelaCarrega();

    void visualizadorNoDocumento();
    void visualizadorQueFalha();
    void iniciaDeVerdade();
    void programaInexistente();

    void pastasDeAjuda_data();
    void pastasDeAjuda();
    void arquivoEscolhido_data();
    void arquivoEscolhido();
    void ajudaDaArvoreDeBuild();

  private:
    // One folder for the whole run, deleted with its contents at the end. Since it is shared, what
    // a test leaves in it is visible to the following ones.
    QTemporaryDir pasta;
    QString resumoOriginal;
};

void TstResumo::init() {
    QVERIFY(pasta.isValid());
    // The program's path must be saved before the next line replaces it.
    resumoOriginal = ArquivoResumo;
    ArquivoResumo = pasta.filePath(QStringLiteral("zevovizazo.txt"));
    // Each test starts with no summary file and writes its own if it needs one.
    QFile::remove(ArquivoResumo);
}

void TstResumo::cleanup() {
    // Removal comes before the path is restored: in the other order these lines would delete the
    // program's own summary. The first line removes a file, the second the folder that one row of
    // carrega puts in its place.
    QFile::remove(ArquivoResumo);
    QDir(ArquivoResumo).removeRecursively();
    ArquivoResumo = resumoOriginal;
}

void TstResumo::janela() {
    TformAjuda f(nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Resumo"));
    QCOMPARE(f.size(), QSize(709, 415));
    QVERIFY(f.memoAjuda->font().fixedPitch());
    QCOMPARE(f.memoAjuda->font().pixelSize(), 13);
    QVERIFY(!f.memoAjuda->isReadOnly());
    QCOMPARE(f.memoAjuda->lineWrapMode(), QPlainTextEdit::NoWrap);
    // init has already redirected ArquivoResumo, so the program's initial value is checked through
    // the saved copy.
    QCOMPARE(resumoOriginal, QStringLiteral("/usr/share/rarezarizu/zevovizazo.txt"));
}

void TstResumo::carrega_data() {
    // conteudo: the bytes of the summary file; "<none>" for no file at all,
    // "<folder>" for a folder in its place (exists, cannot be read).
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("memo");

    QTest::newRow("missing") << QByteArray("<none>") << Ausente;
    QTest::newRow("present") << QByteArray("LDA  end   ACC := mem\nOR   end   ACC := ACC ou mem\n")
                             << "LDA  end   ACC := mem\nOR   end   ACC := ACC ou mem\n";
    QTest::newRow("accents in UTF-8") << QByteArray("Instruções de desvio: ação\n")
                                      << QStringLiteral("Instruções de desvio: ação\n");
    // The byte FF occurs in no UTF-8 sequence: it becomes the replacement character, and reading
    // goes on to the B. The literal is split because B is a hexadecimal digit and would be taken
    // into the \xff escape.
    QTest::newRow("invalid byte") << QByteArray("A\xff"
                                                "B")
                                  << QStringLiteral("A\uFFFDB");
    // An empty file leaves the memo empty, without the message for a missing one. So does a folder
    // in its place, in the next row.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("folder in its place") << QByteArray("<folder>") << QString();
    // The length is given because the constructor would otherwise stop at the NUL and keep just
    // the A.
    QTest::newRow("not text (NUL byte)") << QByteArray("A\0B", 3) << QString();
}

void TstResumo::carrega() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, memo);

    if (conteudo == "<folder>")
        QVERIFY(QDir().mkpath(ArquivoResumo));
    else if (conteudo != "<none>")
        Grava(ArquivoResumo, conteudo);

    TformAjuda f(nullptr);
    // With earlier text in the memo, the rows that expect an empty one prove that it was cleared,
    // not merely left alone.
    f.memoAjuda->setPlainText(QStringLiteral("texto anterior"));
    f.FormActivate();
    QCOMPARE(f.memoAjuda->toPlainText(), memo);
}

void TstResumo::releACadaAtivacao() {
    TformAjuda f(nullptr);
    f.FormActivate();
    QCOMPARE(f.memoAjuda->toPlainText(), Ausente);

    // Installed while the program runs: shown at the next activation.
    Grava(ArquivoResumo, "primeira versão\n");
    f.FormActivate();
    QCOMPARE(f.memoAjuda->toPlainText(), QStringLiteral("primeira versão\n"));

    // What the user typed is replaced; a changed file is read again.
    f.memoAjuda->appendPlainText(QStringLiteral("digitado"));
    Grava(ArquivoResumo, "segunda versão\n");
    f.FormActivate();
    QCOMPARE(f.memoAjuda->toPlainText(), QStringLiteral("segunda versão\n"));

    QVERIFY(QFile::remove(ArquivoResumo));
    f.FormActivate();
    QCOMPARE(f.memoAjuda->toPlainText(), Ausente);
}

void TstResumo::ativacaoDaJanelaCarrega() {
    Grava(ArquivoResumo, "resumo\n");
    TformAjuda f(nullptr);
    // Building the window loads nothing; the text comes with the activation.
    QVERIFY(f.memoAjuda->toPlainText().isEmpty());
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.memoAjuda->toPlainText(), QStringLiteral("resumo\n"));

    f.memoAjuda->setPlainText(QStringLiteral("digitado"));
    // The window is already active, so the event is sent by hand. sendEvent returns after it is
    // handled, and the memo can be checked at once.
    QEvent ativa(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &ativa);
    QCOMPARE(f.memoAjuda->toPlainText(), QStringLiteral("resumo\n"));
}

void TstResumo::visualizadorNoDocumento() {
    TIniciador inicio;
    // Called twice to show that each request starts a viewer of its own, with the same single
    // argument.
    AbreDocumentoAjuda();
    AbreDocumentoAjuda();
    const QStringList umArgumento = {QStringLiteral("/usr/share/rarezarizu/zevovizazo.chm")};
    QCOMPARE(inicio.Programas, QStringList({"xchm", "xchm"}));
    QCOMPARE(inicio.Argumentos, QList<QStringList>({umArgumento, umArgumento}));
}

void TstResumo::visualizadorQueFalha() {
    TIniciador inicio;
    inicio.Falha = QStringLiteral("o programa não foi encontrado");
    // The starter's text reaches the user unchanged as the exception's message, and the single
    // recorded start below shows there is no second attempt.
    QCOMPARE(MensagemDoErro(AbreDocumentoAjuda), inicio.Falha);
    QCOMPARE(inicio.Programas, QStringList({"xchm"}));
}

// The real starter: the program gets the document's path as one argument,
// blanks included, with no shell in between, and the call does not wait.
void TstResumo::iniciaDeVerdade() {
    const QString registro = pasta.filePath(QStringLiteral("argumentos"));
    const QString visualizador = pasta.filePath(QStringLiteral("visualizador"));
    // The script writes the number of arguments and the first one to a temporary file, then
    // renames it. The final name thus appears with its content complete, and the wait below cannot
    // read half of it. The name argumentos must match registro.
    Grava(visualizador, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\"\n"
                        "mv \"$0.tmp\" \"$(dirname \"$0\")/argumentos\"\n");
    // A newly written file is not executable, and the script is started directly by its path.
    QFile::setPermissions(visualizador,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    {
        const TTrocaTexto programa(VisualizadorAjuda, visualizador);
        // A shell would split this path at the blanks, end the command at the semicolon and
        // replace $(echo x) by x. Any of these would change the recorded text.
        const TTrocaTexto documento(DocumentoAjuda,
                                    QStringLiteral("/pasta com brancos/ajuda; $(echo x).chm"));
        QCOMPARE(MensagemDoErro(AbreDocumentoAjuda), NadaLancado);
    }

    // The viewer runs detached, with no process object to wait on, so the test polls for its file
    // for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registro), 10000);
    QFile f(registro);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("1|/pasta com brancos/ajuda; $(echo x).chm"));
}

void TstResumo::programaInexistente() {
    // No TIniciador here: the real starter must fail and name the missing program in its message.
    const TTrocaTexto programa(VisualizadorAjuda,
                               QStringLiteral("zevovizazo-visualizador-que-nao-existe"));
    QCOMPARE(MensagemDoErro(AbreDocumentoAjuda),
             QStringLiteral("Não foi possível abrir a ajuda: o programa "
                            "\"zevovizazo-visualizador-que-nao-existe\" não foi encontrado."));
}

void TstResumo::pastasDeAjuda_data() {
    QTest::addColumn<QString>("executavel");
    QTest::addColumn<QString>("arvore");
    QTest::addColumn<QString>("subpasta");
    QTest::addColumn<QStringList>("pastas");

    // The folder beside the executable, /usr/bin/../share/rarezarizu, is also the system folder,
    // so it is listed once.
    QTest::newRow("installed under /usr")
        << "/usr/bin" << QString() << QString() << QStringList{"/usr/share/rarezarizu"};
    QTest::newRow("installed under /usr/local")
        << "/usr/local/bin" << QString() << QString()
        << QStringList{"/usr/local/share/rarezarizu", "/usr/share/rarezarizu"};
    // The executable lies outside the build tree, so the tree's folders are left out although a
    // tree is given.
    QTest::newRow("installed under /opt, build tree elsewhere")
        << "/opt/zevo/bin"
        << "/home/ana/zevo/build" << QString()
        << QStringList{"/opt/zevo/share/rarezarizu", "/usr/share/rarezarizu"};
    // The order is the search order: beside the executable, the tree's own folders, the system
    // folder last.
    QTest::newRow("run from the build tree")
        << "/home/ana/zevo/build/app"
        << "/home/ana/zevo/build" << QString()
        << QStringList{"/home/ana/zevo/build/share/rarezarizu", "/home/ana/zevo/build/docs",
                       "/home/ana/zevo/docs", "/usr/share/rarezarizu"};
    QTest::newRow("build tree given with a trailing slash")
        << "/home/ana/zevo/build/app"
        << "/home/ana/zevo/build/" << QString()
        << QStringList{"/home/ana/zevo/build/share/rarezarizu", "/home/ana/zevo/build/docs",
                       "/home/ana/zevo/docs", "/usr/share/rarezarizu"};
    // As plain text, build2/app begins with build, so the comparison has to go by whole folder
    // names.
    QTest::newRow("sibling folder whose name starts like the build tree")
        << "/home/ana/zevo/build2/app"
        << "/home/ana/zevo/build" << QString()
        << QStringList{"/home/ana/zevo/build2/share/rarezarizu", "/usr/share/rarezarizu"};
    // The exercises: a subfolder of the installed and the system folders;
    // the build tree's folders are given whole.
    QTest::newRow("exercises installed under /usr/local")
        << "/usr/local/bin" << QString() << "exercicios"
        << QStringList{"/usr/local/share/rarezarizu/exercicios",
                       "/usr/share/rarezarizu/exercicios"};
    QTest::newRow("exercises, run from the build tree")
        << "/home/ana/zevo/build/app"
        << "/home/ana/zevo/build"
        << "exercicios"
        << QStringList{"/home/ana/zevo/build/share/rarezarizu/exercicios",
                       "/home/ana/zevo/build/docs", "/home/ana/zevo/docs",
                       "/usr/share/rarezarizu/exercicios"};
}

void TstResumo::pastasDeAjuda() {
    QFETCH(QString, executavel);
    QFETCH(QString, arvore);
    QFETCH(QString, subpasta);
    QFETCH(QStringList, pastas);
    // Passed in for all rows; the rows run from outside the build tree expect these two folders to
    // be dropped.
    const QStringList daArvore = {"/home/ana/zevo/build/docs", "/home/ana/zevo/docs"};
    QCOMPARE(PastasDeDados(executavel, arvore, daArvore, subpasta), pastas);
}

void TstResumo::arquivoEscolhido_data() {
    // Four folders in search order: beside the executable, the build tree's
    // compiled help, the source tree's help, the system folder. presentes
    // names the folders that hold the file ("d" marks a folder in its place).
    QTest::addColumn<QString>("presentes");
    QTest::addColumn<QString>("escolhida");

    QTest::newRow("only in the system folder") << "sistema"
                                               << "sistema";
    QTest::newRow("beside the executable and in the system folder") << "executavel sistema"
                                                                    << "executavel";
    QTest::newRow("everywhere") << "executavel compilada fonte sistema"
                                << "executavel";
    QTest::newRow("compiled document in the build tree") << "compilada sistema"
                                                         << "compilada";
    QTest::newRow("summary in the source tree") << "fonte sistema"
                                                << "fonte";
    QTest::newRow("build tree only") << "compilada fonte"
                                     << "compilada";
    QTest::newRow("a folder in its place is passed over") << "d:executavel fonte"
                                                          << "fonte";
    // With no file found the answer is still a path, the one in the last folder of the list. The
    // next row expects the same when a folder lies there.
    QTest::newRow("nowhere: the system path") << ""
                                              << "sistema";
    QTest::newRow("only a folder in the system place") << "d:sistema"
                                                       << "sistema";
}

void TstResumo::arquivoEscolhido() {
    QFETCH(QString, presentes);
    QFETCH(QString, escolhida);

    const QStringList nomes = {"executavel", "compilada", "fonte", "sistema"};
    QStringList pastas;
    // All four folders are created, even those that will hold no file, and nomes gives their
    // search order.
    for (const QString& nome : nomes) {
        pastas << pasta.filePath(nome);
        QVERIFY(QDir().mkpath(pastas.last()));
    }
    // "d:executavel fonte" gives two entries: mid(2) strips the mark from the first, which gets a
    // folder named like the document, and the second gets a file. An empty text gives no entries.
    for (const QString& presente : presentes.split(' ', Qt::SkipEmptyParts)) {
        if (presente.startsWith(QStringLiteral("d:")))
            QVERIFY(QDir().mkpath(pasta.filePath(presente.mid(2) + "/zevovizazo.chm")));
        else
            Grava(pasta.filePath(presente + "/zevovizazo.chm"), "ajuda");
    }

    QCOMPARE(LocalizaArquivoAjuda(QStringLiteral("zevovizazo.chm"), pastas),
             pasta.filePath(escolhida + "/zevovizazo.chm"));

    // The next row uses the same temporary folder, and a document left here would be found by it.
    for (const QString& nome : nomes)
        QVERIFY(QDir(pasta.filePath(nome)).removeRecursively());
}

// This test program runs from tests/aids of the build tree, where no
// share/rarezarizu lies beside it: the summary is the source tree's, the
// document the one compiled in the build tree (when chmcmd built it).
void TstResumo::ajudaDaArvoreDeBuild() {
    // Both settings go back to the test's own when this ends, so that cleanup
    // never removes the real summary.
    const TTrocaTexto resumo(ArquivoResumo, ArquivoResumo);
    const TTrocaTexto documento(DocumentoAjuda, DocumentoAjuda);
    // Sets both paths anew from where this program runs, replacing the temporary one given by
    // init.
    LocalizaAjuda();
    // Canonical paths have .. and symbolic links resolved, so two spellings of the same file
    // compare equal.
    QCOMPARE(QFileInfo(ArquivoResumo).canonicalFilePath(),
             QFileInfo(QStringLiteral(DIR_DADOS "/../../docs/zevovizazo.txt")).canonicalFilePath());
    const QFileInfo compilado(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../../docs/zevovizazo.chm"));
    // The compiled document may not have been built; the path then falls back to the system
    // folder, whether or not a file is there.
    if (compilado.isFile())
        QCOMPARE(QFileInfo(DocumentoAjuda).canonicalFilePath(), compilado.canonicalFilePath());
    else
        QCOMPARE(DocumentoAjuda, QStringLiteral("/usr/share/rarezarizu/zevovizazo.chm"));
}

QTEST_MAIN(TstResumo)
#include "tst_resumo.moc"
