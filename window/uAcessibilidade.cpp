#include "uAcessibilidade.h"

#include "TEditorFonte.h"
#include "TVisaoListagem.h"
#include "uHex.h"
#include "uMirlato.h"
#include "uPaleta.h"
#include "uRealce.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Dynamic properties that the accessible interfaces below read.
constexpr const char* PropLegenda = "zevoLegenda";  // caption read before a value
constexpr const char* PropRotulo = "zevoRotulo";    // the caption's widget
constexpr const char* PropPreparada = "zevoPronta"; // a secondary window already prepared
constexpr const char* PropAviso = "zevoAviso";      // the sentence of the notification below
const QString NomeAviso = QStringLiteral("avisoLeitor");

// The notification that a screen reader speaks as it appears (Orca reads a
// notification's name when it becomes showing): one pixel, painted with
// nothing, never focused, so the student's focus stays where it is.
class TAvisoAcessivel : public QAccessibleWidget {
  public:
    explicit TAvisoAcessivel(QWidget* W) : QAccessibleWidget(W, QAccessible::Notification) {}

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name) return widget()->property(PropAviso).toString();
        return QAccessibleWidget::text(T);
    }
};

// A label that shows a value: read as its caption and the value ("Visor 05",
// "PC 0C"), and labelled by the caption's widget.
class TValorAcessivel : public QAccessibleWidget {
  public:
    explicit TValorAcessivel(QWidget* W) : QAccessibleWidget(W, QAccessible::StaticText) {}

    QString text(QAccessible::Text T) const override {
        const auto* rotulo = static_cast<const QLabel*>(widget());
        const QString legenda = widget()->property(PropLegenda).toString();
        switch (T) {
        case QAccessible::Name:
            return rotulo->text().isEmpty() ? legenda : legenda + QLatin1Char(' ') + rotulo->text();
        case QAccessible::Value:
            return rotulo->text();
        default:
            return QAccessibleWidget::text(T);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Tipo) const override {
        auto r = QAccessibleWidget::relations(Tipo);
        if (Tipo & QAccessible::Label) {
            auto* legenda = widget()->property(PropRotulo).value<QWidget*>();
            if (legenda != nullptr)
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(legenda))
                    r.append({i, QAccessible::Label});
        }
        return r;
    }
};

// A secondary window: a dialog to assistive technology, named by its title.
// Qt's Window role reaches AT-SPI as a frame, the role of an application's
// main window; the windows beside the simulator's are dialogs, as the about
// box already is.
class TJanelaAcessivel : public QAccessibleWidget {
  public:
    explicit TJanelaAcessivel(QWidget* W) : QAccessibleWidget(W, QAccessible::Dialog) {}
};

// Offsets into the listing count UTF-16 units of the lines joined by line
// feeds, as the listing's whole text reads.
int Deslocamento(const TVisaoListagem* L, TVisaoListagem::TPosicao P) {
    int d = 0;
    for (int i = 0; i < P.Linha && i < L->NumLinhas(); ++i)
        d += static_cast<int>(L->Linha(i).size()) + 1;
    return d + P.Coluna;
}

TVisaoListagem::TPosicao Posicao(const TVisaoListagem* L, int Desloc) {
    TVisaoListagem::TPosicao p;
    for (p.Linha = 0; p.Linha < L->NumLinhas(); ++p.Linha) {
        const int tamanho = static_cast<int>(L->Linha(p.Linha).size());
        if (Desloc <= tamanho || p.Linha == L->NumLinhas() - 1) {
            p.Coluna = std::clamp(Desloc, 0, tamanho);
            return p;
        }
        Desloc -= tamanho + 1;
    }
    return p;
}

