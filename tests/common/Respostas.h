#pragma once
// Answers the program's modal boxes in tests. Each box asked is recorded;
// each is answered from a queue that the test fills beforehand. A box that
// finds the queue empty is answered with Cancel/No and counted as unexpected.

#include "uDialogos.h"

#include <QList>

class TRespostas {
  public:
    TRespostas();
    ~TRespostas();

    // Queues the answer to the next box.
    void Responde(bool Ok, const QString& Texto = {});
    // Queues the answer to the next SalvaOuDescarta question.
    void Escolhe(TDialogos::TEscolha Escolha);

    QList<TDialogos::TPedido> Pedidos; // every box asked, in order
    int Inesperados = 0;               // boxes asked with no answer queued

  private:
    QList<TDialogos::TResposta> fila;
};
