/*
 * Gathers the program's whole state into one TSessaoGravada and puts such a record back. Saving
 * runs from SalvarSessao1Click to GravaSessao and opening from AbrirSessao1Click to AbreSessao;
 * file and format errors leave both as ErroDeAcao. Opening parses the file before it touches the
 * window, then goes in a fixed order: text, assembly, machine, debugger, breakpoints, exercise.
 * Each step builds on the ones before it, so the order matters.
 */
#include "TSessoes.h"

#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TformAssembler.h"
#include "uAcao.h"
#include "uArquivoSessao.h"
#include "uArquivoTexto.h"
#include "uDialogos.h"
#include "uExercicioMenu.h"
#include "uJanelas.h"
#include "uMirlato.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString FiltroSessao = QStringLiteral("Sessões (*.zvs);;Todos os arquivos (*)");
const QString ExtensaoSessao = QStringLiteral("zvs");
const QString MsgNaoAbriu = QStringLiteral("Não foi possível abrir a sessão \"%1\": %2.");
const QString MsgNaoSalvou = QStringLiteral("Não foi possível salvar a sessão \"%1\": %2.");
const QString MsgSemExercicio = QStringLiteral("A sessão foi aberta, mas não o seu exercício: %1");

std::string Bytes(const QString& Texto) {
    // The explicit size keeps a zero byte inside the text from cutting it short.
    const QByteArray b = Texto.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::string NomeNoSistema(const QString& Caminho) {
    return QFile::encodeName(Caminho).toStdString();
}

} // namespace

TSessoes::TSessoes(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
    setObjectName(QStringLiteral("sessoes"));
    SalvarSessao1 = Janela->Arquivo1->addAction(QStringLiteral("Sal&var sessão…"));
    SalvarSessao1->setObjectName(QStringLiteral("SalvarSessao1"));
    AbrirSessao1 = Janela->Arquivo1->addAction(QStringLiteral("Abrir s&essão…"));
    AbrirSessao1->setObjectName(QStringLiteral("AbrirSessao1"));
    connect(SalvarSessao1, &QAction::triggered, this,
            Protegido(Janela, [this] { SalvarSessao1Click(); }));
    connect(AbrirSessao1, &QAction::triggered, this,
            Protegido(Janela, [this] { AbrirSessao1Click(); }));
}

void TSessoes::SalvarSessao1Click() {
    QString sugestao;
    if (!NomeArq.isEmpty()) {
        const QFileInfo fonte(NomeArq);
        // Only the last suffix is replaced: "soma.v1.txt" suggests "soma.v1.zvs" in the same
        // folder.
        sugestao = fonte.dir().filePath(fonte.completeBaseName() + QStringLiteral(".zvs"));
    }
    const QString caminho = TDialogos::SalvaArquivo(janela, FiltroSessao, ExtensaoSessao,
                                                    QStringLiteral("."), sugestao);
    if (caminho.isEmpty()) return;
    GravaSessao(caminho);
}

void TSessoes::AbrirSessao1Click() {
    // Asked before the file chooser, so refusing leaves everything as it is.
    if (!janela->PodeDescartar()) return;
    const QString caminho =
        TDialogos::AbreArquivo(janela, FiltroSessao, ExtensaoSessao, QStringLiteral("."));
    if (caminho.isEmpty()) return;
    AbreSessao(caminho);
}

void TSessoes::GravaSessao(const QString& Caminho) {
    // Null when the editor is of another type; the session is then saved as not assembled and
    // without breakpoints.
    auto* editor = qobject_cast<TEditorFonte*>(janela->editor);
    TSessaoGravada s;
    s.Fonte = FonteDoEditor(*janela->editor);
    // AbreSessao assembles the saved text again, so text edited since its last assembly must not
    // count as assembled.
    s.Montado = editor && !editor->AlteradoDesdeMontagem();
    s.Maquina = TEstadoMaquina::Captura();
    if (editor)
        for (const int linha : editor->LinhasComParada())
            s.Paradas.push_back(linha);
    // Stored as an absolute path, so that it does not depend on the folder the program runs in.
    if (MenuExercicio && MenuExercicio->Exercicio())
        s.Exercicio = Bytes(QFileInfo(QString::fromStdString(MenuExercicio->Exercicio()->Arquivo))
                                .absoluteFilePath());
    s.Passo = janela->Depuracao->Depurador.NumeroPasso();
    try {
        GravaArquivo(NomeNoSistema(Caminho), EscreveSessao(s));
    } catch (const ErroDeArquivo& e) {
        throw ErroDeAcao(
            MsgNaoSalvou.arg(QDir::toNativeSeparators(Caminho), QString::fromStdString(e.Motivo)));
    }
}

void TSessoes::AbreSessao(const QString& Caminho) {
    TSessaoGravada s;
    try {
        // Both reading and parsing end before the window changes, so either error leaves the
        // current work untouched.
        s = LeSessao(LeArquivoTexto(NomeNoSistema(Caminho)));
    } catch (const ErroDeArquivo& e) {
        throw ErroDeAcao(
            MsgNaoAbriu.arg(QDir::toNativeSeparators(Caminho), QString::fromStdString(e.Motivo)));
    } catch (const ErroDeSessao& e) {
        throw ErroDeAcao(
            MsgNaoAbriu.arg(QDir::toNativeSeparators(Caminho), QString::fromStdString(e.what())));
    }

    TDepuracao* depuracao = janela->Depuracao;
    janela->PoeFonteSemArquivo(QString::fromStdString(s.Fonte));
    // Assembled again, the running line and the listing come back; the
    // words that differ from that assembly then lose their source line, as
    // words changed by hand do.
    // The listing window is built then, hidden, when it was not.
    if (TformAssembler* listagem = s.Montado ? JanelaListagem() : nullptr) {
        listagem->Compila(QString(), s.Fonte);
        depuracao->Montou();
    }
    // A session saved in the middle of a run opens stopped.
    s.Maquina.Running = false;
    // Comes after the assembly, so that the saved machine state prevails over what the assembly
    // produced.
    s.Maquina.Restaura();
    depuracao->Depurador.Sincroniza();
    depuracao->Depurador.Recomeca(s.Passo);
    depuracao->Saidas.Limpa();
    if (auto* editor = qobject_cast<TEditorFonte*>(janela->editor)) {
        // AlternaParada toggles, so a breakpoint left on a saved line would be turned off instead
        // of on.
        editor->RemoveParadas();
        for (const int32_t linha : s.Paradas)
            editor->AlternaParada(linha);
    }
    janela->AtualizaInterface();

    if (s.Exercicio.empty() || !MenuExercicio) return;
    QString exercicio = QString::fromStdString(s.Exercicio);
    if (!QFileInfo::exists(exercicio)) {
        // Sent from another computer: the exercises that come with the
        // program are found by their file name.
        const QString aqui = QDir(PastaDosExercicios()).filePath(QFileInfo(exercicio).fileName());
        // The folder is tested for being empty because QDir would then look in the working folder.
        // When neither place has the file, the saved path goes on to AbreExercicio.
        if (!PastaDosExercicios().isEmpty() && QFileInfo::exists(aqui)) exercicio = aqui;
    }
    try {
        MenuExercicio->AbreExercicio(exercicio);
    } catch (const ErroDeAcao& e) {
        // The session is already in place by now, so this failure is shown and not thrown.
        TDialogos::Mensagem(janela, MsgSemExercicio.arg(QString::fromStdString(e.what())));
    }
}
