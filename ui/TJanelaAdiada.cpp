/*
 * Builds a window on first request, then hands it to the callbacks waiting for it. Those meant for
 * every window sit in one object owned by the main window, while each holder queues its own until
 * its window exists.
 */
#include "TJanelaAdiada.h"

#include <utility>

namespace {

// What every window built later gets, kept on the main window.
class TGanchosJanelas : public QObject {
  public:
    explicit TGanchosJanelas(QObject* Pai) : QObject(Pai) { setObjectName(Nome()); }
    static QString Nome() { return QStringLiteral("ganchosJanelas"); }
    std::vector<std::function<void(QWidget*)>> Ganchos;
};

// Found by object name, since without Q_OBJECT findChild cannot pick out the class; the cast
// relies on no other direct child bearing that name. Null until AoCriarJanelas first registers
// something.
TGanchosJanelas* GanchosDe(QWidget* Principal) {
    return static_cast<TGanchosJanelas*>(
        Principal->findChild<QObject*>(TGanchosJanelas::Nome(), Qt::FindDirectChildrenOnly));
}

} // namespace

TJanelaAdiada::TJanelaAdiada(QWidget* Principal, const QString& Nome,
                             std::function<QWidget*()> Cria)
    : QObject(Principal), principal(Principal), nome(Nome), cria(std::move(Cria)) {
    setObjectName(QStringLiteral("adiada_") + Nome);
}

QWidget* TJanelaAdiada::Janela() {
    // The QPointer turns null if the window is destroyed, and the next call then builds another.
    if (janela) return janela;
    janela = cria();
    if (TGanchosJanelas* ganchos = GanchosDe(principal))
        for (const auto& g : ganchos->Ganchos)
            g(janela);
    for (const auto& f : aoCriar)
        f(janela);
    aoCriar.clear();
    return janela;
}

void TJanelaAdiada::AoCriar(std::function<void(QWidget*)> Feito) {
    if (janela)
        Feito(janela);
    else
        aoCriar.push_back(std::move(Feito));
}

void AoCriarJanelas(QWidget* Principal, std::function<void(QWidget*)> Feito) {
    TGanchosJanelas* ganchos = GanchosDe(Principal);
    if (!ganchos) ganchos = new TGanchosJanelas(Principal);
    ganchos->Ganchos.push_back(std::move(Feito));
}

QList<TJanelaAdiada*> JanelasAdiadas(QWidget* Principal) {
    return Principal->findChildren<TJanelaAdiada*>(QString(), Qt::FindDirectChildrenOnly);
}
