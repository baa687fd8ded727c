/*
 * Shows and edits a text kept as UTF-8 bytes in dados, with linhas holding the start and size of
 * each line. An edit never moves bytes: it appends the new lines to dados and points linhas at
 * them, so the order in dados need not be that of the text, and replaced bytes stay until
 * TrocaTexto. Positions count QString characters, while drawing and measuring work on the text
 * with its tabs expanded. Keys and the mouse move the caret through Move, and typing, pasting and
 * deleting go through SubstituiSelecao. There is always at least one line, which Limita relies on.
 */
#include "TVisaoListagem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace {

// Room between the viewport's edge and the text.
constexpr int Margem = 4;
// Shared by the drawing, the caret and the width estimate, which must agree on where a stop lies.
constexpr int ColunasPorTab = 8;

// Column where Coluna of Texto lands once every tab goes to the next stop.
int ColunaExpandida(const QString& Texto, int Coluna) {
    int c = 0;
    // In "a\tb", column 2 lands on 8: the letter takes c to 1 and the tab to (1 / 8 + 1) * 8. A
    // tab already on a stop advances a whole one, from 8 to 16. A column past the end counts as
    // the end.
    for (int i = 0; i < Coluna && i < Texto.size(); ++i)
        c = Texto[i] == QLatin1Char('\t') ? (c / ColunasPorTab + 1) * ColunasPorTab : c + 1;
    return c;
}

// Texto with its tabs turned into spaces up to the next stop.
QString ExpandeTabs(const QString& Texto) {
    if (!Texto.contains(QLatin1Char('\t'))) return Texto;
    QString r;
    r.reserve(Texto.size() + ColunasPorTab);
    for (QChar c : Texto) {
        // With 3 characters so far a tab adds 5 spaces, with 8 it adds 8. This matches
        // ColunaExpandida, whose result can therefore index the expanded text.
        if (c == QLatin1Char('\t'))
            r.append(QString(ColunasPorTab - r.size() % ColunasPorTab, QLatin1Char(' ')));
        else
            r.append(c);
    }
    return r;
}

} // namespace

TVisaoListagem::TVisaoListagem(QWidget* Pai) : QAbstractScrollArea(Pai) {
    // An empty text is one empty line, so that the caret has a place.
    linhas.push_back({});
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends no input method events here.
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    AtualizaBarras();
}

// ---------------------------------------------------------------------------
// The text

