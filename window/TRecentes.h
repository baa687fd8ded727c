#pragma once
// The submenu "Recentes" of "Arquivo": the last source files opened or saved,
// newest first. Choosing one opens it as "Abrir" does.

#include <QObject>
#include <QStringList>

class QMenu;
class TformPrincipal;

class TRecentes : public QObject {
    Q_OBJECT
  public:
    static constexpr int Maximo = 8;

    // Adds the submenu at the end of Janela's "Arquivo" menu and follows the
    // current file: each file that becomes current goes to the top.
    explicit TRecentes(TformPrincipal* Janela);

    const QStringList& Arquivos() const { return arquivos; }
    // Replaces the list (remembered from the last session): the first
    // Maximo paths, each once, empty ones left out.
    void DefineArquivos(const QStringList& Arquivos);
    // Caminho to the top of the list, taken from where it was.
    void Acrescenta(const QString& Caminho);

    QMenu* Recentes1 = nullptr;

  private:
    void Reconstroi();
    // Opens Caminho; a file that cannot be read leaves the list.
    void Abre(const QString& Caminho);

    TformPrincipal* janela;
    QStringList arquivos;
};
