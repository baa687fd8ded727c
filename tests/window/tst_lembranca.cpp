// What the program remembers between starts: a session sets the speed,
// places a window, opens files, and closes; the next start finds them as
// they were left. A preferences file that is damaged or unreadable is
// ignored with a message on the standard error, and the program starts as
// new.

#include "Arquivos.h"
#include "Janelas.h"
#include "TPreferencias.h"
#include "TRecentes.h"
#include "TVelocidade.h"
#include "TformHex.h"
#include "uExercicioMenu.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uTamanhoTexto.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// What the code under test writes to the standard error while it runs.
class TCapturaErro {
  public:
    // Redirects file descriptor 2 itself, so both C stdio and anything else writing to the
    // standard error land in a temporary file. The flush comes first so that text already buffered
    // still goes to the real standard error and is not counted as captured. The duplicate kept in
    // copia is the only way back to the original stream.
    TCapturaErro() {
        std::fflush(stderr);
        copia = dup(2);
        arquivo = std::tmpfile();
        dup2(fileno(arquivo), 2);
    }
    ~TCapturaErro() { Termina(); }
    // Ends the capture and returns its text. It may be called more than once: the first call sets
    // copia to -1, and later ones, such as the destructor's after a test has already read the
    // text, return the stored string without touching the descriptors again.
    QString Termina() {
        if (copia < 0) return texto;
        // Buffered output has to reach the temporary file before descriptor 2 is switched back;
        // otherwise the end of the message would appear on the real standard error and be absent
        // from the captured text.
        std::fflush(stderr);
        dup2(copia, 2);
        close(copia);
        copia = -1;
        // Writing left the shared file position at the end, so reading has to start from the
        // beginning again.
        std::rewind(arquivo);
        QByteArray lido;
        char bloco[512];
        std::size_t n = 0;
        while ((n = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0)
            lido.append(bloco, static_cast<qsizetype>(n));
        // Closing a file made by tmpfile also deletes it.
        std::fclose(arquivo);
        texto = QString::fromLocal8Bit(lido);
        return texto;
    }

  private:
    // Duplicate of the original standard error while capturing; -1 means that the capture has
    // ended.
    int copia = -1;
    std::FILE* arquivo = nullptr;
    QString texto;
};

} // namespace

// Each test plays one or more program sessions inside a single function, all sharing the
// preferences file named by arquivo. Qt Test runs init and cleanup around every data row, so
// nothing on disk passes from one row to the next.
class TstLembranca : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void lembraEntreInicios();
    void janelaFeitaAoAbrir_data();
    void janelaFeitaAoAbrir();
    void recentesNoMenuArquivo();
    void pastaDeCadaDialogo();
    void arquivoEstragadoIgnorado_data();
    void arquivoEstragadoIgnorado();
    void valorForaDeFaixaIgnorado();

  private:
    std::unique_ptr<QTemporaryDir> pasta;
    QString arquivo;
};

void TstLembranca::init() {
    pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta->isValid());
    // The config folder is not created here. A session that saves has to create it, as
    // lembraEntreInicios checks after closing, while the tests that write the file by hand call
    // mkpath first.
    arquivo = pasta->filePath(QStringLiteral("config/preferencias.conf"));
}

void TstLembranca::cleanup() {
    // Destroying the QTemporaryDir removes the folder with the preferences and sources in it.
    pasta.reset();
}

