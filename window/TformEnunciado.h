#pragma once
// The statement of the open exercise, in its own window: the title above,
// the text below in the program's fonts, and "Verificar", which does what
// the menu's "Verificar" does. Closing it only hides it.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TformEnunciado : public QWidget {
    Q_OBJECT
  public:
    explicit TformEnunciado(QWidget* Pai);

    QLabel* l_titulo = nullptr;
    QPlainTextEdit* texto = nullptr;
    QPushButton* b_verificar = nullptr;

    // Shows Titulo and Enunciado (plain text, paragraphs apart by empty lines).
    void Mostra(const QString& Titulo, const QString& Enunciado);
};
