// Source files, the editor's clipboard commands and memory image files.
//
// Every file is read whole before anything changes, and written through
// base's GravaArquivo (a temporary file beside the target that replaces it
// only once the whole text was written): a failure never leaves a
// half-written file, and the program keeps the state it had. A failure ends
// the command with an ErroDeAcao that names the file and the reason.

#include "uMirlato.h"

#include "uArquivoTexto.h"
#include "uDialogos.h"
#include "uImagemHexa.h"
#include "uSimula.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <string>
#include <string_view>

namespace {

const QString FiltroFonte = QStringLiteral("*.asm (*.asm);;Todos os arquivos (*)");
const QString ExtensaoFonte = QStringLiteral("asm");
const QString FiltroImagem = QStringLiteral("*.hxf (*.hxf)");
const QString ExtensaoImagem = QStringLiteral("hxf");
const QString PastaInicial = QStringLiteral(".");

const QString MsgNaoAbriu = QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2.");
const QString MsgNaoSalvou = QStringLiteral("Não foi possível salvar o arquivo \"%1\": %2.");
const QString MsgMaisDe256Palavras =
    QStringLiteral("O arquivo tem mais de 256 palavras: as 256 primeiras foram carregadas e as "
                   "que passavam do endereço FF foram ignoradas.");

// The whole content of the text file at Caminho, read by the program's one
// file reader. Throws ErroDeAcao naming the file and the reason.
std::string LeArquivo(const QString& Caminho) {
    try {
        return LeArquivoTexto(QFile::encodeName(Caminho).toStdString());
    } catch (const ErroDeArquivo& e) {
        throw ErroDeAcao(
            MsgNaoAbriu.arg(QDir::toNativeSeparators(Caminho), QString::fromStdString(e.Motivo)));
    }
}

// Writes Dados to Caminho through the program's one file writer: the old
// file is replaced only once everything was written. Throws ErroDeAcao
// naming the file and the reason.
void Grava(const QString& Caminho, std::string_view Dados) {
    try {
        GravaArquivo(QFile::encodeName(Caminho).toStdString(), Dados);
    } catch (const ErroDeArquivo& e) {
        throw ErroDeAcao(
            MsgNaoSalvou.arg(QDir::toNativeSeparators(Caminho), QString::fromStdString(e.Motivo)));
    }
}

} // namespace

void TformPrincipal::MostraTitulo() {
    DefineTitulo(NomeArq + QStringLiteral(" - ") + TituloBase);
}

// Replaces the editor's text with the file's: UTF-8 when valid, otherwise
// Windows-1252 (older sources with accented comments), every line ended by a
// line feed. Throws ErroDeAcao, with the editor untouched, when the file
// cannot be read.
void TformPrincipal::CarregaFonte(const QString& Caminho) {
    editor->setPlainText(QString::fromStdString(TextoDeFonte(LeArquivo(Caminho))));
}

// Writes the editor's text as UTF-8, every line end (between blocks, or a
// line separator within one) as a line feed. The document's raw text is used
// so that characters such as the no-break space are kept.
void TformPrincipal::GravaFonte(const QString& Caminho) {
    QString texto = editor->document()->toRawText();
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QByteArray utf8 = texto.toUtf8();
    Grava(Caminho, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// "Novo": no current file and the header template in the editor, with the
// caret at its end and the keyboard focus there. When the editor holds
// unsaved changes, only once they were saved or the user chose to drop them.
void TformPrincipal::Novo1Click() {
    if (!PodeDescartar()) return;
    NomeArq.clear();
    LimpaEditor();
    MarcaSemAlteracoes();
    DefineTitulo(TituloBase);
    editor->setFocus();
}

// "Abrir": asks first, as "Novo" does, when the editor holds unsaved changes;
// the chosen file then replaces the editor's text, the caret at its end and
// the keyboard focus there, and becomes the current file. Memory is
// untouched. When the file cannot be read, the current file, the title and
// the editor stay as they were.
void TformPrincipal::Abrir1Click() {
    if (!PodeDescartar()) return;
    const QString caminho = TDialogos::AbreArquivo(this, FiltroFonte, ExtensaoFonte, PastaInicial);
    if (caminho.isEmpty()) return;
    AbreFonte(caminho);
}

void TformPrincipal::AbreFonte(const QString& Caminho) {
    CarregaFonte(Caminho);
    MarcaSemAlteracoes();
    NomeArq = Caminho;
    MostraTitulo();
    editor->moveCursor(QTextCursor::End);
    editor->setFocus();
}

void TformPrincipal::PoeFonteSemArquivo(const QString& Texto) {
    editor->setPlainText(Texto);
    MarcaSemAlteracoes();
    NomeArq.clear();
    DefineTitulo(TituloBase);
}

// "Salvar": to the current file without a dialog; with none, as "Salvar Como".
void TformPrincipal::Salvar1Click() {
    if (NomeArq.isEmpty()) {
        SalvarComo1Click();
        return;
    }
    GravaFonte(NomeArq);
    MarcaSemAlteracoes();
}

// "Salvar Como": the dialog proposes the current file; the chosen file
// becomes current only once it was written.
void TformPrincipal::SalvarComo1Click() {
    const QString caminho =
        TDialogos::SalvaArquivo(this, FiltroFonte, ExtensaoFonte, PastaInicial, NomeArq);
    if (caminho.isEmpty()) return;
    GravaFonte(caminho);
    MarcaSemAlteracoes();
    NomeArq = caminho;
    MostraTitulo();
}

// "Sair": the main window closes, which ends the program; closing asks
// "Tudo foi salvo?" first when the editor holds unsaved changes.
void TformPrincipal::Sair1Click() {
    close();
}

// The clipboard commands and undo always act on the editor, whichever
// control has the focus.
void TformPrincipal::CutBtnClick() {
    editor->cut();
}
void TformPrincipal::CopyBtnClick() {
    editor->copy();
}
void TformPrincipal::PasteBtnClick() {
    editor->paste();
}
void TformPrincipal::Desfazer1Click() {
    editor->undo();
}

// "Carregar Hexa": the words of the chosen image go to the addresses from 00
// on; words above the last one read keep their values, and registers, the
// address under edit and a run are left alone. The window is refreshed after
// a load and after Cancel alike. A file that cannot be read changes nothing.
void TformPrincipal::AbrirLingMquina1Click() {
    const QString caminho =
        TDialogos::AbreArquivo(this, FiltroImagem, ExtensaoImagem, PastaInicial);
    if (caminho.isEmpty()) {
        AtualizaInterface();
        return;
    }
    const TResultadoCarga carga = CarregaImagemHexa(LeArquivo(caminho), Memoria);
    AtualizaInterface();
    if (carga.Excedeu) TDialogos::Mensagem(this, MsgMaisDe256Palavras);
}

// "Descarregar Hexa": memory from 00 up to the last nonzero word, eight
// words a line. Nothing of the machine or the window changes.
void TformPrincipal::SalvarLingMquina1Click() {
    const QString caminho =
        TDialogos::SalvaArquivo(this, FiltroImagem, ExtensaoImagem, PastaInicial, QString());
    if (caminho.isEmpty()) return;
    Grava(caminho, GeraImagemHexa(Memoria));
}
