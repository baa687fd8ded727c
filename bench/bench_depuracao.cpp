// The cost of debugging: instructions per second of a fast run through the
// recorded step (history, breakpoints) against the bare instruction cycle,
// and the source editor's highlighting on a 20,000-line text: opening it and
// typing into it, against a plain text editor.

#include "TEditorFonte.h"
#include "uDepurador.h"
#include "uSimula.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <cstdio>

namespace {

// The loop of bench_processador: load, add, store, indirect load, subtract,
// output and jumps.
void CarregaLaco() {
    static const int programa[] = {0x20, 0x40, 0x30, 0x41, 0x10, 0x40, 0x21, 0x42,
                                   0x70, 0x41, 0xD0, 0x00, 0xB0, 0x00, 0x80, 0x00};
    InicMaquina(true);
    // The count must match the length of programa; the data cells set below lie beyond these 16
    // bytes.
    for (int i = 0; i < 16; ++i)
        Memoria[i] = programa[i];
    Memoria[0x41] = 3;
    Memoria[0x42] = 0x40;
}

// Millions of instructions per second in batches of 100, as "Rápido" runs them.
double Lotes(long long Passos, bool Depurando, bool Explicando = false) {
    // Loaded again for each call, so every mode starts from the same program and data.
    CarregaLaco();
    TDepurador depurador;
    depurador.DefineParadas({0xF0}); // never reached
    depurador.Explica(Explicando);
    // Without this the bare loop below would end at once and the time would measure nothing.
    Running = true;
    QElapsedTimer t;
    t.start();
    // Counts 100 steps per batch whether or not they ran, so the figure holds only while the
    // program keeps running and Passos is a multiple of 100: 250 would run 300 and count 250.
    for (long long i = 0; i < Passos; i += 100) {
        if (Depurando) {
            depurador.Executa(100);
            // Emptied after each batch so that explanations do not pile up over the run; its cost
            // is part of the measured time.
            if (Explicando) depurador.LimpaExplicacoes();
        } else {
            for (int contador = 0; Running && contador != 100; ++contador)
                ExecutaInstrucao();
        }
    }
    // 50,000,000 steps in 0.5 s come out as 100 million per second.
    return static_cast<double>(Passos) / (static_cast<double>(t.nsecsElapsed()) / 1e9) / 1e6;
}

// Each pass writes ten lines, so 20,000 lines are 2,000 blocks and 25 would be rounded up to 30.
// The number in the labels keeps them distinct from block to block. The text is only shown in
// editors here, never assembled.
QString GeraFonte(int Linhas) {
    QString fonte;
    for (int i = 0; i < Linhas; i += 10) {
        const QString n = QString::number(i);
        fonte += QStringLiteral(";------------------- bloco ") + n + QLatin1Char('\n');
        fonte += QStringLiteral("        ORG 0\n");
        fonte += QStringLiteral("LIM") + n + QStringLiteral(" EQU 0AH\n");
        fonte += QStringLiteral("INICIO") + n + QStringLiteral(": LDA X") + n +
                 QStringLiteral("   ; primeiro valor\n");
        fonte += QStringLiteral("        ADD @PY") + n + QLatin1Char('\n');
        fonte += QStringLiteral("        STA Z") + n + QLatin1Char('\n');
        fonte += QStringLiteral("        JZ INICIO") + n + QLatin1Char('\n');
        fonte += QStringLiteral("X") + n + QStringLiteral(":      DB 5\n");
        fonte += QStringLiteral("Z") + n + QStringLiteral(":      DS 1\n");
        fonte += QStringLiteral("        HLT\n");
    }
    return fonte;
}

struct TTempos {
    double Abrir = 0; // ms to put the whole text in
    double Tecla = 0; // ms per typed character, layout and repaint included
    double Enter = 0; // ms per new line typed
};

// Runs the same steps on either editor, so that the two results can be compared. Fonte needs more
// than 10,000 lines, because the typing happens at block 10000.
TTempos Mede(QPlainTextEdit& Editor, const QString& Fonte) {
    TTempos t;
    Editor.resize(300, 300);
    Editor.show();
    QApplication::processEvents();
    QElapsedTimer relogio;
    relogio.start();
    Editor.setPlainText(Fonte);
    // Inside the timing, so the first paint of the text counts as part of opening it.
    QApplication::processEvents();
    t.Abrir = static_cast<double>(relogio.nsecsElapsed()) / 1e6;

    // Blocks count from zero and 10000 is a multiple of ten, so this is the comment line that
    // opens a generated block; the letters typed below lengthen that comment.
    QTextCursor c(Editor.document()->findBlockByNumber(10000));
    c.movePosition(QTextCursor::EndOfBlock);
    Editor.setTextCursor(c);
    // Brings the edited line into view, so that each key causes a visible repaint. The paint of
    // this jump itself falls in the first key's time, spread over the 200.
    Editor.centerCursor();
    constexpr int teclas = 200;
    relogio.restart();
    for (int i = 0; i < teclas; ++i) {
        Editor.insertPlainText(QStringLiteral("a"));
        // Called after every key; otherwise Qt would merge the 200 updates into a single repaint.
        QApplication::processEvents();
    }
    t.Tecla = static_cast<double>(relogio.nsecsElapsed()) / 1e6 / teclas;
    relogio.restart();
    for (int i = 0; i < teclas; ++i) {
        Editor.insertPlainText(QStringLiteral("\n"));
        QApplication::processEvents();
    }
    t.Enter = static_cast<double>(relogio.nsecsElapsed()) / 1e6 / teclas;
    // A hidden editor is not painted while the next one is measured.
    Editor.hide();
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long long passos = 50'000'000;
    const double puro = Lotes(passos, false);
    const double depurando = Lotes(passos, true);
    // Fewer steps than the other two runs; the result is a rate, so it still compares with them.
    const double explicando = Lotes(1'000'000, true, true);
    std::printf("fast run, batches of 100: bare %.1f, with history and breakpoints %.1f "
                "million instructions/s (%.1f%% of bare); explaining %.2f million/s\n",
                puro, depurando, 100.0 * depurando / puro, explicando);
    std::printf("history: %zu steps of %zu bytes\n", TDepurador::CapacidadePadrao,
                sizeof(TPassoGuardado));
    {
        // A full history, then run backwards over all of it.
        CarregaLaco();
        // Changes one byte of the loaded program, so it must follow CarregaLaco, which would write
        // the old value back.
        Memoria[0x0B] = 0x02; // OUT 2: the banner too
        TDepurador depurador;
        const std::size_t vazio = depurador.BytesDoHistorico();
        Running = true;
        // Ends only if the program keeps running until the history is full. The last batch may go
        // past the capacity, since steps come in hundreds.
        while (depurador.PassosGuardados() < TDepurador::CapacidadePadrao)
            depurador.Executa(100);
        const std::size_t cheio = depurador.BytesDoHistorico();
        QElapsedTimer t;
        t.start();
        // This debugger was given no breakpoints, so nothing stops it before the oldest kept step,
        // and the count returned is printed as the number of instructions. The full size is read
        // before this call.
        const std::size_t voltas = depurador.VoltaAteParada();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        std::printf("history before the first step: %zu bytes; full (%zu instructions): %.1f MiB; "
                    "running backwards over all of them: %.1f ms\n",
                    vazio, voltas, static_cast<double>(cheio) / (1024.0 * 1024.0), ms);
    }

    const QString fonte = GeraFonte(20000);
    QPlainTextEdit simples;
    TEditorFonte editor;
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPixelSize(13);
    // The same font in both, so that the difference between them is not one of text layout.
    simples.setFont(f);
    editor.setFont(f);
    const TTempos a = Mede(simples, fonte);
    const TTempos b = Mede(editor, fonte);
    std::printf("20,000 lines, plain editor: open %.1f ms, type a character %.3f ms, a new line "
                "%.3f ms\n",
                a.Abrir, a.Tecla, a.Enter);
    std::printf("20,000 lines, source editor (gutter, highlighting): open %.1f ms, type a "
                "character %.3f ms, a new line %.3f ms\n",
                b.Abrir, b.Tecla, b.Enter);
    return 0;
}
