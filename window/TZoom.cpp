#include "TZoom.h"

#include "TJanelaAdiada.h"
#include "TPreparoTamanhos.h"
#include "uAcao.h"
#include "uMirlato.h"
#include "uPosicaoJanela.h"
#include "uTamanhoTexto.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace {

int Escala(int Valor, double Fator) {
    return qRound(Valor * Fator);
}

QSize Escala(QSize Tamanho, double Fator) {
    return {Escala(Tamanho.width(), Fator), Escala(Tamanho.height(), Fator)};
}

QFont Escala(QFont Fonte, double Fator) {
    if (Fonte.pixelSize() > 0)
        Fonte.setPixelSize(std::max(1, Escala(Fonte.pixelSize(), Fator)));
    else if (Fonte.pointSizeF() > 0)
        Fonte.setPointSizeF(Fonte.pointSizeF() * Fator);
    return Fonte;
}

// Placed by the program itself: a named control whose parent lays out
// nothing (Qt's own parts, such as scroll bars, are named "qt_…").
bool PosicaoPropria(const QWidget* W) {
    const QWidget* pai = W->parentWidget();
    if (W->isWindow() || !pai || pai->layout()) return false;
    if (W->objectName().isEmpty() || W->objectName().startsWith(QLatin1String("qt_"))) return false;
    return !qobject_cast<const QAbstractScrollArea*>(pai);
}

// A font the zoom must set itself: the widget's own, or any font of a widget
// that a style sheet styles, as Qt passes a parent's new font to none of
// those (they keep the font they were polished with).
bool FonteSoDele(const QWidget* W) {
    return W->testAttribute(Qt::WA_SetFont) || W->testAttribute(Qt::WA_StyleSheet);
}

// Counts the layout requests delivered while it watches the application.
class TContaLeiautes : public QObject {
  public:
    int Entregues = 0;
    bool eventFilter(QObject* /*Alvo*/, QEvent* E) override {
        if (E->type() == QEvent::LayoutRequest) ++Entregues;
        return false;
    }
};

// Does every layout request pending now, and those they cause in turn: a
// layout that changes a control's size asks its parent's layout to be done
// again only by a new request. A few rounds reach the top of any window of
// the program; the limit stops a layout that never settles.
void RefazLeiautes() {
    TContaLeiautes conta;
    qApp->installEventFilter(&conta);
    for (int volta = 0; volta < 16; ++volta) {
        conta.Entregues = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (conta.Entregues == 0) break;
    }
    qApp->removeEventFilter(&conta);
}

} // namespace

