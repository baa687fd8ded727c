// "Salvar sessão…" and "Abrir sessão…" on the real windows: the entries
// after "Recentes", a session that brings back the editor, the machine, the
// breakpoints, the step count, the running line and the exercise, the
// question about unsaved text first, and a damaged file refused with
// nothing changed.

#include "Janelas.h"
#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TSessoes.h"
#include "uArquivoTexto.h"
#include "uExercicioMenu.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Counts in X, shows it and writes a letter to the banner.
const char* const Contador = "; contador\n"         // 1
                             "INICIO: LDA X\n"      // 2  00
                             "        ADD UM\n"     // 3  02
                             "        STA X\n"      // 4  04
                             "        OUT 0\n"      // 5  06
                             "        OUT 2\n"      // 6  08
                             "        JMP INICIO\n" // 7 0A
                             "X:      DB 40H\n"     // 8  0C
                             "UM:     DB 1\n"       // 9  0D
                             "        END INICIO";

QString DeBytes(const std::string& Texto) {
    return QString::fromUtf8(Texto.data(), static_cast<qsizetype>(Texto.size()));
}

} // namespace

class TstSessao : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void entradasDepoisDeRecentes();
    void salvaEAbreDeVolta();
    void perguntaAntesDeTrocarOTexto();
    void arquivoRuimNaoMudaNada_data();
    void arquivoRuimNaoMudaNada();
    void exercicioDeOutroComputador();

  private:
    // Triggers the "Arquivo" entry Nome.
    void Aciona(const char* Nome) { QVERIFY(janelas->Aciona(QLatin1String(Nome))); }

    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;
    TEditorFonte* editor = nullptr;
    QTemporaryDir pasta;
};

void TstSessao::init() {
    QVERIFY(pasta.isValid());
    janelas = std::make_unique<TJanelas>();
    w = janelas->Principal;
    editor = qobject_cast<TEditorFonte*>(w->editor);
    QVERIFY(editor);
}

void TstSessao::cleanup() {
    FechaJanelas(janelas);
}

// The entries of the menu keep their order and accelerators; the two new
// ones come after "Recentes", with letters no other entry of it uses.
void TstSessao::entradasDepoisDeRecentes() {
    QStringList textos;
    for (QAction* a : w->Arquivo1->actions())
        if (!a->isSeparator()) textos << a->text();
    const QStringList esperados = {"&Novo",           "&Abrir",         "&Salvar",
                                   "Salvar &Como",    "&Carregar Hexa", "&Descarregar Hexa",
                                   "&Zerar memória",  "Sai&r",          "Recen&tes",
                                   "Sal&var sessão…", "Abrir s&essão…"};
    QCOMPARE(textos, esperados);
}

// Everything a student sees comes back from the file: the text (counted as
// saved, no current file), the machine exactly, stopped, the breakpoints,
// the step count with nothing to undo, the running line on the assembled
// text, and no outputs of another run.
void TstSessao::salvaEAbreDeVolta() {
    w->editor->setPlainText(QString::fromUtf8(Contador));
    w->editor->document()->setModified(true);
    Aciona("Compilar1");
    for (int i = 0; i < 9; ++i)
        w->b_passoAPassoClick();
    editor->AlternaParada(3);
    editor->AlternaParada(6);
    w->chOff[0]->click(); // the switch of 128 on
    const TEstadoMaquina antes = TEstadoMaquina::Captura();
    QCOMPARE(antes.BannerReg, std::string("A"));
    QCOMPARE(antes.DisplayReg, 0x41);

    const QString arquivo = pasta.filePath("aula.zvs");
    janelas->Respostas.Responde(true, arquivo);
    Aciona("SalvarSessao1");
    QCOMPARE(janelas->Respostas.Pedidos.last().Tipo, TDialogos::TTipo::Salvar);
    QCOMPARE(janelas->Respostas.Pedidos.last().Extensao, QStringLiteral("zvs"));

    // Another text and machine meanwhile.
    janelas->Respostas.Escolhe(TDialogos::TEscolha::Descartar);
    Aciona("Novo1");
    Aciona("Zerarmemria1");
    w->b_resetClick();
    editor->AlternaParada(1);

    janelas->Respostas.Responde(true, arquivo);
    Aciona("AbrirSessao1");
    QCOMPARE(janelas->Respostas.Pedidos.last().Tipo, TDialogos::TTipo::Abrir);
    QCOMPARE(w->editor->toPlainText(), QString::fromUtf8(Contador));
    QVERIFY(!w->editor->document()->isModified());
    QVERIFY(NomeArq.isEmpty());
    QCOMPARE(w->windowTitle(), TituloBase);
    QCOMPARE(TEstadoMaquina::Captura(), antes);
    QCOMPARE(editor->LinhasComParada(), (QList<int>{3, 6}));
    QCOMPARE(w->Depuracao->Depurador.NumeroPasso(), uint64_t{9});
    QCOMPARE(w->Depuracao->Depurador.PassosGuardados(), std::size_t{0});
    QVERIFY(w->Depuracao->Saidas.Saidas().empty());
    QCOMPARE(editor->LinhaMarcada(), 5); // PC at 06, OUT 0
    QCOMPARE(w->l_display->text(), QStringLiteral("41"));

    // The breakpoints stop again (before OUT 2), and the steps count on
    // from 9.
    w->b_executarClick();
    int ticks = 0;
    while (Running && ticks++ < 100)
        w->Timer1Timer();
    QCOMPARE(PC, 0x08);
    QCOMPARE(w->Depuracao->Depurador.NumeroPasso(), uint64_t{10});
    QCOMPARE(w->Depuracao->Saidas.Saidas().size(), std::size_t{1});
    QCOMPARE(w->Depuracao->Saidas.Saidas().back().Passo, uint64_t{10});
}

