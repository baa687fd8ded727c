/*
 * Ties the debugger engine to the main window: menu commands and run ticks become calls on
 * Depurador, and Atualiza then brings the editor's line mark, the memory dump and the list windows
 * into step with the machine. PC, Running and Memoria are shared state that both sides read
 * directly. Commands do not speak to the screen reader themselves; they leave a sentence in
 * anunciar, and the next Atualiza says it once. The tool windows are built on demand, so their
 * pointers are tested before use. The listing is watched through an event filter that turns a
 * choice there into a jump in the editor.
 */
#include "TDepuracao.h"

#include "TVisaoListagem.h"

#include "TEditorFonte.h"
#include "TJanelaAdiada.h"
#include "TVoltaHistorico.h"
#include "TformAssembler.h"
#include "TformExplicacao.h"
#include "TformSaidas.h"
#include "TformVariaveis.h"
#include "uAcao.h"
#include "uAcessibilidade.h"
#include "uAssemb.h"
#include "uDialogos.h"
#include "uHex.h"
#include "uListagemFonte.h"
#include "uMapaFonte.h"
#include "uMirlato.h"
#include "uMostraJanela.h"
#include "uNomesJanela.h"
#include "uPaleta.h"
#include "uSimula.h"
#include "uTamanhoTexto.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTextBlock>

#include <utility>

namespace {

// The marks of dump line Linha, bit k for its k-th word: Caixa, the words of
// the instruction at PC (in a filled box, as the running line); Moldura,
// the word written last (in a frame); Negrito, the words the last step or
// tick changed.
struct TMarcasLinha {
    uint8_t Caixa = 0;
    uint8_t Moldura = 0;
    uint8_t Negrito = 0;
};

// Row Linha holds the words Linha * 8 to Linha * 8 + 7. The operand's address wraps at 256 and may
// fall in another row: with PC at 0F and an operand, row 1 gets bit 7 and row 2 gets bit 0; with
// PC at FF the operand is word 00. Caixa wins over Moldura on the same word, while Negrito is
// independent of both.
TMarcasLinha MarcasDaLinha(const TDepurador& Depurador, int Linha) {
    TMarcasLinha m;
    const int32_t pc = PC & 0xFF;
    const bool temOperando = TemOperando((Memoria[pc] >> 4) & 0x0F);
    for (int k = 0; k < 8; ++k) {
        const int32_t ender = Linha * 8 + k;
        const auto bit = static_cast<uint8_t>(1u << k);
        if (ender == pc || (temOperando && ender == ((pc + 1) & 0xFF)))
            m.Caixa |= bit;
        else if (ender == Depurador.UltimaEscrita())
            m.Moldura |= bit;
        if (Depurador.AlteradaNoLote(ender)) m.Negrito |= bit;
    }
    return m;
}

// Draws the dump lines with their text unchanged: the words of the
// instruction at PC in a filled box, as the running line; the word written
// last in a frame; the words the last step or tick changed in bold.
class TMarcasDump : public QStyledItemDelegate {
  public:
    TMarcasDump(QObject* Pai, const TDepurador& Depurador)
        : QStyledItemDelegate(Pai), depurador(Depurador) {}

    void paint(QPainter* P, const QStyleOptionViewItem& Opcao,
               const QModelIndex& Indice) const override {
        QStyleOptionViewItem o = Opcao;
        initStyleOption(&o, Indice);
        const QString texto = o.text;
        // The style draws the row's background and selection without text; the words are drawn
        // below one by one, so that each can have its own marks.
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, P, w);
        if (texto.size() < 28) return;

        // The common style insets item text by this same margin, so the words stand where it would
        // have put them.
        const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r =
            estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(margem, 0, 0, 0);
        const bool selecionada = (o.state & QStyle::State_Selected) != 0;
        const QColor corTexto =
            o.palette.color(selecionada ? QPalette::HighlightedText : QPalette::Text);
        const QFontMetrics m(o.font);
        // The width of one digit serves as the width of every column, which holds for a
        // fixed-width font.
        const int largura = m.horizontalAdvance(QLatin1Char('0'));

        P->save();
        P->setPen(corTexto);
        Desenha(P, r, texto.left(4), o.font, false);

