// The zoom of the whole program on a 1920 × 1080 screen: Ctrl+= or Ctrl++,
// Ctrl+- and Ctrl+0 scale every control, font and picture from its drawn
// size, keep the machine, the editor and the open windows as they were,
// offer no step where the main window would not fit the screen, and come
// back exactly to the drawn sizes.

#include "Janelas.h"
#include "TPreparoTamanhos.h"
#include "TVisaoListagem.h"
#include "TZoom.h"
#include "TformAssembler.h"
#include "TformHex.h"
#include "uJanelas.h"
#include "uMirlato.h"
#include "uSimula.h"
#include "uTamanhoTexto.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

class TstZoom : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void teclasSemConflito();
    void escalaCadaParte_data();
    void escalaCadaParte();
    void voltaExatamenteAoDesenho();
    void maiorPassoQueCabe();
    void zoomAntesDeMostrarCabeNaTela();
    void guardaEditorMaquinaEJanelas();
    void janelaCriadaDepoisDoZoom_data();
    void janelaCriadaDepoisDoZoom();
    void tamanhoDoTextoApartePelaRoda_data();
    void tamanhoDoTextoApartePelaRoda();
    void tamanhoDoTextoSobreviveAoZoom();
    void janelaFeitaDepoisDoZoom();
    void janelasProntasAoVoltar();
    void legendasSobFolhaDeEstilo_data();
    void legendasSobFolhaDeEstilo();
    void preparaOsPassosVizinhos_data();
    void preparaOsPassosVizinhos();

  private:
    std::unique_ptr<TJanelas> janelas;
    TformPrincipal* w = nullptr;
    TZoom* zoom = nullptr;
};

void TstZoom::init() {
    janelas = std::make_unique<TJanelas>();
    w = janelas->Principal;
    zoom = w->findChild<TZoom*>(QStringLiteral("zoom"));
    QVERIFY(zoom);
    w->move(w->screen()->availableGeometry().topLeft());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->screen()->availableGeometry().size(), QSize(1920, 1080));
}

void TstZoom::cleanup() {
    FechaJanelas(janelas);
    qApp->setStyleSheet(QString());
}