// Unsaved text is asked about before the file is chosen; "Cancelar" leaves
// everything as it was.
void TstSessao::perguntaAntesDeTrocarOTexto() {
    w->editor->setPlainText(QStringLiteral("   HLT"));
    w->editor->document()->setModified(true);
    janelas->Respostas.Escolhe(TDialogos::TEscolha::Cancelar);
    Aciona("AbrirSessao1");
    QCOMPARE(janelas->Respostas.Pedidos.size(), 1);
    QCOMPARE(janelas->Respostas.Pedidos.first().Tipo, TDialogos::TTipo::SalvaOuDescarta);
    QCOMPARE(w->editor->toPlainText(), QStringLiteral("   HLT"));
    QVERIFY(w->editor->document()->isModified());
}

void TstSessao::arquivoRuimNaoMudaNada_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("newer version") << QByteArray("zevovizazo-sessao 2\n")
                                   << "linha 1: versão \"2\" do formato de sessão desconhecida "
                                      "(este programa lê a versão 1)";
    QTest::newRow("truncated") << QByteArray("zevovizazo-sessao 1\npasso=3\n")
                               << "o arquivo termina na linha 2 sem o texto-fonte: está "
                                  "incompleto";
    QTest::newRow("binary") << QByteArray("zevovizazo-sessao 1\n\0", 21)
                            << "o arquivo não é de texto (contém bytes nulos)";
}

// A file that cannot be read ends in an error box naming it and the
// reason; the editor, the machine and the step count stay.
void TstSessao::arquivoRuimNaoMudaNada() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, motivo);
    const QString arquivo = pasta.filePath("ruim.zvs");
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    f.close();

    w->editor->setPlainText(QString::fromUtf8(Contador));
    w->editor->document()->setModified(true);
    Aciona("Compilar1");
    w->b_passoAPassoClick();
    janelas->Respostas.Escolhe(TDialogos::TEscolha::Descartar);
    const TEstadoMaquina antes = TEstadoMaquina::Captura();
    janelas->Respostas.Responde(true, arquivo);
    janelas->Respostas.Responde(true);
    Aciona("AbrirSessao1");
    const TDialogos::TPedido& erro = janelas->Respostas.Pedidos.last();
    QCOMPARE(erro.Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(erro.Texto, QStringLiteral("Não foi possível abrir a sessão \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(arquivo), motivo));
    QCOMPARE(w->editor->toPlainText(), QString::fromUtf8(Contador));
    QCOMPARE(TEstadoMaquina::Captura(), antes);
    QCOMPARE(w->Depuracao->Depurador.NumeroPasso(), uint64_t{1});
}

// A session names its exercise by its path; sent to another computer,
// where that path does not exist, an exercise that comes with the program
// is found by its file name.
void TstSessao::exercicioDeOutroComputador() {
    QVERIFY(MenuExercicio);
    MenuExercicio->AbreExercicio(QDir(PastaDosExercicios()).filePath("02_soma.toml"));
    const QString arquivo = pasta.filePath("exercicio.zvs");
    janelas->Respostas.Responde(true, arquivo);
    Aciona("SalvarSessao1");
    const std::string texto = LeArquivoTexto(QFile::encodeName(arquivo).toStdString());
    QString outro = DeBytes(texto);
    const QString caminho = QDir(PastaDosExercicios()).absoluteFilePath("02_soma.toml");
    QVERIFY2(outro.contains(QStringLiteral("exercicio=\"%1\"").arg(caminho)), qPrintable(outro));
    outro.replace(caminho, QStringLiteral("/em/outro/computador/02_soma.toml"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(outro.toUtf8());
    f.close();

    MenuExercicio->AbreExercicio(QDir(PastaDosExercicios()).filePath("01_constante.toml"));
    janelas->Respostas.Responde(true, arquivo);
    Aciona("AbrirSessao1");
    QVERIFY(MenuExercicio->Exercicio());
    QCOMPARE(QFileInfo(DeBytes(MenuExercicio->Exercicio()->Arquivo)).fileName(),
             QStringLiteral("02_soma.toml"));
}

ZEVO_TESTE_DE_JANELAS(TstSessao)
#include "tst_sessao.moc"
