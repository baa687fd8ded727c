/*
 * Each box function first asks the installed responder, if there is one, and otherwise runs a
 * modal Qt dialog; either answer is turned into the same kind of result. The file choosers do more
 * around that step: PastaDoDialogo picks the starting folder, the responder or EscolheArquivo
 * yields a path, and LembraPasta records its folder for the next call. The responder and the
 * remembered folders are shared by all calls in the process. UltimasPastas and DefineUltimasPastas
 * copy the folder map out and in, so that a caller can store it.
 */
#include "uDialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

namespace {

// The captions of the message boxes. They are given here, not taken from the
// application's display name, which Qt would also append to every window
// title on X11.
const QString TituloMensagem = QStringLiteral("Mirlato/X");
const QString TituloErro = QStringLiteral("Erro");

// Answers every box instead of a person while set (tests).
TDialogos::TRespondedor Respondedor;

// Qt's own file dialog opens its size column too narrow for a size with its
// unit ("501...tes"): it is widened to hold the longest ones.
void AlargaColunaTamanho(QFileDialog& Dialogo) {
    auto* arvore = Dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (arvore == nullptr) return; // the desktop's own dialog
    QHeaderView* cabecalho = arvore->header();
    // The text is measured in the header's own font; the margin counts twice, for left and right,
    // and the mark size leaves room for the sort arrow.
    const int largura = cabecalho->fontMetrics().horizontalAdvance(QStringLiteral("1.023 bytes")) +
                        2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin) +
                        cabecalho->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    // Qt's file model has the name in column 0 and the size in column 1.
    constexpr int colunaTamanho = 1;
    // The column is only ever widened: one that is already wide enough keeps its width.
    if (cabecalho->sectionSize(colunaTamanho) < largura)
        cabecalho->resizeSection(colunaTamanho, largura);
}

// The folder where each file chooser last found or wrote a file, by the
// chooser's kind and extension ("abrir.asm", "salvar.hxf").
QMap<QString, QString> PastasLembradas;

// The prefix is part of the key, so opening and saving files of one extension remember separate
// folders.
QString ChaveDaPasta(bool Salvar, const QString& Extensao) {
    return (Salvar ? QStringLiteral("salvar.") : QStringLiteral("abrir.")) + Extensao;
}

// Pasta counts only until this key has an entry.
QString PastaDoDialogo(bool Salvar, const QString& Extensao, const QString& Pasta) {
    return PastasLembradas.value(ChaveDaPasta(Salvar, Extensao), Pasta);
}

// Returns Escolhido unchanged, so that callers can pass a result straight through. An empty one, a
// cancelled choice, leaves the remembered folder as it was; "/tmp/a/x.asm" stores "/tmp/a".
QString LembraPasta(bool Salvar, const QString& Extensao, const QString& Escolhido) {
    if (!Escolhido.isEmpty())
        PastasLembradas.insert(ChaveDaPasta(Salvar, Extensao), QFileInfo(Escolhido).absolutePath());
    return Escolhido;
}

