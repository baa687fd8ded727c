// Source files and memory image files through the main window, driven
// headless with every box answered by the test: titles, the ".asm" and
// ".hxf" dialogs, round trips, line ends and character sets, refused files,
// and failed saves that must leave the current file and the old file whole.
// The ".hxf" format itself is tested with its unit; here only that the menu
// commands use it on the machine's memory.

#include "Arquivos.h"
#include "Janelas.h"
#include "Maquina.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString TituloInicialEsperado = QStringLiteral("Simulador do processador Mirlato/X3");
const QString TituloSemArquivo = QStringLiteral("Simulador do processador Mirlato/X");
const QString FiltroFonte = QStringLiteral("*.asm (*.asm);;Todos os arquivos (*)");
const QString FiltroImagem = QStringLiteral("*.hxf (*.hxf)");

// The largest file the window reads, in MiB, as its message names it.
constexpr int LimiteMiB = 64;

// The editor's text after "Novo": five comment lines, the caret on the
// line after them.
const QString Modelo = QStringLiteral(";---------------------------------------------------\n"
                                      "; Programa:\n"
                                      "; Autor:\n"
                                      "; Data:\n"
                                      ";---------------------------------------------------\n");

QString TituloCom(const QString& Caminho) {
    return Caminho + QStringLiteral(" - Simulador do processador Mirlato/X");
}

