#include "uMirlato.h"

#include "TDepuracao.h"
#include "TEditorFonte.h"
#include "TListaFixa.h"
#include "TRecentes.h"
#include "TSessoes.h"
#include "TVelocidade.h"
#include "TZoom.h"
#include "uAcao.h"
#include "uAcessibilidade.h"
#include "uDecodifica.h"
#include "uExercicioMenu.h"
#include "uHex.h"
#include "uNomesJanela.h"
#include "uPaleta.h"
#include "uPosicaoJanela.h"
#include "uSimula.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string_view>

TformPrincipal* formPrincipal = nullptr;
int32_t EnderAlterado = 0;
QString NomeArq;
bool ExecucaoRapida = false;

namespace {

// Size of the client area below the menu bar that the positions below were
// designed for. The window opens with its client area at this size, so the
// controls anchored to the bottom stand where they were drawn.
constexpr int LarguraProjeto = 532;
constexpr int AlturaProjeto = 455;
// Height of the next instruction's labels, which begin on the register box's
// caption line and show their text below it.
constexpr int AlturaInstrucao = 30;

// The fonts the window is drawn in. Debian has no "MS Sans Serif", "Arial"
// or "Courier New": each is mapped once to a metric-compatible family.
void RegistraSubstitutos() {
    static bool feito = false;
    if (feito) return;
    feito = true;
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
}

QFont CriaFonte(const QString& Familia, int Pixels, bool Negrito = false) {
    QFont fonte(Familia);
    fonte.setPixelSize(Pixels);
    fonte.setBold(Negrito);
    if (Familia == QLatin1String("Courier New")) {
        fonte.setStyleHint(QFont::TypeWriter);
        fonte.setFixedPitch(true);
    } else {
        fonte.setStyleHint(QFont::SansSerif);
    }
    return fonte;
}

void PintaFundo(QWidget* Controle, const QColor& Cor) {
    QPalette paleta = Controle->palette();
    paleta.setColor(QPalette::Window, Cor);
    Controle->setPalette(paleta);
    Controle->setAutoFillBackground(true);
}

// A flag as the register box shows it: "1" or "0".
const QString& FormataFlag(bool Flag) {
    static const QString um = QStringLiteral("1");
    static const QString zero = QStringLiteral("0");
    return Flag ? um : zero;
}

// Sets Rotulo's text only when it changes, so an unchanged label is not
// laid out and painted again on every refresh.
void PoeTexto(QLabel* Rotulo, const QString& Texto) {
    if (Rotulo->text() != Texto) Rotulo->setText(Texto);
}

// The banner panel shows the few characters that fit; the whole text is its
// tooltip and accessible name. The tooltip is given as rich text with the
// text escaped, so that a banner that looks like markup shows as typed, and
// its blanks are kept.
void MostraBanner(QLabel* Painel, const QString& Texto) {
    Painel->setText(Texto);
    Painel->setAccessibleName(Texto);
    Painel->setToolTip(
        Texto.isEmpty()
            ? QString()
            : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(Texto.toHtmlEscaped()));
}

// The rounded outline that frames the switches.
class TForma : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QLabel* CriaRotulo(QWidget* Pai, const char* Nome, const QString& Texto, int X, int Y) {
    auto* rotulo = new QLabel(Texto, Pai);
    rotulo->setObjectName(QLatin1String(Nome));
    rotulo->move(X, Y);
    rotulo->adjustSize();
    return rotulo;
}

QPushButton* CriaBotao(QWidget* Pai, const char* Nome, const QString& Texto, int X, int Y,
                       int Largura, int Altura) {
    auto* botao = new QPushButton(Texto, Pai);
    botao->setObjectName(QLatin1String(Nome));
    botao->setGeometry(X, Y, Largura, Altura);
    botao->setAutoDefault(false);
    return botao;
}

// Buttons that show the same picture share one QIcon: its SVG file is read
// once, and each size of it is drawn once for all of them.
TBotaoImagem* CriaBotaoImagem(QWidget* Pai, const char* Nome, const QIcon& Imagem, int X, int Y,
                              int Largura, int Altura, QSize TamanhoImagem, int Tag = 0) {
    auto* botao = new TBotaoImagem(Pai, Tag);
    botao->setObjectName(QLatin1String(Nome));
    botao->setIcon(Imagem);
    botao->setIconSize(TamanhoImagem);
    botao->setGeometry(X, Y, Largura, Altura);
    return botao;
}

// A string of Latin-1 bytes (hex digits, a dump line) as a QString.
QString DeLatin1(std::string_view Texto) {
    return QString::fromLatin1(Texto.data(), static_cast<qsizetype>(Texto.size()));
}

} // namespace