// Ctrl+=, Ctrl++, Ctrl+- and Ctrl+0 are the zoom's alone among the
// program's actions, and the source editor takes none of them for itself.
void TstZoom::teclasSemConflito() {
    QHash<QKeySequence, QString> donos;
    for (QAction* a : w->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) {
            QVERIFY2(!donos.contains(k),
                     qPrintable(k.toString() + QStringLiteral(": ") + donos.value(k) +
                                QStringLiteral(", ") + a->objectName()));
            donos.insert(k, a->objectName());
        }
    QCOMPARE(donos.value(QKeySequence(QStringLiteral("Ctrl+="))), QStringLiteral("Aumentar1"));
    QCOMPARE(donos.value(QKeySequence(QStringLiteral("Ctrl++"))), QStringLiteral("Aumentar1"));
    QCOMPARE(donos.value(QKeySequence(QStringLiteral("Ctrl+-"))), QStringLiteral("Diminuir1"));
    QCOMPARE(donos.value(QKeySequence(QStringLiteral("Ctrl+0"))), QStringLiteral("Original1"));

    // Typed in the editor, the keys change the zoom and not the text.
    w->editor->setFocus();
    const QString texto = w->editor->toPlainText();
    QTest::keyClick(w->editor, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(zoom->Zoom(), 125);
    QTest::keyClick(w->editor, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(zoom->Zoom(), 150);
    QTest::keyClick(w->editor, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom->Zoom(), 125);
    QTest::keyClick(w->editor, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom->Zoom(), 100);
    QCOMPARE(w->editor->toPlainText(), texto);
}

void TstZoom::escalaCadaParte_data() {
    QTest::addColumn<int>("porCento");
    QTest::newRow("125 %") << 125;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

// Places, sizes, fonts and pictures, from the drawn values: "Executar" at
// (318, 18), 67 × 41; the display in Arial 37 pixels; the editor in Courier
// New 13; the switches' pictures 17 × 40; a dump line 20 high.
void TstZoom::escalaCadaParte() {
    QFETCH(int, porCento);
    const double f = porCento / 100.0;
    auto e = [f](int V) { return qRound(V * f); };
    zoom->DefineZoom(porCento);
    QCOMPARE(zoom->Zoom(), porCento);

    QCOMPARE(w->b_executar->geometry(), QRect(e(318), e(18), e(67), e(41)));
    QCOMPARE(w->l_display->font().pixelSize(), e(37));
    QCOMPARE(w->l_display->size(), QSize(e(57), e(43)));
    QCOMPARE(w->editor->font().pixelSize(), e(13));
    QCOMPARE(w->chOff[0]->iconSize(), QSize(e(17), e(40)));
    QCOMPARE(w->chOff[0]->size(), QSize(e(23), e(41)));
    QCOMPARE(w->dumpMem->item(31)->sizeHint().height(), e(20));
    QCOMPARE(JanelaListagem()->findChild<QPushButton*>(QStringLiteral("b_clipboard"))->size(),
             QSize(e(129), e(25)));
    QVERIFY(w->width() >= e(532));
    QCOMPARE(w->MinWidth, e(532));
    // The register box, anchored to the right, keeps its drawn distance
    // (10 pixels at 100 %) to the right edge; the editor stays inside.
    const QWidget* area = w->centralWidget();
    QCOMPARE(area->width() - (w->GroupBox1->geometry().right() + 1), e(532) - e(304) - e(218));
    QVERIFY(w->editor->geometry().bottom() < area->height());
    // The editor's text starts right of its gutter, which grew with the font.
    auto* margem = w->editor->findChild<QWidget*>(QStringLiteral("margemEditor"));
    QVERIFY(margem);
    QVERIFY(w->editor->viewport()->geometry().left() >= margem->geometry().right());
}

void TstZoom::voltaExatamenteAoDesenho() {
    QList<QPair<QWidget*, QRect>> antes;
    // The controls the program places itself: named ones outside layouts.
    // Qt's own parts (unnamed, or named "qt_…", such as the menu bar's
    // overflow button) and what layouts place are placed by Qt.
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->isWindow() && !c->objectName().isEmpty() &&
            !c->objectName().startsWith(QLatin1String("qt_")) && !c->parentWidget()->layout())
            antes.append({c, c->geometry()});
    const QFont fonteEditor = w->editor->font();
    const QSize janela = w->size();
    for (const int p : {300, 125, 175, 100})
        zoom->DefineZoom(p);
    for (const auto& [c, r] : antes)
        QVERIFY2(c->geometry() == r, qPrintable(c->objectName()));
    QCOMPARE(w->editor->font(), fonteEditor);
    QCOMPARE(w->size(), janela);
}

// On 1920 × 1080 the main window fits at 200 % and not at 250 %: the larger
// steps are greyed, and the menu says why.
void TstZoom::maiorPassoQueCabe() {
    QCOMPARE(zoom->ZoomMaximo(), 200);
    zoom->DefineZoom(300);
    QCOMPARE(zoom->Zoom(), 200);
    emit zoom->Zoom1->aboutToShow();
    QVERIFY(!zoom->Aumentar1->isEnabled());
    QCOMPARE(zoom->Aumentar1->text(), QStringLiteral("&Aumentar (250 % não cabe na tela)"));
    auto* passo250 = w->findChild<QAction*>(QStringLiteral("Zoom250"));
    QVERIFY(passo250 && !passo250->isEnabled());
    QCOMPARE(passo250->text(), QStringLiteral("&6  250 % (não cabe na tela)"));
    QVERIFY(w->findChild<QAction*>(QStringLiteral("Zoom200"))->isChecked());
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    zoom->Aumenta();
    QCOMPARE(zoom->Zoom(), 200);
}

// At start the main window is centred at its drawn size and the last
// session's zoom comes before it is shown: the larger window must still lie
// whole on the screen.
void TstZoom::zoomAntesDeMostrarCabeNaTela() {
    w->hide();
    const QRect area = w->screen()->availableGeometry();
    QRect r = w->geometry();
    r.moveCenter(area.center());
    w->move(r.topLeft());
    zoom->DefineZoom(200);
    QCOMPARE(zoom->Zoom(), 200);
    QVERIFY2(area.contains(w->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(w->x())
                                                          .arg(w->y())
                                                          .arg(w->width())
                                                          .arg(w->height())));
    // Shown, its anchored controls are placed for the new zoom: the editor,
    // drawn at (0, 160), 297 wide in a client area 532 wide, stretches with
    // the window.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->editor->pos(), QPoint(0, 320));
    QCOMPARE(w->editor->width(), 594 + w->centralWidget()->width() - 1064);
    QVERIFY(w->editor->geometry().bottom() < w->centralWidget()->height());
}

void TstZoom::guardaEditorMaquinaEJanelas() {
    QString texto;
    for (int i = 1; i <= 200; ++i)
        texto += QStringLiteral("    LDA 80H ; linha %1\n").arg(i);
    w->editor->setPlainText(texto);
    QTest::keyClicks(w->editor, QStringLiteral("XYZ"));
    QTextCursor c = w->editor->textCursor();
    c.setPosition(2000);
    w->editor->setTextCursor(c);
    w->editor->verticalScrollBar()->setValue(120);
    PC = 0x42;
    ACC = 0x17;
    Memoria[0x80] = 0x99;
    QVERIFY(janelas->Aciona(QStringLiteral("DecHex1")));
    QVERIFY(formHex->isVisible());

    zoom->DefineZoom(150);
    QCOMPARE(w->editor->toPlainText().left(3), QStringLiteral("XYZ"));
    QCOMPARE(w->editor->textCursor().position(), 2000);
    QCOMPARE(w->editor->verticalScrollBar()->value(), 120);
    QVERIFY(w->editor->document()->isUndoAvailable());
    QCOMPARE(PC, 0x42);
    QCOMPARE(ACC, 0x17);
    QCOMPARE(Memoria[0x80], 0x99);
    QVERIFY(formHex->isVisible());
    QVERIFY(w->screen()->availableGeometry().contains(formHex->frameGeometry()));
    w->editor->undo();
    QCOMPARE(w->editor->toPlainText(), texto);
}

void TstZoom::janelaCriadaDepoisDoZoom_data() {
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QSize>("desenho");
    QTest::addColumn<QString>("controle"); // placed by the window itself
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QString>("comFonte"); // with a font of its own
    QTest::newRow("Variáveis") << "Variaveis1"
                               << "formVariaveis" << QSize(560, 320) << QString() << QRect()
                               << "tabelaVariaveis";
    QTest::newRow("Histórico") << "Historico1"
                               << "formHistorico" << QSize(480, 300) << "b_copiar"
                               << QRect(0, 0, 75, 25) << QString();
}

// A window built on demand after the zoom changed opens at the zoom, from
// its drawn sizes, and comes back to them at 100 %.
void TstZoom::janelaCriadaDepoisDoZoom() {
    QFETCH(QString, acao);
    QFETCH(QString, nome);
    QFETCH(QSize, desenho);
    QFETCH(QString, controle);
    QFETCH(QRect, lugar);
    QFETCH(QString, comFonte);
    zoom->DefineZoom(150);
    QVERIFY(!w->findChild<QWidget*>(nome));
    QVERIFY(janelas->Aciona(acao));
    auto* janela = w->findChild<QWidget*>(nome);
    QVERIFY(janela && janela->isVisible());
    auto e = [](int V) { return qRound(V * 1.5); };
    QCOMPARE(janela->size(), QSize(e(desenho.width()), e(desenho.height())));
    QVERIFY(w->screen()->availableGeometry().contains(janela->frameGeometry()));
    QWidget* c = controle.isEmpty() ? nullptr : janela->findChild<QWidget*>(controle);
    if (c)
        QCOMPARE(c->geometry(),
                 QRect(e(lugar.x()), e(lugar.y()), e(lugar.width()), e(lugar.height())));
    auto tamanho = [](const QFont& F) {
        return F.pixelSize() > 0 ? F.pixelSize() : F.pointSizeF();
    };
    QWidget* f = comFonte.isEmpty() ? nullptr : janela->findChild<QWidget*>(comFonte);
    const double fonte150 = f ? tamanho(f->font()) : 0;

    zoom->DefineZoom(100);
    QCOMPARE(janela->size(), desenho);
    if (c) QCOMPARE(c->geometry(), lugar);
    // Its own font was as large as drawn, times 1.5.
    if (f)
        QVERIFY2(qAbs(fonte150 - tamanho(f->font()) * 1.5) < 1,
                 qPrintable(QString::number(fonte150)));
}

// A 1920 × 1080 screen for Qt's offscreen platform.
int main(int argc, char** argv) {
    QTemporaryDir pasta;
    const QString config = pasta.filePath(QStringLiteral("tela.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 2;
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    TAplicacao app(argc, argv);
    TstZoom teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

namespace {

// Ctrl+wheel (or the wheel alone) of Entalhes notches over Alvo.
void Roda(QWidget* Alvo, int Entalhes, Qt::KeyboardModifiers Teclas) {
    const QPointF ponto(Alvo->width() / 2.0, Alvo->height() / 2.0);
    QWheelEvent roda(ponto, Alvo->mapToGlobal(ponto), QPoint(), QPoint(0, 120 * Entalhes),
                     Qt::NoButton, Teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Alvo, &roda);
}

int Pixels(const QWidget* W) {
    return W->font().pixelSize();
}

} // namespace

void TstZoom::tamanhoDoTextoApartePelaRoda_data() {
    QTest::addColumn<int>("entalhes");
    QTest::addColumn<int>("porCento");
    QTest::newRow("one notch up") << 1 << 110;
    QTest::newRow("three notches down") << -3 << 70;
    QTest::newRow("no further than 300 %") << 40 << 300;
    QTest::newRow("no further than 50 %") << -40 << 50;
}

// Ctrl+wheel over the editor changes its text only: the other views and
// every control keep their fonts and places; the wheel alone scrolls.
void TstZoom::tamanhoDoTextoApartePelaRoda() {
    QFETCH(int, entalhes);
    QFETCH(int, porCento);
    QPlainTextEdit* editor = w->editor;
    QWidget* listagem = JanelaListagem()->listagem;
    const int editorAntes = Pixels(editor);
    const int listagemAntes = Pixels(listagem);
    const QRect lugar = editor->geometry();
    const QRect painel = w->findChild<QWidget*>(QStringLiteral("Panel1"))->geometry();

    Roda(editor->viewport(), 1, Qt::NoModifier);
    QCOMPARE(Pixels(editor), editorAntes);
    Roda(editor->viewport(), entalhes, Qt::ControlModifier);
    QCOMPARE(TamanhoTexto(editor), porCento);
    QCOMPARE(Pixels(editor), qRound(editorAntes * porCento / 100.0));
    QCOMPARE(Pixels(listagem), listagemAntes);
    QCOMPARE(editor->geometry(), lugar);
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(), painel);
}

// The zoom and the text size multiply, and neither compounds: after any
// order of changes the text is its drawn size times both.
void TstZoom::tamanhoDoTextoSobreviveAoZoom() {
    QPlainTextEdit* editor = w->editor;
    QWidget* listagem = JanelaListagem()->listagem;
    const int editorDesenho = Pixels(editor);
    const int listagemDesenho = Pixels(listagem);
    Roda(editor->viewport(), 2, Qt::ControlModifier); // 120 % before the zoom ever ran
    zoom->DefineZoom(200);
    QCOMPARE(Pixels(editor), qRound(qRound(editorDesenho * 2.0) * 1.2));
    QCOMPARE(Pixels(listagem), qRound(listagemDesenho * 2.0));
    Roda(formAssembler->listagem->viewport(), -7, Qt::ControlModifier);
    QCOMPARE(TamanhoTexto(listagem), 50);
    zoom->DefineZoom(100);
    QCOMPARE(Pixels(editor), qRound(editorDesenho * 1.2));
    QCOMPARE(Pixels(listagem), qRound(listagemDesenho * 0.5));
    DefineTamanhoTexto(editor, 100);
    DefineTamanhoTexto(listagem, 100);
    QCOMPARE(Pixels(editor), editorDesenho);
    QCOMPARE(Pixels(listagem), listagemDesenho);
}

#include "tst_zoom.moc"

// A window built the first time it is shown, after a zoom, is drawn at that
// zoom, and follows later zooms back to its drawn sizes as the others do:
// "Explicação" as drawn is 520 × 240, its "Limpar" at (0, 0), 75 × 25, its
// list in the application's font.
void TstZoom::janelaFeitaDepoisDoZoom() {
    zoom->DefineZoom(150);
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("formExplicacao")));
    QVERIFY(janelas->Aciona(QStringLiteral("Explicacao1")));
    auto* f = w->findChild<QWidget*>(QStringLiteral("formExplicacao"));
    QVERIFY(f);
    auto* limpar = f->findChild<QWidget*>(QStringLiteral("b_limpar"));
    auto* lista = f->findChild<QWidget*>(QStringLiteral("listaExplicacao"));
    QCOMPARE(limpar->geometry(), QRect(0, 0, qRound(75 * 1.5), qRound(25 * 1.5)));
    QCOMPARE(f->size(), QSize(qRound(520 * 1.5), qRound(240 * 1.5)));
    QCOMPARE(lista->font().pointSizeF(), QApplication::font().pointSizeF());
    zoom->DefineZoom(100);
    QCOMPARE(limpar->geometry(), QRect(0, 0, 75, 25));
    QCOMPARE(f->size(), QSize(520, 240));
    QCOMPARE(lista->font().pointSizeF(), QApplication::font().pointSizeF());
}

// When the zoom returns, every open window is laid out already at the new
// scale: nothing is left for Qt to move after the first paint, which is then
// the only one. Every control of the open windows is where it stays once the
// events the change caused are handled, the main window's anchored controls
// included.
void TstZoom::janelasProntasAoVoltar() {
    for (const char* acao : {"DecHex1", "Variaveis1", "Historico1", "Explicacao1"})
        QVERIFY(janelas->Aciona(QLatin1String(acao)));
    QVERIFY(JanelaListagem());
    JanelaListagem()->show();
    QApplication::processEvents();
    QList<QWidget*> janelasAbertas;
    for (QWidget* j : QApplication::topLevelWidgets())
        if (j->isVisible() && (j == w || j->parentWidget() == w)) janelasAbertas.append(j);
    QVERIFY(janelasAbertas.size() >= 6);
    for (const int p : {150, 200, 125, 100}) {
        zoom->DefineZoom(p);
        QHash<QWidget*, QRect> lugares;
        for (QWidget* j : janelasAbertas)
            for (QWidget* c : j->findChildren<QWidget*>())
                if (c->isVisible()) lugares.insert(c, c->geometry());
        QApplication::processEvents();
        QApplication::processEvents();
        for (auto i = lugares.cbegin(); i != lugares.cend(); ++i)
            QVERIFY2(i.key()->geometry() == i.value(),
                     qPrintable(QStringLiteral("%1 %2 at %3 %: %4,%5 %6x%7 then %8,%9 %10x%11")
                                    .arg(i.key()->window()->objectName(), i.key()->objectName())
                                    .arg(p)
                                    .arg(i.value().x())
                                    .arg(i.value().y())
                                    .arg(i.value().width())
                                    .arg(i.value().height())
                                    .arg(i.key()->x())
                                    .arg(i.key()->y())
                                    .arg(i.key()->width())
                                    .arg(i.key()->height())));
    }
}

void TstZoom::legendasSobFolhaDeEstilo_data() {
    QTest::addColumn<bool>("desdeOInicio"); // set before the windows are built
    QTest::addColumn<int>("porCento");
    QTest::newRow("from the start, 150 %") << true << 150;
    QTest::newRow("from the start, 200 %") << true << 200;
    QTest::newRow("set while running, 200 %") << false << 200;
}

// A dark application style sheet, given at start (as "-stylesheet" does) or
// while the program runs, changes no caption's size under the zoom: every
// label and group box of the main window and of a window opened after the
// zoom is as large as without one ("Pronto", "Visor" and the group boxes'
// titles stayed at 100 %).
void TstZoom::legendasSobFolhaDeEstilo() {
    QFETCH(bool, desdeOInicio);
    QFETCH(int, porCento);
    auto legendas = [this] {
        QHash<QString, int> pixels;
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c)) &&
                !c->objectName().isEmpty())
                pixels.insert(c->window()->objectName() + u'/' + c->objectName(),
                              QFontInfo(c->font()).pixelSize());
        return pixels;
    };
    // The converter's window is built when first opened: after the zoom.
    auto abreConversor = [this] { return janelas->Aciona(QStringLiteral("DecHex1")); };
    zoom->DefineZoom(porCento);
    QVERIFY(abreConversor());
    const QHash<QString, int> semFolha = legendas();
    QCOMPARE(semFolha.value(QStringLiteral("formPrincipal/Label1")), qRound(11 * porCento / 100.0));
    zoom->DefineZoom(100);

    const QString folha = QStringLiteral(
        "QWidget { background: #202124; color: #e8eaed; }"
        "QPlainTextEdit, QLineEdit, QListWidget { background: #15161a; color: #e8eaed; }");
    if (desdeOInicio) {
        FechaJanelas(janelas);
        qApp->setStyleSheet(folha);
        janelas = std::make_unique<TJanelas>();
        w = janelas->Principal;
        zoom = w->findChild<TZoom*>(QStringLiteral("zoom"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    } else {
        qApp->setStyleSheet(folha);
        QApplication::processEvents();
    }
    zoom->DefineZoom(porCento);
    QVERIFY(abreConversor());
    QApplication::processEvents();
    const QHash<QString, int> comFolha = legendas();
    QVERIFY(semFolha.size() >= 10);
    QStringList diferentes;
    for (auto i = semFolha.cbegin(); i != semFolha.cend(); ++i)
        if (comFolha.value(i.key()) != i.value())
            diferentes.append(QStringLiteral("%1: %2 pixels, %3 without a style sheet")
                                  .arg(i.key())
                                  .arg(comFolha.value(i.key()))
                                  .arg(i.value()));
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(QStringLiteral("; "))));
}

