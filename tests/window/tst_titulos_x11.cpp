// The window titles as the X11 window system receives them. On X11 Qt
// appends the application's display name to every title it hands to the
// server, which no offscreen test can see; so this test starts an X server of
// its own (Xvfb, on a free display), runs on Qt's xcb platform and reads each
// window's _NET_WM_NAME with xprop. Without Xvfb or xprop, or when no X
// server can be started, every case is skipped and says why.

#include "uAplicacao.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb server on the first free display, ended with this object. Xvfb
// itself picks the display and writes its number to a pipe once it accepts
// connections (-displayfd).
class TServidorX {
  public:
    TServidorX() = default;
    TServidorX(const TServidorX&) = delete;
    TServidorX& operator=(const TServidorX&) = delete;
    ~TServidorX() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Starts the server. True when it is ready: Tela then holds its display
    // (":N"); otherwise Motivo says why there is none.
    bool Inicia() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return Recusa("ferramenta ausente: Xvfb (pacote xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            return Recusa("ferramenta ausente: xprop (pacote x11-utils)");

        int canal[2];
        if (::pipe2(canal, O_CLOEXEC) != 0) return Recusa("não foi possível criar um pipe");
        // Everything the child needs is prepared before fork().
        const QByteArray programa = xvfb.toLocal8Bit();
        const QByteArray descritor = QByteArray::number(canal[1]);
        pid = ::fork();
        if (pid < 0) {
            ::close(canal[0]);
            ::close(canal[1]);
            return Recusa("não foi possível criar um processo");
        }
        if (pid == 0) {
            // The server ends with the test, even when the test crashes.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::fcntl(canal[1], F_SETFD, 0);
            const int nulo = ::open("/dev/null", O_WRONLY);
            if (nulo >= 0) {
                ::dup2(nulo, STDOUT_FILENO);
                ::dup2(nulo, STDERR_FILENO);
            }
            ::execl(programa.constData(), "Xvfb", "-displayfd", descritor.constData(), "-screen",
                    "0", "1024x768x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(canal[1]);

        QByteArray numero;
        for (;;) {
            pollfd espera{canal[0], POLLIN, 0};
            const int prontos = ::poll(&espera, 1, 15000);
            if (prontos < 0 && errno == EINTR) continue;
            if (prontos <= 0) break;
            char c;
            const ssize_t lidos = ::read(canal[0], &c, 1);
            if (lidos < 0 && errno == EINTR) continue;
            if (lidos <= 0 || c == '\n') break;
            numero += c;
        }
        ::close(canal[0]);
        if (numero.isEmpty()) return Recusa("o servidor X (Xvfb) não pôde ser iniciado");
        Tela = ':' + numero;
        return true;
    }

    QByteArray Tela;
    QString Motivo;

  private:
    bool Recusa(const char* Texto) {
        Motivo = QString::fromUtf8(Texto);
        return false;
    }

    pid_t pid = -1;
};

// The title that the X server holds for Janela (its _NET_WM_NAME), or a
// text in angle brackets telling what went wrong.
QString TituloX11(QWidget* Janela) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(Janela->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000)) return QStringLiteral("<xprop não terminou>");
    // _NET_WM_NAME(UTF8_STRING) = "Informe"
    const QString saida = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype inicio = saida.indexOf(QLatin1Char('"'));
    const qsizetype fim = saida.lastIndexOf(QLatin1Char('"'));
    if (inicio < 0 || fim <= inicio) return QLatin1Char('<') + saida + QLatin1Char('>');
    return saida.mid(inicio + 1, fim - inicio - 1);
}

} // namespace

class TstTitulosX11 : public QObject {
    Q_OBJECT
  public:
    explicit TstTitulosX11(const QString& MotivoSemX) : semX(MotivoSemX) {}

  private slots:
    void init();
    void janelaPrincipal();
    void caixaAbertaPorUmClique_data();
    void caixaAbertaPorUmClique();

  private:
    QString semX; // why there is no X server; empty when there is one
};

void TstTitulosX11::init() {
    if (!semX.isEmpty()) QSKIP(qPrintable(QStringLiteral("sem servidor X: ") + semX));
    InicMaquina(true);
    NomeArq.clear();
}

void TstTitulosX11::janelaPrincipal() {
    TformPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(TituloX11(&janela), QStringLiteral("Simulador do processador Mirlato/X3"));
    // Unsaved changes mark the title with a "*" before it.
    janela.editor->insertPlainText(QStringLiteral("HLT\n"));
    QTRY_COMPARE(TituloX11(&janela), QStringLiteral("*Simulador do processador Mirlato/X3"));
}

void TstTitulosX11::caixaAbertaPorUmClique_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("PC: caixa Informe") << "b_PC"
                                       << "Informe";
    QTest::newRow("Novo: pergunta") << "NewBnt"
                                    << "Mirlato/X";
}

// A click opens a real modal box; a timer reads its title from the X server
// while the box waits, then cancels it.
void TstTitulosX11::caixaAbertaPorUmClique() {
    QFETCH(QString, botao);
    QFETCH(QString, titulo);

    TformPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // "Novo" asks only about unsaved changes.
    janela.editor->insertPlainText(QStringLiteral("HLT\n"));

    QString lido;
    bool vista = false;
    int tentativas = 0;
    QTimer relogio;
    relogio.setInterval(20);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool pronta =
            caixa != nullptr && caixa->windowHandle() && caixa->windowHandle()->isExposed();
        if (!pronta && ++tentativas < 500) return;
        relogio.stop();
        if (caixa == nullptr) return;
        if (pronta) {
            vista = true;
            lido = TituloX11(caixa);
        }
        caixa->reject();
    });
    relogio.start();
    auto* alvo = janela.findChild<QAbstractButton*>(botao);
    QVERIFY2(alvo != nullptr, qPrintable(botao));
    alvo->click();
    relogio.stop();

    QVERIFY2(vista, "no box was shown on the X server after the click");
    QCOMPARE(lido, titulo);
}

int main(int argc, char** argv) {
    TServidorX servidor;
    // The application is created as the program creates it, on the new
    // server, or not at all when there is none: the cases then only skip.
    std::optional<TAplicacao> aplicacao;
    if (servidor.Inicia()) {
        qputenv("DISPLAY", servidor.Tela);
        qputenv("QT_QPA_PLATFORM", "xcb");
        aplicacao.emplace(argc, argv);
    }
    TstTitulosX11 teste(servidor.Motivo);
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_titulos_x11.moc"
