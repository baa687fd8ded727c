#pragma once
// A flat picture button that carries an integer tag (the switches and lamps).

#include <QToolButton>

class TBotaoImagem : public QToolButton {
    Q_OBJECT
  public:
    explicit TBotaoImagem(QWidget* Pai, int TagInicial = 0);
    int Tag;
};