const QString& Hex2(int32_t Valor) {
    static const auto tabela = [] {
        std::array<QString, 256> textos;
        for (int32_t i = 0; i < 256; ++i)
            textos[static_cast<std::size_t>(i)] = DeLatin1(Hexa2(i));
        return textos;
    }();
    return tabela[static_cast<std::size_t>(Valor & 0xFF)];
}

TformPrincipal::TformPrincipal(QWidget* Pai) : QMainWindow(Pai) {
    setObjectName(QStringLiteral("formPrincipal"));
    RegistraSubstitutos();
    setFont(CriaFonte(QStringLiteral("MS Sans Serif"), 11));
    tituloDado = TituloInicial;
    setWindowTitle(TituloInicial);
    // The program's icon, which the application already holds when main set
    // it: one icon, whose pictures for the window manager are drawn once.
    const QIcon iconePrograma = QApplication::windowIcon();
    setWindowIcon(iconePrograma.isNull() ? QIcon(QStringLiteral(":/images/zevovizazo.svg"))
                                         : iconePrograma);

    CriaControles();
    CriaMenu();
    Conecta();
    Depuracao = new TDepuracao(this);
    PreparaAcessibilidade(this);
    PosicionaJanelasDe(this);
    new TVelocidade(this);
    new TRecentes(this);
    new TSessoes(this);
    new TZoom(this);

    // The menu bar sits above the client area: the window is as tall as both.
    resize(LarguraProjeto, AlturaProjeto + menuBar()->sizeHint().height());
    setMinimumWidth(LarguraProjeto);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
    FormCreate();
}

TformPrincipal::~TformPrincipal() {
    // The edit fields report losing the focus while they are destroyed;
    // by then the window's handlers must no longer run.
    disconnect(e_ender, nullptr, this, nullptr);
    disconnect(e_valor, nullptr, this, nullptr);
}

