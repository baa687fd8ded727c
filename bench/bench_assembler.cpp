// Speed of the assembler on a generated 20,000-line source: the assembly
// alone (both passes, symbol table and listing text), and a whole
// "&Compilar" from the main window, listing window filled included.
// Prints figures; asserts nothing.

#include "TVisaoListagem.h"
#include "TformAssembler.h"
#include "uAssemb.h"
#include "uFonteGerada.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int LinhasDoFonte = 20000;

// V comes by value, so the sort leaves the caller's samples as they were. The element at size() /
// 2 is the true middle for an odd count, as used here: index 15 of 31, index 5 of 11. An even
// count would give the upper of the two middle ones, and V must not be empty.
double Mediana(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

double Minimo(const std::vector<double>& V) {
    return *std::min_element(V.begin(), V.end());
}

// Processor time of this process, in ms: unlike the clock on the wall it
// does not count the time other programs held the processor.
double TempoDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Local is only the label printed; the collation itself is whatever OrdemDoLocal() returns during
// the call, so the caller sets the locale first.
void MedeMontagem(const std::string& Fonte, const char* Local) {
    const std::vector<std::string_view> linhas = DivideLinhas(Fonte);
    std::vector<double> tempos, cpu;
    std::size_t tamanho = 0;
    for (int i = 0; i < 31; ++i) {
        // A new listing for each run, so tamanho ends as the size of one listing, not the sum of
        // 31.
        TListagemTexto saida;
        QElapsedTimer t;
        // The processor clock is read before the wall clock starts and again after it was read, so
        // these calls add nothing to the wall time.
        const double c0 = TempoDeProcessador();
        t.start();
        Compila("bench.asm", linhas, saida, DataDeHoje(), *OrdemDoLocal());
        tempos.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        cpu.push_back(TempoDeProcessador() - c0);
        tamanho = saida.Texto.size();
    }
    // Thousands of lines divided by milliseconds gives millions of lines per second: 20,000 lines
    // in 4 ms is 20 / 4 = 5.
    const double n = static_cast<double>(linhas.size()) / 1000.0;
    std::printf("assembly alone, %s collation, %zu lines (listing %zu bytes, %d errors):\n"
                "  wall: best %.2f ms = %.2f million lines/s, median %.2f ms = %.2f million "
                "lines/s; processor time: median %.2f ms = %.2f million lines/s\n",
                Local, linhas.size(), tamanho, NumErros, Minimo(tempos), n / Minimo(tempos),
                Mediana(tempos), n / Mediana(tempos), Mediana(cpu), n / Mediana(cpu));
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string fonte = GeraFonte(LinhasDoFonte);

    MedeMontagem(fonte, "C");
    // Stays in force to the end, so the Compilar figures below are for this locale too.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    MedeMontagem(fonte, "pt_BR");

    InicMaquina(true);
    formPrincipal = new TformPrincipal;
    formAssembler = new TformAssembler(formPrincipal);
    formPrincipal->show();
    formPrincipal->editor->setPlainText(QString::fromStdString(fonte));
    NomeArq = QStringLiteral("bench.asm");
    // Handles the main window's first paint and the layout of the new text now, so that the first
    // timed pass does not pay for them.
    QApplication::processEvents();

    std::vector<double> soCompilar, comPintura, cpu;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        const double c0 = TempoDeProcessador();
        t.start();
        formPrincipal->Compilar1Click();
        soCompilar.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        cpu.push_back(TempoDeProcessador() - c0);
        QApplication::processEvents();
        // The timer was not restarted, so this figure includes the handler's time as well as the
        // paint; the processor time above covers the handler alone.
        comPintura.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // Hidden again, outside the timing, so that the next pass also has to show and paint the
        // window.
        formAssembler->hide();
        QApplication::processEvents();
    }
    std::printf("whole Compilar (pt_BR), %d lines, listing of %lld lines:\n"
                "  in the handler: best %.1f ms, median %.1f ms (processor time median %.1f ms); "
                "with the window's first paint: median %.1f ms\n",
                LinhasDoFonte, static_cast<long long>(formAssembler->listagem->NumLinhas()),
                Minimo(soCompilar), Mediana(soCompilar), Mediana(cpu), Mediana(comPintura));

    // Where the time of a Compilar goes.
    std::vector<double> texto, montagem, listagem, atualiza;
    // Taken once before the loop, which keeps this conversion out of the stage times.
    const std::string listagemPronta = formAssembler->listagem->Texto().toStdString();
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        const QString textoEditor = formPrincipal->editor->toPlainText();
        texto.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // Each stage restarts the timer and is measured alone. No events are processed in between,
        // so painting is not counted.
        t.restart();
        const QByteArray bytes = textoEditor.toUtf8();
        const std::vector<std::string_view> linhas = DivideLinhas(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        TListagemTexto saida;
        Compila("bench.asm", linhas, saida, DataDeHoje(), *OrdemDoLocal());
        const QString lista = QString::fromStdString(saida.Texto);
        montagem.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        t.restart();
        formAssembler->listagem->TrocaTexto(listagemPronta);
        listagem.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        t.restart();
        formPrincipal->AtualizaInterface();
        atualiza.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // Each median is taken over its own stage, so the four need not add up to the median of the
    // whole handler.
    std::printf("  of which: editor text %.1f ms, conversion and assembly %.1f ms, filling the "
                "listing %.1f ms, main window refresh %.1f ms\n",
                Mediana(texto), Mediana(montagem), Mediana(listagem), Mediana(atualiza));
    // The window must go before app, which is destroyed when main returns: widgets cannot outlive
    // the QApplication.
    delete formPrincipal;
    return 0;
}