QString EscolheArquivo(QWidget* Pai, bool Salvar, const QString& Filtro, const QString& Extensao,
                       const QString& Pasta, const QString& Sugestao) {
    QFileDialog dialogo(Pai, Salvar ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"),
                        Pasta, Filtro);
    dialogo.setAcceptMode(Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs; ExistingFile refuses it.
    dialogo.setFileMode(Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(Extensao);
    if (!Sugestao.isEmpty()) dialogo.selectFile(Sugestao);
    // Done before exec(), which returns only once the dialog has closed.
    AlargaColunaTamanho(dialogo);
    // constFirst() needs at least one entry, hence the second test; both cases give the empty
    // string that means cancelled.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

void TDialogos::DefineRespondedor(TRespondedor Novo) {
    Respondedor = std::move(Novo);
}

void TDialogos::Mensagem(QWidget* Pai, const QString& Texto) {
    if (Respondedor) {
        // The reply is ignored: a box with a single button has nothing to report.
        Respondedor({TTipo::Mensagem, TituloMensagem, Texto, {}, {}, {}, {}});
        return;
    }
    QMessageBox::information(Pai, TituloMensagem, Texto);
}

void TDialogos::Erro(QWidget* Pai, const QString& Texto) {
    if (Respondedor) {
        Respondedor({TTipo::Erro, TituloErro, Texto, {}, {}, {}, {}});
        return;
    }
    QMessageBox::critical(Pai, TituloErro, Texto);
}

bool TDialogos::Pergunta(QWidget* Pai, const QString& Texto) {
    if (Respondedor)
        return Respondedor({TTipo::Pergunta, TituloMensagem, Texto, {}, {}, {}, {}}).Ok;
    // Anything but Yes is false, closing the box with Esc included.
    return QMessageBox::question(Pai, TituloMensagem, Texto, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

TDialogos::TEscolha TDialogos::SalvaOuDescarta(QWidget* Pai, const QString& Texto,
                                               const QString& Detalhe) {
    // Only Escolha is read here, not Ok; a responder that leaves it unset answers Cancelar, the
    // default of TResposta.
    if (Respondedor)
        return Respondedor({TTipo::SalvaOuDescarta, TituloMensagem, Texto, Detalhe, {}, {}, {}})
            .Escolha;
    QMessageBox caixa(QMessageBox::Warning, TituloMensagem, Texto, QMessageBox::NoButton, Pai);
    caixa.setInformativeText(Detalhe);
    QPushButton* salvar = caixa.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar =
        caixa.addButton(QStringLiteral("&Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(cancelar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    // Buttons with their own captions have no standard code to compare, so the clicked one is
    // recognised by its pointer. Whatever is neither of these two falls through to Cancelar, which
    // keeps the work.
    if (caixa.clickedButton() == salvar) return TEscolha::Salvar;
    if (caixa.clickedButton() == descartar) return TEscolha::Descartar;
    return TEscolha::Cancelar;
}

// Texto goes both ways: it is the preset on entry and is overwritten only on OK.
bool TDialogos::PedeTexto(QWidget* Pai, const QString& Titulo, const QString& Rotulo,
                          QString& Texto) {
    if (Respondedor) {
        // The prompt travels in the request's Texto and the preset text in Preset.
        const TResposta resposta = Respondedor({TTipo::Texto, Titulo, Rotulo, Texto, {}, {}, {}});
        if (resposta.Ok) Texto = resposta.Texto;
        return resposta.Ok;
    }
    bool ok = false;
    const QString lido = QInputDialog::getText(Pai, Titulo, Rotulo, QLineEdit::Normal, Texto, &ok);
    // getText() returns an empty string on cancel, so its result is copied only after ok is known.
    if (ok) Texto = lido;
    return ok;
}

QString TDialogos::AbreArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                               const QString& Pasta) {
    const QString pasta = PastaDoDialogo(false, Extensao, Pasta);
    if (Respondedor) {
        // The responder receives the folder already looked up, so a test can see which one was
        // remembered.
        const TResposta resposta = Respondedor({TTipo::Abrir, {}, {}, {}, Filtro, Extensao, pasta});
        // The text of a refused answer is dropped, so its folder is not remembered.
        return LembraPasta(false, Extensao, resposta.Ok ? resposta.Texto : QString());
    }
    return LembraPasta(false, Extensao, EscolheArquivo(Pai, false, Filtro, Extensao, pasta, {}));
}

QString TDialogos::SalvaArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                                const QString& Pasta, const QString& Sugestao) {
    const QString pasta = PastaDoDialogo(true, Extensao, Pasta);
    if (Respondedor) {
        // Sugestao takes the Preset place of the request; title and text stay empty, as the
        // responder has no use for captions here.
        const TResposta resposta =
            Respondedor({TTipo::Salvar, {}, {}, Sugestao, Filtro, Extensao, pasta});
        return LembraPasta(true, Extensao, resposta.Ok ? resposta.Texto : QString());
    }
    return LembraPasta(true, Extensao,
                       EscolheArquivo(Pai, true, Filtro, Extensao, pasta, Sugestao));
}

QMap<QString, QString> TDialogos::UltimasPastas() {
    return PastasLembradas;
}

// Replaces the whole map instead of merging: a key absent from Pastas is forgotten.
void TDialogos::DefineUltimasPastas(const QMap<QString, QString>& Pastas) {
    PastasLembradas = Pastas;
}