void TformPrincipal::CriaControles() {
    areaCliente = new QWidget(this);
    areaCliente->setObjectName(QStringLiteral("areaCliente"));
    areaCliente->resize(LarguraProjeto, AlturaProjeto);
    setCentralWidget(areaCliente);
    areaCliente->installEventFilter(this);
    QWidget* c = areaCliente;

    // Toolbar.
    Panel1 = new QWidget(c);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(1, 0, 522, 28);
    const QSize icone(20, 20);
    NewBnt = CriaBotaoImagem(Panel1, "NewBnt", QIcon(QStringLiteral(":/images/novo.svg")), 1, 0, 25,
                             25, icone);
    OpenBtn = CriaBotaoImagem(Panel1, "OpenBtn", QIcon(QStringLiteral(":/images/abrir.svg")), 26, 0,
                              25, 25, icone);
    SaveBtn = CriaBotaoImagem(Panel1, "SaveBtn", QIcon(QStringLiteral(":/images/salvar.svg")), 51,
                              0, 25, 25, icone);
    CutBtn = CriaBotaoImagem(Panel1, "CutBtn", QIcon(QStringLiteral(":/images/cortar.svg")), 89, 0,
                             25, 25, icone);
    CopyBtn = CriaBotaoImagem(Panel1, "CopyBtn", QIcon(QStringLiteral(":/images/copiar.svg")), 114,
                              0, 25, 25, icone);
    PasteBtn = CriaBotaoImagem(Panel1, "PasteBtn", QIcon(QStringLiteral(":/images/colar.svg")), 139,
                               0, 25, 25, icone);
    SpeedButton1 = CriaBotaoImagem(
        Panel1, "SpeedButton1", QIcon(QStringLiteral(":/images/fonte.svg")), 177, 0, 25, 25, icone);
    // Each picture's hint is its accessible name and, so that a student can
    // tell what the pictures do, its tooltip. The blank page has no hint of
    // its own and shows its menu entry's name; the letter A opens the tutor,
    // which its tooltip says instead of its hint "Fonte na tela".
    const struct {
        TBotaoImagem* Botao;
        const char* Dica;
        const char* Tooltip;
    } dicas[] = {{NewBnt, nullptr, "Novo"},
                 {OpenBtn, "Abrir", "Abrir"},
                 {SaveBtn, "Salvar", "Salvar"},
                 {CutBtn, "Cortar seleção", "Cortar seleção"},
                 {CopyBtn, "Copiar seleção", "Copiar seleção"},
                 {PasteBtn, "Colar", "Colar"},
                 {SpeedButton1, "Fonte na tela", "Tutor de programação"}};
    for (const auto& d : dicas) {
        if (d.Dica != nullptr) d.Botao->setAccessibleName(QString::fromUtf8(d.Dica));
        d.Botao->setToolTip(QString::fromUtf8(d.Tooltip));
    }

    // Front panel.
    GroupBox2 = new QGroupBox(c);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 25, 524, 134);
    PintaFundo(GroupBox2, Cores().PainelCeu);
    QWidget* g2 = GroupBox2;

    Shape1 = new TForma(g2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(9, 17, 201, 42);

    static const char* const nomesOff[8] = {"ch128off", "ch64off", "ch32off", "ch16off",
                                            "ch8off",   "ch4off",  "ch2off",  "ch1off"};
    static const char* const nomesOn[8] = {"ch128on", "ch64on", "ch32on", "ch16on",
                                           "ch8on",   "ch4on",  "ch2on",  "ch1on"};
    const QSize chave(17, 40);
    const QIcon chaveDesligada(QStringLiteral(":/images/chave_off.svg"));
    const QIcon chaveLigada(QStringLiteral(":/images/chave_on.svg"));
    for (int k = 0; k < 8; ++k) {
        const int esquerda = 14 + 24 * k;
        const int peso = 128 >> k;
        chOff[k] =
            CriaBotaoImagem(g2, nomesOff[k], chaveDesligada, esquerda, 18, 23, 41, chave, peso);
        chOn[k] = CriaBotaoImagem(g2, nomesOn[k], chaveLigada, esquerda, 20, 23, 41, chave, peso);
        chOn[k]->hide();
    }

    Label1 = CriaRotulo(g2, "Label1", QStringLiteral("Pronto"), 10, 62);
    const QSize lampada(16, 16);
    const QIcon lampadaAcesa(QStringLiteral(":/images/led_on.svg"));
    const QIcon lampadaApagada(QStringLiteral(":/images/led_off.svg"));
    LedOn_dado = CriaBotaoImagem(g2, "LedOn_dado", lampadaAcesa, 14, 74, 23, 22, lampada);
    ledOff_dado = CriaBotaoImagem(g2, "ledOff_dado", lampadaApagada, 14, 74, 23, 22, lampada);
    LedOn_dado->hide();

    Label6 = CriaRotulo(g2, "Label6", QStringLiteral(" Valor"), 125, 70);
    l_teclado = new QLabel(QStringLiteral("00"), g2);
    l_teclado->setObjectName(QStringLiteral("l_teclado"));
    l_teclado->setGeometry(129, 82, 22, 22);
    l_teclado->setFont(CriaFonte(QStringLiteral("Courier New"), 19));
    PintaFundo(l_teclado, Cores().PainelCiano);

    b_entrar = CriaBotao(g2, "b_entrar", QStringLiteral("Entrar"), 158, 74, 49, 33);
    b_zera = CriaBotao(g2, "b_zera", QStringLiteral("Limpar"), 6, 98, 41, 17);

    Label5 = CriaRotulo(g2, "Label5", QStringLiteral("Visor"), 246, 26);
    l_display = new QLabel(QStringLiteral("00"), g2);
    l_display->setObjectName(QStringLiteral("l_display"));
    l_display->setGeometry(230, 42, 57, 43);
    l_display->setFixedSize(57, 43);
    l_display->setAlignment(Qt::AlignCenter);
    l_display->setFont(CriaFonte(QStringLiteral("Arial"), 37, true));
    PintaFundo(l_display, Cores().Visor);

    GroupBox3 = new QGroupBox(QStringLiteral("Controle de execução"), g2);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(302, 0, 216, 96);
    PintaFundo(GroupBox3, Cores().PainelCiano);
    Label4 = CriaRotulo(GroupBox3, "Label4", QStringLiteral("Exec."), 86, 18);
    ledOn_exec = CriaBotaoImagem(GroupBox3, "ledOn_exec", lampadaAcesa, 86, 34, 23, 22, lampada);
    ledOff_exec =
        CriaBotaoImagem(GroupBox3, "ledOff_exec", lampadaApagada, 86, 34, 23, 22, lampada);
    ledOn_exec->hide();
    cb_rapido = new QCheckBox(QStringLiteral("Rápido"), GroupBox3);
    cb_rapido->setObjectName(QStringLiteral("cb_rapido"));
    cb_rapido->setGeometry(6, 56, 74, 24);

    // The execution buttons belong to the front panel and are drawn over
    // the "Controle de execução" box.
    b_executar = CriaBotao(g2, "b_executar", QStringLiteral("Executar"), 318, 18, 67, 41);
    b_passoAPasso =
        CriaBotao(g2, "b_passoAPasso", QStringLiteral("Passo a passo"), 422, 18, 88, 25);
    b_parar = CriaBotao(g2, "b_parar", QStringLiteral("Parar"), 422, 50, 33, 25);
    b_reset = CriaBotao(g2, "b_reset", QStringLiteral("Reset"), 462, 50, 39, 25);

    // Banner, drawn over the front panel.
    p_banner = new QLabel(c);
    p_banner->setObjectName(QStringLiteral("p_banner"));
    p_banner->setGeometry(240, 32, 48, 22);
    p_banner->setFont(CriaFonte(QStringLiteral("Courier New"), 21, true));
    p_banner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p_banner->setTextFormat(Qt::PlainText);
    p_banner->setWordWrap(false);
    PintaFundo(p_banner, Cores().Faixa);
    {
        QPalette p = p_banner->palette();
        p.setColor(QPalette::WindowText, Cores().TextoFaixa);
        p_banner->setPalette(p);
    }

    // Register box. Its contents stand at their positions in the box.
    GroupBox1 = new QGroupBox(QStringLiteral("Próxima instrução e registradores"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(304, 137, 218, 113);
    PintaFundo(GroupBox1, Cores().PainelCeu);
    QWidget* g1 = GroupBox1;
    const QFont fonteRegistro = CriaFonte(QStringLiteral("MS Sans Serif"), 19);
    auto rotuloRegistro = [&](const char* Nome, const QString& Texto, int X, int Y, int Largura) {
        QLabel* l = CriaRotulo(g1, Nome, Texto, X, Y);
        l->setFont(fonteRegistro);
        l->setTextFormat(Qt::PlainText);
        l->resize(Largura, 24);
        return l;
    };
    // The next instruction's labels start at the caption's line: their text
    // sits at their foot, below the caption, so that both stay readable.
    l_instrucao = rotuloRegistro("l_instrucao", QStringLiteral("NOP"), 70, 2, 54);
    l_operInstrucao = rotuloRegistro("l_operInstrucao", QString(), 126, 2, 90);
    for (QLabel* l : {l_instrucao, l_operInstrucao}) {
        l->resize(l->width(), AlturaInstrucao);
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    b_PC = CriaBotao(g1, "b_PC", QStringLiteral("PC"), 30, 34, 41, 25);
    l_PC = rotuloRegistro("l_PC", QStringLiteral("00"), 86, 34, 36);
    b_ACC = CriaBotao(g1, "b_ACC", QStringLiteral("ACC"), 30, 66, 41, 25);
    l_ACC = rotuloRegistro("l_ACC", QStringLiteral("00"), 86, 66, 36);
    b_Z = CriaBotao(g1, "b_Z", QStringLiteral("Z"), 126, 34, 41, 25);
    l_Z = rotuloRegistro("l_Z", QStringLiteral("0"), 182, 34, 36);
    b_N = CriaBotao(g1, "b_N", QStringLiteral("N"), 126, 66, 41, 25);
    l_N = rotuloRegistro("l_N", QStringLiteral("0"), 182, 66, 36);

    // Memory dump.
    dumpMem = new TListaFixa(c);
    dumpMem->setObjectName(QStringLiteral("dumpMem"));
    dumpMem->setGeometry(304, 256, 218, 121);
    dumpMem->setFont(CriaFonte(QStringLiteral("Courier New"), 11));
    dumpMem->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < 8; ++i)
        dumpMem->addItem(QString()); // placeholder lines, replaced at creation

    // Memory-edit fields.
    Label3 = CriaRotulo(c, "Label3", QStringLiteral("Endereço"), 300, 387);
    e_ender = new TEditLinha(c);
    e_ender->setObjectName(QStringLiteral("e_ender"));
    e_ender->setGeometry(362, 385, 42, 24);
    Label8 = CriaRotulo(c, "Label8", QStringLiteral("Novo valor"), 296, 417);
    e_valor = new TEditLinha(c);
    e_valor->setObjectName(QStringLiteral("e_valor"));
    e_valor->setGeometry(362, 415, 41, 24);
    b_recua = CriaBotao(c, "b_recua", QStringLiteral("<<"), 416, 403, 41, 25);
    b_avanca = CriaBotao(c, "b_avanca", QStringLiteral(">>"), 464, 403, 41, 25);

    // Source editor.
    editor = new TEditorFonte(c);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setGeometry(0, 160, 297, 290);
    editor->setFont(CriaFonte(QStringLiteral("Courier New"), 13));
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Ancora(Panel1, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge);
    Ancora(GroupBox1, Qt::TopEdge | Qt::RightEdge);
    Ancora(dumpMem, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(e_ender),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(e_valor),
                       static_cast<QWidget*>(b_recua), static_cast<QWidget*>(b_avanca)})
        Ancora(w, Qt::RightEdge | Qt::BottomEdge);
    Ancora(editor, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

void TformPrincipal::CriaMenu() {
    QMenuBar* simulador = menuBar();
    simulador->setObjectName(QStringLiteral("Simulador"));

    auto item = [](QMenu* Menu, const char* Nome, const QString& Texto,
                   const QKeySequence& Atalho = {}) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QLatin1String(Nome));
        if (!Atalho.isEmpty()) a->setShortcut(Atalho);
        return a;
    };

    Arquivo1 = simulador->addMenu(QStringLiteral("&Arquivo"));
    Arquivo1->setObjectName(QStringLiteral("Arquivo1"));
    Novo1 = item(Arquivo1, "Novo1", QStringLiteral("&Novo"));
    Abrir1 = item(Arquivo1, "Abrir1", QStringLiteral("&Abrir"));
    Salvar1 = item(Arquivo1, "Salvar1", QStringLiteral("&Salvar"));
    SalvarComo1 = item(Arquivo1, "SalvarComo1", QStringLiteral("Salvar &Como"));
    AbrirLingMquina1 = item(Arquivo1, "AbrirLingMquina1", QStringLiteral("&Carregar Hexa"));
    SalvarLingMquina1 = item(Arquivo1, "SalvarLingMquina1", QStringLiteral("&Descarregar Hexa"));
    Zerarmemria1 = item(Arquivo1, "Zerarmemria1", QStringLiteral("&Zerar memória"));
    Sair1 = item(Arquivo1, "Sair1", QStringLiteral("Sai&r"));

    Editar1 = simulador->addMenu(QStringLiteral("&Editar"));
    Editar1->setObjectName(QStringLiteral("Editar1"));
    Desfazer1 = item(Editar1, "Desfazer1", QStringLiteral("&Desfazer"),
                     QKeySequence(QStringLiteral("Ctrl+Z")));
    Copiar1 =
        item(Editar1, "Copiar1", QStringLiteral("&Copiar"), QKeySequence(QStringLiteral("Ctrl+C")));
    cOlar1 =
        item(Editar1, "cOlar1", QStringLiteral("Co&lar"), QKeySequence(QStringLiteral("Ctrl+V")));
    Recortar1 = item(Editar1, "Recortar1", QStringLiteral("&Recortar"),
                     QKeySequence(QStringLiteral("Ctrl+X")));

    Assistente1 = simulador->addAction(QStringLiteral("&Tutor de programação"));
    Assistente1->setObjectName(QStringLiteral("Assistente1"));
    Compilar1 = simulador->addAction(QStringLiteral("&Compilar"));
    Compilar1->setObjectName(QStringLiteral("Compilar1"));
    DecHex1 = simulador->addAction(QStringLiteral("Conversor de &bases"));
    DecHex1->setObjectName(QStringLiteral("DecHex1"));

    N1 = simulador->addMenu(QStringLiteral("&?"));
    N1->setObjectName(QStringLiteral("N1"));
    Ajuda2 = item(N1, "Ajuda2", QStringLiteral("&Ajuda"));
    Ajuda1 = item(N1, "Ajuda1", QStringLiteral("&Lista de instruções"));
    Sobreoprograma1 = item(N1, "Sobreoprograma1", QStringLiteral("&Sobre o programa"));

    CriaMenuExercicio(this);
}

void TformPrincipal::Conecta() {
    using T = TformPrincipal;
    connect(NewBnt, &QToolButton::clicked, this, Acao(this, &T::Novo1Click));
    connect(OpenBtn, &QToolButton::clicked, this, Acao(this, &T::Abrir1Click));
    connect(SaveBtn, &QToolButton::clicked, this, Acao(this, &T::Salvar1Click));
    connect(CutBtn, &QToolButton::clicked, this, Acao(this, &T::CutBtnClick));
    connect(CopyBtn, &QToolButton::clicked, this, Acao(this, &T::CopyBtnClick));
    connect(PasteBtn, &QToolButton::clicked, this, Acao(this, &T::PasteBtnClick));
    connect(SpeedButton1, &QToolButton::clicked, this, Acao(this, &T::Assistente1Click));

    for (int k = 0; k < 8; ++k) {
        TBotaoImagem* off = chOff[k];
        TBotaoImagem* on = chOn[k];
        connect(off, &QToolButton::clicked, this,
                Protegido(this, [this, off] { click_liga(off); }));
        connect(on, &QToolButton::clicked, this,
                Protegido(this, [this, on] { click_desliga(on); }));
    }
    connect(b_entrar, &QPushButton::clicked, this, Acao(this, &T::b_entrarClick));
    connect(b_zera, &QPushButton::clicked, this, Acao(this, &T::b_zeraClick));

    connect(b_executar, &QPushButton::clicked, this, Acao(this, &T::b_executarClick));
    connect(b_passoAPasso, &QPushButton::clicked, this, Acao(this, &T::b_passoAPassoClick));
    connect(b_parar, &QPushButton::clicked, this, Acao(this, &T::b_pararClick));
    connect(b_reset, &QPushButton::clicked, this, Acao(this, &T::b_resetClick));
    connect(cb_rapido, &QCheckBox::clicked, this, Acao(this, &T::cb_rapidoClick));
    connect(Timer1, &QTimer::timeout, this, Acao(this, &T::Timer1Timer));

    connect(b_PC, &QPushButton::clicked, this, Acao(this, &T::b_PCClick));
    connect(b_ACC, &QPushButton::clicked, this, Acao(this, &T::b_ACCClick));
    connect(b_Z, &QPushButton::clicked, this, Acao(this, &T::b_ZClick));
    connect(b_N, &QPushButton::clicked, this, Acao(this, &T::b_NClick));
    connect(e_ender, &TEditLinha::Saiu, this, Acao(this, &T::e_enderExit));
    connect(e_ender, &TEditLinha::TeclaSolta, this, Acao(this, &T::e_enderKeyUp));
    connect(e_valor, &TEditLinha::Saiu, this, Acao(this, &T::e_valorExit));
    connect(e_valor, &TEditLinha::TeclaSolta, this, Acao(this, &T::e_valorKeyUp));
    connect(b_recua, &QPushButton::clicked, this, Acao(this, &T::b_recuaClick));
    connect(b_avanca, &QPushButton::clicked, this, Acao(this, &T::b_avancaClick));
    connect(editor, &QPlainTextEdit::modificationChanged, this, Acao(this, &T::AplicaTitulo));

    connect(Novo1, &QAction::triggered, this, Acao(this, &T::Novo1Click));
    connect(Abrir1, &QAction::triggered, this, Acao(this, &T::Abrir1Click));
    connect(Salvar1, &QAction::triggered, this, Acao(this, &T::Salvar1Click));
    connect(SalvarComo1, &QAction::triggered, this, Acao(this, &T::SalvarComo1Click));
    connect(AbrirLingMquina1, &QAction::triggered, this, Acao(this, &T::AbrirLingMquina1Click));
    connect(SalvarLingMquina1, &QAction::triggered, this, Acao(this, &T::SalvarLingMquina1Click));
    connect(Zerarmemria1, &QAction::triggered, this, Acao(this, &T::Zerarmemria1Click));
    connect(Sair1, &QAction::triggered, this, Acao(this, &T::Sair1Click));
    connect(Desfazer1, &QAction::triggered, this, Acao(this, &T::Desfazer1Click));
    connect(Copiar1, &QAction::triggered, this, Acao(this, &T::CopyBtnClick));
    connect(cOlar1, &QAction::triggered, this, Acao(this, &T::PasteBtnClick));
    connect(Recortar1, &QAction::triggered, this, Acao(this, &T::CutBtnClick));
    connect(Assistente1, &QAction::triggered, this, Acao(this, &T::Assistente1Click));
    connect(Compilar1, &QAction::triggered, this, Acao(this, &T::Compilar1Click));
    connect(DecHex1, &QAction::triggered, this, Acao(this, &T::DecHex1Click));
    connect(Ajuda2, &QAction::triggered, this, Acao(this, &T::Ajuda2Click));
    connect(Ajuda1, &QAction::triggered, this, Acao(this, &T::Ajuda1Click));
    connect(Sobreoprograma1, &QAction::triggered, this, Acao(this, &T::Sobreoprograma1Click));
}

void TformPrincipal::FormCreate() {
    MinWidth = width();
    MinHeight = height();
    InicMaquina(true);
    dumpMem->clear();
    for (int32_t ender = 0; ender <= MaxMemoria; ender += 8) {
        auto* linha = new QListWidgetItem(dumpMem);
        linha->setSizeHint(QSize(0, 20));
        textoDump[ender / 8].clear();
        GeraDump(ender);
    }
    ExecucaoRapida = cb_rapido->isChecked();
    LimpaEditor();
    MarcaSemAlteracoes();
    // What the student types first goes into the program, not to a button.
    editor->setFocus();
}

void TformPrincipal::Ancora(QWidget* Controle, Qt::Edges Lados) {
    ancoras.append({Controle, Lados, Controle->geometry()});
}

bool TformPrincipal::Ancorado(const QWidget* Controle) const {
    return std::any_of(ancoras.cbegin(), ancoras.cend(),
                       [Controle](const TAncora& A) { return A.Controle == Controle; });
}

void TformPrincipal::AplicaAncoras() {
    // Under a zoom (TZoom) the drawn places are scaled first.
    const QVariant zoom = property("zevoZoom");
    const double z = zoom.isValid() ? zoom.toDouble() : 1.0;
    auto e = [z](int Valor) { return qRound(Valor * z); };
    const int dx = areaCliente->width() - e(LarguraProjeto);
    const int dy = areaCliente->height() - e(AlturaProjeto);
    for (const TAncora& a : ancoras) {
        QRect r(e(a.Projeto.x()), e(a.Projeto.y()), e(a.Projeto.width()), e(a.Projeto.height()));
        if (a.Lados & Qt::RightEdge) {
            if (a.Lados & Qt::LeftEdge)
                r.setWidth(r.width() + dx);
            else
                r.moveLeft(r.left() + dx);
        }
        if (a.Lados & Qt::BottomEdge) {
            if (a.Lados & Qt::TopEdge)
                r.setHeight(r.height() + dy);
            else
                r.moveTop(r.top() + dy);
        }
        a.Controle->setGeometry(r);
    }
}

bool TformPrincipal::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Alvo == areaCliente && Evento->type() == QEvent::Resize) AplicaAncoras();
    return QMainWindow::eventFilter(Alvo, Evento);
}

