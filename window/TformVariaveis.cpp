/*
 * Shows the watched words and the stop conditions, and lets the user change both. The data lives
 * in TVariaveis: a handler changes it there first, then MontaLinhas rebuilds the rows from it, and
 * AplicaParadas carries the stops over to the debugger's ParadasDados. Atualiza reads the watched
 * words from Memoria and touches just the cells that differ, so that it can be called many times
 * during a run. Row i of the table is element i of Linhas(), and the handlers rely on that. Code
 * that writes cells blocks the table's signals, because itemChanged is how a user's tick reaches
 * MarcaParada.
 */
#include "TformVariaveis.h"

#include "uAcao.h"
#include "uDepurador.h"
#include "uDialogos.h"
#include "uHex.h"
#include "uMapaFonte.h"
#include "uPaleta.h"
#include "uSimula.h"
#include "uVariaveis.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// The order is that of the header labels, and the count is the 7 given to the table in the
// constructor. ColParar stays last because Atualiza walks the value columns from ColNome up to,
// but not including, it.
enum { ColNome, ColEndereco, ColHexa, ColDecimal, ColComSinal, ColBinario, ColParar };

QString DeUtf8(const std::string& S) {
    return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
}

// True when the cell's width may have changed (a new cell, a text of another length).
bool PoeCelula(QTableWidget* Tabela, int Linha, int Coluna, const QString& Texto) {
    QTableWidgetItem* item = Tabela->item(Linha, Coluna);
    if (!item) {
        item = new QTableWidgetItem;
        // The flags leave out editing and the check box, so a value cell can be selected but not
        // changed by the user.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        Tabela->setItem(Linha, Coluna, item);
        item->setText(Texto);
        return true;
    }
    if (item->text() == Texto) return false;
    // The table uses a fixed-width font, so the length of a text stands for its width: going from
    // 9 to 10 counts as a change, going from 10 to 11 does not.
    const bool outraLargura = item->text().size() != Texto.size();
    item->setText(Texto);
    return outraLargura;
}

} // namespace

// Both objects are kept by reference and must outlive the window.
TformVariaveis::TformVariaveis(QWidget* Pai, TVariaveis& Variaveis, TDepurador& Depurador)
    : QWidget(Pai, Qt::Tool), variaveis(Variaveis), depurador(Depurador) {
    // uAcessibilidade looks up this window, tabelaVariaveis and l_motivo by their object names, so
    // a name changes in both places.
    setObjectName(QStringLiteral("formVariaveis"));
    setWindowTitle(QStringLiteral("Variáveis"));
    resize(560, 320);

    tabelaVariaveis = new QTableWidget(0, 7, this);
    tabelaVariaveis->setObjectName(QStringLiteral("tabelaVariaveis"));
    tabelaVariaveis->setHorizontalHeaderLabels(
        {QStringLiteral("Nome"), QStringLiteral("Endereço"), QStringLiteral("Hexa"),
         QStringLiteral("Decimal"), QStringLiteral("Com sinal"), QStringLiteral("Binário"),
         QStringLiteral("Parar quando mudar")});
    tabelaVariaveis->verticalHeader()->hide();
    tabelaVariaveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaVariaveis->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaVariaveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns fit their contents, measured again only when a width may
    // have changed, not at every tick of a run.
    tabelaVariaveis->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The values line up in a fixed-width font of the window's size.
    QFont fixa = font();
    fixa.setFamily(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::TypeWriter);
    tabelaVariaveis->setFont(fixa);

    auto botao = [this](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        b->setAutoDefault(false);
        return b;
    };
    e_variavel = new QLineEdit(this);
    e_variavel->setObjectName(QStringLiteral("e_variavel"));
    e_variavel->setPlaceholderText(QStringLiteral("nome ou endereço"));
    e_variavel->setAccessibleName(QStringLiteral("Nome ou endereço a acompanhar"));
    b_adicionar = botao("b_adicionar", QStringLiteral("Adicionar"));
    b_remover = botao("b_remover", QStringLiteral("Remover"));

    listaCondicoes = new QListWidget(this);
    listaCondicoes->setObjectName(QStringLiteral("listaCondicoes"));
    listaCondicoes->setAccessibleName(QStringLiteral("Condições de parada"));
    listaCondicoes->setMaximumHeight(70);
    e_condicao = new QLineEdit(this);
    e_condicao->setObjectName(QStringLiteral("e_condicao"));
    e_condicao->setPlaceholderText(QStringLiteral("ACC = 0, N = 1, [C] > 10"));
    e_condicao->setAccessibleName(QStringLiteral("Condição de parada"));
    b_adicionarCondicao = botao("b_adicionarCondicao", QStringLiteral("Adicionar condição"));
    b_removerCondicao = botao("b_removerCondicao", QStringLiteral("Remover condição"));
    l_motivo = new QLabel(this);
    l_motivo->setObjectName(QStringLiteral("l_motivo"));
    l_motivo->setWordWrap(true);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->addWidget(tabelaVariaveis, 1);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(e_variavel, 1);
    linha1->addWidget(b_adicionar);
    linha1->addWidget(b_remover);
    coluna->addLayout(linha1);
    coluna->addWidget(listaCondicoes);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(e_condicao, 1);
    linha2->addWidget(b_adicionarCondicao);
    linha2->addWidget(b_removerCondicao);
    coluna->addLayout(linha2);
    coluna->addWidget(l_motivo);

    using T = TformVariaveis;
    connect(b_adicionar, &QPushButton::clicked, this, Acao(this, &T::b_adicionarClick));
    connect(e_variavel, &QLineEdit::returnPressed, this, Acao(this, &T::b_adicionarClick));
    connect(b_remover, &QPushButton::clicked, this, Acao(this, &T::b_removerClick));
    connect(b_adicionarCondicao, &QPushButton::clicked, this,
            Acao(this, &T::b_adicionarCondicaoClick));
    connect(e_condicao, &QLineEdit::returnPressed, this, Acao(this, &T::b_adicionarCondicaoClick));
    connect(b_removerCondicao, &QPushButton::clicked, this, Acao(this, &T::b_removerCondicaoClick));
    // This signal comes for a change to any cell, whether by the user or by code, which is why
    // MarcaParada checks the column and why the code that fills the table blocks signals.
    connect(tabelaVariaveis, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        ExecutaAcao(this, [this, Item] { MarcaParada(Item); });
    });
}

