#pragma once
// The "Entrada" window: a list of values (hexadecimal, or decimal after
// "#", separated by commas) that the machine gets one at a time, each as
// soon as the "Pronto" lamp is off, as if someone set the switches and
// pressed "Entrar". The queue itself is plain (TFilaEntrada, depuracao/);
// the debugger delivers its values and records each delivery.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TFilaEntrada;

class TformEntrada : public QWidget {
    Q_OBJECT
  public:
    TformEntrada(QWidget* Pai, TFilaEntrada& Fila);

    QLineEdit* e_valores = nullptr;
    QPushButton* b_carregar = nullptr;
    QPushButton* b_esvaziar = nullptr;
    QLabel* l_fila = nullptr;

    // "Carregar": the typed list becomes the queue, from its first value.
    // A malformed list is refused with a message, and the queue stays.
    void CarregaClick();
    // "Esvaziar": no more values.
    void EsvaziaClick();
    // Shows how many values were delivered and the next one.
    void Atualiza();

  private:
    TFilaEntrada& fila;
};
