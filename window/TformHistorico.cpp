/*
 * Shows the debugger's recorded steps as a table, copies selected rows as text and takes the
 * machine back to a chosen one. Atualiza fetches rows from the depurador into modelo when
 * something changed, and the view then asks the model for the cells it needs. Copying and going
 * back use the view's row number directly as an index into modelo->Linhas, so a sorting or
 * filtering proxy between the two would pick wrong rows.
 */
#include "TformHistorico.h"

#include "TDelegadoTexto.h"
#include "TModeloCauda.h"
#include "TTabelaGrade.h"
#include "uAcao.h"
#include "uDepurador.h"
#include "uLinhaHistorico.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>

// Keeps the records as the depurador gives them and turns a field into text only when the view
// asks for it.
class TModeloHistorico : public TModeloCauda<TDepurador::TLinhaHistorico> {
  public:
    using TModeloCauda::TModeloCauda;

    // The rows Novas, changing only those that differ: a tick does not make
    // the view lay out every row again.
    void Define(const std::vector<TDepurador::TLinhaHistorico>& Novas, bool Correndo) {
        // The step number identifies a row and the full comparison tells whether it changed. Both
        // are needed: after going back and executing again, the same step number can belong to a
        // different instruction.
        Sincroniza(
            Novas, [](const auto& L) { return L.Passo; },
            [](const auto& A, const auto& B) { return A == B; }, [](const auto& L) { return L; },
            Correndo);
    }
    int columnCount(const QModelIndex& Pai) const override {
        return Pai.isValid() ? 0 : static_cast<int>(CabecalhoHistorico.size());
    }
    QVariant data(const QModelIndex& I, int Papel) const override {
        if (!I.isValid() || (Papel != Qt::DisplayRole && Papel != Qt::AccessibleTextRole))
            return {};
        // The column number indexes the fields of CamposDaLinha, so their order must match
        // CabecalhoHistorico, the samples in LarguraDasColunas and ColunaInstrucao.
        const std::string campo = CamposDaLinha(
            Linhas[static_cast<std::size_t>(I.row())])[static_cast<std::size_t>(I.column())];
        return QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size()));
    }
    QVariant headerData(int Secao, Qt::Orientation O, int Papel) const override {
        if (O != Qt::Horizontal || Papel != Qt::DisplayRole || Secao < 0 ||
            Secao >= static_cast<int>(CabecalhoHistorico.size()))
            return QAbstractTableModel::headerData(Secao, O, Papel);
        // Only the pointer is passed on, so each caption must end in a null character, as a string
        // literal does.
        return QString::fromUtf8(CabecalhoHistorico[static_cast<std::size_t>(Secao)].data());
    }
};

TformHistorico::TformHistorico(QWidget* Pai, TDepurador& Depurador)
    : QWidget(Pai, Qt::Tool), depurador(Depurador) {
    setObjectName(QStringLiteral("formHistorico"));
    setWindowTitle(QStringLiteral("Histórico"));
    resize(480, 300);

    b_copiar = new QPushButton(QStringLiteral("Copiar"), this);
    b_copiar->setObjectName(QStringLiteral("b_copiar"));
    b_copiar->setGeometry(0, 0, 75, 25);
    b_copiar->setAutoDefault(false);

    modelo = new TModeloHistorico(this);
    tabelaHistorico = new TTabelaGrade(this);
    tabelaHistorico->setObjectName(QStringLiteral("tabelaHistorico"));
    tabelaHistorico->setAccessibleName(QStringLiteral("Histórico dos registradores"));
    tabelaHistorico->setModel(modelo);
    modelo->AcompanhaVista(tabelaHistorico);
    modelo->MudaNoLugar(true);
    tabelaHistorico->setItemDelegate(new TDelegadoTexto(tabelaHistorico));
    tabelaHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaHistorico->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelaHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelaHistorico->verticalHeader()->hide();
    tabelaHistorico->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Must come after setModel: the header has no sections to size until the model gives it
    // columns.
    LarguraDasColunas();
    tabelaHistorico->setGeometry(0, 26, width(), height() - 26);

    auto* copiar = new QAction(QStringLiteral("Copiar"), tabelaHistorico);
    copiar->setObjectName(QStringLiteral("copiarHistorico"));
    copiar->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the moments when the table has the focus, so it does not take the key from
    // other widgets.
    copiar->setShortcutContext(Qt::WidgetShortcut);
    tabelaHistorico->addAction(copiar);
    connect(copiar, &QAction::triggered, this, Protegido(this, [this] { CopiaClick(); }));
    connect(b_copiar, &QPushButton::clicked, this, Protegido(this, [this] { CopiaClick(); }));
    connect(tabelaHistorico, &QTableView::doubleClicked, this, [this](const QModelIndex& I) {
        // The plain row number is captured, since a QModelIndex is no longer valid once the
        // model's rows change.
        const int linha = I.row();
        ExecutaAcao(this, [this, linha] { VoltaParaLinha(linha); });
    });
}

