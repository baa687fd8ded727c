// Memory kept by failed user actions: a button whose handler fails on a
// missing file is clicked 100,000 times through Qt's event delivery (mouse
// press and release, the clicked signal, Acao at the handler's edge, the
// error box answered through the dialog seam). Reports the resident size
// after a warm-up and at the end; a flat figure means a failure leaves
// nothing behind. Asserts nothing.

#include "uAcao.h"
#include "uArquivoTexto.h"
#include "uDialogos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int Aquecimento = 1000;
constexpr int Acoes = 100000;

// The resident set size in bytes, from /proc/self/statm.
long Residente() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, residente = 0;
    statm >> total >> residente;
    return residente * sysconf(_SC_PAGESIZE);
}

class TJanelaTeste : public QWidget {
  public:
    TJanelaTeste() : botao(new QPushButton(QStringLiteral("Abrir"), this)) {
        botao->setObjectName(QStringLiteral("botao"));
        connect(botao, &QPushButton::clicked, this, Acao(this, &TJanelaTeste::AbreClick));
    }
    QPushButton* Botao() const { return botao; }

  private:
    void AbreClick() { LeArquivoTexto("/nao/existe/programa.asm"); }
    QPushButton* botao;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TJanelaTeste janela;
    janela.show();
    int erros = 0;
    TDialogos::DefineRespondedor([&erros](const TDialogos::TPedido& Pedido) {
        if (Pedido.Tipo == TDialogos::TTipo::Erro) ++erros;
        return TDialogos::TResposta{true, {}};
    });

    for (int i = 0; i < Aquecimento; ++i)
        QTest::mouseClick(janela.Botao(), Qt::LeftButton);
    const long antes = Residente();
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < Acoes; ++i)
        QTest::mouseClick(janela.Botao(), Qt::LeftButton);
    const double segundos = static_cast<double>(relogio.elapsed()) / 1000.0;
    const long depois = Residente();

    std::printf("ações que falharam: %d (caixas de erro: %d) em %.1f s\n", Acoes,
                erros - Aquecimento, segundos);
    std::printf("residente antes: %ld KiB, depois: %ld KiB, diferença: %ld KiB (%.2f bytes por "
                "ação)\n",
                antes / 1024, depois / 1024, (depois - antes) / 1024,
                static_cast<double>(depois - antes) / Acoes);
    return erros == Aquecimento + Acoes ? 0 : 1;
}
