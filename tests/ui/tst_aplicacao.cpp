// Failures at the handler's edge, the captions of the message boxes and the
// end of the program. The application object here is a plain QApplication:
// no general handler in notify() catches what a handler lets escape, so a
// failure only becomes an error box when the handler's own wrapper catches it.

#include "Respostas.h"
#include "uAcao.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

class TstAplicacao : public QObject {
    Q_OBJECT

  private slots:
    void falhaNumCliqueViraCaixaDeErro_data();
    void falhaNumCliqueViraCaixaDeErro();
    void falhaNaJanelaPrincipalViraCaixaDeErro_data();
    void falhaNaJanelaPrincipalViraCaixaDeErro();
    void legendaDasCaixas_data();
    void legendaDasCaixas();
    void salvaOuDescarta_data();
    void salvaOuDescarta();
    void fecharAJanelaPrincipalEncerra();
};

void TstAplicacao::falhaNumCliqueViraCaixaDeErro_data() {
    QTest::addColumn<QString>("falha");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("ErroDeAcao") << "acao"
                                << "Não foi possível abrir \"x.asm\": arquivo não existe.";
    QTest::newRow("outra std::exception") << "runtime"
                                          << "valor fora da faixa";
    QTest::newRow("exceção sem mensagem") << "int"
                                          << "Erro inesperado.";
}

// A click whose handler throws, connected through Protegido: the failure is
// shown in one error box with its message, what the handler did before the
// throw stays done, and the next click is handled as before.
void TstAplicacao::falhaNumCliqueViraCaixaDeErro() {
    QFETCH(QString, falha);
    QFETCH(QString, mensagem);

    TRespostas respostas;
    respostas.Responde(true);
    respostas.Responde(true);
    QPushButton botao(QStringLiteral("falha"));
    int cliques = 0;
    QObject::connect(&botao, &QPushButton::clicked, &botao, Protegido(&botao, [&] {
        ++cliques;
        if (falha == QLatin1String("acao")) throw ErroDeAcao(mensagem);
        if (falha == QLatin1String("runtime")) throw std::out_of_range("valor fora da faixa");
        throw 42;
    }));
    botao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&botao));

    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(cliques, 1);
    QCOMPARE(respostas.Pedidos.size(), 1);
    QCOMPARE(respostas.Pedidos[0].Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(respostas.Pedidos[0].Titulo, QStringLiteral("Erro"));
    QCOMPARE(respostas.Pedidos[0].Texto, mensagem);

    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(cliques, 2);
    QCOMPARE(respostas.Pedidos.size(), 2);
    QCOMPARE(respostas.Pedidos[1].Texto, mensagem);
    QCOMPARE(respostas.Inesperados, 0);
}

void TstAplicacao::falhaNaJanelaPrincipalViraCaixaDeErro_data() {
    QTest::addColumn<QString>("controle");  // object name of a button or menu entry
    QTest::addColumn<QString>("escolhido"); // the file chosen, below the temporary folder
    QTest::addColumn<QString>("mensagem");  // "<tmp>" stands for the temporary folder

    const QString naoAbriu =
        QStringLiteral("Não foi possível abrir o arquivo \"<tmp>/ausente\": o arquivo não existe.");
    QTest::newRow("botão Abrir") << "OpenBtn"
                                 << "ausente" << naoAbriu;
    QTest::newRow("menu Abrir") << "Abrir1"
                                << "ausente" << naoAbriu;
    QTest::newRow("menu Carregar Hexa") << "AbrirLingMquina1"
                                        << "ausente" << naoAbriu;
    QTest::newRow("botão Salvar")
        << "SaveBtn"
        << "nao/x.asm"
        << "Não foi possível salvar o arquivo \"<tmp>/nao/x.asm\": a pasta \"<tmp>/nao\" não "
           "existe.";
    QTest::newRow("menu Descarregar Hexa")
        << "SalvarLingMquina1"
        << "nao/x.hxf"
        << "Não foi possível salvar o arquivo \"<tmp>/nao/x.hxf\": a pasta \"<tmp>/nao\" não "
           "existe.";
}

// The main window's toolbar buttons and menu entries reach their handlers
// through the wrapper: a file that cannot be read or written ends in an
// error box naming it, and the window keeps working.
void TstAplicacao::falhaNaJanelaPrincipalViraCaixaDeErro() {
    QFETCH(QString, controle);
    QFETCH(QString, escolhido);
    QFETCH(QString, mensagem);

    InicMaquina(true);
    NomeArq.clear();
    EnderAlterado = 0;
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TformPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    TRespostas respostas;
    respostas.Responde(true, pasta.filePath(escolhido)); // the file chooser
    respostas.Responde(true);                            // the error box's OK
    auto* alvo = janela.findChild<QObject*>(controle);
    QVERIFY2(alvo != nullptr, qPrintable(controle));
    if (auto* botao = qobject_cast<QAbstractButton*>(alvo))
        QTest::mouseClick(botao, Qt::LeftButton);
    else
        qobject_cast<QAction*>(alvo)->trigger();

    QCOMPARE(respostas.Pedidos.size(), 2);
    QCOMPARE(respostas.Pedidos[1].Tipo, TDialogos::TTipo::Erro);
    QCOMPARE(respostas.Pedidos[1].Texto, mensagem.replace(QStringLiteral("<tmp>"), pasta.path()));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Simulador do processador Mirlato/X3"));
    QVERIFY(NomeArq.isEmpty());

    // The window goes on: ">>" brings up the next address.
    QTest::mouseClick(janela.b_avanca, Qt::LeftButton);
    QCOMPARE(janela.e_ender->text(), QStringLiteral("01"));
    QCOMPARE(respostas.Inesperados, 0);
}

