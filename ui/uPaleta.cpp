#include "uPaleta.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// The contrast ratio of two relative luminances, as Contraste gives it.
double ContrasteDeLuminancias(double A, double B) {
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

struct TRestricao {
    QColor Contra;
    double Minimo;
};

// Cor with the lightness (its hue and saturation kept) nearest to its own
// that meets every restriction; when none can, the lightness that comes
// nearest to meeting them.
QColor Ajusta(const QColor& Cor, std::initializer_list<TRestricao> Restricoes) {
    const QColor hsl = Cor.toHsl();
    const int h = hsl.hslHue();
    const int s = hsl.hslSaturation();
    const int l0 = hsl.lightness();
    // The restrictions' luminances, taken once for the 256 lightnesses tried.
    struct TLimite {
        double Luminancia;
        double Minimo;
    };
    std::vector<TLimite> limites;
    limites.reserve(Restricoes.size());
    for (const TRestricao& r : Restricoes)
        limites.push_back({Luminancia(r.Contra), r.Minimo});
    QColor melhor = Cor;
    int melhorDistancia = 1000;
    double melhorFolga = -1;
    for (int l = 0; l <= 255; ++l) {
        const QColor c = QColor::fromHsl(h, s, l).toRgb();
        const double luminancia = Luminancia(c);
        double folga = 1e9;
        for (const TLimite& r : limites)
            folga = std::min(folga, ContrasteDeLuminancias(luminancia, r.Luminancia) / r.Minimo);
        const int distancia = std::abs(l - l0);
        if (folga >= 1.0) {
            if (melhorFolga < 1.0 || distancia < melhorDistancia) {
                melhor = c;
                melhorDistancia = distancia;
                melhorFolga = folga;
            }
        } else if (melhorFolga < 1.0 && folga > melhorFolga) {
            melhor = c;
            melhorFolga = folga;
        }
    }
    return melhor;
}

// The designed colours of the light palette.
const QColor AzulCeu(166, 202, 240);
const QColor CianoClaro(170, 255, 255);
const QColor VerdeVisor(189, 205, 180);
const QColor Azulado(0, 128, 128);
// The lit lamp's body, and the unlit one's (images/led_on.svg, led_off.svg).
const QColor LampadaAcesa(255, 32, 32);

std::optional<TCores>& Guardadas() {
    static std::optional<TCores> cores;
    return cores;
}

} // namespace

