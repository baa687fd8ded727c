#include "uDialogos.h"

#include <QFileDialog>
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
    const int largura = cabecalho->fontMetrics().horizontalAdvance(QStringLiteral("1.023 bytes")) +
                        2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin) +
                        cabecalho->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    constexpr int colunaTamanho = 1;
    if (cabecalho->sectionSize(colunaTamanho) < largura)
        cabecalho->resizeSection(colunaTamanho, largura);
}

QString EscolheArquivo(QWidget* Pai, bool Salvar, const QString& Filtro, const QString& Extensao,
                       const QString& Pasta, const QString& Sugestao) {
    QFileDialog dialogo(Pai, Salvar ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"),
                        Pasta, Filtro);
    dialogo.setAcceptMode(Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(Extensao);
    if (!Sugestao.isEmpty()) dialogo.selectFile(Sugestao);
    AlargaColunaTamanho(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

void TDialogos::DefineRespondedor(TRespondedor Novo) {
    Respondedor = std::move(Novo);
}

void TDialogos::Mensagem(QWidget* Pai, const QString& Texto) {
    if (Respondedor) {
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
    return QMessageBox::question(Pai, TituloMensagem, Texto, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

TDialogos::TEscolha TDialogos::SalvaOuDescarta(QWidget* Pai, const QString& Texto,
                                               const QString& Detalhe) {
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
    if (caixa.clickedButton() == salvar) return TEscolha::Salvar;
    if (caixa.clickedButton() == descartar) return TEscolha::Descartar;
    return TEscolha::Cancelar;
}

bool TDialogos::PedeTexto(QWidget* Pai, const QString& Titulo, const QString& Rotulo,
                          QString& Texto) {
    if (Respondedor) {
        const TResposta resposta = Respondedor({TTipo::Texto, Titulo, Rotulo, Texto, {}, {}, {}});
        if (resposta.Ok) Texto = resposta.Texto;
        return resposta.Ok;
    }
    bool ok = false;
    const QString lido = QInputDialog::getText(Pai, Titulo, Rotulo, QLineEdit::Normal, Texto, &ok);
    if (ok) Texto = lido;
    return ok;
}

QString TDialogos::AbreArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                               const QString& Pasta) {
    if (Respondedor) {
        const TResposta resposta = Respondedor({TTipo::Abrir, {}, {}, {}, Filtro, Extensao, Pasta});
        return resposta.Ok ? resposta.Texto : QString();
    }
    return EscolheArquivo(Pai, false, Filtro, Extensao, Pasta, {});
}

QString TDialogos::SalvaArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                                const QString& Pasta, const QString& Sugestao) {
    if (Respondedor) {
        const TResposta resposta =
            Respondedor({TTipo::Salvar, {}, {}, Sugestao, Filtro, Extensao, Pasta});
        return resposta.Ok ? resposta.Texto : QString();
    }
    return EscolheArquivo(Pai, true, Filtro, Extensao, Pasta, Sugestao);
}
