// Time of a zoom change of the whole program, with the windows built as at
// start, a 2,000-line source in the editor, on an offscreen 2560 × 1600
// screen so that every step up to 300 % fits. Each change is measured until
// Qt has laid out and painted what changed, in wall-clock time and in the
// processor time of the program's thread (the machine may be shared).
// Side by side in one run:
//   - every window open: the main window and every secondary window (their
//     names are printed), all shown at once, against its
//     floor: the same windows resized to the very sizes the zoom gave them
//     at each step, with no zoom at all (what any window of that size costs
//     to lay out and paint); dialog boxes (the about box, questions, file
//     dialogs) are modal, so never open beside a zoom, and the help document
//     is read in a program of its own;
//   - only the main window open (the others are scaled while hidden),
//     against the main window alone resized the same way.
// The first round through the steps also pays for what Qt prepares once
// per size (fonts at a new size, pictures drawn at a new size); it is
// reported apart from the rounds after it. Between two changes the program
// is left idle for a while, as between two key presses of a person (300 ms;
// "bench_zoom ROUNDS PAUSE_MS" sets it, 0 for changes back to back as a key
// held down gives them): the zoom uses that time to prepare the steps next
// to the present one.

#include "TJanelaAdiada.h"
#include "TZoom.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uMostraJanela.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Sequencia[] = {125, 150, 175, 200, 250, 300, 200, 150, 100};
// Rounds through the sequence; "bench_zoom 1" runs the first round alone
// (to profile what the first visit of each step costs).
int Voltas = 5;
int Pausa = 300; // ms idle between two changes, not measured

double Processador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct TFiguras {
    double Mediana = 0;
    double Pior = 0;
};

TFiguras Figuras(std::vector<double> Tempos) {
    if (Tempos.empty()) return {};
    std::sort(Tempos.begin(), Tempos.end());
    return {Tempos[Tempos.size() / 2], Tempos.back()};
}

struct TMedida {
    std::vector<double> Passos; // each change of the first round, wall-clock
    TFiguras Primeira;          // the first round, wall-clock
    TFiguras PrimeiraCpu;       // the first round, processor time
    TFiguras Parede;            // the rounds after it, wall-clock
    TFiguras Cpu;               // the rounds after it, processor time
};

// Runs Passo(i) for every step i of the sequence, Voltas times, each until
// the events it caused are handled.
TMedida Mede(const std::function<void(std::size_t)>& Passo) {
    std::vector<double> primeira, primeiraCpu, parede, cpu;
    QElapsedTimer relogio;
    for (int volta = 0; volta < Voltas; ++volta)
        for (std::size_t i = 0; i < std::size(Sequencia); ++i) {
            const double c0 = Processador();
            relogio.start();
            Passo(i);
            QApplication::processEvents();
            const double ms = relogio.nsecsElapsed() / 1e6;
            const double c1 = Processador();
            if (volta == 0) {
                primeira.push_back(ms);
                primeiraCpu.push_back(c1 - c0);
            } else {
                parede.push_back(ms);
                cpu.push_back(c1 - c0);
            }
            if (Pausa > 0) {
                QEventLoop ocioso;
                QTimer::singleShot(Pausa, &ocioso, &QEventLoop::quit);
                ocioso.exec();
            }
        }
    return {primeira, Figuras(primeira), Figuras(primeiraCpu), Figuras(parede), Figuras(cpu)};
}

// Every secondary window of the program: the ones built on demand (the
// exercise's statement and results among them) are built first, as their
// menu entries would.
QList<QWidget*> Secundarias() {
    for (TJanelaAdiada* adiada : JanelasAdiadas(formPrincipal))
        adiada->Janela();
    QList<QWidget*> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == formPrincipal && !qobject_cast<QDialog*>(w) &&
            !qobject_cast<QMenu*>(w))
            janelas.append(w);
    return janelas;
}

// The zoom through the sequence, recording every window's size at each
// step; then, at 100 %, the floor: the same windows resized to those sizes.
struct TPar {
    TMedida Zoom;
    TMedida Piso;
};

