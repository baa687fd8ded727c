/*
 * Presents the result of checking a program against an exercise's cases: a summary, a table with
 * one row per case and a note below. Row i is always case i of the result given to Mostra, and a
 * double click or Enter emits CasoEscolhido with that row number, so sorting the table would make
 * it name the wrong case. Each case goes through ParaOAluno before any cell is made from it.
 */
#include "TformResultados.h"

#include "uPaleta.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The flags leave out editing and dragging. The caller must hand the item to the table with
// setItem, which takes ownership of it.
QTableWidgetItem* Celula(const QString& Texto) {
    auto* item = new QTableWidgetItem(Texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TformResultados::TformResultados(QWidget* Pai) : QWidget(Pai, Qt::Window) {
    setObjectName(QStringLiteral("formResultados"));
    setWindowTitle(QStringLiteral("Resultado da verificação"));
    resize(760, 340);
    QFont fonteJanela(QStringLiteral("MS Sans Serif"));
    fonteJanela.setStyleHint(QFont::SansSerif);
    fonteJanela.setPixelSize(12);
    setFont(fonteJanela);

    l_resumo = new QLabel(this);
    l_resumo->setObjectName(QStringLiteral("l_resumo"));
    l_resumo->setWordWrap(true);
    tabela = new QTableWidget(0, 5, this);
    tabela->setObjectName(QStringLiteral("tabela"));
    // The captions must stay in the order of the Col constants that Mostra uses to place its
    // cells.
    tabela->setHorizontalHeaderLabels({QStringLiteral("Resultado"), QStringLiteral("Caso"),
                                       QStringLiteral("Esperado"), QStringLiteral("Obtido"),
                                       QStringLiteral("Primeira diferença")});
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setStretchLastSection(true);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setWordWrap(true);
    QFont fonteValores(QStringLiteral("Courier New"));
    fonteValores.setStyleHint(QFont::TypeWriter);
    fonteValores.setFixedPitch(true);
    fonteValores.setPixelSize(13);
    tabela->setFont(fonteValores);
    l_nota = new QLabel(this);
    l_nota->setObjectName(QStringLiteral("l_nota"));
    l_nota->setWordWrap(true);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(l_resumo);
    coluna->addWidget(tabela, 1);
    coluna->addWidget(l_nota);

    // The row is emitted whatever the case, hidden ones included, so the receiver has to tell them
    // apart.
    connect(tabela, &QTableWidget::cellDoubleClicked, this,
            [this](int Linha, int) { emit CasoEscolhido(Linha); });
    // Enter on a row loads it too, so the keyboard reaches every case.
    tabela->installEventFilter(this);
}

// The numeric keypad's Enter carries KeypadModifier, so that one is masked out, while Ctrl+Enter
// and other combinations pass on to the table. currentRow is -1 when no cell is current, and then
// nothing is emitted. Returning true keeps the table from handling the key as well.
bool TformResultados::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Alvo == tabela && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && tabela->currentRow() >= 0) {
            emit CasoEscolhido(tabela->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(Alvo, Evento);
}

void TformResultados::Mostra(const TResultadoPrograma& Resultado, const QString& Aviso) {
    const int32_t total = static_cast<int32_t>(Resultado.Casos.size());
    const int32_t passaram = Resultado.Passaram();
    // Zero cases is tested first: otherwise 0 of 0 would count as all passed. Both counts come
    // from the full result, so hidden cases are included.
    l_resumo->setText(total == 0 ? QStringLiteral("Nenhum caso deste exercício pode ser verificado "
                                                  "aqui.")
                      : passaram == total
                          ? QStringLiteral("Todos os %1 casos passaram.").arg(total)
                          : QStringLiteral("%1 de %2 casos passaram. Dê um clique duplo num caso "
                                           "visível para carregá-lo no simulador.")
                                .arg(passaram)
                                .arg(total));
    tabela->clearContents();
    // Spans belong to positions in the table and clearContents leaves them, so one from the
    // previous result would cover the Obtido cell of a new row.
    tabela->clearSpans();
    tabela->setRowCount(total);
    for (int32_t i = 0; i < total; ++i) {
        // The student's window hides what a hidden case got.
        const TResultadoCaso c = ParaOAluno(Resultado.Casos[static_cast<std::size_t>(i)]);
        // From here on only c is read: taking a field from Resultado.Casos would show what a
        // hidden case got.
        const bool passou = c.Situacao == TSituacao::Passou;
        QTableWidgetItem* marca =
            Celula(passou ? QStringLiteral("✔ passou")
                          : QStringLiteral("✘ ") +
                                QString::fromStdString(std::string(NomeDaSituacao(c.Situacao))));
        marca->setBackground(QBrush(passou ? Cores().Passou : Cores().Falhou));
        // Set together with the background so that the contrast does not depend on the desktop's
        // text colour.
        marca->setForeground(QBrush(Cores().TextoResultado));
        tabela->setItem(i, ColResultado, marca);
        tabela->setItem(i, ColCaso,
                        Celula(QString::fromStdString(c.Caso) +
                               (c.Oculto ? QStringLiteral(" (oculto)") : QString())));
        if (!c.Diferencas.empty()) {
            QStringList esperado;
            QStringList obtido;
            // Both lists grow together, so each line in one column faces its pair in the other:
            // expecting 0A at a place and getting 0B there gives "= 0A" beside "= 0B" after the
            // same Onde. The inputs are added after the loop, on one side only, so they do not
            // shift the pairs.
            for (const TDiferenca& d : c.Diferencas) {
                esperado << QString::fromStdString(d.Onde) + QStringLiteral(" = ") +
                                QString::fromStdString(d.Esperado);
                obtido << QString::fromStdString(d.Onde) + QStringLiteral(" = ") +
                              QString::fromStdString(d.Obtido);
            }
            if (!c.Entradas.empty())
                esperado << QStringLiteral("(entradas: ") + QString::fromStdString(c.Entradas) +
                                QLatin1Char(')');
            tabela->setItem(i, ColEsperado, Celula(esperado.join(QLatin1Char('\n'))));
            tabela->setItem(i, ColObtido, Celula(obtido.join(QLatin1Char('\n'))));
        } else if (!passou) {
            // A reason with no values to set side by side: it takes both columns.
            tabela->setItem(i, ColEsperado,
                            Celula(QString::fromStdString(c.Motivo) +
                                   (c.Entradas.empty() ? QString()
                                                       : QStringLiteral(" (entradas: ") +
                                                             QString::fromStdString(c.Entradas) +
                                                             QLatin1Char(')'))));
            // Needs ColObtido to be the column right after ColEsperado. A case that passed without
            // differences gets neither text nor span.
            tabela->setSpan(i, ColEsperado, 1, 2);
        }
        // Independent of the branches above. The value is dereferenced only when present, and the
        // cell otherwise stays empty.
        if (c.Divergencia)
            tabela->setItem(i, ColDivergencia,
                            Celula(QString::fromStdString(TextoDaDivergencia(*c.Divergencia))));
    }
    // Runs after every cell is filled, as it measures their contents. Columns come before rows
    // because the height of wrapped text depends on the column's width.
    tabela->resizeColumnsToContents();
    tabela->resizeRowsToContents();
    l_nota->setText(Aviso);
}

// Replaces the note and leaves the summary and the table alone. The next Mostra overwrites it with
// its own Aviso.
void TformResultados::MostraNota(const QString& Nota) {
    l_nota->setText(Nota);
}
