#include "TEditorFonte.h"

#include "uArquivoTexto.h"
#include "uMapaFonte.h"
#include "uPaleta.h"
#include "uRealce.h"

#include <QHashFunctions>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

// The gutter: a child of the editor drawn over its left viewport margin.
class TMargemEditor : public QWidget {
  public:
    explicit TMargemEditor(TEditorFonte* Editor) : QWidget(Editor), editor(Editor) {
        setObjectName(QStringLiteral("margemEditor"));
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return {editor->LarguraMargem(), 0}; }

  protected:
    void paintEvent(QPaintEvent* E) override { editor->PintaMargem(E); }
    void mousePressEvent(QMouseEvent* E) override {
        if (E->button() == Qt::LeftButton)
            editor->CliqueNaMargem(static_cast<int>(E->position().y()));
    }

  private:
    TEditorFonte* editor;
};

namespace {

// Columns between tab stops, for the Tab key and for tab characters alike.
constexpr int ColunasPorTabulacao = 8;

// How many spaces take a caret that stands after Antes (the start of its
// line) to the next tab stop; a tab character in Antes reaches a stop.
int EspacosAteTabulacao(QStringView Antes) {
    int coluna = 0;
    for (const QChar c : Antes)
        coluna = c == QLatin1Char('\t') ? (coluna / ColunasPorTabulacao + 1) * ColunasPorTabulacao
                                        : coluna + 1;
    return ColunasPorTabulacao - coluna % ColunasPorTabulacao;
}

// Draws a tab character up to the next tab stop of the editor's font.
void AjustaTabulacao(QPlainTextEdit* Editor) {
    Editor->setTabStopDistance(ColunasPorTabulacao *
                               QFontMetricsF(Editor->font()).horizontalAdvance(QLatin1Char(' ')));
}

QFont FonteMargem(const QFont& FonteEditor) {
    QFont f = FonteEditor;
    f.setPixelSize(std::max(8, FonteEditor.pixelSize() - 3));
    return f;
}

} // namespace

TEditorFonte::TEditorFonte(QWidget* Pai) : QPlainTextEdit(Pai) {
    margem = new TMargemEditor(this);
    realce = new TRealce(document());
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(LarguraMargem(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &TEditorFonte::AtualizaMargem);
    connect(document(), &QTextDocument::contentsChange, this, &TEditorFonte::TextoMudou);
    setViewportMargins(LarguraMargem(), 0, 0, 0);
    AjustaTabulacao(this);
}

void TEditorFonte::keyPressEvent(QKeyEvent* E) {
    const bool soTab =
        E->key() == Qt::Key_Tab && (E->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!soTab || isReadOnly()) {
        QPlainTextEdit::keyPressEvent(E);
        return;
    }
    // The spaces replace a selection, as a typed character would.
    QTextCursor c = textCursor();
    const QTextBlock bloco = document()->findBlock(c.selectionStart());
    const int noBloco = c.selectionStart() - bloco.position();
    c.insertText(
        QString(EspacosAteTabulacao(QStringView(bloco.text()).left(noBloco)), QLatin1Char(' ')));
    setTextCursor(c);
    ensureCursorVisible();
    E->accept();
}

int TEditorFonte::LarguraMargem() const {
    int digitos = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digitos;
    digitos = std::max(digitos, 2);
    const QFontMetrics m(FonteMargem(font()));
    return 4 + m.horizontalAdvance(QLatin1Char('9')) * digitos + m.height();
}

void TEditorFonte::changeEvent(QEvent* E) {
    QPlainTextEdit::changeEvent(E);
    if (E->type() != QEvent::FontChange) return;
    AjustaTabulacao(this);
    setViewportMargins(LarguraMargem(), 0, 0, 0);
    const QRect r = contentsRect();
    margem->setGeometry(QRect(r.left(), r.top(), LarguraMargem(), r.height()));
}

void TEditorFonte::resizeEvent(QResizeEvent* E) {
    QPlainTextEdit::resizeEvent(E);
    const QRect r = contentsRect();
    margem->setGeometry(QRect(r.left(), r.top(), LarguraMargem(), r.height()));
}

void TEditorFonte::AtualizaMargem(const QRect& R, int Dy) {
    if (Dy != 0)
        margem->scroll(0, Dy);
    else
        margem->update(0, R.y(), margem->width(), R.height());
}

void TEditorFonte::PintaMargem(QPaintEvent* E) {
    QPainter p(margem);
    const TCores& cores = Cores();
    p.fillRect(E->rect(), cores.Margem);
    p.setFont(FonteMargem(font()));
    const QFontMetrics m(p.font());
    const int diametro = std::max(6, m.height() - 4);
    QList<int> comParada = LinhasComParada();

    QTextBlock bloco = firstVisibleBlock();
    int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
    while (bloco.isValid() && topo <= E->rect().bottom()) {
        const int altura = qRound(blockBoundingRect(bloco).height());
        const int linha = bloco.blockNumber() + 1;
        if (bloco.isVisible() && topo + altura >= E->rect().top()) {
            // The running line's sign: a triangle at the gutter's left edge,
            // so the line is found without telling colours apart; an
            // overwritten instruction's line number also reads "*12".
            const bool marcada = linha == linhaMarcada;
            const bool avisa = marcada && marcaAlterada;
            if (marcada) {
                const int meio = topo + altura / 2;
                const int lado = std::max(4, altura / 2 - 1);
                const QPoint pontas[3] = {QPoint(1, meio - lado), QPoint(1, meio + lado),
                                          QPoint(1 + lado, meio)};
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(avisa ? cores.LinhaAlterada : cores.LinhaExecucao);
                p.drawPolygon(pontas, 3);
            }
            p.setPen(avisa ? cores.LinhaAlterada : cores.NumeroLinha);
            p.drawText(0, topo, margem->width() - diametro - 6, altura,
                       Qt::AlignRight | Qt::AlignVCenter,
                       avisa ? QLatin1Char('*') + QString::number(linha) : QString::number(linha));
            if (comParada.contains(linha)) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(cores.Parada);
                p.drawEllipse(margem->width() - diametro - 3, topo + (altura - diametro) / 2,
                              diametro, diametro);
            }
        }
        bloco = bloco.next();
        topo += altura;
    }
}

