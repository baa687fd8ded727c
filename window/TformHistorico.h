#pragma once
// The "Histórico" window: the last instructions of the debugger's history,
// one row each (step, address, instruction, ACC, N, Z, the word written).
// Rows can be selected and copied as tab-separated text (Ctrl+C or
// "Copiar"); a double-click on a row takes the machine back to that step.
// Built the first time it is shown; it reads the history only while visible.

#include <QWidget>

#include <cstdint>
#include <functional>

class QPushButton;
class QTableView;
class TDepurador;
class TModeloHistorico;

class TformHistorico : public QWidget {
    Q_OBJECT
  public:
    TformHistorico(QWidget* Pai, TDepurador& Depurador);

    // Rows shown at most.
    static constexpr int MaxLinhas = 1000;

    QTableView* tabelaHistorico = nullptr;
    QPushButton* b_copiar = nullptr;

    // Reads the history again when it changed.
    void Atualiza();
    // The selected rows as text: one line each, its fields separated by tabs.
    QString TextoSelecionado() const;
    // Copies TextoSelecionado to the clipboard.
    void CopiaClick();
    // Takes the machine back to the state right after the row's step.
    void VoltaParaLinha(int Linha);

    // Called after the machine went back (the main window refreshes).
    std::function<void()> AposVoltar;

  protected:
    void showEvent(QShowEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

  private:
    static constexpr int ColunaInstrucao = 2;
    void LarguraDasColunas();
    TDepurador& depurador;
    TModeloHistorico* modelo = nullptr;
    uint64_t passoVisto = ~uint64_t{0};
    std::size_t registrosVistos = ~std::size_t{0};
};
