/*
 * Carries window places, text sizes, speed, zoom, folders, recent files and the open exercise from
 * one session to the next through a file of key and value pairs. Restaura parses the whole file,
 * applies each value to the widget found by its object name, and keeps both the map read and the
 * names of the windows that were open. ReabreJanelas works from those names, so it has to run
 * after Restaura. Grava, run by the main window's Fechada signal, builds a new map from the live
 * widgets and falls back on the map read for what was not built.
 */
#include "TPreferencias.h"

#include "TJanelaAdiada.h"
#include "TRecentes.h"
#include "TVelocidade.h"
#include "TZoom.h"
#include "uArquivoTexto.h"
#include "uDialogos.h"
#include "uExercicioMenu.h"
#include "uMirlato.h"
#include "uMostraJanela.h"
#include "uPosicaoJanela.h"
#include "uPreferencias.h"
#include "uTamanhoTexto.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

namespace {

// UTF-8, the encoding QString::fromStdString expects when Restaura reads the values back.
std::string Bytes(const QString& Texto) {
    return Texto.toStdString();
}

void Avisa(const QString& Mensagem) {
    // The terminal expects the locale's encoding, hence toLocal8Bit here and not the UTF-8 of
    // Bytes.
    std::fprintf(stderr, "zevovizazo: %s\n", Mensagem.toLocal8Bit().constData());
}

// The main window and its secondary windows, which are remembered by name.
QList<QWidget*> Janelas(TformPrincipal* Principal) {
    QList<QWidget*> janelas{Principal};
    for (QWidget* w : Principal->findChildren<QWidget*>()) {
        // findChildren goes down the whole tree, so plain child widgets turn up too. A window
        // without a name has no key to be stored under.
        if (!w->isWindow() || w->objectName().isEmpty() || qobject_cast<QDialog*>(w)) continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo == Qt::Window || tipo == Qt::Tool) janelas.append(w);
    }
    return janelas;
}

// "x,y,largura,altura" with a positive size, else an invalid rectangle.
QRect LeRetangulo(const QString& Valor) {
    // A missing key arrives as an empty string, which splits into one part and so is rejected
    // here. "10, 20,300,200" passes because each part is trimmed; "10,20,300" does not.
    const QStringList partes = Valor.split(QLatin1Char(','));
    if (partes.size() != 4) return {};
    int n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = partes.at(i).trimmed().toInt(&ok);
        if (!ok) return {};
    }
    // x and y may be negative, as on a screen to the left of the main one; only the size is
    // bounded, from 1 to 20000.
    if (n[2] <= 0 || n[3] <= 0 || n[2] > 20000 || n[3] > 20000) return {};
    return {n[0], n[1], n[2], n[3]};
}

} // namespace

TPreferencias::TPreferencias(TformPrincipal* Janela, QString Arquivo)
    : QObject(Janela), janela(Janela), arquivo(std::move(Arquivo)) {
    setObjectName(QStringLiteral("preferencias"));
    connect(Janela, &TformPrincipal::Fechada, this, [this] { Grava(); });
}

QString TPreferencias::ArquivoPadrao() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/preferencias.conf");
}

