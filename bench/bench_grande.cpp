// A huge source: a generated program of 1,000,000 lines, written to a file,
// then
//   - opened into the main window's editor as "Abrir" does, and assembled
//     by "&Compilar": the time until the event loop is idle again (the
//     listing window shown and painted), and the process's peak resident
//     size;
//   - assembled by zevovizazo-cli, listing to a file: its time and peak
//     resident size.
// Prints figures; asserts nothing. The machine is shared, so processor time
// is printed beside the time on the wall.

#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "uArquivoTexto.h"
#include "uAssemb.h"
#include "uFonteGerada.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

constexpr int LinhasDoFonte = 1000000;

double TempoDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Ms(const timeval& T) {
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_usec) / 1e3;
}

// Peak resident size in MiB of this process (RUSAGE_SELF) or of its ended
// children (RUSAGE_CHILDREN).
double PicoResidente(int Quem) {
    rusage uso{};
    getrusage(Quem, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Resident size in MiB of this process now.
double Residente() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until it has nothing left to do: a zero timer fires
// only once the events queued before it, paints included, were handled.
void EsperaOcioso() {
    QEventLoop laco;
    QTimer::singleShot(0, &laco, &QEventLoop::quit);
    laco.exec();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.asm"));
    {
        const std::string fonte = GeraFonte(LinhasDoFonte);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) ||
            arquivo.write(fonte.data(), static_cast<qint64>(fonte.size())) !=
                static_cast<qint64>(fonte.size()) ||
            !arquivo.flush()) {
            std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(caminho));
            return 1;
        }
        std::printf("source: %d lines, %zu bytes\n", LinhasDoFonte, fonte.size());
    }
    const double residenteInicial = PicoResidente(RUSAGE_SELF);

    // The command-line tool first, so the window's figures do not count it.
    {
        QProcess cli;
        cli.setStandardOutputFile(pasta.filePath(QStringLiteral("grande.lst")));
        rusage antes{};
        getrusage(RUSAGE_CHILDREN, &antes);
        QElapsedTimer t;
        t.start();
        cli.start(QStringLiteral(ZEVO_CLI), {QStringLiteral("assemble"), caminho});
        cli.waitForFinished(-1);
        const double parede = static_cast<double>(t.nsecsElapsed()) / 1e6;
        rusage depois{};
        getrusage(RUSAGE_CHILDREN, &depois);
        const double cpu =
            Ms(depois.ru_utime) - Ms(antes.ru_utime) + Ms(depois.ru_stime) - Ms(antes.ru_stime);
        std::printf(
            "zevovizazo-cli assemble: exit %d, %.0f ms (processor time %.0f ms), "
            "peak resident %.0f MiB, listing %lld bytes\n",
            cli.exitCode(), parede, cpu, PicoResidente(RUSAGE_CHILDREN),
            static_cast<long long>(QFile(pasta.filePath(QStringLiteral("grande.lst"))).size()));
    }

    InicMaquina(true);
    formPrincipal = new TformPrincipal;
    formAssembler = new TformAssembler(formPrincipal);
    formPrincipal->show();
    EsperaOcioso();

    // "Abrir" without its dialog: the same reading as CarregaFonte.
    QElapsedTimer t;
    double c0 = TempoDeProcessador();
    t.start();
    formPrincipal->editor->setPlainText(QString::fromStdString(
        TextoDeFonte(LeArquivoTexto(QFile::encodeName(caminho).toStdString()))));
    NomeArq = caminho;
    EsperaOcioso();
    std::printf("opening into the editor: %.0f ms to idle (processor time %.0f ms), resident "
                "%.0f MiB after it\n",
                static_cast<double>(t.nsecsElapsed()) / 1e6, TempoDeProcessador() - c0,
                Residente());

    c0 = TempoDeProcessador();
    t.restart();
    formPrincipal->Compilar1Click();
    const double handler = static_cast<double>(t.nsecsElapsed()) / 1e6;
    const double cpuHandler = TempoDeProcessador() - c0;
    EsperaOcioso();
    std::printf("Compilar: %.0f ms to idle (processor time %.0f ms), of which %.0f ms in the "
                "handler (processor time %.0f ms)\n",
                static_cast<double>(t.nsecsElapsed()) / 1e6, TempoDeProcessador() - c0, handler,
                cpuHandler);

    // A second Compilar replaces the first listing.
    c0 = TempoDeProcessador();
    t.restart();
    formPrincipal->Compilar1Click();
    EsperaOcioso();
    std::printf("second Compilar: %.0f ms to idle (processor time %.0f ms)\n",
                static_cast<double>(t.nsecsElapsed()) / 1e6, TempoDeProcessador() - c0);
    std::printf("window process: peak resident %.0f MiB (%.0f MiB before the window)\n",
                PicoResidente(RUSAGE_SELF), residenteInicial);
    // Where the time of a Compilar goes: the editor's text, the assembly
    // with its listing text, the listing handed to its control.
    c0 = TempoDeProcessador();
    const QString textoEditor = formPrincipal->editor->toPlainText();
    const double cpuEditor = TempoDeProcessador() - c0;
    c0 = TempoDeProcessador();
    const QByteArray bytes = textoEditor.toUtf8();
    const std::vector<std::string_view> linhas =
        DivideLinhas(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    TListagemTexto saida;
    Compila("grande.asm", linhas, saida, DataDeHoje(), *OrdemDoLocal());
    const double cpuMontagem = TempoDeProcessador() - c0;
    c0 = TempoDeProcessador();
    formAssembler->listagem->TrocaTexto(std::move(saida.Texto));
    EsperaOcioso();
    std::printf("  of which (processor time): editor text %.0f ms, conversion and assembly %.0f "
                "ms, listing into its control and painted %.0f ms\n",
                cpuEditor, cpuMontagem, TempoDeProcessador() - c0);
    delete formPrincipal;
    return 0;
}
