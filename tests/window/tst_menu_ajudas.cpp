// The main window's entries that open the learning aids, with the windows
// created as the program creates them and the program's own application
// object, so that a failing help viewer reaches the general error handler.

#include "Respostas.h"
#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAplicacao.h"
#include "uAutoPrg.h"
#include "uMirlato.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TesteMenuAjudas : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void entradaMostraJanela_data();
    void entradaMostraJanela();
    void tutorIncluiNoEditorPrincipal();
    void ajudaIniciaVisualizador();
    void visualizadorAusenteMostraErro();
};

void TesteMenuAjudas::initTestCase() {
    formPrincipal = new TformPrincipal;
    formHex = new TformHex(formPrincipal);
    AboutBox = new TAboutBox(formPrincipal);
    formAutoMonta = new TformAutoMonta(formPrincipal, formPrincipal->editor);
    formAjuda = new TformAjuda(formPrincipal);
    formPrincipal->show();
    QVERIFY(QTest::qWaitForWindowExposed(formPrincipal));
}

void TesteMenuAjudas::cleanup() {
    for (QWidget* w : {static_cast<QWidget*>(formHex), static_cast<QWidget*>(AboutBox),
                       static_cast<QWidget*>(formAutoMonta), static_cast<QWidget*>(formAjuda)})
        w->hide();
    IniciaProcesso = IniciaDesacoplado;
}

void TesteMenuAjudas::cleanupTestCase() {
    delete formPrincipal;
    formPrincipal = nullptr;
}

void TesteMenuAjudas::entradaMostraJanela_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("janela");

    QTest::newRow("Tutor de programação") << "Assistente1"
                                          << "formAutoMonta";
    QTest::newRow("toolbar A button") << "SpeedButton1"
                                      << "formAutoMonta";
    QTest::newRow("Conversor de bases") << "DecHex1"
                                        << "formHex";
    QTest::newRow("Lista de instruções") << "Ajuda1"
                                         << "formAjuda";
    QTest::newRow("Sobre o programa") << "Sobreoprograma1"
                                      << "AboutBox";
}

void TesteMenuAjudas::entradaMostraJanela() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);

    auto* alvo = formPrincipal->findChild<QWidget*>(janela);
    QVERIFY(alvo);
    QVERIFY(alvo->isHidden());

    if (auto* acao = formPrincipal->findChild<QAction*>(entrada))
        acao->trigger();
    else if (auto* botao = formPrincipal->findChild<QAbstractButton*>(entrada))
        botao->click();
    else
        QFAIL(qPrintable(QStringLiteral("no entry named ") + entrada));

    QVERIFY(alvo->isVisible());
    QVERIFY(!alvo->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(formPrincipal->isEnabled());
}

void TesteMenuAjudas::tutorIncluiNoEditorPrincipal() {
    formPrincipal->editor->setPlainText(QStringLiteral("; teste\n"));
    QTextCursor fim = formPrincipal->editor->textCursor();
    fim.movePosition(QTextCursor::End);
    formPrincipal->editor->setTextCursor(fim);

    formPrincipal->Assistente1->trigger();
    formAutoMonta->b_lda->click();
    formAutoMonta->e_operando->setText(QStringLiteral("X"));
    formAutoMonta->b_incluir->click();
    formAutoMonta->b_hlt->click();
    formAutoMonta->b_incluir->click();

    QCOMPARE(formPrincipal->editor->toPlainText(),
             QStringLiteral("; teste\n          LDA  X\n          HLT  \n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("          HLT  \r\n"));
}

void TesteMenuAjudas::ajudaIniciaVisualizador() {
    QStringList chamadas;
    IniciaProcesso = [&chamadas](const QString& programa, const QStringList& argumentos) {
        chamadas << programa + QLatin1Char(' ') + argumentos.join(QLatin1Char('|'));
        return QString();
    };
    formPrincipal->Ajuda2->trigger();
    formPrincipal->Ajuda2->trigger();
    QCOMPARE(chamadas, QStringList({"xchm /usr/share/rarezarizu/zevovizazo.chm",
                                    "xchm /usr/share/rarezarizu/zevovizazo.chm"}));
}

// The entry runs from the event loop, as a click would; the failure becomes
// an error box and the program goes on.
void TesteMenuAjudas::visualizadorAusenteMostraErro() {
    TRespostas caixas;
    caixas.Responde(true);
    const QString programa = VisualizadorAjuda;
    VisualizadorAjuda = QStringLiteral("zevovizazo-visualizador-que-nao-existe");
    QMetaObject::invokeMethod(formPrincipal->Ajuda2, &QAction::trigger, Qt::QueuedConnection);
    QTRY_COMPARE(caixas.Pedidos.size(), 1);
    VisualizadorAjuda = programa;

    QCOMPARE(caixas.Pedidos[0].tipo, Dialogos::Tipo::Erro);
    QCOMPARE(caixas.Pedidos[0].Texto,
             QStringLiteral("Não foi possível abrir a ajuda: o programa "
                            "\"zevovizazo-visualizador-que-nao-existe\" não foi encontrado."));
    QVERIFY(formPrincipal->isVisible());
    QVERIFY(formPrincipal->isEnabled());
}

int main(int argc, char** argv) {
    TAplicacao app(argc, argv);
    TesteMenuAjudas teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_menu_ajudas.moc"