// The listing read as text: its lines, the caret and the selection.
class TListagemAcessivel : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TListagemAcessivel(QWidget* W) : QAccessibleWidget(W, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType T) override {
        if (T == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(T);
    }

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Value) return Listagem()->Texto();
        if (T == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Listagem");
        return QAccessibleWidget::text(T);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Text interface.
    void selection(int Indice, int* Inicio, int* Fim) const override {
        *Inicio = *Fim = 0;
        const TVisaoListagem* l = Listagem();
        if (Indice != 0 || !l->TemSelecao()) return;
        const int a = Deslocamento(l, l->Ancora());
        const int c = Deslocamento(l, l->Cursor());
        *Inicio = std::min(a, c);
        *Fim = std::max(a, c);
    }
    int selectionCount() const override { return Listagem()->TemSelecao() ? 1 : 0; }
    void addSelection(int Inicio, int Fim) override { setSelection(0, Inicio, Fim); }
    void removeSelection(int) override { Listagem()->PosicionaCursor(Listagem()->Cursor()); }
    void setSelection(int, int Inicio, int Fim) override {
        Listagem()->PosicionaCursor(Posicao(Listagem(), Inicio));
        Listagem()->PosicionaCursor(Posicao(Listagem(), Fim), true);
    }
    int cursorPosition() const override { return Deslocamento(Listagem(), Listagem()->Cursor()); }
    void setCursorPosition(int Desloc) override {
        Listagem()->PosicionaCursor(Posicao(Listagem(), Desloc));
    }
    QString text(int Inicio, int Fim) const override {
        return Listagem()->Texto().mid(Inicio, std::max(0, Fim - Inicio));
    }
    QString textBeforeOffset(int Desloc, QAccessible::TextBoundaryType Tipo, int* Inicio,
                             int* Fim) const override {
        const QString tudo = Listagem()->Texto();
        int i = 0;
        int f = 0;
        Limites(tudo, Desloc, Tipo, &i, &f);
        if (i <= 0) {
            *Inicio = *Fim = -1;
            return {};
        }
        Limites(tudo, i - 1, Tipo, Inicio, Fim);
        return tudo.mid(*Inicio, *Fim - *Inicio);
    }
    QString textAfterOffset(int Desloc, QAccessible::TextBoundaryType Tipo, int* Inicio,
                            int* Fim) const override {
        const QString tudo = Listagem()->Texto();
        int i = 0;
        int f = 0;
        Limites(tudo, Desloc, Tipo, &i, &f);
        if (f >= tudo.size()) {
            *Inicio = *Fim = -1;
            return {};
        }
        Limites(tudo, f, Tipo, Inicio, Fim);
        return tudo.mid(*Inicio, *Fim - *Inicio);
    }
    QString textAtOffset(int Desloc, QAccessible::TextBoundaryType Tipo, int* Inicio,
                         int* Fim) const override {
        const QString tudo = Listagem()->Texto();
        Limites(tudo, Desloc, Tipo, Inicio, Fim);
        return tudo.mid(*Inicio, *Fim - *Inicio);
    }
    int characterCount() const override { return static_cast<int>(Listagem()->Texto().size()); }
    QRect characterRect(int Desloc) const override {
        const TVisaoListagem* l = Listagem();
        const TVisaoListagem::TPosicao p = Posicao(l, Desloc);
        const QPoint canto = l->viewport()->mapToGlobal(l->PontoDaLinha(p.Linha));
        const QFontMetrics m(l->font());
        return {QPoint(canto.x(), canto.y() - m.height() / 2),
                QSize(m.horizontalAdvance(QLatin1Char('0')), m.height())};
    }
    int offsetAtPoint(const QPoint& Ponto) const override {
        const TVisaoListagem* l = Listagem();
        const int linha = l->LinhaNoPonto(l->viewport()->mapFromGlobal(Ponto));
        return Deslocamento(l, {linha, 0});
    }
    void scrollToSubstring(int Inicio, int) override {
        Listagem()->PosicionaCursor(Posicao(Listagem(), Inicio));
    }
    QString attributes(int Desloc, int* Inicio, int* Fim) const override {
        *Inicio = 0;
        *Fim = characterCount();
        (void)Desloc;
        return {};
    }

  private:
    TVisaoListagem* Listagem() const { return static_cast<TVisaoListagem*>(widget()); }

    // The piece of Tudo of kind Tipo that holds offset Desloc.
    static void Limites(const QString& Tudo, int Desloc, QAccessible::TextBoundaryType Tipo,
                        int* Inicio, int* Fim) {
        const int n = static_cast<int>(Tudo.size());
        Desloc = std::clamp(Desloc, 0, n);
        switch (Tipo) {
        case QAccessible::CharBoundary:
            *Inicio = Desloc;
            *Fim = std::min(n, Desloc + 1);
            return;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder achador(Tipo == QAccessible::WordBoundary
                                            ? QTextBoundaryFinder::Word
                                            : QTextBoundaryFinder::Sentence,
                                        Tudo);
            achador.setPosition(Desloc);
            if (!achador.isAtBoundary()) achador.toPreviousBoundary();
            *Inicio = std::max(0, static_cast<int>(achador.position()));
            *Fim = static_cast<int>(achador.toNextBoundary());
            if (*Fim < 0) *Fim = n;
            return;
        }
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            const int antes =
                Desloc == 0 ? -1
                            : static_cast<int>(Tudo.lastIndexOf(QLatin1Char('\n'), Desloc - 1));
            const int depois = static_cast<int>(Tudo.indexOf(QLatin1Char('\n'), Desloc));
            *Inicio = antes + 1;
            *Fim = depois < 0 ? n : depois + 1;
            return;
        }
        case QAccessible::NoBoundary:
            *Inicio = 0;
            *Fim = n;
            return;
        }
    }
};