void TstLembranca::lembraEntreInicios() {
    const QString fonte = pasta->filePath(QStringLiteral("soma.asm"));
    QVERIFY(GravaBytes(fonte, QByteArray("    HLT\n    END\n")));
    QPoint lugarHex;
    {
        auto janelas = std::make_unique<TJanelas>();
        auto* preferencias = new TPreferencias(janelas->Principal, arquivo);
        preferencias->Restaura();
        janelas->Principal->show();
        QVERIFY(janelas->Aciona(QStringLiteral("Velocidade25")));
        QVERIFY(janelas->Aciona(QStringLiteral("DecHex1")));
        QVERIFY(formHex->isVisible());
        // Moves relative to the current place, so the result differs from where the window first
        // appeared. The position is then read back instead of computed, because the window system
        // may adjust a requested move.
        formHex->move(formHex->pos() + QPoint(-7, 11));
        lugarHex = formHex->pos();
        // The answer to the file chooser is queued before the action that asks for it.
        janelas->Respostas.Responde(true, fonte);
        QVERIFY(janelas->Aciona(QStringLiteral("Abrir1")));
        janelas->Principal->close(); // writes the file
        QVERIFY(QFile::exists(arquivo));
        FechaJanelas(janelas);
    }
    // The last folders are held statically by TDialogos and outlive the windows. Clearing them
    // means the folder found in the second session can only have come from the preferences file.
    TDialogos::DefineUltimasPastas({});

    auto janelas = std::make_unique<TJanelas>();
    auto* preferencias = new TPreferencias(janelas->Principal, arquivo);
    // The capture spans both restoring and reopening: a good file must produce no message in
    // either step.
    TCapturaErro erro;
    preferencias->Restaura();
    janelas->Principal->show();
    preferencias->ReabreJanelas();
    QCOMPARE(erro.Termina(), QString());

    auto* velocidade = janelas->Principal->findChild<TVelocidade*>(QStringLiteral("velocidade"));
    QCOMPARE(velocidade->Velocidade(), 25);
    // The timer interval follows from the speed: 25 per second gives 1000 / 25 = 40 ms.
    QCOMPARE(janelas->Principal->Timer1->interval(), 40);
    QVERIFY(formHex->isVisible());
    QCOMPARE(formHex->pos(), lugarHex);
    auto* recentes = janelas->Principal->findChild<TRecentes*>(QStringLiteral("recentes"));
    QCOMPARE(recentes->Arquivos(), QStringList{QFileInfo(fonte).absoluteFilePath()});
    QCOMPARE(TDialogos::UltimasPastas().value(QStringLiteral("abrir.asm")),
             QFileInfo(fonte).absolutePath());
    FechaJanelas(janelas);
}

// Columns are the menu action that opens the window, the window's object name, and the object name
// of its text view. An empty third column skips the text size checks for that row.
void TstLembranca::janelaFeitaAoAbrir_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("vista"); // a text view whose size is remembered, or none
    QTest::newRow("Explicação") << "Explicacao1"
                                << "formExplicacao"
                                << "listaExplicacao";
    QTest::newRow("Variáveis") << "Variaveis1"
                               << "formVariaveis" << QString();
    QTest::newRow("Histórico") << "Historico1"
                               << "formHistorico" << QString();
    QTest::newRow("enunciado") << "MostrarEnunciado1"
                               << "formEnunciado"
                               << "texto";
    QTest::newRow("listagem") << "Compilar1"
                              << "formAssembler"
                              << "listagem";
    QTest::newRow("conversor") << "DecHex1"
                               << "formHex" << QString();
    QTest::newRow("lista de instruções") << "Ajuda1"
                                         << "formAjuda" << QString();
    QTest::newRow("tutor") << "Assistente1"
                           << "formAutoMonta" << QString();
}

// A window built the first time it is shown comes back open, where it was
// left and with its text size; a session that never opens it keeps what
// was remembered of it for the next.
void TstLembranca::janelaFeitaAoAbrir() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);
    QFETCH(QString, vista);
    const QString exercicio = PastaDosExercicios() + QStringLiteral("/02_soma.toml");
    // Starts one session in the order the tests rely on: preferences are restored before the main
    // window is shown, and the other windows are reopened after it.
    auto inicia = [this](bool Reabre) {
        auto janelas = std::make_unique<TJanelas>();
        auto* preferencias = new TPreferencias(janelas->Principal, arquivo);
        preferencias->Restaura();
        janelas->Principal->show();
        if (Reabre) preferencias->ReabreJanelas();
        return janelas;
    };
    QPoint lugar;
    {
        auto janelas = inicia(true);
        // In the first session there is no preferences file yet, so the window must not have been
        // built.
        QVERIFY(!janelas->Principal->findChild<QWidget*>(janela));
        // The statement row does not trigger its own menu entry; it opens an exercise, which shows
        // the statement window. That needs a file queued as the chooser's answer.
        if (entrada == QLatin1String("MostrarEnunciado1"))
            janelas->Respostas.Responde(true, exercicio);
        QVERIFY(janelas->Aciona(entrada == QLatin1String("MostrarEnunciado1") ? "AbrirExercicio1"
                                                                              : entrada));
        auto* w = janelas->Principal->findChild<QWidget*>(janela);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The place is taken from the screen's available area, so it stays clear of panels: with a
        // top-left corner of (0, 25) the target is (40, 55).
        w->move(w->screen()->availableGeometry().topLeft() + QPoint(40, 30));
        lugar = w->pos();
        if (!vista.isEmpty()) DefineTamanhoTexto(w->findChild<QWidget*>(vista), 150);
        janelas->Principal->close();
        FechaJanelas(janelas);
    }
    {
        auto janelas = inicia(true);
        auto* w = janelas->Principal->findChild<QWidget*>(janela);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), lugar);
        if (!vista.isEmpty()) QCOMPARE(TamanhoTexto(w->findChild<QWidget*>(vista)), 150);
        // Hidden before the main window closes, so this session records the window as closed while
        // its place and text size must still be kept.
        w->hide();
        janelas->Principal->close();
        FechaJanelas(janelas);
    }
    {
        // Closed at the end of the last session: not built at this start
        // (the statement only, as the last exercise opens again with it).
        auto janelas = inicia(true);
        if (janela != QLatin1String("formEnunciado"))
            QVERIFY(!janelas->Principal->findChild<QWidget*>(janela));
        janelas->Principal->close();
        FechaJanelas(janelas);
    }
    // The session before this one closed without opening the window, apart from the statement, and
    // saved again. Finding the same place and text size here shows that its save did not drop
    // entries for windows that were never built.
    auto janelas = inicia(true);
    if (entrada == QLatin1String("MostrarEnunciado1")) janelas->Respostas.Responde(true, exercicio);
    QVERIFY(janelas->Aciona(entrada == QLatin1String("MostrarEnunciado1") ? "AbrirExercicio1"
                                                                          : entrada));
    auto* w = janelas->Principal->findChild<QWidget*>(janela);
    QVERIFY(w);
    QCOMPARE(w->pos(), lugar);
    if (!vista.isEmpty()) QCOMPARE(TamanhoTexto(w->findChild<QWidget*>(vista)), 150);
    FechaJanelas(janelas);
}