TZoom::TZoom(TformPrincipal* Janela)
    : QObject(Janela), janela(Janela), preparo(new TPreparoTamanhos(this)) {
    setObjectName(QStringLiteral("zoom"));
    Janela->Editar1->addSeparator();
    Zoom1 = Janela->Editar1->addMenu(QStringLiteral("&Zoom"));
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    auto item = [this](const char* Nome, const QString& Texto, const QList<QKeySequence>& Teclas) {
        QAction* a = Zoom1->addAction(Texto);
        a->setObjectName(QLatin1String(Nome));
        a->setShortcuts(Teclas);
        // The keys work in every window of the program, not only the main one.
        a->setShortcutContext(Qt::ApplicationShortcut);
        return a;
    };
    Aumentar1 =
        item("Aumentar1", QStringLiteral("&Aumentar"),
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    Diminuir1 =
        item("Diminuir1", QStringLiteral("&Diminuir"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    Original1 = item("Original1", QStringLiteral("&Tamanho original"),
                     {QKeySequence(Qt::CTRL | Qt::Key_0)});
    Zoom1->addSeparator();
    for (const int p : Passos) {
        QAction* a = Zoom1->addAction(QString());
        a->setObjectName(QStringLiteral("Zoom%1").arg(p));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, Protegido(Janela, [this, p] { DefineZoom(p); }));
        passos.append(a);
    }
    connect(Aumentar1, &QAction::triggered, this, Protegido(Janela, [this] { Aumenta(); }));
    connect(Diminuir1, &QAction::triggered, this, Protegido(Janela, [this] { Diminui(); }));
    connect(Original1, &QAction::triggered, this, Protegido(Janela, [this] { Original(); }));
    // The screen that limits the zoom is known when the menu opens.
    connect(Zoom1, &QMenu::aboutToShow, this, [this] { AtualizaMenu(); });
    // A window built later is drawn at the zoom of the moment too.
    AoCriarJanelas(Janela, [this](QWidget* W) { AcrescentaJanela(W); });
    connect(Janela->Editar1, &QMenu::aboutToShow, this, [this] { AtualizaMenu(); });
    AtualizaMenu();
}

TZoom::~TZoom() {
    if (registrado) QApplication::setFont(fonteAplicacao);
}

int TZoom::ZoomMaximo() const {
    const QScreen* tela = janela->screen();
    if (!tela) return Passos.back();
    const QSize area = tela->availableGeometry().size();
    const QSize moldura = janela->frameGeometry().size() - janela->size();
    const int largura = registrado ? minWidth : janela->MinWidth;
    const int altura = registrado ? minHeight : janela->MinHeight;
    int maximo = Passos.front();
    for (const int p : Passos) {
        const QSize s = Escala(QSize(largura, altura), p / 100.0) + moldura;
        if (s.width() <= area.width() && s.height() <= area.height()) maximo = p;
    }
    return maximo;
}

void TZoom::DefineZoom(int PorCento) {
    const int maximo = ZoomMaximo();
    int novo = Passos.front();
    for (const int p : Passos)
        if (p <= PorCento && p <= maximo) novo = p;
    if (novo != zoom) {
        if (!registrado) Registra();
        const int anterior = zoom;
        zoom = novo;
        Aplica(zoom / 100.0, anterior / 100.0);
        PreparaVizinhos();
        emit ZoomMudou(zoom);
    }
    AtualizaMenu();
}

void TZoom::Aumenta() {
    for (const int p : Passos)
        if (p > zoom) {
            if (p <= ZoomMaximo()) DefineZoom(p);
            return;
        }
}

void TZoom::Diminui() {
    int anterior = Passos.front();
    for (const int p : Passos)
        if (p < zoom) anterior = p;
    DefineZoom(anterior);
}

void TZoom::Original() {
    DefineZoom(Passos.front());
}

void TZoom::AtualizaMenu() {
    const int maximo = ZoomMaximo();
    int seguinte = 0;
    for (const int p : Passos)
        if (seguinte == 0 && p > zoom) seguinte = p;
    for (int i = 0; i < passos.size(); ++i) {
        const int p = Passos.at(static_cast<std::size_t>(i));
        QAction* a = passos.at(i);
        a->setChecked(p == zoom);
        a->setEnabled(p <= maximo);
        // Each step is reached by its number in the list, as the keyboard
        // has no letter of its own for "125 %" and "150 %".
        a->setText((p <= maximo ? QStringLiteral("&%1  %2 %")
                                : QStringLiteral("&%1  %2 % (não cabe na tela)"))
                       .arg(i + 1)
                       .arg(p));
    }
    Aumentar1->setEnabled(seguinte != 0 && seguinte <= maximo);
    Aumentar1->setText(seguinte != 0 && seguinte > maximo
                           ? QStringLiteral("&Aumentar (%1 % não cabe na tela)").arg(seguinte)
                           : QStringLiteral("&Aumentar"));
    Diminuir1->setEnabled(zoom > Passos.front());
    Original1->setEnabled(zoom != Passos.front());
}

void TZoom::PreparaVizinhos() {
    QList<double> fatores;
    const int maximo = ZoomMaximo();
    for (std::size_t i = 0; i < Passos.size(); ++i)
        if (Passos[i] == zoom) {
            if (i > 0) fatores.append(Passos[i - 1] / 100.0);
            if (i + 1 < Passos.size() && Passos[i + 1] <= maximo)
                fatores.append(Passos[i + 1] / 100.0);
        }
    QList<QFont> fontes;
    QList<TPreparoTamanhos::TIcone> icones;
    // Each font and picture as Aplica will set it at that step, so that Qt
    // finds the very ones prepared.
    for (const double fator : fatores) {
        fontes.append(Escala(fonteAplicacao, fator));
        for (const TOriginal& o : originais) {
            QWidget* w = o.Controle;
            if (!w || !w->isVisible()) continue;
            if (o.TemFonte) fontes.append(FonteComBase(w, Escala(o.Fonte, fator)));
            if (o.Icone.isEmpty()) continue;
            const auto* b = static_cast<const QAbstractButton*>(w);
            icones.append({b->icon(), Escala(o.Icone, fator),
                           b->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                           b->isChecked() ? QIcon::On : QIcon::Off, b->devicePixelRatioF()});
        }
    }
    preparo->Prepara(fontes, icones);
}

void TZoom::Registra() {
    registrado = true;
    fonteAplicacao = QApplication::font();
    minWidth = janela->MinWidth;
    minHeight = janela->MinHeight;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w != janela && w->window() != janela && w->window()->parentWidget() == nullptr)
            continue;
        Anota(w, 1.0);
    }
}

