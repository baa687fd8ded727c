#pragma once
// The "Explicação" window: one sentence for each instruction executed while
// it is open, the newest at the bottom. It floats above the main window;
// closing it only hides it, and explaining stops meanwhile.
// The list is a view over a model of the kept sentences: a tick appends its
// sentences and drops the oldest, and the view lays out and draws only the
// rows in sight (every row as tall as the tallest wrapped sentence).

#include <QWidget>

#include <cstdint>

class QListView;
class QPushButton;
class TDepurador;
class TModeloExplicacao;
class TAlturaExplicacao;

class TformExplicacao : public QWidget {
    Q_OBJECT
  public:
    TformExplicacao(QWidget* Pai, TDepurador& Depurador);

    QListView* listaExplicacao = nullptr;
    QPushButton* b_limpar = nullptr;

    // Shows the depurador's sentences when they changed.
    void Atualiza();

  protected:
    void showEvent(QShowEvent* E) override;
    void hideEvent(QHideEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

  private:
    TDepurador& depurador;
    TModeloExplicacao* modelo = nullptr;
    TAlturaExplicacao* altura = nullptr;
    uint64_t revisao = ~uint64_t{0};
};
