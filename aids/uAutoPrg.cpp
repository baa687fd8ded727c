/*
 * Offers one button for each instruction, directive, comment or label of an assembly language and
 * helps the user write a source line with it. An item button calls EscolheItem, which reads the
 * item's row in a constant table, shows the fields that row asks for, writes its description and
 * stores its code in the global Operador. The include button then gathers Operador and the fields,
 * has MontaLinha build the line, and pastes it into the editor through the clipboard. The
 * constructor must create the controls before it connects them and sets their first state.
 */
#include "uAutoPrg.h"

#include "uAcao.h"
#include "uLinhaTutor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Code of the item chosen last, empty until a first choice. EscolheItem writes it and
// b_incluirClick reads it; being global, it is not tied to one window object, and FormCreate
// resets it.
QString Operador;
TformAutoMonta* formAutoMonta = nullptr;

namespace {

// One row of the tutor's item table: the button's caption, the code it makes
// current, which of the label, operand and "Indireto" fields it shows, and the
// description it writes. Carriage returns separate the lines of a description.
struct TItem {
    // UTF-8 text, since some captions carry accents; it is read with fromUtf8.
    const char* Legenda;
    // Mnemonics and directives are padded with blanks to four characters, as in "OR  " and "LDI ".
    // The comment and the label hold their single mark instead, ";" and ":".
    const char* Codigo;
    // True for EQU alone, the one item whose line takes its name from the label field.
    bool Rotulo;
    bool Operando;
    // True for the ten items that address memory or jump; IN, OUT and LDI take an operand but
    // offer no indirect form.
    bool Indireto;
    const char* Descricao;
};

// In the order of the item buttons: the sixteen mnemonics in opcode order,
// then ORG, EQU, END, DS, DB, the comment and the label.
constexpr TItem Itens[] = {
    {"NOP", "NOP ", false, false, false, "O comando NOP é usado apenas para gastar tempo."},
    {"STA", "STA ", false, true, true,
     "O comando STA transfere o valor do acumulador para a posição de memória indicada pelo "
     "operando."},
    {"LDA", "LDA ", false, true, true,
     "O comando LDA atribui ao acumulador o conteúdo da posição de memória indicada pelo "
     "operando."},
    {"ADD", "ADD ", false, true, true,
     "O comando ADD soma ao acumulador o conteúdo de uma posição de memória indicada pelo "
     "operando."},
    {"OR", "OR  ", false, true, true,
     "O comando OR realiza um \"ou\" lógico entre o acumulador e o conteúdo  de uma posição de "
     "memória indicada pelo operando."},
    {"AND", "AND ", false, true, true,
     "O comando AND realiza um \"e\" lógico entre o acumulador e o conteúdo  de uma posição de "
     "memória indicada pelo operando."},
    {"NOT", "NOT ", false, false, false, "O comando NOT inverte os bits do acumulador"},
    {"SUB", "SUB ", false, true, true,
     "O comando SUB subtrai do acumulador o conteúdo de uma posição de memória indicada pelo "
     "operando."},
    {"JMP", "JMP ", false, true, true,
     "O comando JMP (jump) desvia a execução do programa para o endereço indicado pelo operando."},
    {"JN", "JN  ", false, true, true,
     "O comando JN (jump if negative) desvia a execução do programa para o endereço indicado pelo "
     "operando, apenas quando a última operação realizada produziu um valor com o bit 7 ligado."},
    {"JZ", "JZ  ", false, true, true,
     "O comando JZ (jump if zero) desvia a execução do programa para o endereço indicado pelo "
     "operando, apenas quando a última operação realizada produziu um valor zero"},
    {"JNZ", "JNZ ", false, true, true,
     "O comando JNZ (jump if not zero) desvia a execução do programa para o endereço indicado pelo "
     "operando ender, apenas quando a última operação realizada produziu um valor diferente de "
     "zero."},
    {"IN", "IN  ", false, true, false,
     "O comando IN (input) carrega no acumulador o valor lido num dispositivo externo indicado "
     "pelo operando.  Nesse simulador os dispositivos são: chaves (endereço 0) e o status de "
     "\"dado disponível\" das chaves (endereço 1)."},
    {"OUT", "OUT ", false, true, false,
     "O comando OUT (output) transfere o valor do acumulador para um dispositivo externo indicado "
     "pelo operando.  Nesse simulador o único dispositivo disponível é um visor (endereço 0)."},
    {"LDI", "LDI ", false, true, false,
     "O comando LDI (load immediate) carrega no acumulador o valor imediato dado pelo operando."},
    {"HLT", "HLT ", false, false, false, "O comando HLT (halt) para a máquina."},
    {"ORG", "ORG ", false, true, false,
     "A pseudo-instrução ORG (origin) indica ao assembler a posição de memória onde será colocada "
     "a próxima instrução."},
    {"EQU", "EQU ", true, true, false,
     "A pseudo-instrução EQU (equate) atribui um nome a um certo valor.Esse comando é "
     "frequentemente usado para especificar variáveis que são posicionadas em certo endereço de "
     "memória.\rPor exemplo para posicionar a variável x no endereço hexa f0 use:\r            X "
     "EQU 0F0H"},
    {"END", "END ", false, true, false,
     "A pseudo-instrução END indica que o programa fonte acabou.  O operando é usado para "
     "pré-carregar o PC com o endereço inicial de execução do programa."},
    {"DS", "DS  ", false, true, false,
     "A pseudo-instrução DS (define storage) reserva um número de palavras na memória definido "
     "pelo operando."},
    {"DB", "DB  ", false, true, false,
     "A pseudo-instrução DB (define bytes) carrega nesta palavra de memória o valor definido pelo "
     "operando."},
    {"Comentários", ";", false, false, false, "Os comentários são começados por ponto e vírgula."},
    {"Rótulo", ":", false, true, false,
     "Um rótulo é um nome dado à próxima posição de memória. O nome é seguido por dois pontos"},
};

// Positions of the rows in Itens, from iNOP = 0 to iROTULO = 22. The two lists must keep the same
// order, because a button finds its caption, code and description by this number alone.
enum TIndiceItem {
    iNOP,
    iSTA,
    iLDA,
    iADD,
    iOR,
    iAND,
    iNOT,
    iSUB,
    iJMP,
    iJN,
    iJZ,
    iJNZ,
    iIN,
    iOUT,
    iLDI,
    iHLT,
    iORG,
    iEQU,
    iEND,
    iDS,
    iDB,
    iCOMENT,
    iROTULO
};
// Stops the build when a row is added to one list and not to the other: 23 rows against 22 + 1. It
// compares lengths only, so two swapped rows would still compile. iROTULO has to remain the last
// name for the sum to hold.
static_assert(std::size(Itens) == iROTULO + 1);

} // namespace

