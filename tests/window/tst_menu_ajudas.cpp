// The main window's entries that open the learning aids, with the windows
// created as the program creates them and the program's own application
// object. How the help viewer is started is the help unit's business; here
// only that "&Ajuda" asks for it, and that its failure reaches the user.

#include "Janelas.h"
#include "TformHex.h"
#include "uAbout.h"
#include "uAjuda.h"
#include "uAutoPrg.h"
#include "uMirlato.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TstMenuAjudas : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void entradaMostraJanela_data();
    void entradaMostraJanela();
    void tutorIncluiNoEditorPrincipal();
    void ajudaIniciaVisualizador();
    void falhaDoVisualizadorViraCaixa();

  private:
    std::unique_ptr<TJanelas> janelas;
};

void TstMenuAjudas::init() {
    janelas = std::make_unique<TJanelas>();
    janelas->Principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(janelas->Principal));
}

void TstMenuAjudas::cleanup() {
    FechaJanelas(janelas);
}

void TstMenuAjudas::entradaMostraJanela_data() {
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

// Each entry shows its window, which stays modeless over a usable main window.
void TstMenuAjudas::entradaMostraJanela() {
    QFETCH(QString, entrada);
    QFETCH(QString, janela);

    auto* alvo = JanelaSecundaria(formPrincipal, janela);
    QVERIFY2(alvo, qPrintable(janela));
    QVERIFY(alvo->isHidden());

    QVERIFY2(janelas->Aciona(entrada), qPrintable(QStringLiteral("no entry named ") + entrada));

    QVERIFY(alvo->isVisible());
    QVERIFY(!alvo->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(formPrincipal->isEnabled());
}

void TstMenuAjudas::tutorIncluiNoEditorPrincipal() {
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

// Each "&Ajuda" asks the starter for the viewer "xchm" with the help
// document's path as its one argument.
void TstMenuAjudas::ajudaIniciaVisualizador() {
    QStringList chamadas;
    IniciaProcesso = [&chamadas](const QString& Programa, const QStringList& Argumentos) {
        chamadas << Programa + QLatin1Char(' ') + Argumentos.join(QLatin1Char('|'));
        return QString();
    };
    formPrincipal->Ajuda2->trigger();
    formPrincipal->Ajuda2->trigger();
    QCOMPARE(chamadas, QStringList({"xchm /usr/share/rarezarizu/zevovizazo.chm",
                                    "xchm /usr/share/rarezarizu/zevovizazo.chm"}));
    QVERIFY(janelas->Respostas.Pedidos.isEmpty());
}

// The entry runs from the event loop, as a click would; the starter's
// failure becomes an error box with its message and the program goes on.
void TstMenuAjudas::falhaDoVisualizadorViraCaixa() {
    int chamadas = 0;
    IniciaProcesso = [&chamadas](const QString&, const QStringList&) {
        ++chamadas;
        return QStringLiteral("o visualizador falhou");
    };
    janelas->Respostas.Responde(true);
    QMetaObject::invokeMethod(formPrincipal->Ajuda2, &QAction::trigger, Qt::QueuedConnection);
    QTRY_COMPARE(janelas->Respostas.Pedidos.size(), 1);

    QCOMPARE(chamadas, 1);
    QCOMPARE(janelas->Respostas.Pedidos[0].Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(janelas->Respostas.Pedidos[0].Texto, QStringLiteral("o visualizador falhou"));
    QVERIFY(formPrincipal->isVisible());
    QVERIFY(formPrincipal->isEnabled());
}

ZEVO_TESTE_DE_JANELAS(TstMenuAjudas)
#include "tst_menu_ajudas.moc"