void TVisaoListagem::TrocaTexto(std::string Utf8) {
    dados = std::move(Utf8);
    linhas.clear();
    maxColunas = 0;
    const char* base = dados.data();
    std::size_t inicio = 0;
    while (true) {
        // After a final line feed the search covers zero bytes and finds nothing, so "a\n" gives
        // two lines, the second empty; an empty text gives one.
        const void* lf = std::memchr(base + inicio, '\n', dados.size() - inicio);
        const std::size_t fim =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : dados.size();
        linhas.push_back({inicio, fim - inicio});
        NotaLargura(std::string_view(base + inicio, fim - inicio));
        if (!lf) break;
        inicio = fim + 1;
    }
    // The old positions may lie outside the new text, so they go back to the start before anything
    // is drawn.
    cursor = ancora = {};
    AtualizaBarras();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TVisaoListagem::AcrescentaLinha(std::string_view Utf8) {
    // The start is the size before the append. The text is taken as one line and is not split at
    // line feeds.
    const TTrecho trecho{dados.size(), Utf8.size()};
    dados.append(Utf8);
    NotaLargura(Utf8);
    // The sole empty line of a cleared view is filled, so the first line added does not follow a
    // blank one. The caret and the scroll position stay where they are.
    if (linhas.size() == 1 && linhas.front().Tamanho == 0)
        linhas.front() = trecho;
    else
        linhas.push_back(trecho);
    AtualizaBarras();
    viewport()->update();
}

void TVisaoListagem::Limpa() {
    TrocaTexto({});
}

std::string_view TVisaoListagem::Bytes(int Indice) const {
    const TTrecho& t = linhas[static_cast<std::size_t>(Indice)];
    // The view points into dados and holds only until dados next changes, since an append may move
    // the buffer.
    return std::string_view(dados).substr(t.Inicio, t.Tamanho);
}

QString TVisaoListagem::Linha(int Indice) const {
    const std::string_view b = Bytes(Indice);
    return QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
}

QString TVisaoListagem::Texto() const {
    std::string tudo;
    // Starts from the number of lines to leave room for the line feeds, which linhas does not
    // store.
    std::size_t tamanho = linhas.size();
    for (const TTrecho& t : linhas)
        tamanho += t.Tamanho;
    tudo.reserve(tamanho);
    for (int i = 0; i < NumLinhas(); ++i) {
        if (i > 0) tudo += '\n';
        tudo.append(Bytes(i));
    }
    return QString::fromUtf8(tudo.data(), static_cast<qsizetype>(tudo.size()));
}

// Appends Texto to dados and returns its place; the caller must put that in linhas. Earlier
// entries stay valid because they are offsets, not pointers.
TVisaoListagem::TTrecho TVisaoListagem::Guarda(const QString& Texto) {
    const QByteArray utf8 = Texto.toUtf8();
    const TTrecho trecho{dados.size(), static_cast<std::size_t>(utf8.size())};
    dados.append(utf8.constData(), trecho.Tamanho);
    NotaLargura(std::string_view(utf8.constData(), trecho.Tamanho));
    return trecho;
}

void TVisaoListagem::NotaLargura(std::string_view Utf8) {
    // Each character is one column: count the bytes that start one. A tab
    // may take up to a whole stop.
    int colunas = 0;
    for (char c : Utf8) {
        if (c == '\t')
            colunas += ColunasPorTab;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++colunas;
    }
    // Only grows until TrocaTexto resets it, so deleting the widest line does not narrow the
    // scroll range.
    maxColunas = std::max(maxColunas, colunas);
}

// ---------------------------------------------------------------------------
// Caret, selection, editing

TVisaoListagem::TPosicao TVisaoListagem::Limita(TPosicao P) const {
    // The line comes first because the column's limit depends on it. Callers may pass a line such
    // as -1, as the Up key does on the first line.
    P.Linha = std::clamp(P.Linha, 0, NumLinhas() - 1);
    P.Coluna = std::clamp(P.Coluna, 0, TamanhoLinha(P.Linha));
    return P;
}

void TVisaoListagem::PosicionaCursor(TPosicao P, bool Seleciona) {
    cursor = Limita(P);
    // When selecting, the anchor stays behind and the selection spans from it to the caret.
    if (!Seleciona) ancora = cursor;
    viewport()->update();
}

QString TVisaoListagem::Trecho(TPosicao De, TPosicao Ate) const {
    // De must not come after Ate. Columns 2 to 5 of one line give mid(2, 3).
    if (De.Linha == Ate.Linha) return Linha(De.Linha).mid(De.Coluna, Ate.Coluna - De.Coluna);
    QString r = Linha(De.Linha).mid(De.Coluna);
    for (int i = De.Linha + 1; i < Ate.Linha; ++i) {
        r += QLatin1Char('\n');
        r += Linha(i);
    }
    r += QLatin1Char('\n');
    r += Linha(Ate.Linha).left(Ate.Coluna);
    return r;
}

QString TVisaoListagem::TextoSelecionado() const {
    return Trecho(Inicio(), Fim());
}

void TVisaoListagem::SelecionaTudo() {
    ancora = {};
    // The caret goes to the end without MostraCursor, so the view does not jump there.
    cursor = Limita({NumLinhas() - 1, TamanhoLinha(NumLinhas() - 1)});
    viewport()->update();
}

void TVisaoListagem::Copia() const {
    // With nothing selected the clipboard keeps what it had.
    if (TemSelecao()) QGuiApplication::clipboard()->setText(TextoSelecionado());
}

// Inserts when the selection is empty and deletes when Novo is. What lies before the selection on
// its first line and after it on its last is joined to the new text. With "abc" and "def" selected
// from the b to the e, "X" leaves the single line "aXf", with the caret at column 2.
void TVisaoListagem::SubstituiSelecao(const QString& Novo) {
    const TPosicao de = Inicio();
    const TPosicao ate = Fim();
    const QString antes = Linha(de.Linha).left(de.Coluna);
    const QString depois = Linha(ate.Linha).mid(ate.Coluna);
    // Splitting an empty string still gives one empty part, so the first and last parts exist.
    const QStringList partes = Novo.split(QLatin1Char('\n'));

    std::vector<TTrecho> novas;
    novas.reserve(static_cast<std::size_t>(partes.size()));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        QString texto = partes[i];
        if (i == 0) texto.prepend(antes);
        if (i == partes.size() - 1) texto.append(depois);
        novas.push_back(Guarda(texto));
    }
    const auto primeira = linhas.begin() + de.Linha;
    const auto ultima = linhas.begin() + ate.Linha + 1;
    // Lines replaced one for one are overwritten; only the difference moves
    // the lines below.
    const auto comuns =
        std::min(static_cast<std::ptrdiff_t>(novas.size()), std::distance(primeira, ultima));
    // Two lines replaced by three overwrite two and insert one; three replaced by one overwrite
    // one and erase two.
    std::copy(novas.begin(), novas.begin() + comuns, primeira);
    if (static_cast<std::ptrdiff_t>(novas.size()) > comuns)
        linhas.insert(primeira + comuns, novas.begin() + comuns, novas.end());
    else
        linhas.erase(primeira + comuns, ultima);

    cursor.Linha = de.Linha + static_cast<int>(partes.size()) - 1;
    // A single part continues the line where the selection began, so that column is added; after a
    // line feed the count starts from the new line.
    cursor.Coluna = static_cast<int>(partes.back().size()) + (partes.size() == 1 ? de.Coluna : 0);
    ancora = cursor;
    // The ranges must be updated before MostraCursor, because a scroll bar cuts its value to its
    // range and a line just added at the bottom could not be reached.
    AtualizaBarras();
    MostraCursor();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Geometry

int TVisaoListagem::AlturaLinha() const {
    // At least 1, since other methods divide by it.
    return std::max(1, fontMetrics().lineSpacing());
}

int TVisaoListagem::LinhasVisiveis() const {
    // Counts whole lines only: 104 pixels with lines of 20 give (104 - 4) / 20 = 5. The minimum of
    // 1 keeps the page keys moving in a very low window.
    return std::max(1, (viewport()->height() - Margem) / AlturaLinha());
}

int TVisaoListagem::XDaColuna(const QString& Texto, int Coluna) const {
    const QString exibido = ExpandeTabs(Texto);
    // Measures the whole prefix instead of multiplying a column width, so it also suits fonts of
    // uneven width. The result is in viewport coordinates and is negative when scrolled off to the
    // left.
    return Margem - horizontalScrollBar()->value() +
           fontMetrics().horizontalAdvance(exibido.left(ColunaExpandida(Texto, Coluna)));
}

QPoint TVisaoListagem::PontoDaLinha(int Indice) const {
    return {Margem + 4,
            Margem + (Indice - verticalScrollBar()->value()) * AlturaLinha() + AlturaLinha() / 2};
}

TVisaoListagem::TPosicao TVisaoListagem::PosicaoDoPonto(QPoint Ponto) const {
    TPosicao p;
    p.Linha = verticalScrollBar()->value() + (Ponto.y() - Margem) / AlturaLinha();
    // Integer division rounds toward zero, so a point just above the text would count as the first
    // visible line. One less gives the line above it, which lets a drag past the top scroll up.
    if (Ponto.y() < Margem) p.Linha -= 1;
    p.Linha = std::clamp(p.Linha, 0, NumLinhas() - 1);
    const QString texto = Linha(p.Linha);
    // The column whose left edge lies nearest to the point.
    int melhor = 0;
    int distancia = std::abs(XDaColuna(texto, 0) - Ponto.x());
    for (int c = 1; c <= texto.size(); ++c) {
        const int d = std::abs(XDaColuna(texto, c) - Ponto.x());
        // A tie keeps the column on the left.
        if (d < distancia) {
            distancia = d;
            melhor = c;
        }
    }
    p.Coluna = melhor;
    return p;
}

void TVisaoListagem::AtualizaBarras() {
    const int visiveis = LinhasVisiveis();
    // The value is the first visible line: 10 lines with 6 visible give 0 to 4, which lets the
    // last line sit at the bottom.
    verticalScrollBar()->setRange(0, std::max(0, NumLinhas() - visiveis));
    verticalScrollBar()->setPageStep(visiveis);
    verticalScrollBar()->setSingleStep(1);
    const int largura = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // An estimate from the width of a space, so that no line needs measuring; MostraCursor widens
    // the range where it falls short. The 64-bit sum avoids overflow before the clamp.
    const long long total = static_cast<long long>(maxColunas) * largura + 2 * Margem;
    const long long resto = total - viewport()->width();
    horizontalScrollBar()->setRange(0, static_cast<int>(std::clamp(resto, 0LL, 1LL << 30)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, largura));
}

// Scrolls so the caret is in view.
void TVisaoListagem::MostraCursor() {
    QScrollBar* v = verticalScrollBar();
    if (cursor.Linha < v->value())
        v->setValue(cursor.Linha);
    else if (cursor.Linha >= v->value() + LinhasVisiveis())
        v->setValue(cursor.Linha - LinhasVisiveis() + 1);
    QScrollBar* h = horizontalScrollBar();
    // Adding the scroll value back gives a place in the text that does not depend on the
    // scrolling.
    const int x = XDaColuna(Linha(cursor.Linha), cursor.Coluna) + h->value();
    const int largura = viewport()->width();
    // Leaves a quarter of the width beyond the caret, so that the next few characters do not
    // scroll again. At width 400 and x = 500 the value becomes 500 + 4 + 100 - 400 = 204.
    if (x - Margem < h->value())
        h->setValue(std::max(0, x - Margem - largura / 4));
    else if (x + Margem > h->value() + largura) {
        // Raised first, or setValue would cut the new value to the old maximum.
        h->setMaximum(std::max(h->maximum(), x + Margem + largura / 4 - largura));
        h->setValue(x + Margem + largura / 4 - largura);
    }
}

void TVisaoListagem::Move(TPosicao P, bool Seleciona) {
    // The position is clamped here before MostraCursor scrolls to it, so callers may pass lines or
    // columns out of range.
    PosicionaCursor(P, Seleciona);
    MostraCursor();
}

// ---------------------------------------------------------------------------
// Events

void TVisaoListagem::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QFontMetrics fm = fontMetrics();
    const int altura = AlturaLinha();
    const int x0 = Margem - horizontalScrollBar()->value();
    const TPosicao de = Inicio();
    const TPosicao ate = Fim();
    const bool selecao = TemSelecao();
    const QPalette& cores = palette();
    p.setPen(cores.color(QPalette::Text));
    int y = Margem;
    // Begins at the scroll value and ends below the viewport, so the work depends on the visible
    // lines and not on the length of the text.
    for (int i = verticalScrollBar()->value(); i < NumLinhas() && y < viewport()->height();
         ++i, y += altura) {
        const QString texto = Linha(i);
        const QString exibido = ExpandeTabs(texto);
        const int base = y + fm.ascent();
        if (selecao && i >= de.Linha && i <= ate.Linha) {
            // On the first line the selection starts at its column, on the last it ends at its
            // column, and lines between are selected whole.
            const int c1 = ColunaExpandida(texto, i == de.Linha ? de.Coluna : 0);
            const int c2 = ColunaExpandida(texto, i == ate.Linha ? ate.Coluna : texto.size());
            const int xa = x0 + fm.horizontalAdvance(exibido.left(c1));
            int xb = x0 + fm.horizontalAdvance(exibido.left(c2));
            // A selected line end shows as one selected space.
            if (i != ate.Linha) xb += fm.horizontalAdvance(QLatin1Char(' '));
            p.drawText(x0, base, exibido.left(c1));
            // Filled before the selected text is drawn, or it would cover it.
            p.fillRect(QRect(xa, y, xb - xa, altura), cores.brush(QPalette::Highlight));
            p.setPen(cores.color(QPalette::HighlightedText));
            p.drawText(xa, base, exibido.mid(c1, c2 - c1));
            p.setPen(cores.color(QPalette::Text));
            // Measured anew because xb may include the space that stands for the line end.
            p.drawText(x0 + fm.horizontalAdvance(exibido.left(c2)), base, exibido.mid(c2));
        } else {
            p.drawText(x0, base, exibido);
        }
        if (i == cursor.Linha && hasFocus())
            p.fillRect(QRect(XDaColuna(texto, cursor.Coluna), y, 1, altura),
                       cores.brush(QPalette::Text));
    }
}

