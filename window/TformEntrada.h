#pragma once
// The "Entrada" window: a list of values (hexadecimal, or decimal after
// "#", separated by commas) that the machine gets one at a time, each as
// soon as the "Pronto" lamp is off, as if someone set the switches and
// pressed "Entrar". A loaded exercise case fills it with its values and
// their waits, which the window lists. The queue itself is plain
// (TFilaEntrada, depuracao/); the debugger delivers its values and records
// each delivery.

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
    // The values still to come with their waits, when some value waits
    // (an exercise case's); empty and hidden otherwise.
    QLabel* l_pendentes = nullptr;

    // "Carregar": the typed list becomes the queue, from its first value,
    // plain values without waits.
    // A malformed list is refused with a message, and the queue stays.
    void CarregaClick();
    // The field shows the queue's values as a typed list (the ones a loaded
    // case put there), without their waits.
    void MostraLista();
    // "Esvaziar": no more values.
    void EsvaziaClick();
    // Shows how many values were delivered and the next one, and the
    // values still to come when they have waits.
    void Atualiza();

  private:
    TFilaEntrada& fila;
};
