#include "TRecentes.h"

#include "uAcao.h"
#include "uDialogos.h"
#include "uMirlato.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

TRecentes::TRecentes(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
    setObjectName(QStringLiteral("recentes"));
    Janela->Arquivo1->addSeparator();
    Recentes1 = Janela->Arquivo1->addMenu(QStringLiteral("Recen&tes"));
    Recentes1->setObjectName(QStringLiteral("Recentes1"));
    // The title names the current file whenever it changes: opened, saved
    // under a name, or started anew.
    connect(Janela, &QWidget::windowTitleChanged, this, [this] {
        if (!NomeArq.isEmpty()) Acrescenta(NomeArq);
    });
    Reconstroi();
}

void TRecentes::DefineArquivos(const QStringList& Arquivos) {
    arquivos.clear();
    for (const QString& a : Arquivos)
        if (!a.isEmpty() && !arquivos.contains(a) && arquivos.size() < Maximo) arquivos.append(a);
    Reconstroi();
}

void TRecentes::Acrescenta(const QString& Caminho) {
    const QString absoluto = QFileInfo(Caminho).absoluteFilePath();
    if (!arquivos.isEmpty() && arquivos.constFirst() == absoluto) return;
    arquivos.removeAll(absoluto);
    arquivos.prepend(absoluto);
    while (arquivos.size() > Maximo)
        arquivos.removeLast();
    Reconstroi();
}

void TRecentes::Reconstroi() {
    // An entry may be the one being chosen right now: it leaves the menu at
    // once and is deleted once its signal has returned.
    for (QAction* a : Recentes1->actions()) {
        Recentes1->removeAction(a);
        a->setObjectName(QString());
        a->deleteLater();
    }
    if (arquivos.isEmpty()) {
        QAction* nenhum = Recentes1->addAction(QStringLiteral("(&nenhum)"));
        nenhum->setEnabled(false);
        return;
    }
    for (int i = 0; i < arquivos.size(); ++i) {
        const QString caminho = arquivos.at(i);
        QString nome = QFileInfo(caminho).fileName();
        nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = Recentes1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nome));
        a->setObjectName(QStringLiteral("Recente%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(caminho));
        a->setStatusTip(QDir::toNativeSeparators(caminho));
        connect(a, &QAction::triggered, this,
                Protegido(janela, [this, caminho] { Abre(caminho); }));
    }
    Recentes1->setToolTipsVisible(true);
}

void TRecentes::Abre(const QString& Caminho) {
    // Unsaved text is asked about first, as "Abrir" does.
    if (!janela->PodeDescartar()) return;
    try {
        janela->AbreFonte(Caminho);
    } catch (const ErroDeAcao&) {
        arquivos.removeAll(Caminho);
        Reconstroi();
        throw;
    }
}