// Editor is where finished lines are pasted, and it may be null. The order of the calls matters:
// Conecta and FormCreate use the pointers that CriaControles fills. The size is taken last, and
// since hidden fields keep their place in the layout, the window already has room for them.
TformAutoMonta::TformAutoMonta(QWidget* Pai, QPlainTextEdit* Editor)
    : QWidget(Pai, Qt::Tool), editor(Editor) {
    // A tool window of the main window: the window manager keeps it above the
    // main window (and minimises it with it), not above other programs.
    setObjectName(QStringLiteral("formAutoMonta"));
    setWindowTitle(QStringLiteral("Criação tutorada de programas"));
    CriaControles();
    Conecta();
    FormCreate();
    resize(sizeHint());
}

// Creates every control as a child of the window, then arranges them in layouts and sets the
// keyboard order. Texts that depend on the chosen item are left empty here for EscolheItem to
// fill.
void TformAutoMonta::CriaControles() {
    // Takes the caption from the item table, so a button and its row cannot disagree as long as
    // the right index is passed. The common width keeps the two columns even.
    auto botao = [this](const char* Nome, int Indice) {
        auto* b = new QPushButton(QString::fromUtf8(Itens[Indice].Legenda), this);
        b->setObjectName(QString::fromLatin1(Nome));
        b->setFixedWidth(88);
        b->setAutoDefault(false);
        return b;
    };
    b_nop = botao("b_nop", iNOP);
    b_sta = botao("b_sta", iSTA);
    b_lda = botao("b_lda", iLDA);
    b_add = botao("b_add", iADD);
    b_or = botao("b_or", iOR);
    b_and = botao("b_and", iAND);
    b_not = botao("b_not", iNOT);
    b_sub = botao("b_sub", iSUB);
    b_jmp = botao("b_jmp", iJMP);
    b_jn = botao("b_jn", iJN);
    b_jz = botao("b_jz", iJZ);
    b_jnz = botao("b_jnz", iJNZ);
    b_in = botao("b_in", iIN);
    b_out = botao("b_out", iOUT);
    b_ldi = botao("b_ldi", iLDI);
    b_hlt = botao("b_hlt", iHLT);
    b_org = botao("b_org", iORG);
    b_equ = botao("b_equ", iEQU);
    b_end = botao("b_end", iEND);
    b_ds = botao("b_ds", iDS);
    b_db = botao("b_db", iDB);
    b_coment = botao("b_coment", iCOMENT);
    b_rotulo = botao("b_rotulo", iROTULO);

    Label1 = new QLabel(QStringLiteral("Descrição:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    l_instr = new QLabel(this);
    l_instr->setObjectName(QStringLiteral("l_instr"));
    QFont grande = l_instr->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    l_instr->setFont(grande);
    l_instr->setTextFormat(Qt::PlainText);
    l_instr->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l_instr->setMinimumWidth(90);

    l_descricao = new QLabel(this);
    // The object names repeat the member names, which lets the controls be found with findChild.
    l_descricao->setObjectName(QStringLiteral("l_descricao"));
    l_descricao->setTextFormat(Qt::PlainText);
    l_descricao->setWordWrap(true);
    l_descricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l_descricao->setFrameShape(QFrame::StyledPanel);
    l_descricao->setMargin(6);
    // The size is fixed so that changing from a one-line description to the long one of EQU does
    // not move the fields below.
    l_descricao->setFixedSize(400, 150);

    l_rotulo = new QLabel(QStringLiteral("Rótulo"), this);
    l_rotulo->setObjectName(QStringLiteral("l_rotulo"));
    e_rotulo = new QLineEdit(this);
    e_rotulo->setObjectName(QStringLiteral("e_rotulo"));
    l_rotulo->setBuddy(e_rotulo);

    c_indireto = new QCheckBox(QStringLiteral("Indireto"), this);
    c_indireto->setObjectName(QStringLiteral("c_indireto"));

    l_oper = new QLabel(QStringLiteral("Operando"), this);
    l_oper->setObjectName(QStringLiteral("l_oper"));
    e_operando = new QLineEdit(this);
    e_operando->setObjectName(QStringLiteral("e_operando"));
    l_oper->setBuddy(e_operando);

    // Not among the fields that come and go: a comment can be added to any item, and for the
    // comment item this is the only field left to type in.
    e_comentario = new QLineEdit(this);
    e_comentario->setObjectName(QStringLiteral("e_comentario"));

    b_incluir = new QPushButton(QStringLiteral("Incluir no programa fonte"), this);
    b_incluir->setObjectName(QStringLiteral("b_incluir"));
    b_incluir->setAutoDefault(false);
    b_incluir->setMinimumSize(200, 44);

    // Fields that come and go keep their place, so the row does not shift.
    QWidget* const variaveis[] = {l_rotulo, e_rotulo, c_indireto, l_oper, e_operando};
    // sizePolicy returns a copy, so the changed policy has to be set back on the widget to take
    // effect.
    for (QWidget* w : variaveis) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    // Two columns of item buttons: instructions on top, then after a gap the
    // directives, the label and the comment.
    auto* botoes = new QGridLayout;
    botoes->setSpacing(4);
    QPushButton* const esquerda[] = {b_nop, b_sta, b_lda, b_add, b_or, b_and, b_not, b_sub};
    QPushButton* const direita[] = {b_jmp, b_jn, b_jz, b_jnz, b_in, b_out, b_ldi, b_hlt};
    // Row i pairs item i with item i + 8: NOP stands beside JMP in row 0, and SUB beside HLT in
    // row 7.
    for (int i = 0; i < 8; ++i) {
        botoes->addWidget(esquerda[i], i, 0);
        botoes->addWidget(direita[i], i, 1);
    }
    // Row 8 holds no button; its minimum height of 14 is the gap between instructions and
    // directives.
    botoes->setRowMinimumHeight(8, 14);
    botoes->addWidget(b_org, 9, 0);
    botoes->addWidget(b_equ, 10, 0);
    botoes->addWidget(b_end, 11, 0);
    botoes->addWidget(b_rotulo, 12, 0);
    botoes->addWidget(b_ds, 9, 1);
    botoes->addWidget(b_db, 10, 1);
    botoes->addWidget(b_coment, 11, 1);
    // The empty row 13 takes up spare height, so the buttons stay packed at the top when the
    // window grows.
    botoes->setRowStretch(13, 1);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Label1, 0, Qt::AlignBottom);
    topo->addStretch(1);
    topo->addWidget(l_instr);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    campos->addWidget(l_rotulo, 0, 0);
    campos->addWidget(e_rotulo, 1, 0);
    campos->addWidget(c_indireto, 1, 1);
    campos->addWidget(l_oper, 0, 2);
    campos->addWidget(e_operando, 1, 2);
    // Columns 0 and 2, with the two text fields, share the spare width equally; the check box
    // between them keeps its natural width.
    campos->setColumnStretch(0, 1);
    campos->setColumnStretch(2, 1);

    auto* inclusao = new QHBoxLayout;
    inclusao->addStretch(1);
    inclusao->addWidget(b_incluir);

    auto* direitaLayout = new QVBoxLayout;
    direitaLayout->addLayout(topo);
    direitaLayout->addWidget(l_descricao);
    direitaLayout->addSpacing(8);
    direitaLayout->addLayout(campos);
    direitaLayout->addSpacing(4);
    direitaLayout->addWidget(e_comentario);
    direitaLayout->addStretch(1);
    direitaLayout->addLayout(inclusao);

    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(10, 10, 10, 10);
    principal->setSpacing(14);
    principal->addLayout(botoes);
    // The stretch of 1 gives extra width to this side, while the button columns keep theirs.
    principal->addLayout(direitaLayout, 1);

    // Keyboard order: instructions by opcode, then directives, label and
    // comment buttons, then the fields and the include button.
    QWidget* ordem[] = {b_nop, b_sta,    b_lda,    b_add,      b_or,       b_and,        b_not,
                        b_sub, b_jmp,    b_jn,     b_jz,       b_jnz,      b_in,         b_out,
                        b_ldi, b_hlt,    b_org,    b_equ,      b_end,      b_rotulo,     b_ds,
                        b_db,  b_coment, e_rotulo, c_indireto, e_operando, e_comentario, b_incluir};
    // Links each control to the one before it, hence the start at 1: 28 controls make 27 links.
    // Hidden fields are passed over when the user presses Tab, so the same chain serves all items.
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// Ties each button to the method of the same name, through the Acao wrapper that the program's
// other windows also use for their buttons. A new item needs a row in Itens, its index, a button,
// a handler and a connection here.
void TformAutoMonta::Conecta() {
    connect(b_nop, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_nopClick));
    connect(b_sta, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_staClick));
    connect(b_lda, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_ldaClick));
    connect(b_add, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_addClick));
    connect(b_or, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_orClick));
    connect(b_and, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_andClick));
    connect(b_not, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_notClick));
    connect(b_sub, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_subClick));
    connect(b_jmp, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_jmpClick));
    connect(b_jn, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_jnClick));
    connect(b_jz, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_jzClick));
    connect(b_jnz, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_jnzClick));
    connect(b_in, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_inClick));
    connect(b_out, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_outClick));
    connect(b_ldi, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_ldiClick));
    connect(b_hlt, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_hltClick));
    connect(b_org, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_orgClick));
    connect(b_equ, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_equClick));
    connect(b_end, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_endClick));
    connect(b_ds, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_dsClick));
    connect(b_db, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_dbClick));
    connect(b_coment, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_comentClick));
    connect(b_rotulo, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_rotuloClick));
    connect(b_incluir, &QPushButton::clicked, this, Acao(this, &TformAutoMonta::b_incluirClick));
}