void TZoom::Anota(QWidget* W, double Fator) {
    TOriginal o;
    o.Controle = W;
    o.TemFonte = FonteSoDele(W);
    // A text view's own text size (Ctrl+wheel) stays apart from the zoom; a
    // font of its own taken from the zoomed font was drawn at Fator.
    if (o.TemFonte) o.Fonte = Escala(FonteBaseDoTexto(W), 1.0 / Fator);
    // The main window's anchored controls are placed by its anchors when
    // the zoom resizes it (or tells it that its client area was resized):
    // placed here as well, each would be laid out twice, the editor's
    // 2,000 lines among them.
    o.TemGeometria = PosicaoPropria(W) && !janela->Ancorado(W);
    if (o.TemGeometria) o.Geometria = W->geometry();
    if (auto* b = qobject_cast<QAbstractButton*>(W); b && !b->icon().isNull())
        o.Icone = b->iconSize();
    if (W->minimumSize() != QSize(0, 0)) o.Minimo = W->minimumSize();
    if (W->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) o.Maximo = W->maximumSize();
    if (auto* l = qobject_cast<QListWidget*>(W); l && l->count() > 0)
        o.AlturaItem = l->item(0)->sizeHint().height();
    if (W->isWindow()) o.Tamanho = W->size();
    originais.append(o);
}

void TZoom::AcrescentaJanela(QWidget* Janela) {
    // Before the first zoom every window is drawn as built; Registra finds it then.
    if (!registrado) return;
    const double fator = zoom / 100.0;
    const qsizetype desde = originais.size();
    Anota(Janela, fator);
    for (QWidget* w : Janela->findChildren<QWidget*>())
        Anota(w, fator);
    // A text view took the zoomed font as its own when it was built, even
    // where Qt still counts that font as inherited.
    const QList<QWidget*> vistas = VistasDeTexto(Janela);
    for (qsizetype i = desde; i < originais.size(); ++i)
        if (TOriginal& o = originais[i]; vistas.contains(o.Controle.data())) {
            o.TemFonte = true;
            o.Fonte = Escala(FonteBaseDoTexto(o.Controle), 1.0 / fator);
        }
    Aplica(fator, 1.0, desde);
}

