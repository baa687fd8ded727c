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
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        emit Saiu();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QLineEdit::keyReleaseEvent(e);
        // A held key repeats; only the real release counts.
        if (!e->isAutoRepeat()) emit TeclaSolta(e->key());
    }
};