void TVisaoListagem::resizeEvent(QResizeEvent* Evento) {
    QAbstractScrollArea::resizeEvent(Evento);
    // The size of the viewport decides how many lines and how much width fit, hence both ranges.
    AtualizaBarras();
}

void TVisaoListagem::changeEvent(QEvent* Evento) {
    QAbstractScrollArea::changeEvent(Evento);
    if (Evento->type() == QEvent::FontChange) {
        // The painter takes its font from the viewport while the measurements use this widget's,
        // so the two must match.
        viewport()->setFont(font());
        AtualizaBarras();
    }
}

void TVisaoListagem::focusInEvent(QFocusEvent* Evento) {
    QAbstractScrollArea::focusInEvent(Evento);
    // The caret is drawn only with the focus, so gaining or losing it needs a repaint.
    viewport()->update();
}

void TVisaoListagem::focusOutEvent(QFocusEvent* Evento) {
    QAbstractScrollArea::focusOutEvent(Evento);
    viewport()->update();
}

void TVisaoListagem::keyPressEvent(QKeyEvent* Evento) {
    // The standard shortcuts are tested before the single keys, so that their letters never reach
    // the text.
    if (Evento == QKeySequence::SelectAll) {
        SelecionaTudo();
        return;
    }
    if (Evento == QKeySequence::Copy) {
        Copia();
        return;
    }
    if (Evento == QKeySequence::Cut) {
        Copia();
        if (TemSelecao()) SubstituiSelecao(QString());
        return;
    }
    if (Evento == QKeySequence::Paste) {
        QString texto = QGuiApplication::clipboard()->text();
        // The pairs go first; otherwise "\r\n" would become two line feeds. SubstituiSelecao
        // splits at '\n' alone.
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        SubstituiSelecao(texto);
        return;
    }

    const bool seleciona = Evento->modifiers() & Qt::ShiftModifier;
    // Used for Home and End only, where Ctrl goes to the ends of the whole text.
    const bool palavra = Evento->modifiers() & Qt::ControlModifier;
    TPosicao p = cursor;
    const int ultima = NumLinhas() - 1;
    switch (Evento->key()) {
    case Qt::Key_Left:
        // At column 0 the caret passes to the end of the line above; at the start of the text it
        // stays.
        if (p.Coluna > 0)
            --p.Coluna;
        else if (p.Linha > 0)
            p = {p.Linha - 1, TamanhoLinha(p.Linha - 1)};
        Move(p, seleciona);
        return;
    case Qt::Key_Right:
        if (p.Coluna < TamanhoLinha(p.Linha))
            ++p.Coluna;
        else if (p.Linha < ultima)
            p = {p.Linha + 1, 0};
        Move(p, seleciona);
        return;
    case Qt::Key_Up:
        // Limita shortens the column to fit, and the old one is not remembered: from column 20
        // through a line of 5 characters the caret stays at 5.
        Move({p.Linha - 1, p.Coluna}, seleciona);
        return;
    case Qt::Key_Down:
        Move({p.Linha + 1, p.Coluna}, seleciona);
        return;
    case Qt::Key_PageUp:
        Move({p.Linha - LinhasVisiveis(), p.Coluna}, seleciona);
        return;
    case Qt::Key_PageDown:
        Move({p.Linha + LinhasVisiveis(), p.Coluna}, seleciona);
        return;
    case Qt::Key_Home:
        Move(palavra ? TPosicao{} : TPosicao{p.Linha, 0}, seleciona);
        return;
    case Qt::Key_End:
        Move(palavra ? TPosicao{ultima, TamanhoLinha(ultima)}
                     : TPosicao{p.Linha, TamanhoLinha(p.Linha)},
             seleciona);
        return;
    case Qt::Key_Backspace:
        // With no selection, the character before the caret, or the line break, is selected first,
        // and then removed like any selection. At the start of the text the selection stays empty
        // and nothing goes.
        if (!TemSelecao())
            PosicionaCursor(p.Coluna > 0  ? TPosicao{p.Linha, p.Coluna - 1}
                            : p.Linha > 0 ? TPosicao{p.Linha - 1, TamanhoLinha(p.Linha - 1)}
                                          : p,
                            true);
        SubstituiSelecao(QString());
        return;
    case Qt::Key_Delete:
        // The mirror of Backspace: the caret moves forward over one character or line break while
        // the anchor stays.
        if (!TemSelecao())
            PosicionaCursor(p.Coluna < TamanhoLinha(p.Linha) ? TPosicao{p.Linha, p.Coluna + 1}
                            : p.Linha < ultima               ? TPosicao{p.Linha + 1, 0}
                                                             : p,
                            true);
        SubstituiSelecao(QString());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SubstituiSelecao(QStringLiteral("\n"));
        return;
    case Qt::Key_Tab:
        SubstituiSelecao(QStringLiteral("\t"));
        return;
    default:
        break;
    }
    const QString texto = Evento->text();
    const bool comando = Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Keys such as Escape carry a control character as text, which isPrint refuses; they go on to
    // the base class along with Ctrl and Alt combinations.
    if (!comando && !texto.isEmpty() && texto.front().isPrint()) {
        SubstituiSelecao(texto);
        return;
    }
    QAbstractScrollArea::keyPressEvent(Evento);
}

void TVisaoListagem::inputMethodEvent(QInputMethodEvent* Evento) {
    // An event may only update text still being composed. Passing its empty commit string on would
    // delete the selection.
    if (!Evento->commitString().isEmpty()) SubstituiSelecao(Evento->commitString());
    Evento->accept();
}

void TVisaoListagem::mousePressEvent(QMouseEvent* Evento) {
    if (Evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(Evento);
        return;
    }
    // With Shift the anchor stays, so a click extends the selection; without it a new one starts
    // here.
    Move(PosicaoDoPonto(Evento->position().toPoint()), Evento->modifiers() & Qt::ShiftModifier);
}

void TVisaoListagem::mouseMoveEvent(QMouseEvent* Evento) {
    // A move event has no button of its own, so the buttons held down are tested.
    if (!(Evento->buttons() & Qt::LeftButton)) return;
    // Dragging past an edge scrolls the text under the mouse.
    Move(PosicaoDoPonto(Evento->position().toPoint()), true);
}
