#pragma once
// The results of "Verificar": one row per case with a passed or failed mark
// and, for a visible case that failed, the expected and the obtained values
// side by side, and where the program first made something other than the
// reference solution (of a hidden case, the step and the line only). A
// double-click on a visible case, or Enter on it, asks to load it into the
// simulator.

#include "uVerifica.h"

#include <QWidget>

class QLabel;
class QTableWidget;

class TformResultados : public QWidget {
    Q_OBJECT
  public:
    explicit TformResultados(QWidget* Pai);

    QLabel* l_resumo = nullptr;
    QTableWidget* tabela = nullptr;
    QLabel* l_nota = nullptr;

    // Column of each part of a row.
    enum TColuna { ColResultado, ColCaso, ColEsperado, ColObtido, ColDivergencia };

    // Fills the table with one row per case of Resultado; Aviso is a note
    // shown below it (random cases left out), empty for none.
    void Mostra(const TResultadoPrograma& Resultado, const QString& Aviso);

    // A line below the table ("Caso carregado: ...").
    void MostraNota(const QString& Nota);

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

  signals:
    // The row of a visible case was double-clicked or Enter was pressed on it.
    void CasoEscolhido(int Indice);
};
