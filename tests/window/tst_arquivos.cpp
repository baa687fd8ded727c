// Source files and memory image files through the main window, driven
// headless with every box answered by the test: titles, the ".asm" and
// ".hxf" dialogs, round trips, line ends and character sets, refused files,
// and failed saves that must leave the current file and the old file whole.

#include "Respostas.h"
#include "uAplicacao.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace {

const QString TituloInicialEsperado = QStringLiteral("Simulador do processador Mirlato/X3");
const QString TituloSemArquivo = QStringLiteral("Simulador do processador Mirlato/X");
const QString FiltroFonte = QStringLiteral("*.asm (*.asm);;Todos os arquivos (*)");
const QString FiltroImagem = QStringLiteral("*.hxf (*.hxf)");

// The editor's text after "Novo": five comment lines, the caret on the
// line after them.
const QString Modelo = QStringLiteral(";---------------------------------------------------\n"
                                      "; Programa:\n"
                                      "; Autor:\n"
                                      "; Data:\n"
                                      ";---------------------------------------------------\n");

QString TituloCom(const QString& caminho) {
    return caminho + QStringLiteral(" - Simulador do processador Mirlato/X");
}

void Grava(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dados), dados.size());
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<ausente>");
    return f.readAll();
}

// Runs a command as the application's general handler does and returns the
// message of the error that ended it (empty when none).
QString Falha(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const ErroDeAcao& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Files may grow to at most `limite` bytes while it lives: a write beyond
// fails as on a full disk, whoever runs the test (root included).
class TLimiteDeArquivo {
  public:
    explicit TLimiteDeArquivo(rlim_t limite) {
        getrlimit(RLIMIT_FSIZE, &anterior);
        sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = anterior;
        novo.rlim_cur = limite;
        ok = setrlimit(RLIMIT_FSIZE, &novo) == 0;
    }
    ~TLimiteDeArquivo() {
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, sinalAnterior);
    }
    bool ok = false;

  private:
    rlimit anterior{};
    void (*sinalAnterior)(int) = nullptr;
};

} // namespace

class TstArquivos : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void novo_data();
    void novo();
    void abrir_data();
    void abrir();
    void leituraRecusada_data();
    void leituraRecusada();
    void erroChegaAoUsuario();
    void salvarSemArquivo();
    void salvarComoIdaEVolta();
    void salvarComoFalha_data();
    void salvarComoFalha();
    void falhaNoMeioPreservaAntigo_data();
    void falhaNoMeioPreservaAntigo();
    void areaDeTransferencia_data();
    void areaDeTransferencia();
    void desfazer();
    void sair_data();
    void sair();

    void imagemGrava_data();
    void imagemGrava();
    void imagemLe_data();
    void imagemLe();
    void imagemIdaEVolta();
    void imagemCancelada();

  private:
    TformPrincipal* w = nullptr;
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<TRespostas> r;

    QString Caminho(const QString& nome) const { return pasta->filePath(nome); }
    // Opens a file through "Abrir" as the user would.
    void Abre(const QString& caminho);
};

void TstArquivos::init() {
    Running = false;
    BannerReg.clear();
    EnderAlterado = 0;
    NomeArq.clear();
    pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta->isValid());
    r = std::make_unique<TRespostas>();
    w = new TformPrincipal;
    formPrincipal = w;
    InicMaquina(true);
    w->AtualizaInterface();
}

void TstArquivos::cleanup() {
    w->hide(); // a field that loses the focus must find the window whole
    delete w;
    w = nullptr;
    formPrincipal = nullptr;
    r.reset();
    pasta.reset();
}

void TstArquivos::Abre(const QString& caminho) {
    r->Responde(true, caminho);
    w->Abrir1->trigger();
    QCOMPARE(NomeArq, caminho);
}

void TstArquivos::novo_data() {
    QTest::addColumn<bool>("sim");
    QTest::newRow("Sim") << true;
    QTest::newRow("Não") << false;
}

