#include "uDialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
Dialogos::Respondedor& respondedor() {
    static Dialogos::Respondedor r;
    return r;
}

QString tituloDoPrograma() {
    const QString nome = QApplication::applicationDisplayName();
    return nome.isEmpty() ? QStringLiteral("ZevovizAzo") : nome;
}
} // namespace

void Dialogos::DefineRespondedor(Respondedor r) {
    respondedor() = std::move(r);
}

void Dialogos::Mensagem(QWidget* pai, const QString& texto) {
    if (respondedor()) {
        respondedor()({Tipo::Mensagem, tituloDoPrograma(), texto, {}, {}, {}, {}});
        return;
    }
    QMessageBox::information(pai, tituloDoPrograma(), texto);
}

void Dialogos::Erro(QWidget* pai, const QString& texto) {
    if (respondedor()) {
        respondedor()({Tipo::Erro, QStringLiteral("Erro"), texto, {}, {}, {}, {}});
        return;
    }
    QMessageBox::critical(pai, QStringLiteral("Erro"), texto);
}

bool Dialogos::Pergunta(QWidget* pai, const QString& texto) {
    if (respondedor())
        return respondedor()({Tipo::Pergunta, tituloDoPrograma(), texto, {}, {}, {}, {}}).Ok;
    return QMessageBox::question(pai, tituloDoPrograma(), texto,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool Dialogos::PedeTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                         QString& texto) {
    if (respondedor()) {
        const Resposta r = respondedor()({Tipo::Texto, titulo, rotulo, texto, {}, {}, {}});
        if (r.Ok) texto = r.Texto;
        return r.Ok;
    }
    bool ok = false;
    const QString lido = QInputDialog::getText(pai, titulo, rotulo, QLineEdit::Normal, texto, &ok);
    if (ok) texto = lido;
    return ok;
}

namespace {
QString escolheArquivo(QWidget* pai, bool salvar, const QString& filtro, const QString& extensao,
                       const QString& pasta, const QString& sugestao) {
    QFileDialog dialogo(pai, salvar ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"),
                        pasta, filtro);
    dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(extensao);
    if (!sugestao.isEmpty()) dialogo.selectFile(sugestao);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}
} // namespace

QString Dialogos::AbreArquivo(QWidget* pai, const QString& filtro, const QString& extensao,
                              const QString& pasta) {
    if (respondedor()) {
        const Resposta r = respondedor()({Tipo::Abrir, {}, {}, {}, filtro, extensao, pasta});
        return r.Ok ? r.Texto : QString();
    }
    return escolheArquivo(pai, false, filtro, extensao, pasta, {});
}

QString Dialogos::SalvaArquivo(QWidget* pai, const QString& filtro, const QString& extensao,
                               const QString& pasta, const QString& sugestao) {
    if (respondedor()) {
        const Resposta r = respondedor()({Tipo::Salvar, {}, {}, sugestao, filtro, extensao, pasta});
        return r.Ok ? r.Texto : QString();
    }
    return escolheArquivo(pai, true, filtro, extensao, pasta, sugestao);
}