bool TformPrincipal::event(QEvent* Evento) {
    const bool tratado = QMainWindow::event(Evento);
    if (Evento->type() == QEvent::WindowActivate) FormActivate();
    return tratado;
}

void TformPrincipal::showEvent(QShowEvent* Evento) {
    QMainWindow::showEvent(Evento);
    // Desktops without a window manager never activate the window; show the
    // machine state as soon as the window appears.
    if (!Evento->spontaneous()) AtualizaInterface();
}

void TformPrincipal::resizeEvent(QResizeEvent* Evento) {
    QMainWindow::resizeEvent(Evento);
    FormResize();
}

void TformPrincipal::closeEvent(QCloseEvent* Evento) {
    bool fecha = false;
    ExecutaAcao(this, [&] { fecha = PodeDescartar(); });
    if (!fecha) {
        Evento->ignore();
        return;
    }
    QMainWindow::closeEvent(Evento);
    if (Evento->isAccepted()) emit Fechada();
}

void TformPrincipal::FormActivate() {
    AtualizaInterface();
}

void TformPrincipal::FormResize() {
    if (MinWidth == 0) return; // still being created
    if (width() < MinWidth) resize(MinWidth, height());
    if (height() < MinHeight) resize(width(), MinHeight);
}

void TformPrincipal::AtualizaInterface() {
    PoeTexto(l_display, Hex2(DisplayReg));
    PoeTexto(l_teclado, Hex2(KeyReg));
    // The switch pictures follow KeyReg too: besides the switches
    // themselves, loading an exercise's case sets it.
    for (int k = 0; k < 8; ++k) {
        const bool ligada = (KeyReg & chOn[k]->Tag) != 0;
        if (chOn[k]->isHidden() == ligada) {
            chOn[k]->setVisible(ligada);
            chOff[k]->setVisible(!ligada);
        }
    }
    AtualizaLeds();

    const TInstrucao proxima = DecodificaInstrucao(PC & 0xFF);
    PoeTexto(l_instrucao, DeLatin1(proxima.Mnemonico));
    PoeTexto(l_operInstrucao, OperandoNaCaixa(proxima, l_operInstrucao));

    PoeTexto(l_PC, Hex2(PC));
    PoeTexto(l_ACC, Hex2(ACC));
    PoeTexto(l_N, FormataFlag(ALU_N));
    PoeTexto(l_Z, FormataFlag(ALU_Z));
    // The banner holds bytes; characters outside printable ASCII are shown
    // as their Latin-1 glyphs, control codes as a middle dot.
    QString banner(static_cast<qsizetype>(BannerReg.size()), QChar());
    for (std::size_t i = 0; i < BannerReg.size(); ++i) {
        const auto c = static_cast<unsigned char>(BannerReg[i]);
        banner[static_cast<qsizetype>(i)] =
            (c < 32 || (c >= 127 && c < 160)) ? QChar(0x00B7) : QChar(c);
    }
    if (p_banner->text() != banner) MostraBanner(p_banner, banner);
    MostraAlterado();
    AtualizaDump();
    if (Depuracao) Depuracao->Atualiza();
}

