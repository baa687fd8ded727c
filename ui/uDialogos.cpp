#include "uDialogos.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The captions of the message boxes. They are given here, not taken from the
// application's display name, which Qt would also append to every window
// title on X11.
const QString TituloMensagem = QStringLiteral("Mirlato/X");
const QString TituloErro = QStringLiteral("Erro");

// Answers every box instead of a person while set (tests).
TDialogos::TRespondedor Respondedor;

QString EscolheArquivo(QWidget* Pai, bool Salvar, const QString& Filtro, const QString& Extensao,
                       const QString& Pasta, const QString& Sugestao) {
    QFileDialog dialogo(Pai, Salvar ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"),
                        Pasta, Filtro);
    dialogo.setAcceptMode(Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(Extensao);
    if (!Sugestao.isEmpty()) dialogo.selectFile(Sugestao);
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