QAccessibleInterface* Fabrica(const QString& Classe, QObject* Objeto) {
    auto* w = qobject_cast<QWidget*>(Objeto);
    if (w == nullptr) return nullptr;
    if (Classe == QLatin1String("QLabel") && w->property(PropLegenda).isValid())
        return new TValorAcessivel(w);
    if (Classe == QLatin1String("TVisaoListagem")) return new TListagemAcessivel(w);
    if (Classe == QLatin1String("QWidget") && w->objectName() == NomeAviso)
        return new TAvisoAcessivel(w);
    // The program's own secondary windows are plain widgets with a window flag.
    if (w->isWindow() && Classe.startsWith(QLatin1String("Tform")) &&
        Classe != QLatin1String("TformPrincipal"))
        return new TJanelaAcessivel(w);
    return nullptr;
}

void Nomeia(QWidget* W, const QString& Nome, const QString& Descricao = {}) {
    W->setAccessibleName(Nome);
    if (!Descricao.isEmpty()) W->setAccessibleDescription(Descricao);
}

// Drops the accessible interface made for W so far, so that the next one
// comes from Fabrica. A label makes its interface when it is given its
// first text, before it can be marked as a value.
void Renova(QObject* W) {
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(W))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void Legenda(QLabel* Valor, const QString& Texto, QWidget* Rotulo) {
    Valor->setProperty(PropLegenda, Texto);
    Valor->setProperty(PropRotulo, QVariant::fromValue(Rotulo));
    Renova(Valor);
}

// The next (or previous) control that Tab would reach from De in its window.
QWidget* ProximoFoco(QWidget* De, bool Avanca) {
    QWidget* w = De;
    for (;;) {
        w = Avanca ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == nullptr || w == De) return nullptr;
        if (w->window() == De->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr)
            return w;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab leave a control that keeps Tab for itself.
class TSaidaComCtrlTab : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::KeyPress && Evento->type() != QEvent::ShortcutOverride)
            return false;
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (!(k->modifiers() & Qt::ControlModifier)) return false;
        if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return false;
        if (Evento->type() == QEvent::ShortcutOverride) {
            Evento->accept();
            return true;
        }
        const bool avanca = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
        if (QWidget* proximo = ProximoFoco(static_cast<QWidget*>(Alvo), avanca))
            proximo->setFocus(avanca ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

// A switch picture that had the focus and was hidden hands it to its twin,
// so the student stays on the switch just toggled; each picture's checked
// state is the switch's.
class TFocoDaChave : public QObject {
  public:
    // The pictures are taken now: the filter also sees them hidden while
    // the main window is being destroyed, when its members are no more.
    TFocoDaChave(TformPrincipal* Janela) : QObject(Janela) {
        for (int k = 0; k < 8; ++k) {
            offs[k] = Janela->chOff[k];
            ons[k] = Janela->chOn[k];
        }
    }

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::Hide && Evento->type() != QEvent::Show) return false;
        for (int k = 0; k < 8; ++k) {
            TBotaoImagem* off = offs[k];
            TBotaoImagem* on = ons[k];
            if (Alvo != off && Alvo != on) continue;
            auto* foto = static_cast<TBotaoImagem*>(Alvo);
            TBotaoImagem* gemea = foto == off ? on : off;
            if (Evento->type() == QEvent::Show) {
                foto->setChecked(foto == on);
                if (pendente == foto) {
                    pendente = nullptr;
                    foto->setFocus(Qt::OtherFocusReason);
                }
            } else if (foto->hasFocus()) {
                if (gemea->isVisible())
                    gemea->setFocus(Qt::OtherFocusReason);
                else
                    pendente = gemea;
            }
            return false;
        }
        return false;
    }

  private:
    std::array<TBotaoImagem*, 8> offs{};
    std::array<TBotaoImagem*, 8> ons{};
    QWidget* pendente = nullptr;
};

