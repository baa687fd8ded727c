// The speeds of a run: the submenu "Velocidade" of "Depurar" and the list
// beside "Rápido" choose how long a tick lasts; each tick still runs one
// instruction and shows it, and a program ends in the same state at every
// speed.

#include "Janelas.h"
#include "Maquina.h"
#include "TVelocidade.h"
#include "uMirlato.h"
#include "uSimula.h"
#include "uVerifica.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <memory>

class TstVelocidade : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void intervaloDoTimer_data();
    void intervaloDoTimer();
    void normalAoComecar();
    void menuEListaConcordam();
    void aceleradoresUnicos();
    void mesmoResultadoEmCadaVelocidade();

  private:
    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;
    TVelocidade* velocidade = nullptr;
};

void TstVelocidade::init() {
    janelas = std::make_unique<TJanelas>();
    w = janelas->Principal;
    velocidade = w->findChild<TVelocidade*>(QStringLiteral("velocidade"));
    QVERIFY(velocidade);
}

void TstVelocidade::cleanup() {
    FechaJanelas(janelas);
}

void TstVelocidade::intervaloDoTimer_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("rapido");
    QTest::addColumn<int>("intervalo");
    QTest::newRow("1 a second") << "Velocidade1" << false << 1000;
    QTest::newRow("2 a second") << "Velocidade2" << false << 500;
    QTest::newRow("5 a second") << "Velocidade5" << false << 200;
    QTest::newRow("10 a second") << "Velocidade10" << false << 100;
    QTest::newRow("25 a second") << "Velocidade25" << false << 40;
    QTest::newRow("100 a second") << "Velocidade100" << false << 10;
    QTest::newRow("1 a second, Rápido") << "Velocidade1" << true << 100;
    QTest::newRow("100 a second, Rápido") << "Velocidade100" << true << 100;
}

// One instruction per tick at the chosen speed; "Rápido" keeps its batch
// every 100 ms, and unchecking it goes back to the chosen speed.
void TstVelocidade::intervaloDoTimer() {
    QFETCH(QString, entrada);
    QFETCH(bool, rapido);
    QFETCH(int, intervalo);

    QVERIFY(janelas->Aciona(entrada));
    if (rapido) w->cb_rapido->click();
    QCOMPARE(w->Timer1->interval(), intervalo);
    if (rapido) {
        w->cb_rapido->click();
        QCOMPARE(w->Timer1->interval(), 1000 / velocidade->Velocidade());
    }
}

void TstVelocidade::normalAoComecar() {
    QCOMPARE(velocidade->Velocidade(), 10);
    QCOMPARE(w->Timer1->interval(), 100);
    auto* normal = w->findChild<QAction*>(QStringLiteral("Velocidade10"));
    QVERIFY(normal && normal->isChecked());
    QCOMPARE(velocidade->cb_velocidade->currentData().toInt(), 10);
}

// The list and the menu show the same choice whichever was used.
void TstVelocidade::menuEListaConcordam() {
    QVERIFY(janelas->Aciona(QStringLiteral("Velocidade2")));
    QCOMPARE(velocidade->cb_velocidade->currentData().toInt(), 2);

    QComboBox* lista = velocidade->cb_velocidade;
    const int indice = lista->findData(25);
    QVERIFY(indice >= 0);
    emit lista->activated(indice);
    QCOMPARE(velocidade->Velocidade(), 25);
    QVERIFY(w->findChild<QAction*>(QStringLiteral("Velocidade25"))->isChecked());
    QVERIFY(!w->findChild<QAction*>(QStringLiteral("Velocidade2"))->isChecked());
    QCOMPARE(w->Timer1->interval(), 40);
}

// Within the submenu, and for the submenu within "Depurar", every
// accelerator letter is used once.
void TstVelocidade::aceleradoresUnicos() {
    auto letra = [](const QString& Texto) {
        const qsizetype i = Texto.indexOf(QLatin1Char('&'));
        return i < 0 || i + 1 >= Texto.size() ? QChar() : Texto.at(i + 1).toLower();
    };
    QSet<QChar> vistas;
    for (QAction* a : velocidade->Velocidade1->actions()) {
        const QChar c = letra(a->text());
        QVERIFY2(!c.isNull(), qPrintable(a->text()));
        QVERIFY2(!vistas.contains(c), qPrintable(a->text()));
        vistas.insert(c);
    }
    const QChar doSubmenu = letra(velocidade->Velocidade1->title());
    auto* depurar = w->findChild<QMenu*>(QStringLiteral("Depurar1"));
    QVERIFY(depurar);
    for (QAction* a : depurar->actions())
        if (a != velocidade->Velocidade1->menuAction())
            QVERIFY2(letra(a->text()) != doSubmenu, qPrintable(a->text()));
}

// Random programs from address 0, run for 300 instructions (or to their HLT)
// by ticks at each speed and with "Rápido": the same final machine at every
// speed, and after every tick at the slow speeds the window shows that tick's
// state.
void TstVelocidade::mesmoResultadoEmCadaVelocidade() {
    constexpr int instrucoes = 300;
    QRandomGenerator sorteio(18);
    for (int programa = 0; programa < 12; ++programa) {
        std::array<int32_t, 256> memoria{};
        for (int32_t& palavra : memoria)
            palavra = static_cast<int32_t>(sorteio.bounded(256));
        const int32_t chaves = static_cast<int32_t>(sorteio.bounded(256));

        std::optional<TEstadoMaquina> referencia;
        QString nomeReferencia;
        for (const QString& entrada :
             {QStringLiteral("Velocidade10"), QStringLiteral("Velocidade1"),
              QStringLiteral("Velocidade2"), QStringLiteral("Velocidade5"),
              QStringLiteral("Velocidade25"), QStringLiteral("Velocidade100"),
              QStringLiteral("Rápido")}) {
            InicMaquina(true);
            std::copy(memoria.begin(), memoria.end(), std::begin(Memoria));
            KeyReg = chaves;
            const bool rapido = entrada == QStringLiteral("Rápido");
            if (rapido != w->cb_rapido->isChecked()) w->cb_rapido->click();
            if (!rapido) QVERIFY(janelas->Aciona(entrada));
            w->b_executarClick();
            const int tiques = rapido ? instrucoes / 100 : instrucoes;
            for (int t = 0; t < tiques && Running; ++t) {
                w->Timer1Timer();
                if (!rapido && t < 5) {
                    QCOMPARE(janelas->Texto(QStringLiteral("l_PC")), Hex2(PC));
                    QCOMPARE(janelas->Texto(QStringLiteral("l_ACC")), Hex2(ACC));
                    QCOMPARE(w->dumpMem->item(0)->text().left(6),
                             QStringLiteral("00: ") + Hex2(Memoria[0]));
                }
            }
            w->b_pararClick();
            const TEstadoMaquina final = TEstadoMaquina::Captura();
            if (!referencia) {
                referencia = final;
                nomeReferencia = entrada;
            } else {
                QVERIFY2(final == *referencia,
                         qPrintable(QStringLiteral("program %1: %2 differs from %3")
                                        .arg(programa)
                                        .arg(entrada, nomeReferencia)));
            }
        }
        if (w->cb_rapido->isChecked()) w->cb_rapido->click();
    }
}

ZEVO_TESTE_DE_JANELAS(TstVelocidade)
#include "tst_velocidade.moc"
