// Text cells copied from the pictures of texts drawn before look on the
// screen exactly as the texts drawn afresh, in a table, a tree and a list,
// plain, selected, with the focus, cut short or wrapped.

#include "TDelegadoTexto.h"
#include "Tela.h"

#include <QListView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace {

// Rows as a run fills "Histórico": a step number of its own, then texts
// that repeat from row to row.
std::unique_ptr<QStandardItemModel> Modelo(int Colunas) {
    auto m = std::make_unique<QStandardItemModel>(0, Colunas);
    const QStringList instrucoes = {QStringLiteral("LDA X (1F)"), QStringLiteral("ADD UM (20)"),
                                    QStringLiteral("STA X (1F)"), QStringLiteral("OUT 0"),
                                    QStringLiteral("JMP INICIO (00)")};
    for (int linha = 0; linha < 40; ++linha) {
        QList<QStandardItem*> itens;
        itens << new QStandardItem(QString::number(12000 + linha));
        for (int c = 1; c < Colunas; ++c) {
            QString texto = c % 2 ? instrucoes[linha % instrucoes.size()]
                                  : QStringLiteral("%1").arg(linha % 3, 2, 16, QLatin1Char('0'));
            if (c == Colunas - 1 && linha % 7 == 3)
                texto = QStringLiteral("um texto longo demais para caber inteiro nesta célula");
            if (c == 2 && linha % 11 == 5) texto.clear();
            itens << new QStandardItem(texto);
        }
        m->appendRow(itens);
    }
    return m;
}

// What the view painted on the screen: drawn by its delegate at each paint,
// after it was asked to paint it all again.
QImage NaTela(QAbstractItemView* V) {
    V->viewport()->update();
    return PintadoNaTela(V->viewport());
}

// The view drawn afresh on a picture of its own: every cell painted again,
// from the texts and pictures its delegate keeps by then.
QImage Afresco(QAbstractItemView* V) {
    return DesenhadoAfresco(V->viewport());
}

} // namespace

class TstDelegadoTexto : public QObject {
    Q_OBJECT

  private slots:
    void copiasComoOriginais_data() {
        QTest::addColumn<QString>("vista");
        QTest::addColumn<bool>("quebra");
        QTest::addColumn<bool>("selecao");
        for (const char* vista : {"tabela", "arvore", "lista"})
            for (const bool selecao : {false, true}) {
                QTest::addRow("%s%s", vista, selecao ? ", linhas selecionadas" : "")
                    << QString::fromLatin1(vista) << false << selecao;
            }
        QTest::addRow("lista que quebra") << QStringLiteral("lista") << true << false;
    }
    void copiasComoOriginais() {
        QFETCH(QString, vista);
        QFETCH(bool, quebra);
        QFETCH(bool, selecao);
        std::unique_ptr<QAbstractItemView> v;
        if (vista == QLatin1String("tabela"))
            v = std::make_unique<QTableView>();
        else if (vista == QLatin1String("arvore"))
            v = std::make_unique<QTreeView>();
        else
            v = std::make_unique<QListView>();
        auto modelo = Modelo(vista == QLatin1String("lista") ? 1 : 5);
        if (quebra) {
            for (int l = 0; l < modelo->rowCount(); l += 4)
                modelo->item(l)->setText(
                    QStringLiteral("%1: uma frase comprida, que a lista quebra em duas linhas "
                                   "quando a janela é estreita")
                        .arg(l));
            static_cast<QListView*>(v.get())->setWordWrap(true);
        }
        v->setModel(modelo.get());
        if (auto* arvore = qobject_cast<QTreeView*>(v.get())) {
            arvore->setRootIsDecorated(false);
            arvore->setUniformRowHeights(true);
        }
        v->resize(quebra ? 260 : 480, 300);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        if (selecao) {
            v->setFocus();
            v->setSelectionMode(QAbstractItemView::ExtendedSelection);
            v->selectionModel()->select(modelo->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
            v->setCurrentIndex(modelo->index(4, 1));
        }
        v->setItemDelegate(new TDelegadoTexto(v.get(), quebra));
        // The first paint draws every text; the second makes pictures of
        // the plain ones and the third copies them.
        for (int vez = 1; vez <= 3; ++vez)
            QVERIFY2(NaTela(v.get()) == Afresco(v.get()),
                     qPrintable(QStringLiteral("pintura %1").arg(vez)));
        // Scrolled, the texts seen before are copied to other places.
        v->scrollTo(modelo->index(30, 0));
        NaTela(v.get());
        QVERIFY(NaTela(v.get()) == Afresco(v.get()));
    }

    // A run brings texts drawn once (step numbers) among texts that come
    // back at every screenful (instructions): however many pass, what is
    // kept stays within its bounds, and the texts that come back keep their
    // pictures.
    void guardaOsQueVoltam() {
        const QStringList instrucoes = {QStringLiteral("LDA X (1F)"), QStringLiteral("ADD UM (20)"),
                                        QStringLiteral("STA X (1F)")};
        const int linhas = static_cast<int>(TDelegadoTexto::MaxTextos) * 3 / 2;
        QStandardItemModel modelo(linhas, 2);
        for (int l = 0; l < linhas; ++l) {
            modelo.setItem(l, 0, new QStandardItem(QStringLiteral("passo %1").arg(l)));
            modelo.setItem(l, 1, new QStandardItem(instrucoes[l % instrucoes.size()]));
        }
        QTableView v;
        v.setModel(&modelo);
        v.resize(300, 200);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.setCurrentIndex({});
        auto* delegado = new TDelegadoTexto(&v);
        v.setItemDelegate(delegado);
        const int porTela = std::max(1, v.viewport()->height() / v.rowHeight(0));
        for (int l = 0; l < linhas; l += porTela) {
            v.scrollTo(modelo.index(l, 0), QAbstractItemView::PositionAtTop);
            NaTela(&v);
            // From the second screenful on, the instructions are copied
            // from their pictures at once.
            if (l > 0)
                for (const QString& i : instrucoes)
                    QVERIFY2(delegado->TemImagem(i),
                             qPrintable(QStringLiteral("%1 na linha %2").arg(i).arg(l)));
            NaTela(&v);
            QVERIFY(delegado->TextosGuardados() <= TDelegadoTexto::MaxTextos);
            QVERIFY(delegado->BytesImagens() <= TDelegadoTexto::MaxBytesImagens);
        }
        QVERIFY(NaTela(&v) == Afresco(&v));
    }

    // Plain cells, with text or empty, as Qt's own delegate draws them.
    void comoAsDoQt() {
        QTableView v;
        auto modelo = Modelo(5);
        for (int l = 0; l < modelo->rowCount(); ++l)
            modelo->item(l, 4)->setText(l % 2 ? QString() : QStringLiteral("7F"));
        v.setModel(modelo.get());
        v.resize(480, 300);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.setCurrentIndex({});
        v.setItemDelegate(new QStyledItemDelegate(&v));
        const QImage doQt = Afresco(&v);
        v.setItemDelegate(new TDelegadoTexto(&v));
        QVERIFY(Afresco(&v) == doQt);
    }
};

QTEST_MAIN(TstDelegadoTexto)
#include "tst_delegado_texto.moc"
