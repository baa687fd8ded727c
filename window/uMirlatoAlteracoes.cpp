// Unsaved changes of the source editor: the title's mark and the question
// before the editor's text is dropped ("Novo", "Abrir", "Sair", closing the
// window).
//
// The editor's document keeps the modified flag: it is cleared when a file is
// opened or saved and when "Novo" puts the template in, and it is set by any
// edit, and cleared again by undoing back to that point.

#include "uMirlato.h"

#include "uDialogos.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

const QString MsgTudoFoiSalvo = QStringLiteral("Tudo foi salvo?");
const QString MsgAlteracoesNaoSalvas =
    QStringLiteral("O texto do editor tem alterações que não foram salvas.");
const QString MarcaAlterado = QStringLiteral("*");

} // namespace

void TformPrincipal::DefineTitulo(const QString& Titulo) {
    tituloDado = Titulo;
    AplicaTitulo();
}

void TformPrincipal::AplicaTitulo() {
    const bool alterado = editor->document()->isModified();
    setWindowTitle(alterado ? MarcaAlterado + tituloDado : tituloDado);
}

void TformPrincipal::MarcaSemAlteracoes() {
    editor->document()->setModified(false);
    AplicaTitulo();
}

bool TformPrincipal::PodeDescartar() {
    if (!editor->document()->isModified()) return true;
    switch (TDialogos::SalvaOuDescarta(this, MsgTudoFoiSalvo, MsgAlteracoesNaoSalvas)) {
    case TDialogos::TEscolha::Descartar:
        return true;
    case TDialogos::TEscolha::Salvar:
        // A save dialog cancelled leaves the text unsaved, and the command
        // stops; a failed save ends it with its error.
        Salvar1Click();
        return !editor->document()->isModified();
    case TDialogos::TEscolha::Cancelar:
        break;
    }
    return false;
}
