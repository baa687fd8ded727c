#pragma once
// The listing window: shows what the last assembly did, line by line, with
// its error lines, symbol table and error count. A tool window of the main
// window: it floats above the main window only, not above other programs,
// and closing it only hides it.

#include "uAssemb.h"

#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

class QPushButton;
class TVisaoListagem;

class TformAssembler : public QWidget, public TListagem {
    Q_OBJECT
  public:
    explicit TformAssembler(QWidget* Pai);

    QPushButton* b_clipboard = nullptr;
    // Lays out only the lines in view, so a huge listing is shown at once.
    TVisaoListagem* listagem = nullptr;

    // Assembles Fonte (the editor's text as FonteDoEditor reads it: UTF-8,
    // lines ended by LF) into the machine and replaces the listing with the
    // new one. Nome is the source file's name for the title.
    void Compila(const QString& Nome, std::string_view Fonte);

    // Copies the selected text of the listing to the clipboard, or all of it
    // when nothing is selected (leaving nothing selected).
    void b_clipboardClick();

    // Appends an error line and counts it.
    using TListagem::MostraErro;
    void MostraErro(const QString& S);

    void Limpa() override;
    void Escreve(std::string_view Linha) override;

  protected:
    void resizeEvent(QResizeEvent* Evento) override;

  private:
    // During an assembly the lines gather here and are handed to the text
    // control whole, at the end, without a copy.
    std::string texto;
    bool compilando = false;
};

extern TformAssembler* formAssembler;
