// The grid of TTabelaGrade against QTableView's own, pixel for pixel: with
// the headers shown or hidden, a hidden row and column, scrolled, after a
// single cell repainted, and right to left.

#include "TTabelaGrade.h"
#include "Tela.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<QStandardItemModel> Modelo() {
    auto m = std::make_unique<QStandardItemModel>(60, 6);
    for (int l = 0; l < m->rowCount(); ++l)
        for (int c = 0; c < m->columnCount(); ++c)
            m->setItem(l, c, new QStandardItem(QStringLiteral("%1.%2").arg(l).arg(c)));
    return m;
}

// What V painted on the screen since it was last asked to paint all of it.
QImage NaTela(QTableView* V) {
    return PintadoNaTela(V->viewport());
}

} // namespace

class TstTabelaGrade : public QObject {
    Q_OBJECT

  private slots:
    void comoADoQt_data() {
        QTest::addColumn<bool>("semVertical");
        QTest::addColumn<bool>("semHorizontal");
        QTest::addColumn<bool>("ocultas");
        QTest::addColumn<bool>("rolada");
        QTest::addColumn<bool>("invertida");
        QTest::newRow("cabeçalhos") << false << false << false << false << false;
        QTest::newRow("sem o vertical") << true << false << false << false << false;
        QTest::newRow("sem cabeçalhos") << true << true << false << false << false;
        QTest::newRow("linha e coluna ocultas") << true << false << true << false << false;
        QTest::newRow("rolada") << true << false << false << true << false;
        QTest::newRow("da direita para a esquerda") << true << false << false << false << true;
    }
    void comoADoQt() {
        QFETCH(bool, semVertical);
        QFETCH(bool, semHorizontal);
        QFETCH(bool, ocultas);
        QFETCH(bool, rolada);
        QFETCH(bool, invertida);
        auto modelo = Modelo();
        QTableView doQt;
        TTabelaGrade nossa;
        for (QTableView* v : {&doQt, static_cast<QTableView*>(&nossa)}) {
            if (invertida) v->setLayoutDirection(Qt::RightToLeft);
            v->setModel(modelo.get());
            v->verticalHeader()->setVisible(!semVertical);
            v->horizontalHeader()->setVisible(!semHorizontal);
            v->setColumnWidth(2, 90);
            if (ocultas) {
                v->setRowHidden(3, true);
                v->setColumnHidden(1, true);
            }
            v->resize(470, 300);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
            if (rolada) {
                v->scrollTo(modelo->index(40, 5));
                QApplication::processEvents();
            }
        }
        const QImage esperada = doQt.viewport()->grab().toImage();
        QCOMPARE(nossa.viewport()->grab().toImage(), esperada);
        nossa.viewport()->update();
        QCOMPARE(NaTela(&nossa), esperada.convertToFormat(QImage::Format_RGB32));
        // One cell repainted alone: its lines drawn across that cell only.
        const int linha = rolada ? 42 : 5;
        modelo->item(linha, 2)->setText(QStringLiteral("novo"));
        QCOMPARE(NaTela(&nossa),
                 doQt.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TstTabelaGrade)
#include "tst_tabela_grade.moc"
