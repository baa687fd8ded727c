// The cost of the debugger's views while the window runs in fast mode: a
// tick (a batch of 100 instructions and the refresh that follows, painted
// offscreen, the ticks 100 ms apart as the timer fires them) with no view
// of the debugger, against a tick with "Explicação", "Variáveis" and two
// breakpoints, and against one with every view ("Histórico" and "Saídas"
// as well), side by side in one run, rounds in turns, over a loop that
// writes the display and the banner. The running line and the dump marks
// are part of the window in every case: they cannot be switched off.
// And the resident size before and after, which must stay flat.
// "--janela SEGUNDOS [todas]" instead runs the window in fast mode on the
// real timer for that long (under Xvfb, for the processor share).

#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TVoltaHistorico.h"
#include "TformAssembler.h"
#include "TformExplicacao.h"
#include "TformHistorico.h"
#include "TformSaidas.h"
#include "TformVariaveis.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Counts, shows the count on the display and writes a letter to the banner,
// forever.
const char* const Fonte = "INICIO: LDA X\n"
                          "        ADD UM\n"
                          "        STA X\n"
                          "        OUT 0\n"
                          "        LDI 41H\n"
                          "        OUT 2\n"
                          "        JMP INICIO\n"
                          "FIM:    HLT\n"
                          "        HLT\n"
                          "X:      DB 0\n"
                          "UM:     DB 1\n";

long RssKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double CpuSegundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The debugger's views a tick can have open.
constexpr int Paradas = 1, Explicacao = 2, Historico = 4, Variaveis = 8, Saidas = 16, Todas = 31;

void Prepara(int Vistas) {
    TformPrincipal* w = formPrincipal;
    w->editor->setPlainText(QString::fromLatin1(Fonte));
    w->Compilar1Click();
    formAssembler->hide();
    auto* editor = qobject_cast<TEditorFonte*>(w->editor);
    editor->RemoveParadas();
    if (Vistas & Paradas) {
        editor->AlternaParada(8); // FIM: never reached
        editor->AlternaParada(9);
    }
    if (Vistas & Explicacao)
        w->Depuracao->ExplicacaoClick();
    else if (w->Depuracao->formExplicacao)
        w->Depuracao->formExplicacao->hide();
    if (Vistas & Variaveis)
        w->Depuracao->VariaveisClick();
    else if (w->Depuracao->formVariaveis)
        w->Depuracao->formVariaveis->hide();
    if (Vistas & Saidas)
        w->Depuracao->SaidasClick();
    else if (w->Depuracao->formSaidas)
        w->Depuracao->formSaidas->hide();
    if (Vistas & Historico)
        w->Depuracao->VoltaHistorico->HistoricoClick();
    else if (w->Depuracao->VoltaHistorico->formHistorico)
        w->Depuracao->VoltaHistorico->formHistorico->hide();
    w->cb_rapido->setChecked(true);
    w->cb_rapidoClick();
    w->b_executarClick();
    w->Timer1->stop(); // ticks are driven by hand below
    QApplication::processEvents();
}

// The timer's interval in "Rápido".
constexpr unsigned long IntervaloMs = 100;

// Microseconds of processor time per tick.
double Ticks(int N, int Vistas) {
    Prepara(Vistas);
    const double antes = CpuSegundos();
    for (int i = 0; i < N; ++i) {
        formPrincipal->Timer1Timer();
        QApplication::processEvents();
        // As far apart as "Rápido"'s timer fires them: the window redraws
        // its lists of what ran by the clock, not at every tick.
        QThread::msleep(IntervaloMs);
    }
    return (CpuSegundos() - antes) / N * 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CriaJanelas();
    formPrincipal->show();
    QApplication::processEvents();

    if (argc > 2 && std::strcmp(argv[1], "--janela") == 0) {
        const int segundos = std::atoi(argv[2]);
        const bool todas = argc > 3 && std::strcmp(argv[3], "todas") == 0;
        Prepara(todas ? Todas : 0);
        const long rssAntes = RssKiB();
        formPrincipal->Timer1->start();
        const double cpu0 = CpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        QTimer::singleShot(segundos * 1000, &app, &QApplication::quit);
        app.exec();
        const double cpu = CpuSegundos() - cpu0;
        const double parede = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        std::printf("fast mode on the timer for %.1f s (%s): %.2f%% of one core; resident "
                    "%ld KiB before, %ld KiB after\n",
                    parede, todas ? "every debugger view" : "no debugger view",
                    100.0 * cpu / parede, rssAntes, RssKiB());
        DestroiJanelas();
        return 0;
    }

    constexpr int ticks = 60;
    // The views the target names: the running line and the dump marks
    // (always on), "Explicação", "Variáveis" and two breakpoints.
    constexpr int vistasNomeadas = Paradas | Explicacao | Variaveis;
    Ticks(20, Todas); // warm up every path
    Ticks(20, vistasNomeadas);
    Ticks(20, 0);
    const long rss0 = RssKiB();
    // Each round runs the three in another order, so that none of them
    // always runs first after the program is assembled again, or last.
    const int ordem[3][3] = {
        {0, Todas, vistasNomeadas}, {Todas, vistasNomeadas, 0}, {vistasNomeadas, 0, Todas}};
    double nenhuma = 0, todas = 0, nomeadas = 0;
    for (const auto& rodada : ordem)
        for (const int vistas : rodada) {
            const double t = Ticks(ticks, vistas);
            (vistas == 0 ? nenhuma : vistas == Todas ? todas : nomeadas) += t / 3;
        }
    const long rss1 = RssKiB();
    std::printf("each view alone: two breakpoints %.1f us, Explicação %.1f us, Histórico %.1f us, "
                "Variáveis %.1f us, Saídas %.1f us\n",
                Ticks(ticks, Paradas), Ticks(ticks, Explicacao), Ticks(ticks, Historico),
                Ticks(ticks, Variaveis), Ticks(ticks, Saidas));
    std::printf("fast-mode tick (100 instructions, refresh and paint, offscreen): no debugger "
                "view %.1f us; running line, dump marks, Explicação, Variáveis and two "
                "breakpoints %.1f us = %.2fx; every view (those, Histórico and Saídas) %.1f us = "
                "%.2fx\n",
                nenhuma, nomeadas, nomeadas / nenhuma, todas, todas / nenhuma);
    std::printf("resident size: %ld KiB after warming up, %ld KiB after %d more ticks\n", rss0,
                rss1, 9 * ticks);
    DestroiJanelas();
    return 0;
}