double Luminancia(const QColor& Cor) {
    auto canal = [](double C) {
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    const QColor c = Cor.toRgb();
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double Contraste(const QColor& A, const QColor& B) {
    return ContrasteDeLuminancias(Luminancia(A), Luminancia(B));
}

TCores CoresDe(const QPalette& Paleta) {
    TCores c;
    c.Fundo = Paleta.color(QPalette::Active, QPalette::Base);
    c.Texto = Paleta.color(QPalette::Active, QPalette::Text);
    c.Escura = Luminancia(c.Fundo) < Luminancia(c.Texto);
    const QColor janela = Paleta.color(QPalette::Active, QPalette::Window);
    const QColor textoJanela = Paleta.color(QPalette::Active, QPalette::WindowText);
    const bool janelaEscura = Luminancia(janela) < Luminancia(textoJanela);

    // The panel: as drawn on a light window; on a dark one, each colour as
    // dark as the window's light text and the lit lamp need.
    if (!janelaEscura && Contraste(AzulCeu, textoJanela) >= 4.5 &&
        Contraste(CianoClaro, textoJanela) >= 4.5 && Contraste(VerdeVisor, textoJanela) >= 4.5) {
        c.PainelCeu = AzulCeu;
        c.PainelCiano = CianoClaro;
        c.Visor = VerdeVisor;
        c.TextoPainel = textoJanela;
    } else {
        c.TextoPainel = textoJanela;
        c.PainelCeu = Ajusta(AzulCeu, {{textoJanela, 4.5}, {LampadaAcesa, 3.0}});
        c.PainelCiano = Ajusta(CianoClaro, {{textoJanela, 4.5}, {LampadaAcesa, 3.0}});
        c.Visor = Ajusta(VerdeVisor, {{textoJanela, 4.5}});
    }
    c.TextoFaixa = Qt::white;
    c.Faixa = Ajusta(Azulado, {{c.TextoFaixa, 4.5}});

    // The editor's gutter: a shade apart from the text's background, its
    // numbers readable on it.
    c.Margem =
        Ajusta(c.Fundo.toHsl().lightness() > 128 ? QColor(236, 236, 236) : QColor(40, 40, 40),
               {{c.Texto, 7.0}});
    c.NumeroLinha = Ajusta(QColor(120, 120, 120), {{c.Margem, 4.5}});

    // The running line: an amber band whose text is the background colour,
    // dark on a light editor and light on a dark one; its sign in the
    // gutter has the same colour. The breakpoint dot stands out from both,
    // which needs the band and the gutter 9:1 apart.
    c.LinhaExecucao = Ajusta(c.Escura ? QColor(255, 214, 100) : QColor(110, 70, 0),
                             {{c.Fundo, 9.0}, {c.Margem, 9.0}});
    c.TextoExecucao = Contraste(c.Fundo, c.LinhaExecucao) >= 4.5 ? c.Fundo : c.Texto;
    // The same band in purple when the program overwrote the instruction
    // there; its gutter number also reads "*12".
    c.LinhaAlterada = Ajusta(c.Escura ? QColor(240, 170, 255) : QColor(110, 0, 110),
                             {{c.Fundo, 9.0}, {c.Margem, 9.0}});
    c.TextoAlterada = Contraste(c.Fundo, c.LinhaAlterada) >= 4.5 ? c.Fundo : c.Texto;
    c.Parada = Ajusta(QColor(220, 30, 30),
                      {{c.Margem, 3.0}, {c.LinhaExecucao, 3.0}, {c.LinhaAlterada, 3.0}});
    c.Erro = Ajusta(QColor(220, 0, 0), {{c.Fundo, 3.0}});

    const QColor sintaxe[8] = {QColor(128, 0, 128),
                               QColor(0, 0, 192),
                               QColor(160, 80, 0),
                               QColor(0, 128, 0),
                               c.Texto,
                               QColor(200, 0, 0),
                               QColor(100, 100, 100),
                               c.Texto};
    for (int i = 0; i < 8; ++i)
        c.Sintaxe[i] = Ajusta(sintaxe[i], {{c.Fundo, 4.5}});

    // The dump: the instruction at PC in the running line's colours, the
    // word written last framed in blue.
    c.MarcaPC = c.LinhaExecucao;
    c.TextoPC = c.TextoExecucao;
    c.MarcaEscrita = Ajusta(QColor(40, 120, 220), {{c.Fundo, 3.0}, {c.MarcaPC, 3.0}});

    c.TextoResultado = c.Texto;
    c.Passou = Ajusta(c.Escura ? QColor(20, 70, 20) : QColor(0xC8, 0xF0, 0xC8), {{c.Texto, 7.0}});
    c.Falhou = Ajusta(c.Escura ? QColor(90, 20, 20) : QColor(0xF8, 0xC8, 0xC8), {{c.Texto, 7.0}});
    return c;
}

namespace {

// The application's palette, with what a style sheet changes: a style sheet
// leaves the application's palette alone and recolours each widget as it is
// polished, so a plain widget and a text editor are polished to learn it.
QPalette PaletaEfetiva() {
    QPalette p = QApplication::palette();
    if (qApp == nullptr || qApp->styleSheet().isEmpty()) return p;
    QWidget janela;
    janela.ensurePolished();
    QPlainTextEdit texto(&janela);
    texto.ensurePolished();
    for (QPalette::ColorRole papel : {QPalette::Window, QPalette::WindowText})
        p.setColor(papel, janela.palette().color(QPalette::Active, papel));
    for (QPalette::ColorRole papel : {QPalette::Base, QPalette::Text, QPalette::Highlight})
        p.setColor(papel, texto.palette().color(QPalette::Active, papel));
    return p;
}

} // namespace

const TCores& Cores() {
    std::optional<TCores>& guardadas = Guardadas();
    if (!guardadas) guardadas = CoresDe(PaletaEfetiva());
    return *guardadas;
}

void EsqueceCores() {
    Guardadas().reset();
}