void TEditorFonte::CliqueNaMargem(int Y) {
    QTextBlock bloco = firstVisibleBlock();
    int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
    while (bloco.isValid()) {
        const int altura = qRound(blockBoundingRect(bloco).height());
        if (Y >= topo && Y < topo + altura) {
            AlternaParada(bloco.blockNumber() + 1);
            return;
        }
        topo += altura;
        bloco = bloco.next();
    }
}

int TEditorFonte::IndiceDaParada(int Linha) const {
    for (int i = 0; i < paradas.size(); ++i)
        if (paradas[i].Posicao.blockNumber() + 1 == Linha) return i;
    return -1;
}

int32_t TEditorFonte::EnderecoDaLinha(int Linha) const {
    return alterado ? -1 : MapaFonte.EnderecoDaLinha(Linha);
}

void TEditorFonte::AlternaParada(int Linha) {
    if (Linha < 1 || Linha > blockCount()) return;
    const int i = IndiceDaParada(Linha);
    if (i >= 0) {
        paradas.removeAt(i);
    } else {
        TParada nova;
        nova.Posicao = QTextCursor(document()->findBlockByNumber(Linha - 1));
        nova.Ender = EnderecoDaLinha(Linha);
        paradas.append(nova);
    }
    margem->update();
    emit ParadasMudaram();
}

void TEditorFonte::AlternaParadaNoCursor() {
    AlternaParada(textCursor().blockNumber() + 1);
}

void TEditorFonte::RemoveParadas() {
    paradas.clear();
    margem->update();
    emit ParadasMudaram();
}

QList<int> TEditorFonte::LinhasComParada() const {
    QList<int> linhas;
    for (const TParada& p : paradas)
        linhas.append(p.Posicao.blockNumber() + 1);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

std::vector<int32_t> TEditorFonte::EnderecosDasParadas() const {
    std::vector<int32_t> enderecos;
    for (const TParada& p : paradas)
        if (p.Ender >= 0) enderecos.push_back(p.Ender);
    return enderecos;
}

TEditorFonte::TIdentidade TEditorFonte::Identidade() const {
    return {document()->characterCount(), qHash(QStringView(document()->toRawText()), 0)};
}

void TEditorFonte::EnderecaParadas() {
    for (TParada& p : paradas)
        p.Ender = MapaFonte.EnderecoDaLinha(p.Posicao.blockNumber() + 1);
}

void TEditorFonte::DefineMontado(const TIdentidade& Texto) {
    montado = Texto;
    alterado = !(Identidade() == montado);
    if (alterado) {
        // The breakpoints stop nothing of a text the editor does not hold.
        for (TParada& p : paradas)
            p.Ender = -1;
        if (linhaMarcada != 0) MarcaLinha(0);
    } else {
        EnderecaParadas();
    }
    emit ParadasMudaram();
}

void TEditorFonte::Montado(const std::vector<int32_t>& LinhasComErro) {
    montado = Identidade();
    alterado = false;
    EnderecaParadas();

    // Underline the lines with errors now, and no longer the others.
    std::size_t k = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        const int linha = b.blockNumber() + 1;
        while (k < LinhasComErro.size() && LinhasComErro[k] < linha)
            ++k;
        const bool erro = k < LinhasComErro.size() && LinhasComErro[k] == linha;
        auto* dados = static_cast<TDadosLinha*>(b.userData());
        if (!dados && !erro) continue;
        if (!dados) {
            dados = new TDadosLinha;
            b.setUserData(dados);
        }
        if (dados->Erro != erro) {
            dados->Erro = erro;
            realce->rehighlightBlock(b);
        }
    }
    emit ParadasMudaram();
}