// "Recentes" comes after the entries of "Arquivo", which keep their order;
// a recent file opens as "Abrir" would open it, newest first.
void TstLembranca::recentesNoMenuArquivo() {
    auto janelas = std::make_unique<TJanelas>();
    TformPrincipal* w = janelas->Principal;
    QStringList textos;
    // Separators are skipped, so only the wording and order of the entries are compared.
    for (QAction* a : w->Arquivo1->actions())
        if (!a->isSeparator()) textos << a->text();
    QCOMPARE(textos, (QStringList{"&Novo", "&Abrir", "&Salvar", "Salvar &Como", "&Carregar Hexa",
                                  "&Descarregar Hexa", "&Zerar memória", "Sai&r", "Recen&tes",
                                  "Sal&var sessão…", "Abrir s&essão…"}));

    const QString a = pasta->filePath(QStringLiteral("a.asm"));
    const QString b = pasta->filePath(QStringLiteral("b.asm"));
    QVERIFY(GravaBytes(a, QByteArray("; a\n")));
    QVERIFY(GravaBytes(b, QByteArray("; b\n")));
    for (const QString& f : {a, b}) {
        janelas->Respostas.Responde(true, f);
        QVERIFY(janelas->Aciona(QStringLiteral("Abrir1")));
    }
    auto* recentes = w->findChild<TRecentes*>(QStringLiteral("recentes"));
    QCOMPARE(recentes->Arquivos(), (QStringList{b, a}));
    // The entry numbers shown start at 1 while the action list starts at 0, so index 1 is "&2",
    // the older of the two files.
    QCOMPARE(recentes->Recentes1->actions().at(1)->text(), QStringLiteral("&2 a.asm"));

    // Opening an entry moves it to the front: b, a becomes a, b. That leaves b as the second entry
    // for the removal step below.
    QVERIFY(janelas->Aciona(QStringLiteral("Recente2")));
    QCOMPARE(NomeArq, a);
    QCOMPARE(w->editor->toPlainText(), QStringLiteral("; a\n"));
    QCOMPARE(recentes->Arquivos(), (QStringList{a, b}));

    // A recent file that is gone: an error box, and it leaves the list.
    QVERIFY(QFile::remove(b));
    // This answer is for the error box, not for a file chooser.
    janelas->Respostas.Responde(true);
    QVERIFY(janelas->Aciona(QStringLiteral("Recente2")));
    QCOMPARE(janelas->Respostas.Pedidos.last().Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(recentes->Arquivos(), QStringList{a});
    FechaJanelas(janelas);
}

// Each file chooser opens where it last found or wrote a file; the others
// are not moved by it.
void TstLembranca::pastaDeCadaDialogo() {
    auto janelas = std::make_unique<TJanelas>();
    const QString fonte = pasta->filePath(QStringLiteral("aulas/soma.asm"));
    QVERIFY(QDir().mkpath(pasta->filePath(QStringLiteral("aulas"))));
    QVERIFY(GravaBytes(fonte, QByteArray("; soma\n")));

    janelas->Respostas.Responde(true, fonte);
    QVERIFY(janelas->Aciona(QStringLiteral("Abrir1")));
    // Pasta is the folder proposed when the chooser opened, before the answer, so this is the
    // starting folder with nothing remembered.
    const QString antes = janelas->Respostas.Pedidos.last().Pasta;
    // If both folders were equal, the comparisons below would pass without showing anything.
    QVERIFY(antes != QFileInfo(fonte).absolutePath());

    // A cancelled chooser is still recorded in Pedidos, which is enough to read the folder it
    // proposed without opening another file.
    janelas->Respostas.Responde(false);
    QVERIFY(janelas->Aciona(QStringLiteral("Abrir1")));
    QCOMPARE(janelas->Respostas.Pedidos.last().Pasta, QFileInfo(fonte).absolutePath());

    janelas->Respostas.Responde(false);
    QVERIFY(janelas->Aciona(QStringLiteral("AbrirLingMquina1")));
    QCOMPARE(janelas->Respostas.Pedidos.last().Pasta, antes);
    FechaJanelas(janelas);
}

void TstLembranca::arquivoEstragadoIgnorado_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("umaPasta");
    QTest::addColumn<QString>("motivo");
    // The length is given because the data begins with a zero byte, where a plain string
    // constructor would stop: three control bytes and four letters make 7.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02zoom", 7) << false << "não é de texto";
    QTest::newRow("not a preferences file")
        << QByteArray("[General]\nzoom=150\n") << false << "a primeira linha não é";
    // Lines are counted from the header, so the one without "=" is the third. The valid speed of
    // 25 before it must not take effect either, since the test expects 10: one malformed line
    // discards the whole file.
    QTest::newRow("line without =")
        << QByteArray("zevovizazo-preferencias 1\nvelocidade=25\nlixo\n") << false
        << "linha 3 sem \"=\"";
    QTest::newRow("a folder, not a file") << QByteArray() << true << "pasta";
}