// Runs a command as the handler's edge does and returns the message of the
// error that ended it; a command that ends without an error gives a text no
// expected message can equal.
QString Falha(const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (const ErroDeAcao& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nenhum erro>");
}

// Files may grow to at most `limite` bytes while it lives: a write beyond
// fails as on a full disk, whoever runs the test (root included).
class TLimiteDeArquivo {
  public:
    explicit TLimiteDeArquivo(rlim_t Limite) {
        getrlimit(RLIMIT_FSIZE, &anterior);
        sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = anterior;
        novo.rlim_cur = Limite;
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

// The answer to "Tudo foi salvo?" named in a test table.
TDialogos::TEscolha Escolha(const QString& Nome) {
    if (Nome == QLatin1String("Salvar")) return TDialogos::TEscolha::Salvar;
    if (Nome == QLatin1String("Descartar")) return TDialogos::TEscolha::Descartar;
    return TDialogos::TEscolha::Cancelar;
}

// The box was the question before unsaved work is dropped.
void PerguntouSeSalva(const TDialogos::TPedido& Pedido) {
    QCOMPARE(Pedido.Tipo, TDialogos::TTipo::SalvaOuDescarta);
    QCOMPARE(Pedido.Titulo, QStringLiteral("Mirlato/X"));
    QCOMPARE(Pedido.Texto, QStringLiteral("Tudo foi salvo?"));
    QCOMPARE(Pedido.Preset,
             QStringLiteral("O texto do editor tem alterações que não foram salvas."));
}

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
    void abrirComAlteracoes_data();
    void abrirComAlteracoes();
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
    void desfazerNaoDesmontaOModelo_data();
    void desfazerNaoDesmontaOModelo();
    void digitarVaiParaOEditor_data();
    void digitarVaiParaOEditor();
    void tabulacao_data();
    void tabulacao();
    void tabulacaoMonta();
    void sair_data();
    void sair();

    void imagemGrava();
    void imagemLe_data();
    void imagemLe();
    void imagemCancelada();

  private:
    std::unique_ptr<TJanelas> janelas;
    std::unique_ptr<TPastaTemporaria> pasta;
    TformPrincipal* w = nullptr;
    TRespostas* r = nullptr;

    QString Caminho(const QString& Nome) const { return pasta->Caminho(Nome); }
    // Opens a file through "Abrir" as the user would.
    void Abre(const QString& Caminho);
};

void TstArquivos::init() {
    pasta = std::make_unique<TPastaTemporaria>();
    QVERIFY(pasta->Valida());
    janelas = std::make_unique<TJanelas>();
    w = janelas->Principal;
    r = &janelas->Respostas;
    w->AtualizaInterface();
}

void TstArquivos::cleanup() {
    w = nullptr;
    r = nullptr;
    FechaJanelas(janelas);
    pasta.reset();
}

void TstArquivos::Abre(const QString& Caminho) {
    r->Responde(true, Caminho);
    w->Abrir1->trigger();
    QCOMPARE(NomeArq, Caminho);
}

void TstArquivos::novo_data() {
    QTest::addColumn<bool>("editado");    // the editor changed since the file was opened
    QTest::addColumn<QString>("escolha"); // the answer to "Tudo foi salvo?", when asked
    QTest::newRow("sem alteração não pergunta") << false << "";
    QTest::newRow("alterado, Descartar") << true << "Descartar";
    QTest::newRow("alterado, Cancelar") << true << "Cancelar";
    QTest::newRow("alterado, Salvar") << true << "Salvar";
}

// "Novo" asks first when the editor holds unsaved changes: "Salvar" saves
// them to the current file, "Descartar" drops them, and either way the
// current file goes and the template comes in, so the next "Salvar" asks
// for a name; "Cancelar" changes nothing.
void TstArquivos::novo() {
    QFETCH(bool, editado);
    QFETCH(QString, escolha);
    const QString arq = Caminho(QStringLiteral("prog.asm"));
    QVERIFY(GravaBytes(arq, "LDI 1\n"));
    Abre(arq);
    QString texto = QStringLiteral("LDI 1\n");
    if (editado) {
        w->editor->moveCursor(QTextCursor::End);
        w->editor->insertPlainText(QStringLiteral("HLT\n"));
        texto += QStringLiteral("HLT\n");
        r->Escolhe(Escolha(escolha));
    }

    w->NewBnt->click();
    QCOMPARE(r->Pedidos.size(), editado ? 2 : 1);
    if (editado) PerguntouSeSalva(r->Pedidos[1]);

    QCOMPARE(LeBytes(arq), escolha == QLatin1String("Salvar") ? QByteArray("LDI 1\nHLT\n")
                                                              : QByteArray("LDI 1\n"));
    if (escolha == QLatin1String("Cancelar")) {
        QCOMPARE(NomeArq, arq);
        QCOMPARE(w->windowTitle(), QStringLiteral("*") + TituloCom(arq));
        QCOMPARE(w->editor->toPlainText(), texto);
        return;
    }
    QVERIFY(NomeArq.isEmpty());
    QCOMPARE(w->windowTitle(), TituloSemArquivo);
    QCOMPARE(w->editor->toPlainText(), Modelo);
    QCOMPARE(w->editor->textCursor().position(), Modelo.size());

    r->Responde(false); // Cancel in the save dialog
    w->Salvar1->trigger();
    QCOMPARE(r->Pedidos.last().Tipo, TDialogos::TTipo::Salvar);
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

// "Abrir" replaces the editor's text (here without unsaved changes, so
// without a question), with line ends turned into line feeds and older
// single-byte text read right; the file becomes current and names the
// window. Memory is not touched.
void TstArquivos::abrir() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, texto);

    const QString arq = Caminho(QStringLiteral("prog.asm"));
    QVERIFY(GravaBytes(arq, conteudo));
    Memoria[3] = 0x77;
    w->editor->setPlainText(QStringLiteral("texto não salvo"));

    r->Responde(true, arq);
    w->OpenBtn->click();

    QCOMPARE(r->Pedidos.size(), 1);
    const TDialogos::TPedido& p = r->Pedidos[0];
    QCOMPARE(p.Tipo, TDialogos::TTipo::Abrir);
    QCOMPARE(p.Filtro, FiltroFonte);
    QCOMPARE(p.Extensao, QStringLiteral("asm"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(w->editor->toPlainText(), texto);
    QCOMPARE(NomeArq, arq);
    QCOMPARE(w->windowTitle(), TituloCom(arq));
    QCOMPARE(Memoria[3], 0x77);
}

void TstArquivos::abrirComAlteracoes_data() {
    QTest::addColumn<QString>("escolha");      // the answer to "Tudo foi salvo?"
    QTest::addColumn<bool>("salvarCancelado"); // Cancel in the save dialog that "Salvar" opens
    QTest::newRow("Descartar") << "Descartar" << false;
    QTest::newRow("Cancelar") << "Cancelar" << false;
    QTest::newRow("Salvar") << "Salvar" << false;
    QTest::newRow("Salvar, nome cancelado") << "Salvar" << true;
}

// "Abrir" over unsaved changes asks first, as "Novo" does: "Salvar" (with no
// current file, through the save dialog) and "Descartar" go on to the file
// chooser; "Cancelar", or the save dialog cancelled, keep the text.
void TstArquivos::abrirComAlteracoes() {
    QFETCH(QString, escolha);
    QFETCH(bool, salvarCancelado);
    const QString arq = Caminho(QStringLiteral("prog.asm"));
    const QString salvo = Caminho(QStringLiteral("salvo.asm"));
    QVERIFY(GravaBytes(arq, "HLT\n"));
    w->editor->moveCursor(QTextCursor::End);
    w->editor->insertPlainText(QStringLiteral("LDI 7\n"));
    const QString texto = w->editor->toPlainText();

    r->Escolhe(Escolha(escolha));
    if (escolha == QLatin1String("Salvar")) r->Responde(!salvarCancelado, salvo);
    const bool abre = escolha != QLatin1String("Cancelar") && !salvarCancelado;
    if (abre) r->Responde(true, arq);
    w->Abrir1->trigger();

    PerguntouSeSalva(r->Pedidos.value(0));
    QCOMPARE(r->Pedidos.size(), 1 + (escolha == QLatin1String("Salvar") ? 1 : 0) + (abre ? 1 : 0));
    QCOMPARE(r->Pedidos.last().Tipo, abre ? TDialogos::TTipo::Abrir
                                     : escolha == QLatin1String("Salvar")
                                         ? TDialogos::TTipo::Salvar
                                         : TDialogos::TTipo::SalvaOuDescarta);
    QCOMPARE(QFile::exists(salvo), escolha == QLatin1String("Salvar") && !salvarCancelado);
    if (QFile::exists(salvo)) QCOMPARE(LeBytes(salvo), texto.toUtf8());
    QCOMPARE(w->editor->toPlainText(), abre ? QStringLiteral("HLT\n") : texto);
    QCOMPARE(NomeArq, abre ? arq : QString());
    QCOMPARE(w->editor->document()->isModified(), !abre);
}

void TstArquivos::leituraRecusada_data() {
    QTest::addColumn<bool>("imagem"); // "Carregar Hexa" rather than "Abrir"
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");

    const QString ausente = QStringLiteral("o arquivo não existe");
    const QString motivoPasta = QStringLiteral("é uma pasta, não um arquivo");
    const QString binario = QStringLiteral("o arquivo não é de texto (contém bytes nulos)");
    const QString grande =
        QStringLiteral("o arquivo é grande demais (o limite é %1 MiB)").arg(LimiteMiB);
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
    QVERIFY(GravaBytes(atual, "LDA X\n"));
    Abre(atual);
    w->editor->setPlainText(QStringLiteral("editado"));
    std::fill(std::begin(Memoria), std::end(Memoria), 0xEE);

    const QString ruim = Caminho(QStringLiteral("ruim"));
    QByteArray conteudoRuim;
    if (caso == QStringLiteral("pasta")) {
        QVERIFY(QDir(pasta->Raiz()).mkdir(QStringLiteral("ruim")));
    } else if (caso == QStringLiteral("binário")) {
        conteudoRuim = QByteArray("0102\0"
                                  "0304\n",
                                  10);
        QVERIFY(GravaBytes(ruim, conteudoRuim));
    } else if (caso == QStringLiteral("grande")) {
        QFile f(ruim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(LimiteMiB) * 1024 * 1024 + 1));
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
    QCOMPARE(CopiaDaMemoria(), QList<int32_t>(256, 0xEE));

    w->Salvar1->trigger();
    QCOMPARE(LeBytes(atual), QByteArray("editado"));
    if (caso == QStringLiteral("binário")) QCOMPARE(LeBytes(ruim), conteudoRuim);
    if (caso == QStringLiteral("inexistente")) QVERIFY(!QFile::exists(ruim));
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
    QCOMPARE(r->Pedidos[1].Tipo, TDialogos::TTipo::Erro);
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
    const TDialogos::TPedido& p = r->Pedidos[0];
    QCOMPARE(p.Tipo, TDialogos::TTipo::Salvar);
    QCOMPARE(p.Filtro, FiltroFonte);
    QCOMPARE(p.Extensao, QStringLiteral("asm"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(p.Preset, QString());
    QCOMPARE(pasta->Conteudo(), QStringList());
    QCOMPARE(w->windowTitle(), TituloInicialEsperado);

    const QString arq = Caminho(QStringLiteral("novo.asm"));
    r->Responde(true, arq);
    w->Salvar1->trigger();
    QCOMPARE(LeBytes(arq), Modelo.toUtf8());
    QCOMPARE(NomeArq, arq);
    QCOMPARE(w->windowTitle(), TituloCom(arq));

    w->editor->insertPlainText(QStringLiteral("HLT\n"));
    QCOMPARE(w->windowTitle(), QStringLiteral("*") + TituloCom(arq));
    w->Salvar1->trigger();
    QCOMPARE(r->Pedidos.size(), 2);
    QCOMPARE(LeBytes(arq), (Modelo + QStringLiteral("HLT\n")).toUtf8());
    QCOMPARE(w->windowTitle(), TituloCom(arq));
}

// "Salvar Como" proposes the current file; the new file holds the editor's
// text as UTF-8 with line feeds, and opening it gives the same text back.
void TstArquivos::salvarComoIdaEVolta() {
    const QString antigo = Caminho(QStringLiteral("antigo.asm"));
    QVERIFY(GravaBytes(antigo, "; a\xe7\xe3o\xa0\x80\r\nLDI 1\r\n"));
    Abre(antigo);
    const QString texto = w->editor->toPlainText();

    const QString novo = Caminho(QStringLiteral("novo.asm"));
    r->Responde(true, novo);
    w->SalvarComo1->trigger();
    QCOMPARE(r->Pedidos.last().Tipo, TDialogos::TTipo::Salvar);
    QCOMPARE(r->Pedidos.last().Preset, antigo);
    QCOMPARE(LeBytes(novo), QByteArray("; a\xc3\xa7\xc3\xa3o\xc2\xa0\xe2\x82\xac\nLDI 1\n"));
    QCOMPARE(NomeArq, novo);
    QCOMPARE(w->windowTitle(), TituloCom(novo));
    QCOMPARE(LeBytes(antigo), QByteArray("; a\xe7\xe3o\xa0\x80\r\nLDI 1\r\n"));

    w->editor->clear();
    Abre(novo);
    QCOMPARE(w->editor->toPlainText(), texto);
}

void TstArquivos::salvarComoFalha_data() {
    QTest::addColumn<bool>("imagem"); // "Descarregar Hexa" rather than "Salvar Como"
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");

    for (bool imagem : {false, true}) {
        const char* cmd = imagem ? "imagem" : "fonte";
        QTest::addRow("%s em pasta inexistente", cmd) << imagem << "nao/existe.asm"
                                                      << "a pasta \"<tmp>/nao\" não existe";
        QTest::addRow("%s sob um arquivo comum", cmd) << imagem << "arquivo.txt/sub.asm"
                                                      << "\"<tmp>/arquivo.txt\" não é uma pasta";
        QTest::addRow("%s sobre uma pasta", cmd) << imagem << "pasta"
                                                 << "é uma pasta, não um arquivo";
        QTest::addRow("%s sobre um FIFO", cmd) << imagem << "fila"
                                               << "é um FIFO (pipe com nome), não um arquivo comum";
    }
}

// A name that cannot be written ends "Salvar Como" or "Descarregar Hexa"
// with a message; the current file and the title stay, and so does the
// current file's content. A FIFO stays a FIFO.
void TstArquivos::salvarComoFalha() {
    QFETCH(bool, imagem);
    QFETCH(QString, nome);
    QFETCH(QString, motivo);

    QVERIFY(GravaBytes(Caminho(QStringLiteral("arquivo.txt")), "texto\n"));
    QVERIFY(QDir(pasta->Raiz()).mkdir(QStringLiteral("pasta")));
    QCOMPARE(::mkfifo(QFile::encodeName(Caminho(QStringLiteral("fila"))).constData(), 0600), 0);
    const QString atual = Caminho(QStringLiteral("atual.asm"));
    QVERIFY(GravaBytes(atual, "LDA X\n"));
    Abre(atual);
    w->editor->setPlainText(QStringLiteral("editado"));

    const QString destino = Caminho(nome);
    r->Responde(true, destino);
    const QString erro = Falha([&] {
        if (imagem)
            w->SalvarLingMquina1Click();
        else
            w->SalvarComo1Click();
    });
    QCOMPARE(erro, QStringLiteral("Não foi possível salvar o arquivo \"%1\": %2.")
                       .arg(destino, motivo.replace(QStringLiteral("<tmp>"), pasta->Raiz())));
    QCOMPARE(NomeArq, atual);
    QCOMPARE(w->windowTitle(), TituloCom(atual));
    QCOMPARE(LeBytes(atual), QByteArray("LDA X\n"));
    QCOMPARE(LeBytes(Caminho(QStringLiteral("arquivo.txt"))), QByteArray("texto\n"));
    struct stat no {};
    QCOMPARE(::lstat(QFile::encodeName(Caminho(QStringLiteral("fila"))).constData(), &no), 0);
    QVERIFY(S_ISFIFO(no.st_mode));
    QCOMPARE(QDir(pasta->Raiz())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             (QStringList{"arquivo.txt", "atual.asm", "fila", "pasta"}));
}

void TstArquivos::falhaNoMeioPreservaAntigo_data() {
    QTest::addColumn<bool>("imagem");
    QTest::newRow("fonte") << false;
    QTest::newRow("imagem hexa") << true;
}

// The disk fills up halfway through a save: the command fails with a
// message and the old file keeps its whole content, with no stray file left.
void TstArquivos::falhaNoMeioPreservaAntigo() {
    QFETCH(bool, imagem);

    const QString arq = Caminho(imagem ? QStringLiteral("img.hxf") : QStringLiteral("prog.asm"));
    const QByteArray antigo = imagem ? QByteArray("0102\n") : QByteArray("; antigo\nHLT\n");
    QVERIFY(GravaBytes(arq, antigo));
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
    QCOMPARE(erro, QStringLiteral("Não foi possível salvar o arquivo \"%1\": o arquivo passou do "
                                  "tamanho permitido; o arquivo anterior foi mantido.")
                       .arg(arq));
    QCOMPARE(LeBytes(arq), antigo);
    QCOMPARE(pasta->Conteudo(), QStringList{QFileInfo(arq).fileName()});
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

    QVERIFY2(janelas->Aciona(controle), qPrintable(controle));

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

void TstArquivos::desfazerNaoDesmontaOModelo_data() {
    QTest::addColumn<QString>("inicio");
    QTest::newRow("janela nova") << "";
    QTest::newRow("depois de Novo") << "Novo1";
}

// The undo history starts at the template: on a fresh window or after
// "Novo", Ctrl+Z and "Desfazer" leave the template whole and unchanged, and
// what is typed after it is undone back to the template.
void TstArquivos::desfazerNaoDesmontaOModelo() {
    QFETCH(QString, inicio);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->editor->setFocus();
    if (!inicio.isEmpty()) {
        QTest::keyClicks(w->editor, QStringLiteral("LDI 1"));
        r->Escolhe(TDialogos::TEscolha::Descartar);
        QVERIFY(janelas->Aciona(inicio));
        QCOMPARE(r->Pedidos.size(), 1);
    }
    const QString titulo = inicio.isEmpty() ? TituloInicialEsperado : TituloSemArquivo;

    QTest::keyClick(w->editor, Qt::Key_Z, Qt::ControlModifier);
    w->Desfazer1->trigger();
    QCOMPARE(w->editor->toPlainText(), Modelo);
    QVERIFY(!w->editor->document()->isModified());
    QCOMPARE(w->windowTitle(), titulo);

    QTest::keyClicks(w->editor, QStringLiteral("HLT"));
    QCOMPARE(w->windowTitle(), QStringLiteral("*") + titulo);
    QTest::keyClick(w->editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->editor->toPlainText(), Modelo);
    QCOMPARE(w->windowTitle(), titulo);
}

void TstArquivos::digitarVaiParaOEditor_data() {
    QTest::addColumn<QString>("comando");
    QTest::newRow("ao começar") << "";
    QTest::newRow("depois de Novo") << "Novo1";
    QTest::newRow("depois de Abrir") << "Abrir1";
}

// Keys typed into the window reach the editor, at the end of its text: at
// start, and after "Novo" and "Abrir" even when another control had the
// focus. A space there never presses "Entrar" ("Pronto" stays off).
void TstArquivos::digitarVaiParaOEditor() {
    QFETCH(QString, comando);
    const QString arq = Caminho(QStringLiteral("prog.asm"));
    QVERIFY(GravaBytes(arq, "; soma\nLDA 80\n"));
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QString esperado = Modelo;
    if (!comando.isEmpty()) {
        w->b_entrar->setFocus();
        QTRY_VERIFY(w->b_entrar->hasFocus());
        if (comando == QLatin1String("Abrir1")) {
            r->Responde(true, arq);
            esperado = QStringLiteral("; soma\nLDA 80\n");
        }
        QVERIFY(janelas->Aciona(comando));
    }

    // Through the window, as the keyboard sends them: to the focus widget.
    for (const char c : std::string_view("ADD 81 "))
        QTest::keyClick(w->windowHandle(), c);

    QCOMPARE(w->editor->toPlainText(), esperado + QStringLiteral("ADD 81 "));
    QCOMPARE(KeyStatusReg, 0);
}

void TstArquivos::tabulacao_data() {
    QTest::addColumn<QString>("antes"); // the line before the caret
    QTest::addColumn<int>("espacos");   // the spaces Tab inserts

    QTest::newRow("início da linha") << "" << 8;
    QTest::newRow("depois de LDI") << "LDI" << 5;
    QTest::newRow("coluna 7") << "1234567" << 1;
    QTest::newRow("coluna 8") << "12345678" << 8;
    QTest::newRow("depois de uma tabulação do arquivo") << "\tX" << 7;
}

// Tab inserts spaces up to the next multiple of eight columns, as one step
// that one undo removes; a tab character already in the line counts as
// reaching the next multiple of eight.
void TstArquivos::tabulacao() {
    QFETCH(QString, antes);
    QFETCH(int, espacos);
    w->editor->setPlainText(QStringLiteral("; linha\n") + antes);
    w->editor->moveCursor(QTextCursor::End);

    QTest::keyClick(w->editor, Qt::Key_Tab);

    QCOMPARE(w->editor->toPlainText(),
             QStringLiteral("; linha\n") + antes + QString(espacos, QLatin1Char(' ')));
    QCOMPARE(w->editor->textCursor().atEnd(), true);
    QTest::keyClick(w->editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->editor->toPlainText(), QStringLiteral("; linha\n") + antes);
}

// A line typed with Tab as a separator, as many students write it,
// assembles: LDI 5 is placed at 00.
void TstArquivos::tabulacaoMonta() {
    w->editor->setFocus();
    for (const char* palavra : {"\t", "LDI", "\t", "5", "\n", "\t", "HLT", "\n"}) {
        if (*palavra == '\t')
            QTest::keyClick(w->editor, Qt::Key_Tab);
        else if (*palavra == '\n')
            QTest::keyClick(w->editor, Qt::Key_Return);
        else
            QTest::keyClicks(w->editor, QLatin1String(palavra));
    }
    QVERIFY(!w->editor->toPlainText().contains(QLatin1Char('\t')));

    w->Compilar1->trigger();

    QCOMPARE(Memoria[0x00], 0xE0);
    QCOMPARE(Memoria[0x01], 0x05);
    QCOMPARE(Memoria[0x02], 0xF0);
}

void TstArquivos::sair_data() {
    QTest::addColumn<bool>("pelaJanela"); // the window's close button instead of "Sair"
    QTest::addColumn<QString>("edicao");  // what happens to the editor first
    QTest::addColumn<QString>("escolha"); // the answer to "Tudo foi salvo?", empty: not asked
    QTest::addColumn<bool>("fecha");

    QTest::newRow("Sair sem alteração") << false << ""
                                        << "" << true;
    QTest::newRow("Sair alterado, Descartar fecha") << false << "digita"
                                                    << "Descartar" << true;
    QTest::newRow("Sair alterado, Cancelar continua") << false << "digita"
                                                      << "Cancelar" << false;
    QTest::newRow("janela sem alteração") << true << ""
                                          << "" << true;
    QTest::newRow("janela alterada, Descartar fecha") << true << "digita"
                                                      << "Descartar" << true;
    QTest::newRow("janela alterada, Cancelar continua") << true << "digita"
                                                        << "Cancelar" << false;
    QTest::newRow("janela alterada, Salvar grava e fecha") << true << "digita"
                                                           << "Salvar" << true;
    QTest::newRow("Sair alterado, Salvar sem nome continua") << false << "digita"
                                                             << "Salvar cancelado" << false;
    QTest::newRow("desfeito não pergunta") << true << "digita e desfaz"
                                           << "" << true;
    QTest::newRow("salvo não pergunta") << true << "digita e salva"
                                        << "" << true;
}

// Closing the window, by "Sair" or by its close button, asks "Tudo foi
// salvo?" only when the editor changed since it was last opened, saved or
// started anew. "Descartar" closes; "Salvar" closes once the text was saved;
// "Cancelar", or a save whose name was not given, keeps the window and the text.
void TstArquivos::sair() {
    QFETCH(bool, pelaJanela);
    QFETCH(QString, edicao);
    QFETCH(QString, escolha);
    QFETCH(bool, fecha);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QSignalSpy fechada(w, &TformPrincipal::Fechada);
    const QString arq = Caminho(QStringLiteral("prog.asm"));

    if (!edicao.isEmpty()) {
        w->editor->insertPlainText(QStringLiteral("HLT\n"));
        QCOMPARE(w->windowTitle(), QStringLiteral("*") + TituloInicialEsperado);
    }
    if (edicao.endsWith(QLatin1String("desfaz"))) w->Desfazer1->trigger();
    if (edicao.endsWith(QLatin1String("salva"))) {
        r->Responde(true, arq);
        w->Salvar1->trigger();
        r->Pedidos.clear();
    }
    const bool salva = escolha.startsWith(QLatin1String("Salvar"));
    if (!escolha.isEmpty()) r->Escolhe(Escolha(escolha.section(QLatin1Char(' '), 0, 0)));
    if (salva) r->Responde(escolha == QLatin1String("Salvar"), arq);
    if (pelaJanela)
        w->close();
    else
        w->Sair1->trigger();

    QCOMPARE(r->Pedidos.size(), escolha.isEmpty() ? 0 : salva ? 2 : 1);
    if (!escolha.isEmpty()) PerguntouSeSalva(r->Pedidos[0]);
    if (escolha == QLatin1String("Salvar"))
        QCOMPARE(LeBytes(arq), w->editor->toPlainText().toUtf8());
    QCOMPARE(fechada.count(), fecha ? 1 : 0);
    QCOMPARE(w->isVisible(), !fecha);
    if (!fecha) QCOMPARE(w->windowTitle(), QStringLiteral("*") + TituloInicialEsperado);
}

// "Descarregar Hexa" writes the memory's image (here the twelve words of the
// format's example) to the chosen file and changes nothing of the machine
// or of the window's current file.
void TstArquivos::imagemGrava() {
    const QString fonte = Caminho(QStringLiteral("prog.asm"));
    QVERIFY(GravaBytes(fonte, "HLT\n"));
    Abre(fonte);
    Coloca(0, {0x20, 0x0A, 0x30, 0x0B, 0x10, 0x0C, 0xF0, 0x00, 0x00, 0x00, 0x05, 0x03});
    PC = 0x33;
    EnderAlterado = 0x21;
    const QList<int32_t> antes = CopiaDaMemoria();

    const QString arq = Caminho(QStringLiteral("mem.hxf"));
    r->Responde(true, arq);
    w->SalvarLingMquina1->trigger();

    QCOMPARE(r->Pedidos.size(), 2);
    const TDialogos::TPedido& p = r->Pedidos[1];
    QCOMPARE(p.Tipo, TDialogos::TTipo::Salvar);
    QCOMPARE(p.Filtro, FiltroImagem);
    QCOMPARE(p.Extensao, QStringLiteral("hxf"));
    QCOMPARE(p.Pasta, QStringLiteral("."));
    QCOMPARE(p.Preset, QString());
    QCOMPARE(LeBytes(arq), QByteArray("200A300B100CF000\n00000503\n"));
    QCOMPARE(CopiaDaMemoria(), antes);
    QCOMPARE(PC, 0x33);
    QCOMPARE(EnderAlterado, 0x21);
    QCOMPARE(NomeArq, fonte);
    QCOMPARE(w->windowTitle(), TituloCom(fonte));
}

void TstArquivos::imagemLe_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("linha0");
    QTest::addColumn<QString>("aviso"); // the note shown after the load, if any

    QTest::newRow("1234 e 5") << QByteArray("1234\n5\n") << "00: 12 34 05 EE EE EE EE EE "
                              << "";
    QTest::newRow("mais de 256 palavras")
        << QByteArray("01").repeated(128) + "\n" + QByteArray("01").repeated(128) + "\n0203\n"
        << "00: 01 01 01 01 01 01 01 01 "
        << "O arquivo tem mais de 256 palavras: as 256 primeiras foram carregadas e as que "
           "passavam do endereço FF foram ignoradas.";
}

// "Carregar Hexa" reads the chosen file into the machine's memory and shows
// it; PC, the address under edit, a run and the current source file stay.
// Words beyond FF are dropped with a note.
void TstArquivos::imagemLe() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, linha0);
    QFETCH(QString, aviso);

    std::fill(std::begin(Memoria), std::end(Memoria), 0xEE);
    PC = 0x10;
    EnderAlterado = 0x20;
    Running = true;
    const QString arq = Caminho(QStringLiteral("mem.hxf"));
    QVERIFY(GravaBytes(arq, conteudo));

    r->Responde(true, arq);
    if (!aviso.isEmpty()) r->Responde(true);
    w->AbrirLingMquina1->trigger();

    QCOMPARE(r->Pedidos[0].Tipo, TDialogos::TTipo::Abrir);
    QCOMPARE(r->Pedidos[0].Filtro, FiltroImagem);
    QCOMPARE(r->Pedidos[0].Extensao, QStringLiteral("hxf"));
    QCOMPARE(r->Pedidos[0].Pasta, QStringLiteral("."));
    QCOMPARE(w->dumpMem->item(0)->text(), linha0);
    QCOMPARE(Memoria[0xFF], aviso.isEmpty() ? 0xEE : 0x01);
    QCOMPARE(PC, 0x10);
    QCOMPARE(EnderAlterado, 0x20);
    QVERIFY(Running);
    QVERIFY(NomeArq.isEmpty());
    QCOMPARE(w->windowTitle(), TituloInicialEsperado);

    QCOMPARE(r->Pedidos.size(), aviso.isEmpty() ? 1 : 2);
    if (!aviso.isEmpty()) {
        QCOMPARE(r->Pedidos[1].Tipo, TDialogos::TTipo::Mensagem);
        QCOMPARE(r->Pedidos[1].Texto, aviso);
    }
}

// Cancel writes no file and loads no word; the load still refreshes the window.
void TstArquivos::imagemCancelada() {
    Memoria[0] = 0x44;
    r->Responde(false);
    w->SalvarLingMquina1->trigger();
    QCOMPARE(pasta->Conteudo(), QStringList());

    DisplayReg = 0x3D; // changed behind the window's back
    r->Responde(false);
    w->AbrirLingMquina1->trigger();
    QCOMPARE(Memoria[0], 0x44);
    QCOMPARE(w->l_display->text(), QStringLiteral("3D"));
}

ZEVO_TESTE_DE_JANELAS(TstArquivos)

#include "tst_arquivos.moc"
