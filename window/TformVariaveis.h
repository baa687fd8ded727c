#pragma once
// The "Variáveis" window: the watched words (the names of the last assembly
// that label data, and the words added by hand) with their values in every
// base, highlighted when the last step or tick changed them; a watch can be
// a stop ("Parar quando mudar"), and conditions on ACC, N, Z or a word stop
// a run too. Its logic is TVariaveis's and TParadasDados's (depuracao/).

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TDepurador;
class TVariaveis;

class TformVariaveis : public QWidget {
    Q_OBJECT
  public:
    TformVariaveis(QWidget* Pai, TVariaveis& Variaveis, TDepurador& Depurador);

    QTableWidget* tabelaVariaveis = nullptr;
    QLineEdit* e_variavel = nullptr;
    QPushButton* b_adicionar = nullptr;
    QPushButton* b_remover = nullptr;
    QListWidget* listaCondicoes = nullptr;
    QLineEdit* e_condicao = nullptr;
    QPushButton* b_adicionarCondicao = nullptr;
    QPushButton* b_removerCondicao = nullptr;
    QLabel* l_motivo = nullptr;

    // The rows and their values as the machine stands.
    void Atualiza();
    // What the last data stop said; empty to clear.
    void MostraMotivo(const QString& Motivo);

    // Handlers.
    void b_adicionarClick();
    void b_removerClick();
    void b_adicionarCondicaoClick();
    void b_removerCondicaoClick();

  protected:
    void showEvent(QShowEvent* E) override;
    void changeEvent(QEvent* E) override;

  private:
    void MontaLinhas();
    void MarcaParada(QTableWidgetItem* Item);
    TVariaveis& variaveis;
    TDepurador& depurador;
    uint32_t geracaoMostrada = 0; // the assembly whose rows the table shows
    bool ajustarAoParar = false;  // a run changed widths: fit them exactly when it stops
    // During a run, the width each text of a cell needs, plain and bold,
    // in fonteMedida: a loop's values come back again and again.
    std::array<QHash<QString, int>, 2> larguras;
    QFont fonteMedida;
};
