#pragma once
// The "Explicação" window: one sentence for each instruction executed while
// it is open, the newest at the bottom. It floats above the main window;
// closing it only hides it, and explaining stops meanwhile.

#include <QWidget>

class QListWidget;
class QPushButton;
class TDepurador;

class TformExplicacao : public QWidget {
    Q_OBJECT
  public:
    TformExplicacao(QWidget* Pai, TDepurador& Depurador);

    QListWidget* listaExplicacao = nullptr;
    QPushButton* b_limpar = nullptr;

    // Shows the depurador's sentences when they changed.
    void Atualiza();

  protected:
    void showEvent(QShowEvent* E) override;
    void hideEvent(QHideEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

  private:
    TDepurador& depurador;
    uint64_t revisao = ~uint64_t{0};
};
