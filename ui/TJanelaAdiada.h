#pragma once
// A secondary window built the first time it is needed, so that the program
// pays nothing for it at start. The holder is a child of the main window and
// carries the window's name, so that what is remembered of a window by name
// (its place, its text size, whether it was open) reaches it when it is
// built. What the program does to every window it builds (the zoom) is
// registered once on the main window with AoCriarJanelas.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class TJanelaAdiada : public QObject {
    Q_OBJECT
  public:
    // Cria builds the window, a child of Principal named Nome.
    TJanelaAdiada(QWidget* Principal, const QString& Nome, std::function<QWidget*()> Cria);

    // The window's object name.
    const QString& Nome() const { return nome; }
    // The window, built now when it was not.
    QWidget* Janela();
    template <class T> T* Como() { return static_cast<T*>(Janela()); }
    // The window when it was built, else nullptr.
    QWidget* Criada() const { return janela; }

    // Feito runs on the window right after it is built (at once when it was
    // built already): after what AoCriarJanelas registered, in the order given.
    void AoCriar(std::function<void(QWidget*)> Feito);

  private:
    QWidget* principal;
    QString nome;
    std::function<QWidget*()> cria;
    QPointer<QWidget> janela;
    std::vector<std::function<void(QWidget*)>> aoCriar;
};

// Feito runs on every window of Principal that a TJanelaAdiada builds from
// now on, before what each holder was told to do.
void AoCriarJanelas(QWidget* Principal, std::function<void(QWidget*)> Feito);

// The holders of Principal's windows, built or not.
QList<TJanelaAdiada*> JanelasAdiadas(QWidget* Principal);