void TEditorFonte::TextoMudou(int Posicao, int Removidos, int Inseridos) {
    const int tamanho = document()->characterCount();
    // The whole text replaced (a new or opened file): its breakpoints go.
    if (Posicao == 0 && Removidos >= tamanhoAnterior - 1 && tamanhoAnterior > 1) Descarta(-1);
    tamanhoAnterior = tamanho;
    if (Removidos == 0 && Inseridos == 0) return;
    const bool estavaAlterado = alterado;
    // The digest is taken only when the length is that of the assembled text.
    alterado = tamanho != montado.Tamanho || !(Identidade() == montado);
    // Two breakpoints whose lines were joined become one.
    for (int i = paradas.size() - 1; i > 0; --i)
        for (int j = 0; j < i; ++j)
            if (paradas[j].Posicao.blockNumber() == paradas[i].Posicao.blockNumber()) {
                Descarta(i);
                break;
            }
    if (alterado && linhaMarcada != 0) MarcaLinha(0);
    margem->update();
    if (estavaAlterado && !alterado) {
        EnderecaParadas();
        emit ParadasMudaram();
        emit VoltouAoMontado();
    }
}

void TEditorFonte::Descarta(int Indice) {
    // While the document is cleared it keeps a copy of its cursors and puts
    // it back after this signal: a cursor destroyed now would stay in it,
    // freed. Its breakpoint leaves the list now and the cursor later.
    if (Indice < 0) {
        descartadas.append(paradas);
        paradas.clear();
    } else {
        descartadas.append(paradas.takeAt(Indice));
    }
    QMetaObject::invokeMethod(
        this, [this] { descartadas.clear(); }, Qt::QueuedConnection);
}

void TEditorFonte::MarcaLinha(int Linha, bool Alterada) {
    if (Linha < 0 || Linha > blockCount()) Linha = 0;
    if (Linha == 0) Alterada = false;
    if (Linha == linhaMarcada && Alterada == marcaAlterada) {
        if (Linha != 0) MostraMarca();
        return;
    }
    linhaMarcada = Linha;
    marcaAlterada = Alterada;
    QList<QTextEdit::ExtraSelection> selecoes;
    if (Linha != 0) {
        QTextEdit::ExtraSelection s;
        s.format.setBackground(Alterada ? Cores().LinhaAlterada : Cores().LinhaExecucao);
        s.format.setForeground(Alterada ? Cores().TextoAlterada : Cores().TextoExecucao);
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        s.cursor = QTextCursor(document()->findBlockByNumber(Linha - 1));
        selecoes.append(s);
    }
    // The editor reports the areas of the lines the selection left and
    // reached (updateRequest), and the margin repaints beside them
    // (AtualizaMargem): a run moves the mark at every tick, and the rest of
    // the margin, with the scroll bar under its foot, is not painted again.
    setExtraSelections(selecoes);
    if (Linha != 0) MostraMarca();
}

void TEditorFonte::MostraMarca() {
    // With lines unwrapped, the vertical scroll bar counts lines.
    QScrollBar* barra = verticalScrollBar();
    const int primeira = firstVisibleBlock().blockNumber();
    const int visiveis =
        std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
    const int alvo = linhaMarcada - 1;
    if (alvo < primeira || alvo >= primeira + visiveis)
        barra->setValue(std::max(0, alvo - visiveis / 3));
}

void TEditorFonte::VaiParaLinha(int Linha) {
    if (Linha < 1 || Linha > blockCount()) return;
    QTextCursor c(document()->findBlockByNumber(Linha - 1));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(c);
    centerCursor();
    setFocus();
}

std::string FonteDoEditor(const QPlainTextEdit& Editor) {
    const QByteArray utf8 = Editor.document()->toRawText().toUtf8();
    return TextoDeFonte(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