// The secondary windows: prepared on their first show, and activated on
// every show so that the window a command opens takes the keyboard.
class TJanelasSecundarias : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::Show || !Alvo->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(Alvo);
        if (!w->isWindow() || w == formPrincipal || qobject_cast<QDialog*>(w) != nullptr ||
            w->windowType() == Qt::Popup || w->parentWidget() == nullptr)
            return false;
        if (!QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("Tform")))
            return false;
        PreparaJanelaSecundaria(w);
        w->activateWindow();
        return false;
    }
};

// The control a student works in first, in each secondary window.
QWidget* PrimeiroControle(QWidget* Janela) {
    static const struct {
        const char* Janela;
        const char* Controle;
    } primeiros[] = {{"formAssembler", "listagem"}, {"formExplicacao", "listaExplicacao"},
                     {"formResultados", "tabela"},  {"formEnunciado", "texto"},
                     {"formHex", "Edit1"},          {"formAjuda", "memoAjuda"},
                     {"formAutoMonta", "b_lda"},    {"formVariaveis", "tabelaVariaveis"},
                     {"formSaidas", "listaSaidas"}, {"formHistorico", "tabelaHistorico"},
                     {"formEntrada", "e_valores"}};
    for (const auto& p : primeiros)
        if (Janela->objectName() == QLatin1String(p.Janela))
            return Janela->findChild<QWidget*>(QLatin1String(p.Controle));
    return nullptr;
}

} // namespace

QString NomeDaChave(int K) {
    return QStringLiteral("Chave %1, valor %2").arg(7 - K).arg(128 >> K);
}

namespace {

void Fundo(QWidget* W, const QColor& Cor) {
    QPalette p = W->palette();
    p.setColor(QPalette::Window, Cor);
    W->setPalette(p);
}

// What a style sheet leaves hard to use on the panel: the buttons ("Limpar"
// the smallest) lose the padding they have no room for, so their captions
// show whole,
// and "Rápido" its caption and box in the panel's text colour, filled when
// checked, on the execution box's colour.
void AjustaAoEstilo(TformPrincipal* J) {
    if (qApp->styleSheet().isEmpty()) return;
    const TCores& c = Cores();
    // The panel's buttons are drawn to the size of their captions: none has
    // room for a style sheet's padding.
    for (QPushButton* b : J->findChildren<QPushButton*>()) {
        if (b->window() != J) continue;
        const QFont fonte = b->font();
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        b->setFont(fonte);
    }
    const QFont fonteRapido = J->cb_rapido->font();
    J->cb_rapido->setStyleSheet(QStringLiteral("QCheckBox { color: %1; background: transparent; }"
                                               "QCheckBox::indicator { width: 11px; height: 11px;"
                                               " border: 2px solid %1; background: %2; }"
                                               "QCheckBox::indicator:checked { background: %1; }")
                                    .arg(c.TextoPainel.name(), c.PainelCiano.name()));
    J->cb_rapido->setFont(fonteRapido);
}

// A palette changed while the program runs (the desktop's, or one the
// application sets): every colour is worked out again and the panel, the
// running line, the highlighting and the dump's marks are painted with it.
class TMudancaDePaleta : public QObject {
  public:
    explicit TMudancaDePaleta(TformPrincipal* J) : QObject(J), janela(J) {}

  protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Alvo == janela && Evento->type() == QEvent::ApplicationPaletteChange)
            QTimer::singleShot(0, this, [this] { Repinta(); });
        return QObject::eventFilter(Alvo, Evento);
    }

  private:
    void Repinta() {
        EsqueceCores();
        const TCores& c = Cores();
        TformPrincipal* j = janela;
        Fundo(j->GroupBox1, c.PainelCeu);
        Fundo(j->GroupBox2, c.PainelCeu);
        Fundo(j->GroupBox3, c.PainelCiano);
        Fundo(j->l_teclado, c.PainelCiano);
        Fundo(j->l_display, c.Visor);
        Fundo(j->p_banner, c.Faixa);
        QPalette p = j->p_banner->palette();
        p.setColor(QPalette::WindowText, c.TextoFaixa);
        j->p_banner->setPalette(p);
        AjustaAoEstilo(j);
        if (auto* editor = qobject_cast<TEditorFonte*>(j->editor)) {
            const int linha = editor->LinhaMarcada();
            editor->MarcaLinha(0);
            editor->MarcaLinha(linha);
            if (editor->Realce()) editor->Realce()->rehighlight();
        }
        for (QWidget* w : QApplication::allWidgets())
            w->update();
    }

    TformPrincipal* janela;
};

} // namespace

