#pragma once
// A single-line edit that tells when the focus leaves it and which key was
// released, as the memory-edit fields need.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

class TEditLinha : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  signals:
    void Saiu();
    void TeclaSolta(int Key);

  protected:
    void focusOutEvent(QFocusEvent* Evento) override {
        QLineEdit::focusOutEvent(Evento);
        emit Saiu();
    }
    void keyReleaseEvent(QKeyEvent* Evento) override {
        QLineEdit::keyReleaseEvent(Evento);
        // A held key repeats; only the real release counts.
        if (!Evento->isAutoRepeat()) emit TeclaSolta(Evento->key());
    }
};
