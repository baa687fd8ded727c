#include "uPosicaoJanela.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Dynamic property of a window that was placed once: later shows keep its place.
constexpr char PropPosicionada[] = "zevoPosicionada";

qint64 AreaComum(const QRect& A, const QRect& B) {
    const QRect c = A.intersected(B);
    return c.isEmpty() ? 0 : qint64(c.width()) * c.height();
}

// Watches the application's windows and places each secondary window of
// principal as it is shown (before the window system maps it).
class TPosicionador : public QObject {
  public:
    explicit TPosicionador(QWidget* Principal) : QObject(Principal), principal(Principal) {}

  protected:
    bool eventFilter(QObject* Alvo, QEvent* E) override {
        if (E->type() == QEvent::Show && !E->spontaneous() && Alvo->isWidgetType()) {
            auto* w = static_cast<QWidget*>(Alvo);
            if (EhSecundaria(w)) PosicionaJanela(w, principal);
        }
        return QObject::eventFilter(Alvo, E);
    }

  private:
    bool EhSecundaria(const QWidget* W) const {
        if (!W->isWindow() || W == principal || qobject_cast<const QDialog*>(W)) return false;
        const Qt::WindowType tipo = W->windowType();
        if (tipo != Qt::Window && tipo != Qt::Tool) return false;
        return W->parentWidget() && W->parentWidget()->window() == principal;
    }

    QWidget* principal;
};

} // namespace

QRect DentroDaArea(QRect Janela, const QRect& Area) {
    if (Area.isEmpty()) return Janela;
    Janela.setWidth(std::min(Janela.width(), Area.width()));
    Janela.setHeight(std::min(Janela.height(), Area.height()));
    if (Janela.right() > Area.right()) Janela.moveRight(Area.right());
    if (Janela.bottom() > Area.bottom()) Janela.moveBottom(Area.bottom());
    if (Janela.left() < Area.left()) Janela.moveLeft(Area.left());
    if (Janela.top() < Area.top()) Janela.moveTop(Area.top());
    return Janela;
}

QRect LugarAoLado(const QRect& Principal, QSize Tamanho, const QRect& Area) {
    const QSize t = Area.isEmpty() ? Tamanho : Tamanho.boundedTo(Area.size());
    const QRect aDireita(QPoint(Principal.right() + 1, Principal.top()), t);
    const QRect aEsquerda(QPoint(Principal.left() - t.width(), Principal.top()), t);
    const QRect abaixo(QPoint(Principal.left(), Principal.bottom() + 1), t);
    const QRect acima(QPoint(Principal.left(), Principal.top() - t.height()), t);

    // Beside Principal: slid along its side to fit the screen, never over it.
    for (const QRect& lugar : {aDireita, aEsquerda, abaixo}) {
        const QRect dentro = DentroDaArea(lugar, Area);
        if (AreaComum(dentro, Principal) == 0) return dentro;
    }
    // No room: of the places pushed into the screen from each side and each
    // corner, the one that covers least of Principal, where covering its
    // upper part (menu, toolbar and front panel) counts ten times; the
    // first on a tie.
    const QRect alto(Principal.topLeft(), QSize(Principal.width(), Principal.height() * 2 / 5));
    const QRect cantos[] = {
        aDireita,
        aEsquerda,
        abaixo,
        acima,
        QRect(QPoint(Area.right() - t.width() + 1, Area.top()), t),
        QRect(QPoint(Area.left(), Area.top()), t),
        QRect(QPoint(Area.right() - t.width() + 1, Area.bottom() - t.height() + 1), t),
        QRect(QPoint(Area.left(), Area.bottom() - t.height() + 1), t),
    };
    QRect melhor;
    qint64 menor = -1;
    for (const QRect& lugar : cantos) {
        const QRect dentro = DentroDaArea(lugar, Area);
        const qint64 coberta = AreaComum(dentro, Principal) + 10 * AreaComum(dentro, alto);
        if (menor < 0 || coberta < menor) {
            menor = coberta;
            melhor = dentro;
        }
    }
    return melhor;
}

void PosicionaJanela(QWidget* Janela, QWidget* Principal) {
    const QScreen* tela =
        Principal->screen() ? Principal->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    // A window never shown has no frame yet: it will get one like the main
    // window's.
    const bool jaTemMoldura = Janela->testAttribute(Qt::WA_WState_Created) &&
                              Janela->frameGeometry().size() != Janela->size();
    const QMargins moldura =
        jaTemMoldura
            ? QMargins(Janela->geometry().left() - Janela->frameGeometry().left(),
                       Janela->geometry().top() - Janela->frameGeometry().top(),
                       Janela->frameGeometry().right() - Janela->geometry().right(),
                       Janela->frameGeometry().bottom() - Janela->geometry().bottom())
            : QMargins(Principal->geometry().left() - Principal->frameGeometry().left(),
                       Principal->geometry().top() - Principal->frameGeometry().top(),
                       Principal->frameGeometry().right() - Principal->geometry().right(),
                       Principal->frameGeometry().bottom() - Principal->geometry().bottom());
    const QSize quadro = Janela->size().grownBy(moldura);

    QRect lugar;
    if (Janela->property(PropPosicionada).toBool()) {
        lugar = DentroDaArea(QRect(Janela->pos(), quadro), area);
    } else {
        lugar = LugarAoLado(Principal->frameGeometry(), quadro, area);
        MarcaPosicionada(Janela);
    }
    const QSize cliente = lugar.size().shrunkBy(moldura);
    if (!jaTemMoldura) {
        // Qt does not know this window's frame before the window manager
        // draws it: the client area is placed inside the frame expected.
        Janela->setGeometry(
            QRect(lugar.topLeft() + QPoint(moldura.left(), moldura.top()), cliente));
        return;
    }
    if (cliente != Janela->size()) Janela->resize(cliente);
    if (lugar.topLeft() != Janela->pos()) Janela->move(lugar.topLeft());
}

void MarcaPosicionada(QWidget* Janela) {
    Janela->setProperty(PropPosicionada, true);
}

void PosicionaJanelasDe(QWidget* Principal) {
    qApp->installEventFilter(new TPosicionador(Principal));
}