void PreparaAcessibilidade(TformPrincipal* Janela) {
    static bool fabrica = false;
    if (!fabrica) {
        fabrica = true;
        QAccessible::installFactory(Fabrica);
    }
    TformPrincipal* j = Janela;

    // The toolbar's pictures: named as their menu entries.
    Nomeia(j->NewBnt, QStringLiteral("Novo"), QStringLiteral("Começa um programa novo"));
    Nomeia(j->OpenBtn, QStringLiteral("Abrir"), QStringLiteral("Abre um programa fonte"));
    Nomeia(j->SaveBtn, QStringLiteral("Salvar"), QStringLiteral("Salva o programa fonte"));
    Nomeia(j->CutBtn, QStringLiteral("Recortar"), QStringLiteral("Cortar seleção"));
    Nomeia(j->CopyBtn, QStringLiteral("Copiar"), QStringLiteral("Copiar seleção"));
    Nomeia(j->PasteBtn, QStringLiteral("Colar"), QStringLiteral("Cola no editor"));
    Nomeia(j->SpeedButton1, QStringLiteral("Tutor de programação"),
           QStringLiteral("Abre a criação tutorada de programas"));

    // The switches: each picture a checkable button that Tab reaches and
    // Space toggles, checked when its switch is on.
    auto* foco = new TFocoDaChave(j);
    for (int k = 0; k < 8; ++k) {
        for (TBotaoImagem* foto : {j->chOff[k], j->chOn[k]}) {
            Nomeia(foto, NomeDaChave(k),
                   QStringLiteral("Espaço liga ou desliga; as teclas 0 a 7 alternam os bits, "
                                  "dois dígitos hexadecimais definem as oito chaves"));
            foto->setCheckable(true);
            foto->setChecked(foto == j->chOn[k]);
            foto->setFocusPolicy(Qt::StrongFocus);
            foto->installEventFilter(foco);
        }
    }

    // The lamps: each picture named with its state.
    Nomeia(j->LedOn_dado, QStringLiteral("Pronto: aceso"), QStringLiteral("Lâmpada"));
    Nomeia(j->ledOff_dado, QStringLiteral("Pronto: apagado"), QStringLiteral("Lâmpada"));
    Nomeia(j->ledOn_exec, QStringLiteral("Execução: aceso"), QStringLiteral("Lâmpada"));
    Nomeia(j->ledOff_exec, QStringLiteral("Execução: apagado"), QStringLiteral("Lâmpada"));

    // The values, read with their captions.
    Legenda(j->l_display, QStringLiteral("Visor"), j->Label5);
    Legenda(j->l_teclado, QStringLiteral("Valor"), j->Label6);
    Legenda(j->l_PC, QStringLiteral("PC"), j->b_PC);
    Legenda(j->l_ACC, QStringLiteral("ACC"), j->b_ACC);
    Legenda(j->l_Z, QStringLiteral("Z"), j->b_Z);
    Legenda(j->l_N, QStringLiteral("N"), j->b_N);
    Legenda(j->l_instrucao, QStringLiteral("Próxima instrução"), j->GroupBox1);
    Legenda(j->l_operInstrucao, QStringLiteral("Operando"), j->GroupBox1);
    j->Label5->setBuddy(j->l_display);
    j->Label6->setBuddy(j->l_teclado);
    Nomeia(j->b_PC, QStringLiteral("PC"), QStringLiteral("Muda o valor do PC"));
    Nomeia(j->b_ACC, QStringLiteral("ACC"), QStringLiteral("Muda o valor do ACC"));
    Nomeia(j->b_Z, QStringLiteral("Z"), QStringLiteral("Muda o flag Z"));
    Nomeia(j->b_N, QStringLiteral("N"), QStringLiteral("Muda o flag N"));
    Nomeia(j->b_zera, QStringLiteral("Limpar"), QStringLiteral("Apaga a lâmpada Pronto"));
    Nomeia(j->b_entrar, QStringLiteral("Entrar"), QStringLiteral("Acende a lâmpada Pronto"));

    // The memory and the source.
    Nomeia(j->dumpMem, QStringLiteral("Memória"),
           QStringLiteral("Oito palavras por linha, em hexadecimal"));
    j->Label3->setBuddy(j->e_ender);
    j->Label8->setBuddy(j->e_valor);
    Nomeia(j->e_ender, QStringLiteral("Endereço"));
    Nomeia(j->e_valor, QStringLiteral("Novo valor"));
    Nomeia(j->b_recua, QStringLiteral("Endereço anterior"));
    Nomeia(j->b_avanca, QStringLiteral("Próximo endereço"));
    Nomeia(j->editor, QStringLiteral("Programa"),
           QStringLiteral("Programa fonte; Ctrl+Tab sai do editor"));

    j->editor->installEventFilter(new TSaidaComCtrlTab(j));

    // The front panel's keys.
    auto* teclas = new TTeclasPainel(j);
    for (QWidget* w : j->GroupBox2->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(teclas);

    qApp->installEventFilter(new TJanelasSecundarias(j));
    j->installEventFilter(new TMudancaDePaleta(j));

    // A style sheet gives every widget it styles the application's font
    // instead of the window's, and paints a background under every label:
    // the window's font is kept, so no caption is cut and every menu stays
    // on the menu bar, and the next instruction's labels stay transparent
    // over the register box's caption. A widget the style sheet already
    // polished (a caption sized to its text when it was built) holds the
    // application's font as if it were its own: what its font does not set
    // itself comes from its parent, parents first, as without a style sheet.
    if (!qApp->styleSheet().isEmpty()) {
        AjustaAoEstilo(j);
        for (QLabel* l : {j->l_instrucao, j->l_operInstrucao}) {
            const QFont fonte = l->font();
            l->setStyleSheet(QStringLiteral("background: transparent"));
            l->setFont(fonte);
        }
        j->menuBar()->setFont(j->font());
        for (QWidget* w : j->findChildren<QWidget*>()) {
            QFont fonte = w->font();
            if (!w->isWindow() && !w->testAttribute(Qt::WA_SetFont)) {
                fonte = fonte.resolve(w->parentWidget()->font());
                fonte.setResolveMask(QFont::AllPropertiesResolved);
            }
            w->setFont(fonte);
        }
    }
}

void PreparaJanelaSecundaria(QWidget* Janela) {
    if (Janela->property(PropPreparada).toBool()) return;
    Janela->setProperty(PropPreparada, true);

    Renova(Janela);
    for (auto* l : Janela->findChildren<TVisaoListagem*>())
        Renova(l);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), Janela);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, Janela, &QWidget::close);

    if (QWidget* primeiro = PrimeiroControle(Janela)) primeiro->setFocus();

    auto nomeia = [Janela](const char* Nome, const QString& Texto) {
        if (auto* w = Janela->findChild<QWidget*>(QLatin1String(Nome))) w->setAccessibleName(Texto);
    };
    const QString nome = Janela->objectName();
    if (nome == QLatin1String("formAssembler")) {
        nomeia("listagem", QStringLiteral("Listagem"));
        nomeia("b_clipboard", QStringLiteral("Copiar para o Clipboard"));
        if (auto* l = Janela->findChild<QWidget*>(QStringLiteral("listagem")))
            l->installEventFilter(new TSaidaComCtrlTab(Janela));
    } else if (nome == QLatin1String("formExplicacao")) {
        nomeia("listaExplicacao", QStringLiteral("Explicações"));
    } else if (nome == QLatin1String("formVariaveis")) {
        nomeia("tabelaVariaveis", QStringLiteral("Variáveis"));
        nomeia("l_motivo", QStringLiteral("Última parada de dado"));
    } else if (nome == QLatin1String("formSaidas")) {
        nomeia("listaSaidas", QStringLiteral("Saídas: valores escritos no visor e na faixa"));
        nomeia("b_limparSaidas", QStringLiteral("Limpar as saídas"));
    } else if (nome == QLatin1String("formHistorico")) {
        nomeia("tabelaHistorico", QStringLiteral("Histórico dos registradores"));
        nomeia("b_copiar", QStringLiteral("Copiar as linhas selecionadas"));
    } else if (nome == QLatin1String("formEntrada")) {
        nomeia("e_valores", QStringLiteral("Valores de entrada"));
    } else if (nome == QLatin1String("formResultados")) {
        nomeia("tabela", QStringLiteral("Casos"));
        nomeia("l_resumo", QStringLiteral("Resumo"));
    } else if (nome == QLatin1String("formEnunciado")) {
        nomeia("texto", QStringLiteral("Enunciado"));
    } else if (nome == QLatin1String("formHex")) {
        nomeia("Edit1", QStringLiteral("Número a converter"));
        if (auto* r = Janela->findChild<QLabel*>(QStringLiteral("l_resposta")))
            Legenda(r, QStringLiteral("Resultado"), nullptr);
    } else if (nome == QLatin1String("formAjuda")) {
        nomeia("memoAjuda", QStringLiteral("Lista de instruções"));
    } else if (nome == QLatin1String("formAutoMonta")) {
        nomeia("e_comentario", QStringLiteral("Comentário"));
        nomeia("e_rotulo", QStringLiteral("Rótulo"));
        nomeia("e_operando", QStringLiteral("Operando"));
        if (auto* l = Janela->findChild<QLabel*>(QStringLiteral("l_instr")))
            Legenda(l, QStringLiteral("Instrução"), nullptr);
    }
}

