#pragma once
// The debugging side of the main window: the "&Depurar" menu, the running
// line in the editor, breakpoints, the step back, the marks in the memory
// dump, the way from the listing back to the source, and the "Explicação"
// window. Its logic is TDepurador's (depuracao/); the main window calls it
// from a few hooks in its execution and refresh routines.

#include "uDepurador.h"
#include "uSaidas.h"
#include "uVariaveis.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class TEditorFonte;
class TJanelaAdiada;
class TformExplicacao;
class TformPrincipal;
class TformVariaveis;
class TVoltaHistorico;
class TformSaidas;

class TDepuracao : public QObject {
    Q_OBJECT
  public:
    explicit TDepuracao(TformPrincipal* Janela);

    // Hooks of the main window.
    // One tick of a run: up to Maximo instructions, stopping before a breakpoint.
    void ExecutaLote(int32_t Maximo);
    // After a run or a run backwards that stopped on data: the running line
    // on the instruction that fired it, and the reason in "Variáveis" and
    // for a screen reader.
    void MostraParadaDeDado();
    // "Passo a passo": one instruction, breakpoints ignored.
    void PassoAPasso();
    // "Executar": the next instruction runs even on a breakpoint.
    void ComecaExecucao();
    // After "Compilar": the editor's text is the assembled one.
    void Montou();
    // At the end of every refresh: the mark, the dump, the explanations,
    // and "Voltar um passo" enabled only while there is a step to undo.
    void Atualiza();

    // Commands of the menu.
    void AlternaParadaClick();
    void RemoveParadasClick();
    void VoltaPassoClick();
    void ExplicacaoClick();
    // "Executar até o cursor" (F4): runs until the instruction that the
    // caret's line placed is next, or a stop, HLT or "Parar".
    void ExecutaAteCursorClick();
    // "Variáveis": the watches and the stops on data.
    void VariaveisClick();
    void SaidasClick();

    // A click on a dump line: its first address goes to "Endereço".
    void DumpClick(int Linha);
    // A double-click or Enter on the listing line Indice leads to its source line.
    void ListagemEscolhida(int Indice);

    TDepurador Depurador;
    // The windows "Explicação", "Variáveis" and "Saídas" are built the first
    // time they are shown (by their entry, or by the last session's open
    // windows); each pointer is nullptr until then.
    TformExplicacao* formExplicacao = nullptr;
    TJanelaAdiada* Explicacao = nullptr;
    // The watches and data stops, and their window.
    TVariaveis Variaveis;
    TformVariaveis* formVariaveis = nullptr;
    TJanelaAdiada* JanelaVariaveis = nullptr;
    // "Voltar até a parada anterior", "Histórico" and "Entrada".
    TVoltaHistorico* VoltaHistorico = nullptr;
    // The outputs of the run, noted after every instruction, and their window.
    TRegistroSaidas Saidas;
    TformSaidas* formSaidas = nullptr;
    TJanelaAdiada* JanelaSaidas = nullptr;

    // What happened, in one sentence for a screen reader, after a step, a
    // step back or a stop (a breakpoint, HLT, "Parar"): "Linha 7, LDA N:
    // ACC recebeu 05 da posição 0D". Said while a reader listens, or while
    // Narra is set; UltimoAnuncio keeps the last one said.
    bool Narra = false;
    const QString& UltimoAnuncio() const { return ultimoAnuncio; }

    QMenu* Depurar1 = nullptr;
    QAction* AlternarParada1 = nullptr;
    QAction* RemoverParadas1 = nullptr;
    QAction* VoltarPasso1 = nullptr;
    QAction* Explicacao1 = nullptr;
    QAction* Variaveis1 = nullptr;
    QAction* ExecutarAteCursor1 = nullptr;
    QAction* Saidas1 = nullptr;
    QAction* Executar1 = nullptr;
    QAction* PassoAPasso1 = nullptr;
    QAction* Parar1 = nullptr;

    // While a run goes on, the lists of what ran and "Variáveis" are redrawn
    // at most this often (milliseconds).
    static constexpr qint64 IntervaloListasMs = 250;

  protected:
    bool eventFilter(QObject* Alvo, QEvent* E) override;

  private:
    TEditorFonte* Editor() const;
    // The running line: the line that placed the instruction at PC, while
    // the editor holds the text assembled, in its own colour when the
    // program has overwritten that instruction.
    void MarcaLinhaAtual();
    // Repaints the dump rows whose marks (PC's box, the last write's frame,
    // the changed words' bold) differ from those last painted.
    void RepintaMarcasDump();
    // The source line that the listing line Indice leads to, 0 for none.
    int32_t LinhaDaListagem(int Indice) const;
    void VigiaListagem();
    bool Narrando() const;
    // "Linha 7, LDA N" for the instruction at Ender, its address when no
    // source line placed it.
    QString OndeEsta(int32_t Ender) const;
    // The last instruction's line and sentence; empty when none.
    QString UltimaFrase() const;
    void Anuncia(const QString& Frase);

    TformPrincipal* janela;
    QObject* listagemVigiada = nullptr;
    // A run was going at the last refresh; the announcement the next
    // refresh makes (a step's or a stop's), empty for none.
    bool rodava = false;
    QString anunciar;
    QString ultimoAnuncio;
    // After a data stop, the running line stays on the instruction that
    // fired it while PC is still where the stop left it.
    int32_t pcDoDisparo = -1;
    int32_t enderDoDisparo = -1;
    // When the lists of what ran and "Variáveis" were last redrawn during a run.
    QElapsedTimer relogioListas;
    // The marks of each dump row as last repainted, TMarcasLinha's three
    // masks in one word; all bits set for a row not yet painted.
    std::array<uint32_t, 32> marcasDump = MarcasPorPintar();
    static std::array<uint32_t, 32> MarcasPorPintar() {
        std::array<uint32_t, 32> m;
        m.fill(~uint32_t(0));
        return m;
    }
};