// State before any choice: no code and no label, operand or "Indireto" field. The comment field
// and the include button stay in view. hide marks each field as explicitly hidden, which is what
// b_incluirClick tests later.
void TformAutoMonta::FormCreate() {
    Operador.clear();
    l_instr->setText(Operador);
    l_rotulo->hide();
    e_rotulo->hide();
    l_oper->hide();
    e_operando->hide();
    c_indireto->hide();
}

// Makes one row of Itens the current item. Indice must lie between 0 and iROTULO, as it is not
// checked. For iEQU the label and operand fields appear, "Indireto" goes away and Operador becomes
// "EQU ". Only visibility changes: typed text and the tick survive a change of item.
void TformAutoMonta::EscolheItem(int Indice) {
    const TItem& item = Itens[Indice];
    l_rotulo->setVisible(item.Rotulo);
    e_rotulo->setVisible(item.Rotulo);
    l_oper->setVisible(item.Operando);
    e_operando->setVisible(item.Operando);
    c_indireto->setVisible(item.Indireto);
    // A label breaks lines at line feeds, so the carriage returns that
    // separate the lines of a description become line feeds on screen.
    l_descricao->setText(
        QString::fromUtf8(item.Descricao).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The padding blanks are kept, and b_incluirClick passes them on to MontaLinha as they are.
    Operador = QString::fromUtf8(item.Codigo);
    l_instr->setText(Operador);
}

// This handler and the ones after it differ only in the index they pass; what an item shows or
// writes is changed in its row of Itens, not here.
void TformAutoMonta::b_nopClick() {
    EscolheItem(iNOP);
}
void TformAutoMonta::b_staClick() {
    EscolheItem(iSTA);
}
void TformAutoMonta::b_ldaClick() {
    EscolheItem(iLDA);
}
void TformAutoMonta::b_addClick() {
    EscolheItem(iADD);
}
void TformAutoMonta::b_orClick() {
    EscolheItem(iOR);
}
void TformAutoMonta::b_andClick() {
    EscolheItem(iAND);
}
void TformAutoMonta::b_notClick() {
    EscolheItem(iNOT);
}
void TformAutoMonta::b_subClick() {
    EscolheItem(iSUB);
}
void TformAutoMonta::b_jmpClick() {
    EscolheItem(iJMP);
}
void TformAutoMonta::b_jnClick() {
    EscolheItem(iJN);
}
void TformAutoMonta::b_jzClick() {
    EscolheItem(iJZ);
}
void TformAutoMonta::b_jnzClick() {
    EscolheItem(iJNZ);
}
void TformAutoMonta::b_inClick() {
    EscolheItem(iIN);
}
void TformAutoMonta::b_outClick() {
    EscolheItem(iOUT);
}
void TformAutoMonta::b_ldiClick() {
    EscolheItem(iLDI);
}
void TformAutoMonta::b_hltClick() {
    EscolheItem(iHLT);
}
void TformAutoMonta::b_orgClick() {
    EscolheItem(iORG);
}
// The only choice that brings up the label field, and so the only one that makes b_incluirClick
// set ComRotulo.
void TformAutoMonta::b_equClick() {
    EscolheItem(iEQU);
}
void TformAutoMonta::b_endClick() {
    EscolheItem(iEND);
}
void TformAutoMonta::b_dsClick() {
    EscolheItem(iDS);
}
void TformAutoMonta::b_dbClick() {
    EscolheItem(iDB);
}
// Hides the label, operand and "Indireto" fields, so the text comes from the comment field and the
// code is ";".
void TformAutoMonta::b_comentClick() {
    EscolheItem(iCOMENT);
}
// Shows the operand field and not the label field, despite the item's name: the new label is typed
// as the operand and reaches MontaLinha in Operando, with ComRotulo false.
void TformAutoMonta::b_rotuloClick() {
    EscolheItem(iROTULO);
}

// Builds a line from the current item and pastes it at the editor's cursor, in place of any
// selected text. Whatever the clipboard held before is replaced by the line, and it stays there
// afterwards.
void TformAutoMonta::b_incluirClick() {
    // isHidden, not isVisible: the choice counts also while the window
    // itself is hidden.
    TCamposLinha campos;
    campos.Operador = Operador.toStdString();
    // Rotulo is filled in either case, so this flag tells whether the label field belongs to the
    // current item. Text typed for EQU is still in the field after a change to LDA, but then the
    // flag is false.
    campos.ComRotulo = !e_rotulo->isHidden();
    campos.Rotulo = e_rotulo->text().toStdString();
    // A hidden box keeps its tick, so both tests are needed. After LDA with the box ticked,
    // choosing LDI hides it and Indireto becomes false; going back to LDA shows it ticked again.
    campos.Indireto = !c_indireto->isHidden() && c_indireto->isChecked();
    campos.Operando = e_operando->text().toStdString();
    campos.Comentario = e_comentario->text().toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(MontaLinha(campos)));
    // paste reads the clipboard, so the line must be put there first. With no editor the line is
    // still left on the clipboard.
    if (editor) editor->paste();
    // Done last, once the line has been built and pasted. The label, the tick and the chosen item
    // stay, so several lines with the same instruction need only new operands.
    e_operando->clear();
    e_comentario->clear();
}