// "Novo" asks first; Yes drops the current file and puts the template in,
// so the next "Salvar" asks for a name; No changes nothing.
void TstArquivos::novo() {
    QFETCH(bool, sim);
    const QString arq = Caminho(QStringLiteral("prog.asm"));
    Grava(arq, "LDI 1\n");
    Abre(arq);

    r->Responde(sim);
    w->NewBnt->click();
    QCOMPARE(r->Pedidos.size(), 2);
    QCOMPARE(r->Pedidos[1].tipo, Dialogos::Tipo::Pergunta);
    QCOMPARE(r->Pedidos[1].Texto, QStringLiteral("Tudo foi salvo?"));

    if (!sim) {
        QCOMPARE(NomeArq, arq);
        QCOMPARE(w->windowTitle(), TituloCom(arq));
        QCOMPARE(w->editor->toPlainText(), QStringLiteral("LDI 1\n"));
        return;
    }
    QVERIFY(NomeArq.isEmpty());
    QCOMPARE(w->windowTitle(), TituloSemArquivo);
    QCOMPARE(w->editor->toPlainText(), Modelo);
    QCOMPARE(w->editor->textCursor().position(), Modelo.size());

    r->Responde(false); // Cancel in the save dialog
    w->Salvar1->trigger();
    QCOMPARE(r->Pedidos.size(), 3);
    QCOMPARE(r->Pedidos[2].tipo, Dialogos::Tipo::Salvar);
    QCOMPARE(Le(arq), QByteArray("LDI 1\n"));
    QCOMPARE(w->windowTitle(), TituloSemArquivo);
}

void TstArquivos::abrir_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("texto");

    QTest::newRow("LF") << QByteArray("LDI 1\nHLT\n") << "LDI 1\nHLT\n";
    QTest::newRow("CR LF") << QByteArray("LDI 1\r\nHLT\r\n") << "LDI 1\nHLT\n";
    QTest::newRow("CR sozinho") << QByteArray("LDI 1\rHLT\r") << "LDI 1\nHLT\n";
    QTest::newRow("última linha sem fim") << QByteArray("LDI 1\nHLT") << "LDI 1\nHLT";
    QTest::newRow("linhas vazias") << QByteArray("\n\nA\n\n") << "\n\nA\n\n";
    QTest::newRow("vazio") << QByteArray() << "";
    QTest::newRow("UTF-8 acentuado")
        << QByteArray("; ação é €\n") << QStringLiteral("; ação é €\n");
    QTest::newRow("Windows-1252 acentuado") << QByteArray("; a\xe7\xe3o \x80 \x93x\x94\r\n")
                                            << QStringLiteral("; ação € \u201cx\u201d\n");
}