void TformVariaveis::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    // Atualiza leaves the table alone while the window is hidden, so its rows may be out of date
    // when it is shown.
    Atualiza();
}

void TformVariaveis::MarcaParada(QTableWidgetItem* Item) {
    if (Item->column() != ColParar) return;
    // The row number serves as the index into the watched words, which holds because MontaLinhas
    // fills the rows in their order.
    variaveis.ParaQuandoMudar(static_cast<std::size_t>(Item->row()),
                              Item->checkState() == Qt::Checked);
    // The tick has so far changed just the list of watches; this passes it on to the debugger.
    variaveis.AplicaParadas(depurador.ParadasDados);
}

// Sets up the names, addresses, check boxes and conditions. The cells of the value columns are
// made by Atualiza, so a new watch needs a call to it afterwards.
void TformVariaveis::MontaLinhas() {
    // Without this, setCheckState below would emit itemChanged and MarcaParada would run in the
    // middle of the rebuild.
    const QSignalBlocker bloqueio(tabelaVariaveis);
    const auto& linhas = variaveis.Linhas();
    // Rows that remain keep their old items, which may belong to another word after a removal, so
    // the name, address and check box are written again for every row.
    tabelaVariaveis->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const TVariavel& v = linhas[static_cast<std::size_t>(i)];
        PoeCelula(tabelaVariaveis, i, ColNome,
                  v.Nome.empty() ? QStringLiteral("—") : DeUtf8(v.Nome));
        PoeCelula(tabelaVariaveis, i, ColEndereco, QString::fromStdString(Hexa2(v.Ender)));
        QTableWidgetItem* parar = tabelaVariaveis->item(i, ColParar);
        if (!parar) {
            parar = new QTableWidgetItem;
            parar->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            tabelaVariaveis->setItem(i, ColParar, parar);
        }
        parar->setCheckState(v.ParaQuandoMudar ? Qt::Checked : Qt::Unchecked);
    }
    // The conditions are listed in the order of Condicoes(), so that a list row can be used as the
    // index to remove.
    listaCondicoes->clear();
    for (const TCondicao& c : variaveis.Condicoes())
        listaCondicoes->addItem(DeUtf8(c.Texto));
    tabelaVariaveis->resizeColumnsToContents();
}