void AnunciaAoLeitor(QWidget* Janela, const QString& Frase) {
    if (Frase.isEmpty()) return;
    auto* aviso = Janela->findChild<QWidget*>(NomeAviso, Qt::FindDirectChildrenOnly);
    if (!aviso) {
        aviso = new QWidget(Janela);
        aviso->setObjectName(NomeAviso);
        aviso->setGeometry(0, 0, 1, 1);
        aviso->setFocusPolicy(Qt::NoFocus);
        aviso->setAttribute(Qt::WA_TransparentForMouseEvents);
        Renova(aviso);
    }
    aviso->setProperty(PropAviso, Frase);
    // Hidden and shown again: each sentence is a notification that appears.
    aviso->hide();
    aviso->show();
}

void MarcaLinhaDoPC(QListWidget* Dump, int32_t Pc) {
    const int linhaPC = (Pc & 0xFF) / 8;
    const QString marca =
        QStringLiteral(", PC em ") + QString::fromLatin1(Hexa2(Pc & 0xFF).c_str());
    for (int i = 0; i < Dump->count(); ++i) {
        QListWidgetItem* item = Dump->item(i);
        const QString lido = i == linhaPC ? item->text() + marca : QString();
        if (item->data(Qt::AccessibleTextRole).toString() != lido)
            item->setData(Qt::AccessibleTextRole, lido.isEmpty() ? QVariant() : QVariant(lido));
    }
}