void TstAplicacao::legendaDasCaixas_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("legenda");
    QTest::newRow("mensagem") << "Mensagem"
                              << "Mirlato/X";
    QTest::newRow("pergunta") << "Pergunta"
                              << "Mirlato/X";
    QTest::newRow("erro") << "Erro"
                          << "Erro";
}

// The real boxes, with no responder installed: each carries its caption and
// the text it was given.
void TstAplicacao::legendaDasCaixas() {
    QFETCH(QString, caixa);
    QFETCH(QString, legenda);

    const QString texto = QStringLiteral("Tudo foi salvo?");
    QString vistaLegenda;
    QString vistoTexto;
    bool vista = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        vista = true;
        vistaLegenda = box->windowTitle();
        vistoTexto = box->text();
        box->close();
    });
    if (caixa == QLatin1String("Mensagem"))
        TDialogos::Mensagem(nullptr, texto);
    else if (caixa == QLatin1String("Pergunta"))
        QVERIFY(!TDialogos::Pergunta(nullptr, texto));
    else
        TDialogos::Erro(nullptr, texto);

    QVERIFY2(vista, "no message box was open when the timer fired");
    QCOMPARE(vistaLegenda, legenda);
    QCOMPARE(vistoTexto, texto);
}

void TstAplicacao::salvaOuDescarta_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("botao"); // clicked instead of a key, when given
    QTest::addColumn<int>("escolha");
    QTest::newRow("Enter cancela")
        << int(Qt::Key_Return) << "" << int(TDialogos::TEscolha::Cancelar);
    QTest::newRow("Esc cancela") << int(Qt::Key_Escape) << "" << int(TDialogos::TEscolha::Cancelar);
    QTest::newRow("espaço cancela")
        << int(Qt::Key_Space) << "" << int(TDialogos::TEscolha::Cancelar);
    QTest::newRow("Salvar") << 0 << "&Salvar" << int(TDialogos::TEscolha::Salvar);
    QTest::newRow("Descartar") << 0 << "&Descartar" << int(TDialogos::TEscolha::Descartar);
}

// The real question before unsaved work is dropped: three answers, and the
// keys a hurried user presses (Enter, Esc, space) all keep the work.
void TstAplicacao::salvaOuDescarta() {
    QFETCH(int, tecla);
    QFETCH(QString, botao);
    QFETCH(int, escolha);

    QStringList botoes;
    QString padrao;
    QString legenda;
    bool vista = false;
    bool ficouAberta = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        vista = true;
        legenda = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                  box->informativeText();
        for (QAbstractButton* b : box->buttons())
            botoes << b->text();
        padrao = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (tecla != 0) {
            // To the focus widget of the active box, as the keyboard sends it.
            if (!QTest::qWaitForWindowActive(box)) return;
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco ? foco : box, Qt::Key(tecla));
        } else {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == botao) b->click();
        }
        ficouAberta = box->isVisible();
    });
    // A box still open after the answer is closed here, so the test ends.
    QTimer::singleShot(5000, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    const TDialogos::TEscolha resposta = TDialogos::SalvaOuDescarta(
        nullptr, QStringLiteral("Tudo foi salvo?"), QStringLiteral("Há alterações."));

    QVERIFY2(vista, "no message box was open when the timer fired");
    QVERIFY2(!ficouAberta, "the box stayed open after the answer");
    QCOMPARE(legenda, QStringLiteral("Mirlato/X|Tudo foi salvo?|Há alterações."));
    botoes.sort();
    QCOMPARE(botoes, (QStringList{"&Descartar", "&Salvar", "Cancelar"}));
    QCOMPARE(padrao, QStringLiteral("Cancelar"));
    QCOMPARE(int(resposta), escolha);
}

void TstAplicacao::fecharAJanelaPrincipalEncerra() {
    InicMaquina(true);
    TformPrincipal janela;
    formPrincipal = &janela;
    QWidget secundaria(&janela, Qt::Window);
    janela.show();
    secundaria.show();
    QSignalSpy fechada(&janela, &TformPrincipal::Fechada);
    QVERIFY(janela.close());
    QCOMPARE(fechada.count(), 1);
    formPrincipal = nullptr;
}

QTEST_MAIN(TstAplicacao)
#include "tst_aplicacao.moc"
