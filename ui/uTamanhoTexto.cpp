/*
 * Gives each registered view a text size in per cent of a base font, with both values kept as
 * dynamic properties on the widget itself, so that no table of views is needed. Registering sets
 * the properties and installs a wheel filter; the filter goes through DefineTamanhoTexto, which
 * rounds, clamps and reapplies the font. The scaled font is computed from the stored base, not
 * from the font on screen, so repeated changes add up no rounding error. The size property marks a
 * view as registered: without it the size reads as 100 %.
 */
#include "uTamanhoTexto.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* PropTamanho = "zevoTamanhoTexto";
constexpr const char* PropBase = "zevoFonteBase";

// A QFont holds its size in pixels or in points, and the unused one reads as -1, hence the two
// branches. Pixels are whole: 13 px at 110 % is 14.3, so 14; the floor of 1 is there because Qt
// refuses a pixel size of 0.
QFont Escala(QFont Fonte, int PorCento) {
    if (Fonte.pixelSize() > 0)
        Fonte.setPixelSize(
            std::max(1, static_cast<int>(std::lround(Fonte.pixelSize() * PorCento / 100.0))));
    else if (Fonte.pointSizeF() > 0)
        Fonte.setPointSizeF(Fonte.pointSizeF() * PorCento / 100.0);
    return Fonte;
}

void Aplica(QWidget* Vista) {
    Vista->setFont(Escala(FonteBaseDoTexto(Vista), TamanhoTexto(Vista)));
}

// Ctrl+wheel over the view or its viewport.
class TFiltroTamanho : public QObject {
  public:
    explicit TFiltroTamanho(QWidget* Vista) : QObject(Vista), vista(Vista) {}

    bool eventFilter(QObject* /*Alvo*/, QEvent* E) override {
        if (E->type() != QEvent::Wheel) return false;
        auto* roda = static_cast<QWheelEvent*>(E);
        if (!(roda->modifiers() & Qt::ControlModifier)) return false;
        // A touchpad sends many small steps: a notch is 120.
        acumulado += roda->angleDelta().y();
        // The division truncates towards zero and the remainder is kept with its sign: three
        // deltas of 50 make 150, one step, and 30 waits for the next event.
        const int passos = acumulado / 120;
        acumulado -= passos * 120;
        if (passos != 0)
            DefineTamanhoTexto(vista, TamanhoTexto(vista) + passos * PassoTamanhoTexto);
        roda->accept();
        // Stops the view from handling the same turn as well, by scrolling for instance.
        return true;
    }

  private:
    QPointer<QWidget> vista;
    int acumulado = 0;
};

} // namespace

void AcompanhaTamanhoTexto(QWidget* Vista) {
    if (Vista->property(PropTamanho).isValid()) return;
    Vista->setProperty(PropTamanho, 100);
    Vista->setProperty(PropBase, Vista->font());
    Vista->setFont(Vista->font()); // its own from now on, so that the zoom sets it
    // One filter serves view and viewport, so both feed the same remainder; Vista owns it.
    auto* filtro = new TFiltroTamanho(Vista);
    Vista->installEventFilter(filtro);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Vista))
        area->viewport()->installEventFilter(filtro);
}

int TamanhoTexto(const QWidget* Vista) {
    const QVariant v = Vista->property(PropTamanho);
    return v.isValid() ? v.toInt() : 100;
}

void DefineTamanhoTexto(QWidget* Vista, int PorCento) {
    if (!Vista->property(PropTamanho).isValid()) return;
    // Rounded to a step, then clamped: 104 gives 100, 400 gives 300.
    const int passo = static_cast<int>(std::lround(PorCento / double(PassoTamanhoTexto)));
    const int novo = std::clamp(passo * PassoTamanhoTexto, TamanhoTextoMinimo, TamanhoTextoMaximo);
    if (novo == TamanhoTexto(Vista)) return;
    Vista->setProperty(PropTamanho, novo);
    Aplica(Vista);
}

QFont FonteBaseDoTexto(const QWidget* Vista) {
    const QVariant v = Vista->property(PropBase);
    return v.isValid() ? v.value<QFont>() : Vista->font();
}

QList<QWidget*> VistasDeTexto(QWidget* Raiz) {
    QList<QWidget*> vistas;
    if (Raiz->property(PropTamanho).isValid()) vistas.append(Raiz);
    for (QWidget* w : Raiz->findChildren<QWidget*>())
        if (w->property(PropTamanho).isValid()) vistas.append(w);
    return vistas;
}

QFont FonteComBase(const QWidget* Vista, const QFont& Fonte) {
    return Vista->property(PropTamanho).isValid() ? Escala(Fonte, TamanhoTexto(Vista)) : Fonte;
}

void DefineFonteBase(QWidget* Vista, const QFont& Fonte) {
    if (!Vista->property(PropTamanho).isValid()) {
        Vista->setFont(Fonte);
        return;
    }
    // The base is stored first, since Aplica reads it back from the property.
    Vista->setProperty(PropBase, Fonte);
    Aplica(Vista);
}
