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
    // A key was released here. Enter and Return are reported only when they
    // were also pressed here: the release of an Enter that closed a box or a
    // file dialog, after which the focus came back, is not a keystroke of
    // this field.
    void TeclaSolta(int Key);

  protected:
    void focusOutEvent(QFocusEvent* Evento) override {
        enterPressionado = false;
        QLineEdit::focusOutEvent(Evento);
        emit Saiu();
    }
    void keyPressEvent(QKeyEvent* Evento) override {
        if (EhEnter(Evento->key())) enterPressionado = true;
        QLineEdit::keyPressEvent(Evento);
    }
    void keyReleaseEvent(QKeyEvent* Evento) override {
        QLineEdit::keyReleaseEvent(Evento);
        // A held key repeats; only the real release counts.
        if (Evento->isAutoRepeat()) return;
        if (EhEnter(Evento->key())) {
            if (!enterPressionado) return;
            enterPressionado = false;
        }
        emit TeclaSolta(Evento->key());
    }

  private:
    static bool EhEnter(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }
    bool enterPressionado = false; // an Enter went down while this field had the focus
};