        const TMarcasLinha marcas = MarcasDaLinha(depurador, Indice.row());
        for (int k = 0; k < 8; ++k) {
            const auto bit = static_cast<uint8_t>(1u << k);
            // Word k takes two characters from column 4 + 3k: word 0 starts at column 4, word 7 at
            // column 25. The text is cut at the same columns below.
            const QRect rp(r.left() + (4 + 3 * k) * largura, r.top(), 2 * largura, r.height());
            const TCores& cores = Cores();
            // Set again for each word, because a boxed word leaves TextoPC as the pen.
            P->setPen(corTexto);
            if (marcas.Caixa & bit) {
                P->fillRect(rp.adjusted(-1, 1, 1, -1), cores.MarcaPC);
                P->setPen(cores.TextoPC);
            } else if (marcas.Moldura & bit) {
                P->save();
                P->setPen(QPen(cores.MarcaEscrita, 2));
                P->setBrush(Qt::NoBrush);
                // A pen 2 pixels wide is centred on the rectangle's edge; the further inset of 1
                // keeps the stroke within the area a filled box would take.
                P->drawRect(QRectF(rp.adjusted(-1, 1, 1, -1)).adjusted(1, 1, -1, -1));
                P->restore();
            }
            Desenha(P, rp, texto.mid(4 + 3 * k, 2), o.font, (marcas.Negrito & bit) != 0);
        }
        P->restore();
    }

  private:
    // Draws Texto at the left of R, centred as drawText(R, Qt::AlignLeft |
    // Qt::AlignVCenter, Texto) places it, from a layout made once: a run
    // repaints rows at every tick, nine short texts each, out of a few
    // hundred different ones (the addresses and the words' values).
    void Desenha(QPainter* P, const QRect& R, const QString& Texto, const QFont& Fonte,
                 bool Negrito) const {
        // The cached layouts and heights belong to one font, so a change of font, such as a zoom,
        // drops them and measures both weights again.
        if (Fonte != fonte) {
            fonte = Fonte;
            fonteNegrito = Fonte;
            fonteNegrito.setBold(true);
            textos[0].clear();
            textos[1].clear();
            for (const bool negrito : {false, true}) {
                const QFontMetricsF m(negrito ? fonteNegrito : fonte);
                alturas[negrito ? 1 : 0] = m.ascent() + m.descent();
            }
        }
        const QFont& f = Negrito ? fonteNegrito : fonte;
        QHash<QString, QStaticText>& feitos = textos[Negrito ? 1 : 0];
        auto t = feitos.constFind(Texto);
        if (t == feitos.constEnd()) {
            // Anything but addresses and words' values would be a fault;
            // the limit keeps such a fault from growing the cache forever.
            if (feitos.size() > 1024) feitos.clear();
            QStaticText s(Texto);
            s.setTextFormat(Qt::PlainText);
            // Laid out with the very font set on the painter below; with a different one,
            // QStaticText would have to lay the text out again while drawing.
            s.prepare(QTransform(), f);
            t = feitos.insert(Texto, s);
        }
        P->setFont(f);
        // Centres the text by ascent plus descent: a height of 14 in a row of 20 starts 3 pixels
        // down.
        P->drawStaticText(QPointF(R.left(), R.top() + (R.height() - alturas[Negrito ? 1 : 0]) / 2),
                          *t);
    }

    // A reference, not a copy: the debugger must exist whenever the list paints.
    const TDepurador& depurador;
    // These caches are mutable because they are filled from paint, which is const.
    mutable QFont fonte;
    mutable QFont fonteNegrito;
    mutable qreal alturas[2] = {0, 0};
    mutable QHash<QString, QStaticText> textos[2]; // normal, bold
};

} // namespace