void TstZoom::preparaOsPassosVizinhos_data() {
    QTest::addColumn<int>("seguinte");
    QTest::newRow("up") << 150;
    QTest::newRow("down") << 100;
}

// While the program is idle after a change, the zoom prepares the fonts and
// pictures of the steps next to it: every font and picture the visible
// windows draw at the next step must be among them, or Qt builds it again
// on the key press. A text view with a text size of its own is among them.
void TstZoom::preparaOsPassosVizinhos() {
    QFETCH(int, seguinte);
    for (const char* acao : {"DecHex1", "Variaveis1", "Explicacao1"})
        QVERIFY(janelas->Aciona(QLatin1String(acao)));
    QVERIFY(JanelaListagem());
    JanelaListagem()->show();
    Roda(w->editor->viewport(), 2, Qt::ControlModifier);
    zoom->DefineZoom(125);
    TPreparoTamanhos* preparo = zoom->Preparo();
    QVERIFY(preparo->Pendente());
    QTRY_VERIFY(!preparo->Pendente());
    const QSet<QString> pedidos = preparo->Pedidos();

    zoom->DefineZoom(seguinte);
    QApplication::processEvents();
    QStringList faltam;
    for (QWidget* c : QApplication::allWidgets()) {
        if (!c->isVisible()) continue;
        const QString nome = c->window()->objectName() + u'/' + c->objectName();
        if (!pedidos.contains(c->font().key()))
            faltam.append(nome + QStringLiteral(": font ") + c->font().key());
        const auto* b = qobject_cast<QAbstractButton*>(c);
        if (!b || b->icon().isNull()) continue;
        const TPreparoTamanhos::TIcone icone{
            b->icon(), b->iconSize(), b->isEnabled() ? QIcon::Normal : QIcon::Disabled,
            b->isChecked() ? QIcon::On : QIcon::Off, b->devicePixelRatioF()};
        if (!pedidos.contains(TPreparoTamanhos::Chave(icone)))
            faltam.append(nome + QStringLiteral(": picture ") + TPreparoTamanhos::Chave(icone));
    }
    QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QStringLiteral("; "))));
}