void TformPrincipal::AtualizaLeds() {
    ledOn_exec->setVisible(Running);
    ledOff_exec->setVisible(!Running);
    LedOn_dado->setVisible(KeyStatusReg != 0);
    ledOff_dado->setVisible(KeyStatusReg == 0);
}

void TformPrincipal::GeraDump(int32_t Ender) {
    const int32_t linhaDoDump = (Ender & 0xFF) / 8;
    std::string linha = LinhaDump(Ender & 0xFF);
    std::string& atual = textoDump[linhaDoDump];
    if (atual != linha) {
        dumpMem->item(linhaDoDump)->setText(DeLatin1(linha));
        atual = std::move(linha);
    }
}

void TformPrincipal::AtualizaDump() {
    for (int32_t ender = 0; ender <= MaxMemoria; ender += 8)
        GeraDump(ender);
}

void TformPrincipal::MostraAlterado() {
    // A field that has the keyboard focus is never rewritten here: its text,
    // selection and caret stay as the student left them, so a word can be
    // patched while a program runs; leaving it or Enter stores as usual.
    if (!e_ender->hasFocus()) PoeEndereco();
    if (!e_valor->hasFocus()) PoeValor();
    GeraDump(EnderAlterado);
    dumpMem->setCurrentRow(EnderAlterado / 8);
}

void TformPrincipal::LimpaEditor() {
    static const QString traco = QStringLiteral(";") + QString(51, QLatin1Char('-'));
    editor->clear();
    editor->appendPlainText(traco);
    editor->appendPlainText(QStringLiteral("; Programa:"));
    editor->appendPlainText(QStringLiteral("; Autor:"));
    editor->appendPlainText(QStringLiteral("; Data:"));
    editor->appendPlainText(traco);
    // The last line is ended too, so that what is typed or included next
    // starts a line of its own instead of joining the comment.
    editor->appendPlainText(QString());
    // Undo starts from the template: it never takes the template apart.
    editor->document()->clearUndoRedoStacks();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    // Keep the start of the lines in view rather than the caret's column.
    editor->horizontalScrollBar()->setValue(0);
}