TTeclasPainel::TTeclasPainel(TformPrincipal* Janela) : QObject(Janela), janela(Janela) {}

bool TTeclasPainel::Digito(QChar Tecla, int64_t Momento) {
    const int valor = Tecla.isDigit() && Tecla.unicode() < 128 ? Tecla.unicode() - '0'
                      : (Tecla.toUpper() >= QLatin1Char('A') && Tecla.toUpper() <= QLatin1Char('F'))
                          ? Tecla.toUpper().unicode() - 'A' + 10
                          : -1;
    if (valor < 0) return false;
    if (primeiro >= 0 && Momento - momentoPrimeiro <= TempoPar) {
        PoeChaves(primeiro * 16 + valor);
        primeiro = -1;
        return true;
    }
    primeiro = valor;
    momentoPrimeiro = Momento;
    // A digit of a bit toggles it at once; a pair that follows sets all eight.
    if (valor <= 7) {
        const int k = 7 - valor;
        TBotaoImagem* visivel = janela->chOff[k]->isHidden() ? janela->chOn[k] : janela->chOff[k];
        visivel->click();
    }
    return true;
}

void TTeclasPainel::PoeChaves(int32_t Valor) {
    for (int k = 0; k < 8; ++k) {
        const bool liga = (Valor & (128 >> k)) != 0;
        const bool ligada = janela->chOff[k]->isHidden();
        if (liga != ligada) (ligada ? janela->chOn[k] : janela->chOff[k])->click();
    }
}

bool TTeclasPainel::eventFilter(QObject* Alvo, QEvent* Evento) {
    (void)Alvo;
    if (Evento->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(Evento);
    if ((k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier ||
        k->text().size() != 1)
        return false;
    static QElapsedTimer relogio;
    if (!relogio.isValid()) relogio.start();
    return Digito(k->text().at(0), relogio.elapsed());
}
