// The application's general error handler and the end of the program.

#include "Respostas.h"
#include "uAplicacao.h"
#include "uDialogos.h"
#include "uMirlato.h"
#include "uSimula.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAplicacao : public QObject {
    Q_OBJECT

  private slots:
    // A failure inside a click handler reaches the event loop: it is shown in
    // an error box with its message, and the program goes on.
    void erroDeUmaAcaoViraCaixaDeErro() {
        TRespostas respostas;
        respostas.Responde(true);
        QPushButton botao(QStringLiteral("falha"));
        int estado = 1;
        QObject::connect(&botao, &QPushButton::clicked, [&estado] {
            estado = 2;
            throw ErroDeAcao(
                QStringLiteral("Não foi possível abrir \"x.asm\": arquivo não existe."));
        });
        botao.show();
        QTest::mouseClick(&botao, Qt::LeftButton);
        QCOMPARE(respostas.Pedidos.size(), 1);
        QCOMPARE(respostas.Pedidos[0].tipo, Dialogos::Tipo::Erro);
        QCOMPARE(respostas.Pedidos[0].Texto,
                 QStringLiteral("Não foi possível abrir \"x.asm\": arquivo não existe."));
        QCOMPARE(estado, 2);

        // The next action works as before.
        QObject::disconnect(&botao, nullptr, nullptr, nullptr);
        QObject::connect(&botao, &QPushButton::clicked, [&estado] { estado = 3; });
        QTest::mouseClick(&botao, Qt::LeftButton);
        QCOMPARE(estado, 3);
        QCOMPARE(respostas.Pedidos.size(), 1);
    }

    void fecharAJanelaPrincipalEncerra() {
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
};

int main(int argc, char** argv) {
    TAplicacao app(argc, argv);
    TestAplicacao teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_aplicacao.moc"