void TPreferencias::Restaura() {
    if (!QFileInfo::exists(arquivo)) return;
    TValoresPreferencias valores;
    // Reading and parsing both finish before any setting is applied, so a bad file changes
    // nothing.
    try {
        valores = LePreferencias(LeArquivoTexto(Bytes(arquivo)));
    } catch (const ErroDeArquivo& e) {
        Avisa(QStringLiteral("preferências ignoradas: %1: %2")
                  .arg(arquivo, QString::fromStdString(e.Motivo)));
        return;
    } catch (const ErroDePreferencias& e) {
        Avisa(QStringLiteral("preferências ignoradas: %1: %2")
                  .arg(arquivo, QString::fromStdString(e.what())));
        return;
    }
    // An absent key gives a null string, whose toInt reports failure just as text that is no
    // number does; either way the current setting stays.
    auto valor = [&valores](const char* Chave) {
        const auto i = valores.find(Chave);
        return i == valores.end() ? QString() : QString::fromStdString(i->second);
    };

    if (auto* v = janela->findChild<TVelocidade*>(QStringLiteral("velocidade"))) {
        bool ok = false;
        const int ips = valor("velocidade").toInt(&ok);
        if (ok) v->DefineVelocidade(ips);
    }
    if (auto* z = janela->findChild<TZoom*>(QStringLiteral("zoom"))) {
        bool ok = false;
        const int porCento = valor("zoom").toInt(&ok);
        if (ok) z->DefineZoom(porCento);
    }

    for (QWidget* v : VistasDeTexto(janela)) {
        bool ok = false;
        const int porCento = valor(("texto." + v->objectName()).toLatin1().constData()).toInt(&ok);
        if (ok) DefineTamanhoTexto(v, porCento);
    }

    QMap<QString, QString> pastas;
    // rfind with position 0 tests for a prefix only; 6 is the length of "pasta.", which Grava puts
    // back in front of the name.
    for (const auto& [chave, pasta] : valores)
        if (chave.rfind("pasta.", 0) == 0)
            pastas.insert(QString::fromStdString(chave.substr(6)), QString::fromStdString(pasta));
    TDialogos::DefineUltimasPastas(pastas);

    if (auto* r = janela->findChild<TRecentes*>(QStringLiteral("recentes"))) {
        QStringList lista;
        // The keys count from 1, and a number missing from the file enters the list as an empty
        // string.
        for (int i = 1; i <= TRecentes::Maximo; ++i)
            lista.append(valor(QStringLiteral("recente.%1").arg(i).toLatin1().constData()));
        r->DefineArquivos(lista);
    }

    const QScreen* tela = janela->screen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    for (QWidget* w : Janelas(janela)) {
        const QRect r = LeRetangulo(valor(("janela." + w->objectName()).toLatin1().constData()));
        if (!r.isValid()) continue;
        const QRect dentro = DentroDaArea(r, area);
        // Each dimension is raised to the minimum separately: 200x500 with a minimum of 300x400
        // becomes 300x500.
        w->resize(dentro.size().expandedTo(w->minimumSize()));
        w->move(dentro.topLeft());
        if (w != janela) MarcaPosicionada(w);
    }

    // A window built later gets its place and its views' text sizes when it is built.
    for (TJanelaAdiada* a : JanelasAdiadas(janela)) {
        if (a->Criada()) continue;
        const QRect r = LeRetangulo(valor(("janela." + a->Nome()).toLatin1().constData()));
        // The callback can run after Restaura has returned, so it holds copies of the rectangle,
        // the area and the whole map.
        a->AoCriar([r, area, valores](QWidget* W) {
            if (r.isValid()) {
                const QRect dentro = DentroDaArea(r, area);
                W->resize(dentro.size().expandedTo(W->minimumSize()));
                W->move(dentro.topLeft());
                MarcaPosicionada(W);
            }
            for (QWidget* v : VistasDeTexto(W)) {
                const auto i = valores.find("texto." + Bytes(v->objectName()));
                bool ok = false;
                const int porCento =
                    i == valores.end() ? 0 : QString::fromStdString(i->second).toInt(&ok);
                // With no stored key ok stays false, so the 0 chosen above is not applied.
                if (ok) DefineTamanhoTexto(v, porCento);
            }
        });
    }
    lidos = valores;

    const QString exercicio = valor("exercicio");
    if (!exercicio.isEmpty() && MenuExercicio) {
        // An exercise that fails to open only gives a warning; an escaping exception would skip
        // the list of open windows read below.
        try {
            MenuExercicio->AbreExercicio(exercicio);
        } catch (const ErroDeAcao& e) {
            Avisa(QStringLiteral("o último exercício não foi aberto: %1")
                      .arg(QString::fromStdString(e.what())));
        }
    }
    // Without SkipEmptyParts an empty value would give a list of one empty name, and ReabreJanelas
    // would take it for an open window.
    abertas = valor("abertas").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void TPreferencias::ReabreJanelas() {
    for (QWidget* w : Janelas(janela))
        if (w != janela && abertas.contains(w->objectName())) MostraJanela(w);
    for (TJanelaAdiada* a : JanelasAdiadas(janela))
        if (!a->Criada() && abertas.contains(a->Nome())) MostraJanela(a->Janela());
    // The windows just shown may cover the main one, which is brought back to the front with the
    // focus.
    if (!abertas.isEmpty()) {
        janela->raise();
        janela->activateWindow();
    }
}

void TPreferencias::Grava() {
    TValoresPreferencias valores;
    // The windows not built in this session keep what was read of them.
    for (TJanelaAdiada* a : JanelasAdiadas(janela))
        if (!a->Criada())
            if (const auto i = lidos.find("janela." + Bytes(a->Nome())); i != lidos.end())
                valores.insert(*i);
    // Sizes read earlier go in first and the live views overwrite theirs below: a stored 120
    // survives if its view was not built, but gives way to 150 if the view now has that.
    for (const auto& [chave, v] : lidos)
        if (chave.rfind("texto.", 0) == 0) valores[chave] = v;
    if (auto* v = janela->findChild<TVelocidade*>(QStringLiteral("velocidade")))
        valores["velocidade"] = std::to_string(v->Velocidade());
    if (auto* z = janela->findChild<TZoom*>(QStringLiteral("zoom")))
        valores["zoom"] = std::to_string(z->Zoom());
    for (QWidget* v : VistasDeTexto(janela))
        valores["texto." + Bytes(v->objectName())] = std::to_string(TamanhoTexto(v));
    const QMap<QString, QString> pastas = TDialogos::UltimasPastas();
    for (auto i = pastas.cbegin(); i != pastas.cend(); ++i)
        valores["pasta." + Bytes(i.key())] = Bytes(i.value());
    // Recent files are not carried over from the map read, so a list that shrank from five to
    // three leaves no "recente.4" behind.
    if (auto* r = janela->findChild<TRecentes*>(QStringLiteral("recentes")))
        for (int i = 0; i < r->Arquivos().size(); ++i)
            valores["recente." + std::to_string(i + 1)] = Bytes(r->Arquivos().at(i));
    QStringList abertasAgora;
    for (QWidget* w : Janelas(janela)) {
        // A window never shown has no place of its own yet.
        if (w != janela && !w->property("zevoPosicionada").toBool()) continue;
        // pos() includes the window frame, as move() does in Restaura; geometry() would shift the
        // window by its frame at each session.
        const QRect r(w->pos(), w->size());
        valores["janela." + Bytes(w->objectName())] = Bytes(
            QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        if (w != janela && w->isVisible()) abertasAgora.append(w->objectName());
    }
    // The names are joined by commas and split on them again, so a window's object name must not
    // contain one.
    valores["abertas"] = Bytes(abertasAgora.join(QLatin1Char(',')));
    // Stored as an absolute path, so that it still leads to the file when the next session starts
    // in another folder.
    if (MenuExercicio && MenuExercicio->Exercicio())
        valores["exercicio"] =
            Bytes(QFileInfo(QString::fromStdString(MenuExercicio->Exercicio()->Arquivo))
                      .absoluteFilePath());
    try {
        // The configuration folder may not exist yet the first time the preferences are saved.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        GravaArquivo(Bytes(arquivo), EscrevePreferencias(valores));
    } catch (const ErroDeArquivo& e) {
        Avisa(QStringLiteral("preferências não gravadas: %1: %2")
                  .arg(arquivo, QString::fromStdString(e.Motivo)));
    }
}
