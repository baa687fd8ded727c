// Time of a zoom change of the whole program, with the windows built as at
// start, a 2,000-line source in the editor and two secondary windows open,
// on an offscreen 2560 × 1600 screen so that every step up to 300 % fits.
// Each change is measured until Qt has laid out and painted what changed.

#include "TZoom.h"
#include "TformHex.h"
#include "uAjuda.h"
#include "uJanelas.h"
#include "uMirlato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    QApplication app(argc, argv);
    CriaJanelas();
    QString texto;
    for (int i = 1; i <= 2000; ++i)
        texto += QStringLiteral("ROT%1: LDA 80H ; linha %1\n").arg(i);
    formPrincipal->editor->setPlainText(texto);
    formPrincipal->show();
    formHex->show();
    formAjuda->show();
    QApplication::processEvents();

    auto* zoom = formPrincipal->findChild<TZoom*>(QStringLiteral("zoom"));
    std::vector<double> tempos;
    const int sequencia[] = {125, 150, 175, 200, 250, 300, 200, 150, 100};
    QElapsedTimer relogio;
    for (int volta = 0; volta < 5; ++volta)
        for (const int p : sequencia) {
            relogio.start();
            zoom->DefineZoom(p);
            QApplication::processEvents();
            tempos.push_back(relogio.nsecsElapsed() / 1e6);
        }
    std::sort(tempos.begin(), tempos.end());
    std::printf(
        "zoom change (steps 100 %% to 300 %%, %zu changes): median %.1f ms, worst %.1f ms\n",
        tempos.size(), tempos[tempos.size() / 2], tempos.back());
    delete formPrincipal;
    return 0;
}
