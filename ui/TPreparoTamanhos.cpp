#include "TPreparoTamanhos.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// The letters a window of the program shows: printable ASCII and the
// accented letters of Portuguese.
const QString& LetrasUsadas() {
    static const QString letras = [] {
        QString t;
        for (char16_t c = 0x20; c < 0x7f; ++c)
            t += QChar(c);
        return t + QStringLiteral("áàâãçéêíóôõúüÁÀÂÃÇÉÊÍÓÔÕÚÜº°ª×·…–—“”‘’");
    }();
    return letras;
}

// Builds Fonte's engine and draws every letter once, which leaves the
// glyphs in the cache that the painting of any window draws them from.
void PreparaFonte(const QFont& Fonte) {
    const QFontMetrics medidas(Fonte);
    const int largura = std::max(1, medidas.horizontalAdvance(LetrasUsadas()));
    // Opaque, as a window's backing store is: Qt keeps apart the glyphs it
    // draws with subpixel smoothing, which only opaque images get.
    QImage imagem(std::min(largura, 8192), std::max(1, medidas.height()), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setFont(Fonte);
    pintor.drawText(0, medidas.ascent(), LetrasUsadas());
}

} // namespace

TPreparoTamanhos::TPreparoTamanhos(QObject* Pai) : QObject(Pai) {
    relogio.setSingleShot(true);
    connect(&relogio, &QTimer::timeout, this, [this] { Trabalha(); });
}

void TPreparoTamanhos::Prepara(const QList<QFont>& Fontes, const QList<TIcone>& Icones,
                               int Espera) {
    Cancela();
    pedidos.clear();
    for (const QFont& f : Fontes)
        if (const QString chave = f.key(); !pedidos.contains(chave)) {
            pedidos.insert(chave);
            fontes.append(f);
        }
    for (const TIcone& i : Icones)
        if (const QString chave = Chave(i); !pedidos.contains(chave)) {
            pedidos.insert(chave);
            icones.append(i);
        }
    if (Pendente())
        relogio.start(Espera);
    else
        relogio.stop();
}

QString TPreparoTamanhos::Chave(const TIcone& Icone) {
    return QStringLiteral("%1 %2x%3 %4 %5 %6")
        .arg(Icone.Icone.cacheKey())
        .arg(Icone.Tamanho.width())
        .arg(Icone.Tamanho.height())
        .arg(Icone.Modo)
        .arg(Icone.Estado)
        .arg(Icone.Escala);
}

void TPreparoTamanhos::Cancela() {
    relogio.stop();
    fontes.clear();
    icones.clear();
}

void TPreparoTamanhos::Trabalha() {
    fatia.start();
    while (fatia.elapsed() < Fatia && Pendente()) {
        if (!fontes.isEmpty()) {
            PreparaFonte(fontes.takeLast());
        } else {
            const TIcone i = icones.takeLast();
            // The icon keeps what it drew for the paints that ask for it.
            (void)i.Icone.pixmap(i.Tamanho, i.Escala, i.Modo, i.Estado);
        }
    }
    if (Pendente()) relogio.start(0);
}