// Builds the menu, then connects it, then prepares the tool windows. The entries are children of
// Depurar1 and the rest belongs to the main window or to this object, so nothing here is deleted
// by hand.
TDepuracao::TDepuracao(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {
    setObjectName(QStringLiteral("depuracao"));

    // The menu goes between "Conversor de bases" and "?".
    Depurar1 = new QMenu(QStringLiteral("&Depurar"), janela);
    Depurar1->setObjectName(QStringLiteral("Depurar1"));
    janela->menuBar()->insertMenu(janela->N1->menuAction(), Depurar1);
    auto item = [this](const char* Nome, const QString& Texto, const QKeySequence& Atalho) {
        QAction* a = Depurar1->addAction(Texto);
        a->setObjectName(QLatin1String(Nome));
        if (!Atalho.isEmpty()) a->setShortcut(Atalho);
        return a;
    };
    AlternarParada1 = item("AlternarParada1", QStringLiteral("&Alternar ponto de parada"),
                           QKeySequence(Qt::Key_F9));
    RemoverParadas1 = item("RemoverParadas1", QStringLiteral("Remover &todos os pontos de parada"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    VoltarPasso1 =
        item("VoltarPasso1", QStringLiteral("&Voltar um passo"), QKeySequence(Qt::Key_F7));
    Explicacao1 = item("Explicacao1", QStringLiteral("E&xplicação"), {});
    Variaveis1 = item("Variaveis1", QStringLiteral("Var&iáveis"), {});
    Saidas1 = item("Saidas1", QStringLiteral("&Saídas"), {});
    Depurar1->addSeparator();
    Executar1 = item("Executar1", QStringLiteral("&Executar"), QKeySequence(Qt::Key_F5));
    ExecutarAteCursor1 = item("ExecutarAteCursor1", QStringLiteral("Executar até o &cursor"),
                              QKeySequence(Qt::Key_F4));
    PassoAPasso1 = item("PassoAPasso1", QStringLiteral("&Passo a passo"), QKeySequence(Qt::Key_F8));
    Parar1 = item("Parar1", QStringLiteral("Pa&rar"), QKeySequence(Qt::SHIFT | Qt::Key_F5));

    connect(AlternarParada1, &QAction::triggered, this,
            Protegido(janela, [this] { AlternaParadaClick(); }));
    connect(RemoverParadas1, &QAction::triggered, this,
            Protegido(janela, [this] { RemoveParadasClick(); }));
    connect(VoltarPasso1, &QAction::triggered, this,
            Protegido(janela, [this] { VoltaPassoClick(); }));
    connect(Explicacao1, &QAction::triggered, this,
            Protegido(janela, [this] { ExplicacaoClick(); }));
    connect(Variaveis1, &QAction::triggered, this, Protegido(janela, [this] { VariaveisClick(); }));
    connect(ExecutarAteCursor1, &QAction::triggered, this,
            Protegido(janela, [this] { ExecutaAteCursorClick(); }));
    connect(Saidas1, &QAction::triggered, this, Protegido(janela, [this] { SaidasClick(); }));
    connect(Executar1, &QAction::triggered, this,
            Protegido(janela, [this] { janela->b_executarClick(); }));
    connect(PassoAPasso1, &QAction::triggered, this,
            Protegido(janela, [this] { janela->b_passoAPassoClick(); }));
    connect(Parar1, &QAction::triggered, this,
            Protegido(janela, [this] { janela->b_pararClick(); }));

    // The editor keeps breakpoints by line, the debugger by address: on each change the full set
    // of addresses is handed over again.
    if (TEditorFonte* editor = Editor()) {
        connect(editor, &TEditorFonte::ParadasMudaram, this, Protegido(janela, [this] {
                    Depurador.DefineParadas(Editor()->EnderecosDasParadas());
                }));
        connect(editor, &TEditorFonte::VoltouAoMontado, this,
                Protegido(janela, [this] { MarcaLinhaAtual(); }));
    }
    // Nothing to undo, nothing to offer: the entry (and F7) wait for a step.
    VoltarPasso1->setEnabled(false);
    // Enabled again on opening the menu, after Sincroniza, so that the count of saved steps is up
    // to date even if no refresh came before.
    connect(Depurar1, &QMenu::aboutToShow, this, Protegido(janela, [this] {
                Depurador.Sincroniza();
                VoltarPasso1->setEnabled(Depurador.PassosGuardados() > 0);
            }));

    // A view does not take ownership of its delegate, so dumpMem is also passed as its parent.
    janela->dumpMem->setItemDelegate(new TMarcasDump(janela->dumpMem, Depurador));
    connect(janela->dumpMem, &QListWidget::itemClicked, this, [this](QListWidgetItem* Escolhido) {
        const int linha = janela->dumpMem->row(Escolhido);
        ExecutaAcao(janela, [this, linha] { DumpClick(linha); });
    });

    // The function given builds the window and stores its pointer; until it runs, formExplicacao
    // stays nullptr, which the code below takes as "not built yet". The other two windows work
    // alike.
    Explicacao = new TJanelaAdiada(janela, QStringLiteral("formExplicacao"), [this] {
        formExplicacao = new TformExplicacao(janela, Depurador);
        // Ctrl+wheel sizes its text.
        AcompanhaTamanhoTexto(formExplicacao->listaExplicacao);
        return formExplicacao;
    });
    JanelaVariaveis = new TJanelaAdiada(janela, QStringLiteral("formVariaveis"), [this] {
        return formVariaveis = new TformVariaveis(janela, Variaveis, Depurador);
    });
    VoltaHistorico = new TVoltaHistorico(janela, this);
    JanelaSaidas = new TJanelaAdiada(janela, QStringLiteral("formSaidas"), [this] {
        return formSaidas = new TformSaidas(janela, Saidas);
    });
    // Feeds the outputs from each executed instruction with its step number, the number by which
    // VoltaPassoClick takes them back.
    Depurador.AoExecutar = [this](uint64_t Numero, int32_t Ender) { Saidas.Anota(Numero, Ender); };
}

// Gives nullptr when the main window's editor is not a TEditorFonte, so callers must test the
// result.
TEditorFonte* TDepuracao::Editor() const {
    return qobject_cast<TEditorFonte*>(janela->editor);
}

bool TDepuracao::Narrando() const {
    return Narra || QAccessible::isActive();
}

// The engine is told whether to explain the last instruction before it runs, since the sentence
// built afterwards draws on that explanation.
void TDepuracao::ExecutaLote(int32_t Maximo) {
    Depurador.ExplicaUltima(Narrando());
    const bool antes = Running;
    Depurador.Executa(Maximo);
    MostraParadaDeDado();
    // A sentence is due only when this tick ended the run. A tick that used up Maximo leaves
    // Running set, and a stop on data has had its sentence from MostraParadaDeDado.
    if (!antes || Running || !Narrando() || Depurador.ParouEmDado()) return;
    const QString ultima = UltimaFrase();
    // The target is tested before the breakpoints, so when both hold the cursor is announced. With
    // neither, the run is taken to have ended at the end of the program.
    if (Depurador.ChegouAoAlvo())
        anunciar = QStringLiteral("Chegou ao cursor, ") + OndeEsta(PC) +
                   QStringLiteral(" é a próxima") +
                   (ultima.isEmpty() ? QString() : QStringLiteral("; a última: ") + ultima);
    else if (Depurador.ParouEmParada())
        anunciar = QStringLiteral("Ponto de parada, ") + OndeEsta(PC) +
                   QStringLiteral(" é a próxima") +
                   (ultima.isEmpty() ? QString() : QStringLiteral("; a última: ") + ultima);
    else
        anunciar = QStringLiteral("Fim do programa. ") + ultima;
}

// Stores PC together with the address of the instruction that fired the stop. MarcaLinhaAtual
// marks that instruction rather than the next one for as long as PC keeps the stored value.
void TDepuracao::MostraParadaDeDado() {
    if (!Depurador.ParouEmDado()) return;
    pcDoDisparo = PC;
    enderDoDisparo = Depurador.EnderDoDisparo();
    const std::string& motivo = Depurador.ParadasDados.Motivo();
    const int32_t linha = MapaFonte.Linha(enderDoDisparo);
    const QString texto = QStringLiteral("Parada de dado: ") +
                          QString::fromUtf8(motivo.data(), static_cast<qsizetype>(motivo.size())) +
                          (linha > 0 ? QStringLiteral(", na linha %1").arg(linha) : QString()) +
                          QStringLiteral(" (endereço ") +
                          QString::fromLatin1(Hexa2(enderDoDisparo).c_str()) + QStringLiteral(").");
    if (formVariaveis) formVariaveis->MostraMotivo(texto);
    if (Narrando()) anunciar = texto;
}

void TDepuracao::PassoAPasso() {
    Depurador.ExplicaUltima(Narrando());
    Depurador.PassoUnico();
    if (Narrando()) anunciar = UltimaFrase();
}

QString TDepuracao::OndeEsta(int32_t Ender) const {
    const int32_t linha = MapaFonte.Linha(Ender);
    TEditorFonte* editor = Editor();
    if (linha <= 0 || !editor || editor->AlteradoDesdeMontagem())
        return QStringLiteral("Endereço ") + QString::fromLatin1(Hexa2(Ender & 0xFF).c_str());
    // The map counts lines from 1, the document's blocks from 0.
    QString texto = editor->document()->findBlockByNumber(linha - 1).text();
    const int comentario = texto.indexOf(QLatin1Char(';'));
    if (comentario >= 0) texto.truncate(comentario);
    texto = texto.simplified();
    return QStringLiteral("Linha %1").arg(linha) +
           (texto.isEmpty() ? QString() : QStringLiteral(", ") + texto);
}

QString TDepuracao::UltimaFrase() const {
    const TExplicacao& e = Depurador.UltimaExplicada();
    // Step 0 stands for no explained instruction, and gives an empty sentence that the callers
    // leave out.
    if (e.Passo == 0) return {};
    return OndeEsta(e.Ender) + QStringLiteral(": ") +
           QString::fromUtf8(e.Texto().data(), static_cast<qsizetype>(e.Texto().size()));
}

void TDepuracao::Anuncia(const QString& Frase) {
    ultimoAnuncio = Frase;
    AnunciaAoLeitor(janela, Frase);
}

// Drops the target left by an earlier run to the cursor, so that a plain run does not stop there.
void TDepuracao::ComecaExecucao() {
    Depurador.DefineAlvo(-1);
    Depurador.IgnoraProximaParada();
}

// Both refusals come before the run starts, so a failed command leaves the machine and the
// previous target as they were.
void TDepuracao::ExecutaAteCursorClick() {
    TEditorFonte* editor = Editor();
    if (!editor) return;
    if (editor->AlteradoDesdeMontagem())
        throw ErroDeAcao(QStringLiteral("O texto mudou desde a última compilação: compile-o de "
                                        "novo para executar até o cursor."));
    const int32_t linha = editor->textCursor().blockNumber() + 1;
    const int32_t ender = MapaFonte.EnderecoDaLinha(linha);
    if (ender < 0)
        throw ErroDeAcao(QStringLiteral("A linha %1 não colocou nenhuma instrução na memória: "
                                        "ponha o cursor numa linha com instrução.")
                             .arg(linha));
    janela->b_executarClick();
    // Defined after the click, not before: ComecaExecucao, the hook for "Executar", clears the
    // target.
    Depurador.DefineAlvo(ender);
}

void TDepuracao::VariaveisClick() {
    MostraJanela(JanelaVariaveis->Janela());
}

// The lines with errors are read from the listing's text, so without the listing window the editor
// gets an empty list. The listing is also put under watch here, once its window exists.
void TDepuracao::Montou() {
    std::vector<int32_t> erros;
    if (formAssembler) {
        // Must outlive linhas, whose views point into its bytes.
        const QByteArray texto = formAssembler->listagem->Texto().toUtf8();
        const std::vector<std::string_view> linhas = DivideLinhas(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
        erros = LinhasComErro(linhas);
        VigiaListagem();
    }
    if (TEditorFonte* editor = Editor()) editor->Montado(erros);
    Depurador.Sincroniza();
}

void TDepuracao::MarcaLinhaAtual() {
    TEditorFonte* editor = Editor();
    if (!editor) return;
    if (editor->AlteradoDesdeMontagem())
        editor->MarcaLinha(0);
    else if (!Running && pcDoDisparo == PC && enderDoDisparo >= 0)
        editor->MarcaLinha(MapaFonte.Linha(enderDoDisparo), InstrucaoAlterada(enderDoDisparo));
    else
        editor->MarcaLinha(MapaFonte.Linha(PC), InstrucaoAlterada(PC));
}

// The order counts: the debugger is synchronised first, stale stop data is cleared before the line
// is marked, and the announcement comes last, when the window already shows the new state.
void TDepuracao::Atualiza() {
    Depurador.Sincroniza();
    // Once a run goes on or PC has moved, the data stop is over and the mark returns to PC. This
    // must precede MarcaLinhaAtual.
    if (Running || PC != pcDoDisparo) pcDoDisparo = enderDoDisparo = -1;
    // The target is good for one run; kept after a stop, it would halt the next one. ExecutaLote
    // has read it by then, as it builds its sentence right after executing.
    if (!Running && Depurador.Alvo() >= 0) Depurador.DefineAlvo(-1);
    if (Variaveis.Acompanha()) Variaveis.AplicaParadas(Depurador.ParadasDados);
    // The lists of what ran and the watched words are read at a glance
    // while a run goes on: they are redrawn at most every IntervaloListasMs
    // then (every third tick of "Rápido"), and at once when the run stops,
    // after a step or a step back.
    const bool listas =
        !Running || !relogioListas.isValid() || relogioListas.elapsed() >= IntervaloListasMs;
    // Restarted at each redraw, also while stopped, so the interval counts from the last time the
    // lists were drawn.
    if (listas) relogioListas.start();
    if (formVariaveis && listas) formVariaveis->Atualiza();
    MostraNomesNoDump(janela->dumpMem);
    MarcaLinhaAtual();
    VoltarPasso1->setEnabled(Depurador.PassosGuardados() > 0);
    RepintaMarcasDump();
    MarcaLinhaDoPC(janela->dumpMem, PC);
    // A built but hidden window is skipped, which spares the work of filling it at each refresh.
    if (listas && formExplicacao && formExplicacao->isVisible()) formExplicacao->Atualiza();
    VoltaHistorico->Atualiza(listas);
    if (listas && formSaidas && formSaidas->isVisible()) formSaidas->Atualiza();

    // A run that stopped without a breakpoint or HLT was stopped by "Parar".
    if (rodava && !Running && anunciar.isEmpty() && Narrando())
        anunciar =
            QStringLiteral("Parado, ") + OndeEsta(PC) + QStringLiteral(" é a próxima") +
            (UltimaFrase().isEmpty() ? QString() : QStringLiteral("; a última: ") + UltimaFrase());
    // Updated after the test above, which needs the value of the previous refresh to see the run
    // end.
    rodava = Running;
    // The sentence is taken out before it is said, so a later refresh does not repeat it.
    if (!anunciar.isEmpty()) Anuncia(std::exchange(anunciar, QString()));
}

// Only the rows whose marks moved are repainted: a run refreshes the window
// at every tick, and two or three rows' marks change between ticks.
void TDepuracao::RepintaMarcasDump() {
    QListWidget* dump = janela->dumpMem;
    for (int linha = 0; linha < dump->count() && linha < static_cast<int>(marcasDump.size());
         ++linha) {
        const TMarcasLinha agora = MarcasDaLinha(Depurador, linha);
        auto& antes = marcasDump[static_cast<std::size_t>(linha)];
        // Caixa takes bits 0 to 7, Moldura 8 to 15, Negrito 16 to 23: a box on words 0 and 1 with
        // word 0 in bold is 010003 in hexadecimal. The top byte stays zero, so the initial value
        // with all bits set matches no row and each one is painted the first time.
        const uint32_t codigo = agora.Caixa | (agora.Moldura << 8) | (agora.Negrito << 16);
        if (codigo == antes) continue;
        antes = codigo;
        dump->viewport()->update(dump->visualItemRect(dump->item(linha)));
    }
}

void TDepuracao::AlternaParadaClick() {
    if (TEditorFonte* editor = Editor()) editor->AlternaParadaNoCursor();
}

void TDepuracao::RemoveParadasClick() {
    if (TEditorFonte* editor = Editor()) editor->RemoveParadas();
}

// Stops a run, then undoes the last instruction. The machine stays stopped
// afterwards, whatever Running was before that instruction.
void TDepuracao::VoltaPassoClick() {
    Running = false;
    const bool voltou = Depurador.VoltaPasso();
    // Read after the step back, so that the outputs return to the step the machine is now at. When
    // there was nothing to undo, the number is simply the current one.
    Saidas.VoltaAte(Depurador.NumeroPasso());
    if (!voltou) QApplication::beep();
    Running = false;
    if (Narrando())
        anunciar = voltou ? QStringLiteral("Voltou um passo, ") + OndeEsta(PC) +
                                QStringLiteral(" é a próxima")
                          : QStringLiteral("Não há passo para voltar");
    Depurador.Sincroniza();
    // The refresh also says the sentence left in anunciar.
    janela->AtualizaInterface();
}

void TDepuracao::ExplicacaoClick() {
    MostraJanela(Explicacao->Janela());
}

void TDepuracao::SaidasClick() {
    MostraJanela(JanelaSaidas->Janela());
}

void TDepuracao::DumpClick(int Linha) {
    // The dump has 32 rows of 8 words, and row() gives -1 for an item not in the list.
    if (Linha < 0 || Linha > 31) return;
    // Row 3, for example, gives address 24, which is 18 in hexadecimal.
    EnderAlterado = Linha * 8;
    janela->MostraAlterado();
}

// Called after each assembly, so the comparison keeps the work to once per listing. Both objects
// are needed: keys reach the listing itself, mouse events its viewport.
void TDepuracao::VigiaListagem() {
    if (!formAssembler || listagemVigiada == formAssembler->listagem) return;
    listagemVigiada = formAssembler->listagem;
    formAssembler->listagem->installEventFilter(this);
    formAssembler->listagem->viewport()->installEventFilter(this);
}

// Error lines stand above the source line they refer to, so the walk goes down from Indice and
// ends with the first line that is not an error. With errors at 10 and 11 and the source at 12,
// choosing 10 gathers all three. It gathers at most 64 lines.
int32_t TDepuracao::LinhaDaListagem(int Indice) const {
    if (!formAssembler) return 0;
    // The chosen line and the error lines down to the source line they stand above.
    const QByteArray prefixo(PrefixoErro.data(), static_cast<qsizetype>(PrefixoErro.size()));
    std::vector<QByteArray> textos;
    const TVisaoListagem* listagem = formAssembler->listagem;
    for (int i = Indice; i >= 0 && i < listagem->NumLinhas() && textos.size() < 64; ++i) {
        // Added before the test, so the line that ends the walk is included.
        textos.push_back(listagem->Linha(i).toUtf8());
        if (!textos.back().startsWith(prefixo)) break;
    }
    std::vector<std::string_view> linhas;
    // The views are taken once textos is complete and point into it, so it must live until
    // LinhaDaEscolha returns.
    for (const QByteArray& t : textos)
        linhas.emplace_back(t.constData(), static_cast<std::size_t>(t.size()));
    return LinhaDaEscolha(linhas, 0);
}

// Without a source line or an editor nothing happens; otherwise the caret moves first, then the
// main window comes to the front over the listing.
void TDepuracao::ListagemEscolhida(int Indice) {
    const int32_t linha = LinhaDaListagem(Indice);
    TEditorFonte* editor = Editor();
    if (linha <= 0 || !editor) return;
    editor->VaiParaLinha(linha);
    janela->raise();
    janela->activateWindow();
}

// A double-click or Enter on a listing line that leads to a source line
// goes there; on any other line the listing behaves as it always did.
bool TDepuracao::eventFilter(QObject* Alvo, QEvent* E) {
    if (!formAssembler || !listagemVigiada) return QObject::eventFilter(Alvo, E);
    TVisaoListagem* listagem = formAssembler->listagem;
    int indice = -1;
    if (Alvo == listagem->viewport() && E->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(E);
        indice = listagem->LinhaNoPonto(m->position().toPoint());
    } else if (Alvo == listagem && E->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(E);
        // Enter on the numeric keypad carries KeypadModifier, so that one is ignored; with Ctrl,
        // Shift or Alt the key is left to the listing.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            indice = listagem->Cursor().Linha;
    }
    // indice is still -1 for events that are not a choice, so the search for a source line runs
    // only for a double-click or Enter.
    if (indice < 0 || LinhaDaListagem(indice) <= 0) return QObject::eventFilter(Alvo, E);
    ExecutaAcao(janela, [this, indice] { ListagemEscolhida(indice); });
    // The event is consumed, so the listing does not act on the same click or key.
    return true;
}