void TformVariaveis::changeEvent(QEvent* E) {
    QWidget::changeEvent(E);
    // A font change may arrive before the constructor has made the table, when the pointer is
    // still null.
    if (E->type() == QEvent::FontChange && tabelaVariaveis)
        tabelaVariaveis->resizeColumnsToContents();
}

void TformVariaveis::Atualiza() {
    // This comes before the visibility test so that the stops follow the watches even while the
    // window is hidden.
    if (variaveis.Acompanha()) variaveis.AplicaParadas(depurador.ParadasDados);
    if (!isVisible()) return;
    // A new assembly may bring other names with the same number of rows, so the generation is
    // compared as well as the two counts. When all three agree the rows are updated in place.
    if (geracaoMostrada != MapaFonte.Geracao() ||
        tabelaVariaveis->rowCount() != static_cast<int>(variaveis.Linhas().size()) ||
        listaCondicoes->count() != static_cast<int>(variaveis.Condicoes().size())) {
        geracaoMostrada = MapaFonte.Geracao();
        MontaLinhas();
    }
    const QSignalBlocker bloqueio(tabelaVariaveis);
    const auto& linhas = variaveis.Linhas();
    QFont normal = tabelaVariaveis->font();
    QFont negrito = normal;
    negrito.setBold(true);
    // The cells whose width may have changed.
    std::vector<QTableWidgetItem*> aMedir;
    const auto poe = [&](int Linha, int Coluna, const QString& Texto) {
        if (PoeCelula(tabelaVariaveis, Linha, Coluna, Texto))
            aMedir.push_back(tabelaVariaveis->item(Linha, Coluna));
    };
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const TVariavel& v = linhas[static_cast<std::size_t>(i)];
        // The mask keeps the index within 256 words: an address of 0x105 would read word 0x05.
        const TValorEmBases b = ValorEmBases(Memoria[v.Ender & 0xFF]);
        poe(i, ColNome, v.Nome.empty() ? QStringLiteral("—") : DeUtf8(v.Nome));
        poe(i, ColEndereco, QString::fromStdString(Hexa2(v.Ender)));
        poe(i, ColHexa, QString::fromStdString(b.Hexa));
        poe(i, ColDecimal, QString::fromStdString(b.SemSinal));
        poe(i, ColComSinal, QString::fromStdString(b.ComSinal));
        poe(i, ColBinario, QString::fromStdString(b.Binario));
        const bool mudou = depurador.AlteradaNoLote(v.Ender);
        // What a screen reader says of the row, on its first cell.
        const QString lido =
            (v.Nome.empty() ? QStringLiteral("Endereço ")
                            : DeUtf8(v.Nome) + QStringLiteral(", endereço ")) +
            QString::fromStdString(Hexa2(v.Ender)) + QStringLiteral(", valor ") +
            QString::fromStdString(b.Hexa) + QStringLiteral(" hexadecimal, ") +
            QString::fromStdString(b.SemSinal) + QStringLiteral(" decimal, ") +
            QString::fromStdString(b.ComSinal) + QStringLiteral(" com sinal, binário ") +
            QString::fromStdString(b.Binario) +
            (v.ParaQuandoMudar ? QStringLiteral(", para quando mudar") : QString()) +
            (mudou ? QStringLiteral(", mudou no último passo") : QString());
        QTableWidgetItem* nome = tabelaVariaveis->item(i, ColNome);
        // The text is compared first so that an unchanged row causes no needless update of the
        // item.
        if (nome->data(Qt::AccessibleTextRole).toString() != lido)
            nome->setData(Qt::AccessibleTextRole, lido);
        for (int c = ColNome; c < ColParar; ++c) {
            QTableWidgetItem* item = tabelaVariaveis->item(i, c);
            // The bold font also records whether the row was highlighted at the last update. Bold
            // text may need another width, so a cell that switches is measured even if its text
            // stayed the same.
            if (item->font().bold() != mudou) {
                item->setFont(mudou ? negrito : normal);
                aMedir.push_back(item);
            }
            const QBrush fundo = mudou ? QBrush(Cores().MarcaEscrita) : QBrush();
            // The colours are compared with the current ones instead of relying on the bold state,
            // so a row that stays highlighted is repainted after the palette changes. An empty
            // brush gives the cell back the table's own colours.
            if (item->background() != fundo) item->setBackground(fundo);
            if (mudou && item->foreground().color() != Cores().TextoPC)
                item->setForeground(Cores().TextoPC);
            else if (!mudou && item->foreground().style() != Qt::NoBrush)
                item->setForeground(QBrush());
        }
    }
    if (Running) {
        // While a run goes on the values change many times a second: a
        // column that a longer value no longer fits is widened to fit it,
        // and none narrows until the run stops, so that the columns do not
        // jump to and fro. Only the cells whose text or font changed are
        // measured (the others fit already), each text once in a run.
        if (fonteMedida != tabelaVariaveis->font()) {
            fonteMedida = tabelaVariaveis->font();
            larguras[0].clear();
            larguras[1].clear();
        }
        // The grid line takes one pixel of the column, which the size hint of a cell does not
        // include.
        const int grade = tabelaVariaveis->showGrid() ? 1 : 0;
        for (QTableWidgetItem* item : aMedir) {
            QHash<QString, int>& medidas = larguras[item->font().bold() ? 1u : 0u];
            auto largura = medidas.constFind(item->text());
            if (largura == medidas.constEnd()) {
                // Keeps a long run from filling memory: once more than 4096 texts are held, the
                // next new one empties the table. This must come before the insert, whose iterator
                // is read below.
                if (medidas.size() > 4096) medidas.clear();
                largura = medidas.insert(
                    item->text(),
                    tabelaVariaveis->sizeHintForIndex(tabelaVariaveis->indexFromItem(item))
                            .width() +
                        grade);
            }
            if (*largura > tabelaVariaveis->columnWidth(item->column()))
                tabelaVariaveis->setColumnWidth(item->column(), *largura);
        }
        // Remembers that some cell changed during the run, because the update that follows the
        // stop may itself find nothing to measure and would leave the columns too wide.
        ajustarAoParar |= !aMedir.empty();
    } else {
        larguras[0].clear();
        larguras[1].clear();
        // Outside a run the columns may also narrow. If the window is hidden when the run stops,
        // the flag stays set until an update finds it visible.
        if (!aMedir.empty() || ajustarAoParar) {
            ajustarAoParar = false;
            tabelaVariaveis->resizeColumnsToContents();
        }
    }
}

