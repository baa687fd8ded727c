#pragma once
// The "Saídas" window: every value the program wrote to the display and the
// banner, one row each with its step number, source line and address, the
// newest at the bottom, so that a fast run can be read afterwards. Its list
// is a TRegistroSaidas (depuracao/uSaidas), which the run fills whether the
// window is open or not. Closing it only hides it. The list is a view over
// a model that a tick only appends to and trims, which lays out and draws
// only the rows in sight.

#include <QWidget>

#include <cstdint>

class QPushButton;
class QTreeView;
class TModeloSaidas;
class TRegistroSaidas;
struct TSaida;

class TformSaidas : public QWidget {
    Q_OBJECT
  public:
    TformSaidas(QWidget* Pai, TRegistroSaidas& Registro);

    QPushButton* b_limparSaidas = nullptr;
    QTreeView* listaSaidas = nullptr;

    // Shows the recorder's outputs when they changed.
    void Atualiza();

  protected:
    void showEvent(QShowEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

  private:
    TRegistroSaidas& registro;
    TModeloSaidas* modelo = nullptr;
    uint64_t revisao = ~uint64_t{0};
};

// What the "Saída" and "Valor" columns show for S: ("visor", "0C (12)"),
// ("faixa", "41 \"A\", a faixa: \"OLA\""), ("faixa", "apagada").
struct TTextoSaida {
    QString Saida;
    QString Valor;
};
TTextoSaida TextoDaSaida(const TSaida& S);
