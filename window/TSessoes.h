#pragma once
// "Salvar sessão…" and "Abrir sessão…" in "Arquivo", after "Recentes": the
// student's whole state in one ".zvs" file (the format is
// depuracao/uArquivoSessao's): the editor's text, the machine and its
// panel, the breakpoints, the open exercise and the step count.

#include <QObject>
#include <QString>

class QAction;
class TformPrincipal;

class TSessoes : public QObject {
    Q_OBJECT
  public:
    // Adds both entries at the end of Janela's "Arquivo" menu.
    explicit TSessoes(TformPrincipal* Janela);

    QAction* SalvarSessao1 = nullptr;
    QAction* AbrirSessao1 = nullptr;

    // Asks for a file, then writes the session there.
    void SalvarSessao1Click();
    // Asks about unsaved text first (as "Abrir"), then for a file, then
    // opens it.
    void AbrirSessao1Click();

    // Writes the session to Caminho through GravaArquivo. ErroDeAcao when it
    // cannot be written; the old file then stays whole.
    void GravaSessao(const QString& Caminho);
    // Makes the program the session in the file Caminho: the editor holds
    // its text (no current file, counted as saved), assembled again when it
    // was, the machine its state, stopped, the breakpoints its lines, the
    // step count its own with nothing to undo, no explanation and no
    // output listed; then its exercise is opened (from the program's
    // exercise folder when the path it names does not exist here).
    // ErroDeAcao, with nothing changed, when the file cannot be read or is
    // no session; a message when only its exercise could not be opened.
    void AbreSessao(const QString& Caminho);

  private:
    TformPrincipal* janela;
};