void TformHistorico::LarguraDasColunas() {
    // Each column as wide as its caption or its widest field, measured once
    // from the font: the step number up to seven digits, a hexadecimal
    // byte, N and Z, a word written ("1F=80"). The instruction, whose names
    // vary, takes the rest and keeps room for one with a name.
    static const std::array<const char*, 7> amostras = {
        "9999999", "FF", "LDA @CONTADOR (1F)", "FF", "0", "0", "FF=FF"};
    QHeaderView* cabecalho = tabelaHistorico->horizontalHeader();
    cabecalho->setStretchLastSection(false);
    // Without this the style's own minimum could keep the one-digit columns N and Z wider than
    // they need.
    cabecalho->setMinimumSectionSize(1);
    const QFontMetrics texto(tabelaHistorico->font());
    // Room for the margins on both sides plus one average character: a margin of 4 and an average
    // width of 7 give 15 pixels.
    const int folga =
        2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin) + texto.averageCharWidth();
    for (std::size_t c = 0; c < amostras.size(); ++c) {
        const int coluna = static_cast<int>(c);
        // The caption's own size hint holds its margins and sort mark.
        const int largura =
            std::max(texto.horizontalAdvance(QString::fromLatin1(amostras[c])) + folga,
                     cabecalho->sectionSizeHint(coluna));
        cabecalho->resizeSection(coluna, largura);
    }
    cabecalho->setSectionResizeMode(ColunaInstrucao, QHeaderView::Stretch);
}

void TformHistorico::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    // A resize event may come before the constructor has made the table.
    if (!tabelaHistorico) return;
    // bottom() is the last pixel row inside the button: for a height of 25 at the top it is 24, so
    // topo is 26, as in the constructor. Measuring the button keeps this right when its size
    // changes.
    const int topo = b_copiar->geometry().bottom() + 2;
    tabelaHistorico->setGeometry(0, topo, width(), std::max(0, height() - topo));
}

void TformHistorico::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    Atualiza();
}

// The run state is compared besides the step and record counts, so a run that stops without a new
// step still gets a refresh, now with up to MaxLinhas rows. The members start at the largest value
// of their types, so the first call reads the history.
void TformHistorico::Atualiza() {
    if (passoVisto == depurador.NumeroPasso() &&
        registrosVistos == depurador.RegistrosGuardados() && modelo->EmCorrida() == Running)
        return;
    passoVisto = depurador.NumeroPasso();
    registrosVistos = depurador.RegistrosGuardados();
    modelo->Define(
        depurador.UltimasInstrucoes(Running ? modelo->LinhasEmCorrida() : std::size_t{MaxLinhas}),
        Running);
    tabelaHistorico->scrollToBottom();
}

QString TformHistorico::TextoSelecionado() const {
    QModelIndexList linhas = tabelaHistorico->selectionModel()->selectedRows();
    // The selection model promises no order, so the rows are sorted to copy them as they stand in
    // the table.
    std::sort(linhas.begin(), linhas.end());
    std::string texto;
    for (const QModelIndex& i : linhas)
        texto += TextoDaLinha(modelo->Linhas[static_cast<std::size_t>(i.row())]) + "\n";
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

void TformHistorico::CopiaClick() {
    const QString texto = TextoSelecionado();
    // With nothing selected the clipboard keeps what it had.
    if (!texto.isEmpty()) QApplication::clipboard()->setText(texto);
}

// Undoes steps until the row's step is the last one executed: from step 120, a row of step 115
// undoes 116 to 120 and leaves 115 done. The newest row undoes nothing but still stops the machine
// and refreshes. The loop also ends when VoltaPasso returns false, as a row may outlive its
// record.
void TformHistorico::VoltaParaLinha(int Linha) {
    if (Linha < 0 || Linha >= static_cast<int>(modelo->Linhas.size())) return;
    const uint64_t alvo = modelo->Linhas[static_cast<std::size_t>(Linha)].Passo;
    Running = false;
    while (depurador.NumeroPasso() > alvo && depurador.VoltaPasso()) {
    }
    Running = false;
    depurador.Sincroniza();
    // Calling an empty std::function would throw, so the callback may be left unset.
    if (AposVoltar) AposVoltar();
}
