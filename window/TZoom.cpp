#include "TZoom.h"

#include "uAcao.h"
#include "uMirlato.h"
#include "uPosicaoJanela.h"
#include "uTamanhoTexto.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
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

} // namespace

TZoom::TZoom(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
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
    connect(Janela->Editar1, &QMenu::aboutToShow, this, [this] { AtualizaMenu(); });
    AtualizaMenu();
    // Windows built later are scaled as they are first shown. The main
    // window installs its secondary windows' placement (PosicionaJanelasDe)
    // before this, so this filter runs first and the window is placed at
    // its new size.
    qApp->installEventFilter(this);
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

void TZoom::Registra() {
    registrado = true;
    fonteAplicacao = QApplication::font();
    minWidth = janela->MinWidth;
    minHeight = janela->MinHeight;
    // The main window and every window that belongs to the program (its
    // secondary windows, the about box, the menus), each with its controls.
    RegistraJanela(janela, originais);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && w->parentWidget()) RegistraJanela(w, originais);
}

void TZoom::RegistraJanela(QWidget* Janela, QList<TOriginal>& Lista) {
    janelasRegistradas.insert(Janela);
    // Another window built later may be given the same address.
    connect(Janela, &QObject::destroyed, this,
            [this, Janela] { janelasRegistradas.remove(Janela); });
    QList<QWidget*> controles{Janela};
    for (QWidget* w : Janela->findChildren<QWidget*>())
        if (w->window() == Janela) controles.append(w);
    for (QWidget* w : controles) {
        TOriginal o;
        o.Controle = w;
        o.TemFonte = w->testAttribute(Qt::WA_SetFont);
        // A text view's own text size (Ctrl+wheel) stays apart from the zoom.
        if (o.TemFonte) o.Fonte = FonteBaseDoTexto(w);
        o.TemGeometria = PosicaoPropria(w);
        if (o.TemGeometria) o.Geometria = w->geometry();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            o.Icone = b->iconSize();
        if (w->minimumSize() != QSize(0, 0)) o.Minimo = w->minimumSize();
        if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            o.Maximo = w->maximumSize();
        if (auto* l = qobject_cast<QListWidget*>(w); l && l->count() > 0)
            o.AlturaItem = l->item(0)->sizeHint().height();
        if (w->isWindow()) o.Tamanho = w->size();
        Lista.append(o);
    }
}

bool TZoom::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() == QEvent::Show && registrado && !Evento->spontaneous() &&
        Alvo->isWidgetType()) {
        auto* w = static_cast<QWidget*>(Alvo);
        // A secondary window of the main window; dialog boxes and menus built
        // at a zoom are built at its size by Qt.
        if (w != janela && w->isWindow() && w->parentWidget() &&
            w->parentWidget()->window() == janela && !janelasRegistradas.contains(w) &&
            !qobject_cast<QDialog*>(w) && !qobject_cast<QMenu*>(w))
            RegistraTardia(w);
    }
    return QObject::eventFilter(Alvo, Evento);
}

void TZoom::RegistraTardia(QWidget* Janela) {
    QList<TOriginal> lista;
    RegistraJanela(Janela, lista);
    const double fator = zoom / 100.0;
    // A window put back where and as large as it was in the last session is
    // already at this zoom's size: only its controls are scaled.
    const bool posicionada = Janela->property("zevoPosicionada").toBool();
    if (posicionada) lista.first().Tamanho = QSize();
    AplicaA(lista, fator, 1.0);
    if (posicionada) lista.first().Tamanho = Escala(Janela->size(), 1.0 / fator);
    originais.append(lista);
    // Laid out at the new sizes before it is first painted.
    if (QLayout* l = Janela->layout()) l->activate();
}

void TZoom::Aplica(double Fator, double FatorAnterior) {
    janela->setProperty("zevoZoom", Fator);
    QApplication::setFont(Escala(fonteAplicacao, Fator));
    janela->MinWidth = Escala(minWidth, Fator);
    janela->MinHeight = Escala(minHeight, Fator);
    AplicaA(originais, Fator, FatorAnterior);
    // The main window's anchored controls follow its new size.
    if (QWidget* cliente = janela->findChild<QWidget*>(QStringLiteral("areaCliente"))) {
        QResizeEvent evento(cliente->size(), cliente->size());
        QCoreApplication::sendEvent(cliente, &evento);
    }
}

void TZoom::AplicaA(const QList<TOriginal>& Lista, double Fator, double FatorAnterior) {
    const double razao = Fator / FatorAnterior;
    // The windows' sizes before anything changes: a larger minimum size or
    // font may make a window grow on its own.
    struct TJanela {
        QWidget* W;
        QSize Desenho;   // as drawn
        QSize Acrescimo; // what the user added to it at the old zoom
    };
    QList<TJanela> janelas;
    for (const TOriginal& o : Lista)
        if (o.Controle && o.Tamanho.isValid())
            janelas.append(
                {o.Controle, o.Tamanho, o.Controle->size() - Escala(o.Tamanho, FatorAnterior)});
    // One repaint per window at the end, not one per control changed.
    for (const TJanela& j : janelas)
        j.W->setUpdatesEnabled(false);

    for (const TOriginal& o : Lista) {
        QWidget* w = o.Controle;
        if (!w) continue;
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
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setSizeHint(s);
        }
    }

    // Each window as large in proportion as the user left it, kept whole on
    // its screen.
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
    for (const TJanela& j : janelas)
        j.W->setUpdatesEnabled(true);
}