TPar ZoomEPiso(TZoom* Zoom, const QList<QWidget*>& Janelas) {
    std::vector<std::vector<QSize>> tamanhos(std::size(Sequencia));
    TPar par;
    par.Zoom = Mede([&](std::size_t Passo) {
        Zoom->DefineZoom(Sequencia[Passo]);
        QApplication::processEvents();
        tamanhos[Passo].clear();
        for (QWidget* w : Janelas)
            tamanhos[Passo].push_back(w->size());
    });
    Zoom->DefineZoom(100);
    QApplication::processEvents();
    par.Piso = Mede([&](std::size_t Passo) {
        for (qsizetype j = 0; j < Janelas.size(); ++j)
            Janelas[j]->resize(tamanhos[Passo][static_cast<std::size_t>(j)]);
    });
    return par;
}

void Linha(const char* Nome, const TMedida& M) {
    std::printf("  %-34s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n", Nome,
                M.Primeira.Mediana, M.Primeira.Pior, M.PrimeiraCpu.Mediana, M.PrimeiraCpu.Pior,
                M.Parede.Mediana, M.Parede.Pior, M.Cpu.Mediana, M.Cpu.Pior);
}

void Ignora(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir pasta;
    const QString config = pasta.filePath(QStringLiteral("tela.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 2560, "height": 1600,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 2;
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    // The offscreen platform's notes on raising windows would drown the figures.
    qInstallMessageHandler(Ignora);
    QApplication app(argc, argv);
    if (argc > 1) Voltas = std::max(1, std::atoi(argv[1]));
    if (argc > 2) Pausa = std::max(0, std::atoi(argv[2]));
    CriaJanelas();
    QString texto;
    for (int i = 1; i <= 2000; ++i)
        texto += QStringLiteral("ROT%1: LDA 80H ; linha %1\n").arg(i);
    formPrincipal->editor->setPlainText(texto);
    formPrincipal->show();
    const QList<QWidget*> secundarias = Secundarias();
    for (QWidget* w : secundarias)
        MostraJanela(w);
    QApplication::processEvents();
    auto* zoom = formPrincipal->findChild<TZoom*>(QStringLiteral("zoom"));

    QList<QWidget*> todas = secundarias;
    todas.prepend(formPrincipal);
    const TPar abertas = ZoomEPiso(zoom, todas);
    for (QWidget* w : secundarias)
        w->hide();
    QApplication::processEvents();
    const TPar principal = ZoomEPiso(zoom, {formPrincipal});

    std::printf("windows open:");
    for (const QWidget* w : todas)
        std::printf(" %s", qPrintable(w->objectName()));
    std::printf("\nzoom change, steps 100 %% to 300 %%, %zu changes a round, %d ms idle between "
                "two, in ms:\n",
                std::size(Sequencia), Pausa);
    std::printf("  %-34s %15s %15s %15s %15s\n", "", "first round", "first, CPU", "later rounds",
                "later, CPU");
    std::printf("  %-34s %7s %7s %7s %7s %7s %7s %7s %7s\n", "", "median", "worst", "median",
                "worst", "median", "worst", "median", "worst");
    char nome[64];
    std::snprintf(nome, sizeof nome, "zoom, %lld windows open",
                  static_cast<long long>(todas.size()));
    Linha(nome, abertas.Zoom);
    Linha("  floor: the same sizes, no zoom", abertas.Piso);
    std::printf("    first round, each change (to");
    for (const int p : Sequencia)
        std::printf(" %d", p);
    std::printf(" %%):");
    for (const double ms : abertas.Zoom.Passos)
        std::printf(" %.0f", ms);
    std::printf("\n");
    Linha("zoom, main window open", principal.Zoom);
    Linha("  floor: the same sizes, no zoom", principal.Piso);
    std::printf("zoom / floor (later rounds, CPU median): %.2f with every window, %.2f main "
                "window only\n",
                abertas.Zoom.Cpu.Mediana / abertas.Piso.Cpu.Mediana,
                principal.Zoom.Cpu.Mediana / principal.Piso.Cpu.Mediana);
    DestroiJanelas();
    return 0;
}