void TZoom::Aplica(double Fator, double FatorAnterior, qsizetype Desde) {
    const double razao = Fator / FatorAnterior;
    // The windows' sizes before anything changes: a larger minimum size or
    // font may make a window grow on its own.
    struct TJanela {
        QWidget* W;
        QSize Desenho;   // as drawn
        QSize Acrescimo; // what the user added to it at the old zoom
    };
    QList<TJanela> janelas;
    for (const TOriginal& o : originais.sliced(Desde))
        if (o.Controle && o.Controle->isWindow())
            janelas.append(
                {o.Controle, o.Tamanho, o.Controle->size() - Escala(o.Tamanho, FatorAnterior)});
    // One repaint per window at the end, not one per control changed.
    for (const TJanela& j : janelas)
        j.W->setUpdatesEnabled(false);
    QWidget* cliente =
        Desde == 0 ? janela->findChild<QWidget*>(QStringLiteral("areaCliente")) : nullptr;
    const QSize tamanhoCliente = cliente ? cliente->size() : QSize();
    if (Desde == 0) {
        janela->setProperty("zevoZoom", Fator);
        QApplication::setFont(Escala(fonteAplicacao, Fator));
        // Qt tells each window of the new font by a later event; it is
        // handled now, while nothing is painted, and not after the windows
        // were painted once with the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
        janela->MinWidth = Escala(minWidth, Fator);
        janela->MinHeight = Escala(minHeight, Fator);
    }

    for (qsizetype i = Desde; i < originais.size(); ++i) {
        TOriginal& o = originais[i];
        QWidget* w = o.Controle;
        if (!w) continue;
        // A style sheet set, or a font given, after the widget was noted:
        // its font is now its own, as large as drawn times the old zoom.
        if (!o.TemFonte && FonteSoDele(w)) {
            o.TemFonte = true;
            o.Fonte = Escala(FonteBaseDoTexto(w), 1.0 / FatorAnterior);
        }
        if (o.TemFonte) {
            // The editor keeps its scroll position in lines; across the
            // page it keeps the same share of its width.
            auto* texto = qobject_cast<QPlainTextEdit*>(w);
            const int horizontal = texto ? texto->horizontalScrollBar()->value() : 0;
            DefineFonteBase(w, Escala(o.Fonte, Fator));
            if (texto) texto->horizontalScrollBar()->setValue(Escala(horizontal, razao));
        }
        if (o.Minimo.isValid()) w->setMinimumSize(Escala(o.Minimo, Fator));
        if (o.Maximo.isValid())
            w->setMaximumSize(
                Escala(o.Maximo, Fator).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
        if (!o.Icone.isEmpty())
            static_cast<QAbstractButton*>(w)->setIconSize(Escala(o.Icone, Fator));
        if (o.TemGeometria) {
            const QRect& g = o.Geometria;
            w->setGeometry(Escala(g.x(), Fator), Escala(g.y(), Fator), Escala(g.width(), Fator),
                           Escala(g.height(), Fator));
        }
        if (o.AlturaItem > 0) {
            auto* l = static_cast<QListWidget*>(w);
            const QSize s(0, Escala(o.AlturaItem, Fator));
            for (int linha = 0; linha < l->count(); ++linha)
                l->item(linha)->setSizeHint(s);
        }
    }

    // Each window as large in proportion as the user left it, kept whole on
    // its screen; the main window's anchored controls follow its new size.
    const QScreen* tela = janela->screen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    for (const auto& [w, desenho, acrescimo] : janelas) {
        // The drawn size at the new zoom, plus what the user had added, in
        // proportion.
        QSize novo = Escala(desenho, Fator) + Escala(acrescimo, razao);
        if (w == janela) {
            w->setMinimumWidth(janela->MinWidth);
            novo = novo.expandedTo(QSize(janela->MinWidth, janela->MinHeight));
        }
        w->resize(novo);
        // A window not shown yet but already placed (the main window is
        // centred when it is built, and the zoom of the last session comes
        // before it is shown) is kept whole too, without its frame.
        if (w->isVisible() || w->testAttribute(Qt::WA_Moved)) {
            const QSize moldura = w->frameGeometry().size() - w->size();
            const QRect dentro = DentroDaArea(QRect(w->pos(), w->size() + moldura), area);
            if (dentro.topLeft() != w->pos()) w->move(dentro.topLeft());
        }
    }
    // Every layout that the new fonts and sizes invalidated is redone now,
    // while nothing is painted: otherwise Qt paints each window as soon as
    // it is allowed to, and again for every layout done after that (a
    // layout's new size reaches its parent's layout only as a later event).
    RefazLeiautes();
    // The main window's anchored controls follow the drawn places at the new
    // zoom; no resize told them when its client area kept its size, nor yet
    // when the window is hidden (Qt keeps that event until it is shown).
    if (cliente && (!cliente->isVisible() || cliente->size() == tamanhoCliente)) {
        QResizeEvent evento(cliente->size(), cliente->size());
        QCoreApplication::sendEvent(cliente, &evento);
    }
    for (const TJanela& j : janelas)
        j.W->setUpdatesEnabled(true);
}