void TstLembranca::arquivoEstragadoIgnorado() {
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, umaPasta);
    QFETCH(QString, motivo);
    QVERIFY(QDir().mkpath(QFileInfo(arquivo).absolutePath()));
    if (umaPasta)
        QVERIFY(QDir().mkpath(arquivo));
    else
        QVERIFY(GravaBytes(arquivo, conteudo));

    auto janelas = std::make_unique<TJanelas>();
    auto* preferencias = new TPreferencias(janelas->Principal, arquivo);
    // Only Restaura runs under the capture, so messages from building the windows do not get into
    // the text compared.
    TCapturaErro erro;
    preferencias->Restaura();
    const QString mensagem = erro.Termina();
    QVERIFY2(mensagem.startsWith(QStringLiteral("zevovizazo: preferências ignoradas: ")),
             qPrintable(mensagem));
    QVERIFY2(mensagem.contains(motivo, Qt::CaseInsensitive), qPrintable(mensagem));
    auto* velocidade = janelas->Principal->findChild<TVelocidade*>(QStringLiteral("velocidade"));
    // 10 is the speed when no preference is applied.
    QCOMPARE(velocidade->Velocidade(), 10);
    // The problem is reported on the standard error only; no dialog may have been asked for.
    QCOMPARE(janelas->Respostas.Pedidos.size(), 0);
    FechaJanelas(janelas);
}

// Values the program cannot use are left out one by one; the others count.
void TstLembranca::valorForaDeFaixaIgnorado() {
    QVERIFY(QDir().mkpath(QFileInfo(arquivo).absolutePath()));
    // The header and every line are well formed, so the file is accepted and each value is judged
    // alone: a speed that is not taken, a window with width 0 and height -5, letters as
    // coordinates, a zoom that is not a number, and one usable recent file.
    QVERIFY(GravaBytes(arquivo, QByteArray("zevovizazo-preferencias 1\n"
                                           "velocidade=7\n"
                                           "janela.formHex=10,20,0,-5\n"
                                           "janela.formAjuda=x,y,300,200\n"
                                           "zoom=muito\n"
                                           "recente.1=/tmp/nada.asm\n")));
    auto janelas = std::make_unique<TJanelas>();
    // The converter's size is read before Restaura, to compare with it afterwards.
    const QSize tamanhoHex = JanelaConversor()->size();
    auto* preferencias = new TPreferencias(janelas->Principal, arquivo);
    preferencias->Restaura();
    auto* velocidade = janelas->Principal->findChild<TVelocidade*>(QStringLiteral("velocidade"));
    QCOMPARE(velocidade->Velocidade(), 10);
    QCOMPARE(formHex->size(), tamanhoHex);
    auto* recentes = janelas->Principal->findChild<TRecentes*>(QStringLiteral("recentes"));
    // The recent entry comes last in the file, so finding it shows that the rejected values before
    // it did not stop the reading.
    QCOMPARE(recentes->Arquivos(), QStringList{QStringLiteral("/tmp/nada.asm")});
    FechaJanelas(janelas);
}

ZEVO_TESTE_DE_JANELAS(TstLembranca)
#include "tst_lembranca.moc"