// "Abrir" replaces the editor's text without a question, with line ends
// turned into line feeds and older single-byte text read right; the file
// becomes current and names the window. Memory is not touched.
void TstArquivos::abrir() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, texto);

    const QString arq = Caminho(QStringLiteral("prog.asm"));
    Grava(arq, conteudo);
    Memoria[3] = 0x77;
    w->editor->setPlainText(QStringLiteral("texto não salvo"));

    r->Responde(true, arq);
    w->OpenBtn->click();

    QCOMPARE(r->Pedidos.size(), 1);
    const Dialogos::Pedido& p = r->Pedidos[0];
    QCOMPARE(p.tipo, Dialogos::Tipo::Abrir);
    QCOMPARE(p.Filtro, FiltroFonte);
    QCOMPARE(p.Extensao, QStringLiteral("asm"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(w->editor->toPlainText(), texto);
    QCOMPARE(NomeArq, arq);
    QCOMPARE(w->windowTitle(), TituloCom(arq));
    QCOMPARE(Memoria[3], 0x77);
}

void TstArquivos::leituraRecusada_data() {
    QTest::addColumn<bool>("imagem"); // "Carregar Hexa" rather than "Abrir"
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");

    const QString ausente = QStringLiteral("o arquivo não existe");
    const QString motivoPasta = QStringLiteral("é uma pasta, não um arquivo");
    const QString binario = QStringLiteral("o arquivo não é de texto (contém bytes nulos)");
    const QString grande = QStringLiteral("o arquivo é grande demais (o limite é 64 MiB)");
    for (bool imagem : {false, true}) {
        const char* cmd = imagem ? "imagem" : "fonte";
        QTest::addRow("%s inexistente", cmd) << imagem << "inexistente" << ausente;
        QTest::addRow("%s pasta", cmd) << imagem << "pasta" << motivoPasta;
        QTest::addRow("%s binário", cmd) << imagem << "binário" << binario;
        QTest::addRow("%s grande", cmd) << imagem << "grande" << grande;
    }
}

// A file that cannot be read ends the command with a message naming the
// file and the reason, and nothing changes: not the editor, not the current
// file (so a later "Salvar" still writes the file that was current), not
// the title, not a word of memory.
void TstArquivos::leituraRecusada() {
    QFETCH(bool, imagem);
    QFETCH(QString, caso);
    QFETCH(QString, motivo);

    const QString atual = Caminho(QStringLiteral("atual.asm"));
    Grava(atual, "LDA X\n");
    Abre(atual);
    w->editor->setPlainText(QStringLiteral("editado"));
    std::fill(std::begin(Memoria), std::end(Memoria), 0xEE);

    const QString ruim = Caminho(QStringLiteral("ruim"));
    QByteArray conteudoRuim;
    if (caso == QStringLiteral("pasta")) {
        QVERIFY(QDir(pasta->path()).mkdir(QStringLiteral("ruim")));
    } else if (caso == QStringLiteral("binário")) {
        conteudoRuim = QByteArray("0102\0"
                                  "0304\n",
                                  10);
        Grava(ruim, conteudoRuim);
    } else if (caso == QStringLiteral("grande")) {
        QFile f(ruim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(64 * 1024 * 1024 + 1));
    }

    r->Responde(true, ruim);
    const QString erro = Falha([&] {
        if (imagem)
            w->AbrirLingMquina1Click();
        else
            w->Abrir1Click();
    });
    QCOMPARE(erro,
             QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2.").arg(ruim, motivo));

    QCOMPARE(w->editor->toPlainText(), QStringLiteral("editado"));
    QCOMPARE(NomeArq, atual);
    QCOMPARE(w->windowTitle(), TituloCom(atual));
    QVERIFY(
        std::all_of(std::begin(Memoria), std::end(Memoria), [](int32_t p) { return p == 0xEE; }));

    w->Salvar1->trigger();
    QCOMPARE(Le(atual), QByteArray("editado"));
    if (caso == QStringLiteral("binário")) QCOMPARE(Le(ruim), conteudoRuim);
    if (caso == QStringLiteral("inexistente")) QVERIFY(!QFile::exists(ruim));
    QCOMPARE(r->Inesperados, 0);
}

// A real click on the toolbar: the failure reaches the user as an error box
// through the application's general handler.
void TstArquivos::erroChegaAoUsuario() {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString ausente = Caminho(QStringLiteral("ausente.asm"));
    r->Responde(true, ausente);
    r->Responde(true); // the error box's OK

    QTest::mouseClick(w->OpenBtn, Qt::LeftButton);

    QCOMPARE(r->Pedidos.size(), 2);
    QCOMPARE(r->Pedidos[1].tipo, Dialogos::Tipo::Erro);
    QCOMPARE(r->Pedidos[1].Texto,
             QStringLiteral("Não foi possível abrir o arquivo \"%1\": o arquivo não existe.")
                 .arg(ausente));
    QCOMPARE(w->windowTitle(), TituloInicialEsperado);
}

// With no current file "Salvar" asks for a name (Cancel writes nothing);
// once saved, the file is current and "Salvar" writes it without a box.
void TstArquivos::salvarSemArquivo() {
    r->Responde(false);
    w->SaveBtn->click();
    QCOMPARE(r->Pedidos.size(), 1);
    const Dialogos::Pedido& p = r->Pedidos[0];
    QCOMPARE(p.tipo, Dialogos::Tipo::Salvar);
    QCOMPARE(p.Filtro, FiltroFonte);
    QCOMPARE(p.Extensao, QStringLiteral("asm"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(p.Preset, QString());
    QCOMPARE(QDir(pasta->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(w->windowTitle(), TituloInicialEsperado);

    const QString arq = Caminho(QStringLiteral("novo.asm"));
    r->Responde(true, arq);
    w->Salvar1->trigger();
    QCOMPARE(Le(arq), Modelo.toUtf8());
    QCOMPARE(NomeArq, arq);
    QCOMPARE(w->windowTitle(), TituloCom(arq));

    w->editor->insertPlainText(QStringLiteral("HLT\n"));
    w->Salvar1->trigger();
    QCOMPARE(r->Pedidos.size(), 2);
    QCOMPARE(Le(arq), (Modelo + QStringLiteral("HLT\n")).toUtf8());
    QCOMPARE(w->windowTitle(), TituloCom(arq));
}

// "Salvar Como" proposes the current file; the new file holds the editor's
// text as UTF-8 with line feeds, and opening it gives the same text back.
void TstArquivos::salvarComoIdaEVolta() {
    const QString antigo = Caminho(QStringLiteral("antigo.asm"));
    Grava(antigo, "; a\xe7\xe3o\xa0\x80\r\nLDI 1\r\n");
    Abre(antigo);
    const QString texto = w->editor->toPlainText();

    const QString novo = Caminho(QStringLiteral("novo.asm"));
    r->Responde(true, novo);
    w->SalvarComo1->trigger();
    QCOMPARE(r->Pedidos.last().tipo, Dialogos::Tipo::Salvar);
    QCOMPARE(r->Pedidos.last().Preset, antigo);
    QCOMPARE(Le(novo), QByteArray("; a\xc3\xa7\xc3\xa3o\xc2\xa0\xe2\x82\xac\nLDI 1\n"));
    QCOMPARE(NomeArq, novo);
    QCOMPARE(w->windowTitle(), TituloCom(novo));
    QCOMPARE(Le(antigo), QByteArray("; a\xe7\xe3o\xa0\x80\r\nLDI 1\r\n"));

    w->editor->clear();
    Abre(novo);
    QCOMPARE(w->editor->toPlainText(), texto);
}

void TstArquivos::salvarComoFalha_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("pasta inexistente") << "nao/existe.asm"
                                       << "a pasta \"<tmp>/nao\" não existe";
    QTest::newRow("sob um arquivo comum") << "arquivo.txt/sub.asm"
                                          << "\"<tmp>/arquivo.txt\" não é uma pasta";
    QTest::newRow("é uma pasta") << "pasta"
                                 << "é uma pasta, não um arquivo";
}

// A name that cannot be written ends "Salvar Como" with a message; the
// current file and the title stay, and so does the current file's content.
void TstArquivos::salvarComoFalha() {
    QFETCH(QString, nome);
    QFETCH(QString, motivo);

    Grava(Caminho(QStringLiteral("arquivo.txt")), "texto\n");
    QVERIFY(QDir(pasta->path()).mkdir(QStringLiteral("pasta")));
    const QString atual = Caminho(QStringLiteral("atual.asm"));
    Grava(atual, "LDA X\n");
    Abre(atual);
    w->editor->setPlainText(QStringLiteral("editado"));

    const QString destino = Caminho(nome);
    r->Responde(true, destino);
    const QString erro = Falha([&] { w->SalvarComo1Click(); });
    QCOMPARE(erro, QStringLiteral("Não foi possível salvar o arquivo \"%1\": %2.")
                       .arg(destino, motivo.replace(QStringLiteral("<tmp>"), pasta->path())));
    QCOMPARE(NomeArq, atual);
    QCOMPARE(w->windowTitle(), TituloCom(atual));
    QCOMPARE(Le(atual), QByteArray("LDA X\n"));
    QCOMPARE(Le(Caminho(QStringLiteral("arquivo.txt"))), QByteArray("texto\n"));
}

void TstArquivos::falhaNoMeioPreservaAntigo_data() {
    QTest::addColumn<bool>("imagem");
    QTest::newRow("fonte") << false;
    QTest::newRow("imagem hexa") << true;
}

// A save stops halfway (here at the process's file size limit, as it would
// on a full disk): the command fails with a message that names the reason,
// and the old file keeps its whole content, with no stray file left.
void TstArquivos::falhaNoMeioPreservaAntigo() {
    QFETCH(bool, imagem);

    const QString arq = Caminho(imagem ? QStringLiteral("img.hxf") : QStringLiteral("prog.asm"));
    const QByteArray antigo = imagem ? QByteArray("0102\n") : QByteArray("; antigo\nHLT\n");
    Grava(arq, antigo);
    if (imagem) {
        Memoria[0xFF] = 0x01; // a 545-byte image
    } else {
        Abre(arq);
        w->editor->setPlainText(QString(4000, QLatin1Char('x')));
    }

    QString erro;
    {
        TLimiteDeArquivo limite(100);
        QVERIFY(limite.ok);
        if (imagem) {
            r->Responde(true, arq);
            erro = Falha([&] { w->SalvarLingMquina1Click(); });
        } else {
            erro = Falha([&] { w->Salvar1Click(); });
        }
    }
    QCOMPARE(erro, QStringLiteral("Não foi possível salvar o arquivo \"%1\": o arquivo passou "
                                  "do tamanho permitido; o arquivo anterior foi mantido.")
                       .arg(arq));
    QCOMPARE(Le(arq), antigo);
    QCOMPARE(QDir(pasta->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QFileInfo(arq).fileName()});
}

void TstArquivos::areaDeTransferencia_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("transferencia");

    QTest::newRow("CutBtn") << "CutBtn"
                            << "ABC "
                            << "DEF";
    QTest::newRow("Recortar1") << "Recortar1"
                               << "ABC "
                               << "DEF";
    QTest::newRow("CopyBtn") << "CopyBtn"
                             << "ABC DEF"
                             << "DEF";
    QTest::newRow("Copiar1") << "Copiar1"
                             << "ABC DEF"
                             << "DEF";
    QTest::newRow("PasteBtn") << "PasteBtn"
                              << "ABC XYZ"
                              << "XYZ";
    QTest::newRow("cOlar1") << "cOlar1"
                            << "ABC XYZ"
                            << "XYZ";
}

// Toolbar buttons and menu entries cut, copy and paste the editor's
// selection through the system clipboard.
void TstArquivos::areaDeTransferencia() {
    QFETCH(QString, controle);
    QFETCH(QString, texto);
    QFETCH(QString, transferencia);

    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(QStringLiteral("XYZ"));
    w->editor->setPlainText(QStringLiteral("ABC DEF"));
    QTextCursor c = w->editor->textCursor();
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    w->editor->setTextCursor(c);

    if (auto* a = w->findChild<QAction*>(controle))
        a->trigger();
    else if (auto* b = w->findChild<TBotaoImagem*>(controle))
        b->click();
    else
        QFAIL("no such control");

    QCOMPARE(w->editor->toPlainText(), texto);
    QCOMPARE(cb->text(), transferencia);
}

void TstArquivos::desfazer() {
    w->editor->setPlainText(QStringLiteral("LDI 1"));
    w->editor->moveCursor(QTextCursor::End);
    w->editor->insertPlainText(QStringLiteral("\nHLT"));
    w->Desfazer1->trigger();
    QCOMPARE(w->editor->toPlainText(), QStringLiteral("LDI 1"));
}

void TstArquivos::sair_data() {
    QTest::addColumn<bool>("sim");
    QTest::newRow("Sim fecha") << true;
    QTest::newRow("Não continua") << false;
}

void TstArquivos::sair() {
    QFETCH(bool, sim);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QSignalSpy fechada(w, &TformPrincipal::Fechada);

    r->Responde(sim);
    w->Sair1->trigger();

    QCOMPARE(r->Pedidos.size(), 1);
    QCOMPARE(r->Pedidos[0].tipo, Dialogos::Tipo::Pergunta);
    QCOMPARE(r->Pedidos[0].Texto, QStringLiteral("Tudo foi salvo?"));
    QCOMPARE(fechada.count(), sim ? 1 : 0);
    QCOMPARE(w->isVisible(), !sim);
}

void TstArquivos::imagemGrava_data() {
    QTest::addColumn<QList<int>>("palavras"); // address, value, address, value...
    QTest::addColumn<QByteArray>("imagem");

    QByteArray cheia;
    for (int i = 0; i < 31; ++i)
        cheia += "0000000000000000\n";
    cheia += "00000000000000A7\n\n";

    QTest::newRow("tudo zero") << QList<int>{} << QByteArray("00\n");
    QTest::newRow("só a palavra 00") << QList<int>{0x00, 0x5A} << QByteArray("5A\n");
    QTest::newRow("doze palavras")
        << QList<int>{0x00, 0x20, 0x01, 0x0A, 0x02, 0x30, 0x03, 0x0B, 0x04,
                      0x10, 0x05, 0x0C, 0x06, 0xF0, 0x0A, 0x05, 0x0B, 0x03}
        << QByteArray("200A300B100CF000\n00000503\n");
    QTest::newRow("oito palavras") << QList<int>{0x07, 0x08} << QByteArray("0000000000000008\n\n");
    QTest::newRow("nove palavras")
        << QList<int>{0x08, 0xC1} << QByteArray("0000000000000000\nC1\n");
    QTest::newRow("palavra FF") << QList<int>{0xFF, 0xA7} << cheia;
}

// "Descarregar Hexa" writes exactly the image's bytes and changes nothing
// of the machine.
void TstArquivos::imagemGrava() {
    QFETCH(QList<int>, palavras);
    QFETCH(QByteArray, imagem);

    for (qsizetype i = 0; i + 1 < palavras.size(); i += 2)
        Memoria[palavras[i]] = palavras[i + 1];
    PC = 0x33;
    int32_t antes[256];
    std::copy(std::begin(Memoria), std::end(Memoria), antes);

    const QString arq = Caminho(QStringLiteral("mem.hxf"));
    r->Responde(true, arq);
    w->SalvarLingMquina1->trigger();

    QCOMPARE(r->Pedidos.size(), 1);
    const Dialogos::Pedido& p = r->Pedidos[0];
    QCOMPARE(p.tipo, Dialogos::Tipo::Salvar);
    QCOMPARE(p.Filtro, FiltroImagem);
    QCOMPARE(p.Extensao, QStringLiteral("hxf"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(Le(arq), imagem);
    QVERIFY(std::equal(std::begin(Memoria), std::end(Memoria), antes));
    QCOMPARE(PC, 0x33);
}

void TstArquivos::imagemLe_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QList<int>>("palavras");
    QTest::addColumn<QString>("linha0");
    QTest::addColumn<bool>("aviso");

    const QList<int> doze{0x20, 0x0A, 0x30, 0x0B, 0x10, 0x0C, 0xF0, 0x00, 0x00, 0x00, 0x05, 0x03};
    QTest::newRow("1234 e 5") << QByteArray("1234\n5\n") << QList<int>{0x12, 0x34, 0x05}
                              << "00: 12 34 05 EE EE EE EE EE " << false;
    QTest::newRow("branco e tab à frente") << QByteArray(" \t1234 \n") << QList<int>{0x12, 0x34}
                                           << "00: 12 34 EE EE EE EE EE EE " << false;
    QTest::newRow("CR LF") << QByteArray("1234\r\n5678\r\n") << QList<int>{0x12, 0x34, 0x56, 0x78}
                           << "00: 12 34 56 78 EE EE EE EE " << false;
    QTest::newRow("CR sozinho") << QByteArray("1234\r5678") << QList<int>{0x12, 0x34, 0x56, 0x78}
                                << "00: 12 34 56 78 EE EE EE EE " << false;
    QTest::newRow("minúsculas") << QByteArray("a5ff\n") << QList<int>{0xA5, 0xFF}
                                << "00: A5 FF EE EE EE EE EE EE " << false;
    QTest::newRow("linha vazia") << QByteArray("12\n\n34\n") << QList<int>{0x12, 0x34}
                                 << "00: 12 34 EE EE EE EE EE EE " << false;
    QTest::newRow("branco no meio")
        << QByteArray("1 2\n") << QList<int>{0x01, 0x02} << "00: 01 02 EE EE EE EE EE EE " << false;
    QTest::newRow("escrita pelo programa") << QByteArray("200A300B100CF000\n00000503\n") << doze
                                           << "00: 20 0A 30 0B 10 0C F0 00 " << false;
    QTest::newRow("256 palavras") << QByteArray("01").repeated(256) + "\n"
                                  << QList<int>(256, 0x01) << "00: 01 01 01 01 01 01 01 01 "
                                  << false;
    QTest::newRow("mais de 256 palavras")
        << QByteArray("01").repeated(128) + "\n" + QByteArray("01").repeated(128) + "\n0203\n"
        << QList<int>(256, 0x01) << "00: 01 01 01 01 01 01 01 01 " << true;
}

// "Carregar Hexa" stores the words from address 00 on, whatever the line
// breaks, ends, blanks and case; words above keep their values, as do PC,
// the address under edit and a run. Words beyond FF are dropped with a note.
void TstArquivos::imagemLe() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QList<int>, palavras);
    QFETCH(QString, linha0);
    QFETCH(bool, aviso);

    std::fill(std::begin(Memoria), std::end(Memoria), 0xEE);
    PC = 0x10;
    EnderAlterado = 0x20;
    Running = true;
    const QString arq = Caminho(QStringLiteral("mem.hxf"));
    Grava(arq, conteudo);

    r->Responde(true, arq);
    if (aviso) r->Responde(true);
    w->AbrirLingMquina1->trigger();

    QCOMPARE(r->Pedidos[0].tipo, Dialogos::Tipo::Abrir);
    QCOMPARE(r->Pedidos[0].Filtro, FiltroImagem);
    QCOMPARE(r->Pedidos[0].Extensao, QStringLiteral("hxf"));
    QCOMPARE(r->Pedidos[0].Pasta, QStringLiteral("."));
    for (int i = 0; i < 256; ++i)
        QCOMPARE(Memoria[i], i < palavras.size() ? palavras[i] : 0xEE);
    QCOMPARE(PC, 0x10);
    QCOMPARE(EnderAlterado, 0x20);
    QVERIFY(Running);
    QCOMPARE(w->dumpMem->item(0)->text(), linha0);

    QCOMPARE(r->Pedidos.size(), aviso ? 2 : 1);
    if (aviso) {
        QCOMPARE(r->Pedidos[1].tipo, Dialogos::Tipo::Mensagem);
        QCOMPARE(r->Pedidos[1].Texto,
                 QStringLiteral("O arquivo tem mais de 256 palavras: as 256 primeiras foram "
                                "carregadas e as que passavam do endereço FF foram ignoradas."));
    }
}

// A memory saved and loaded into a cleared memory comes back whole.
void TstArquivos::imagemIdaEVolta() {
    for (int i = 0; i < 256; i += 3)
        Memoria[i] = (i * 37 + 11) & 0xFF;
    Memoria[0xFE] = 0x9C;
    int32_t antes[256];
    std::copy(std::begin(Memoria), std::end(Memoria), antes);

    const QString arq = Caminho(QStringLiteral("ida.hxf"));
    r->Responde(true, arq);
    w->SalvarLingMquina1->trigger();
    w->Zerarmemria1->trigger();
    r->Responde(true, arq);
    w->AbrirLingMquina1->trigger();

    QVERIFY(std::equal(std::begin(Memoria), std::end(Memoria), antes));
    QCOMPARE(r->Inesperados, 0);
}

// Cancel writes no file and loads no word; the load still refreshes the window.
void TstArquivos::imagemCancelada() {
    Memoria[0] = 0x44;
    r->Responde(false);
    w->SalvarLingMquina1->trigger();
    QCOMPARE(QDir(pasta->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    DisplayReg = 0x3D; // changed behind the window's back
    r->Responde(false);
    w->AbrirLingMquina1->trigger();
    QCOMPARE(Memoria[0], 0x44);
    QCOMPARE(w->l_display->text(), QStringLiteral("3D"));
}

int main(int argc, char** argv) {
    TAplicacao app(argc, argv);
    TstArquivos teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_arquivos.moc"