void TformVariaveis::MostraMotivo(const QString& Motivo) {
    // An equal text is not set again, so repeated calls with the same reason do not disturb the
    // label.
    if (l_motivo->text() != Motivo) l_motivo->setText(Motivo);
}

void TformVariaveis::b_adicionarClick() {
    std::string erro;
    // The bytes need a variable of their own, since the string_view passed below points into them
    // and does not keep them alive.
    const QByteArray texto = e_variavel->text().toUtf8();
    // On a refusal the exception leaves before the field is cleared, so the user can correct what
    // was typed; erro carries the reason into the message.
    if (!variaveis.Adiciona(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), erro))
        throw ErroDeAcao(QStringLiteral("Não foi possível acompanhar: ") + DeUtf8(erro) +
                         QStringLiteral("."));
    e_variavel->clear();
    MontaLinhas();
    Atualiza();
}

void TformVariaveis::b_removerClick() {
    const int linha = tabelaVariaveis->currentRow();
    // currentRow is -1 when the table has no current row, and the cast to an unsigned index below
    // would turn that into a huge number.
    if (linha < 0) return;
    variaveis.Remove(static_cast<std::size_t>(linha));
    // Applied after the removal, so that the stops are worked out from the list without this word.
    variaveis.AplicaParadas(depurador.ParadasDados);
    MontaLinhas();
    Atualiza();
}

void TformVariaveis::b_adicionarCondicaoClick() {
    std::string erro;
    const QByteArray texto = e_condicao->text().toUtf8();
    // As with a new watch, a refused condition stays in the field and neither the stops nor the
    // list is touched.
    if (!variaveis.AdicionaCondicao(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())), erro))
        throw ErroDeAcao(QStringLiteral("Condição não aceita: ") + DeUtf8(erro) +
                         QStringLiteral("."));
    variaveis.AplicaParadas(depurador.ParadasDados);
    e_condicao->clear();
    // The values are not read again here, since a new condition changes no watched word.
    MontaLinhas();
}

void TformVariaveis::b_removerCondicaoClick() {
    const int linha = listaCondicoes->currentRow();
    if (linha < 0) return;
    variaveis.RemoveCondicao(static_cast<std::size_t>(linha));
    // The debugger gets the shortened list before the window shows it; the order of removing first
    // and applying second matters, as it does for a watch.
    variaveis.AplicaParadas(depurador.ParadasDados);
    MontaLinhas();
}
