#pragma once
// The programming tutor: one button per mnemonic, directive, comment and
// label. Choosing a button explains the item and shows only the fields it
// takes; "Incluir no programa fonte" has uLinhaTutor compose one source line
// from those fields and pastes it into the source editor at the caret.
// Nothing is checked here: the assembler judges the lines.

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Code of the item chosen last: a four-character mnemonic or directive
// ("LDA ", "OR  "), ";" for a comment, ":" for a label, empty before the
// first choice.
extern QString Operador;

class TformAutoMonta : public QWidget {
    Q_OBJECT
  public:
    // Editor is the source editor the composed lines are pasted into; with
    // none, the lines only reach the clipboard.
    TformAutoMonta(QWidget* Pai, QPlainTextEdit* Editor);

    // Item buttons: each shows the item's fields and description and makes
    // its code the current Operador.
    void b_nopClick();
    void b_staClick();
    void b_ldaClick();
    void b_addClick();
    void b_orClick();
    void b_andClick();
    void b_notClick();
    void b_subClick();
    void b_jmpClick();
    void b_jnClick();
    void b_jzClick();
    void b_jnzClick();
    void b_inClick();
    void b_outClick();
    void b_ldiClick();
    void b_hltClick();
    void b_orgClick();
    void b_equClick();
    void b_endClick();
    void b_dsClick();
    void b_dbClick();
    void b_comentClick();
    void b_rotuloClick();

    // Composes the line from Operador and the fields, puts it (with CR LF)
    // on the clipboard, pastes it into the editor and empties the operand
    // and comment fields.
    void b_incluirClick();

    QPushButton* b_nop;
    QPushButton* b_sta;
    QPushButton* b_lda;
    QPushButton* b_add;
    QPushButton* b_or;
    QPushButton* b_and;
    QPushButton* b_not;
    QPushButton* b_sub;
    QPushButton* b_jmp;
    QPushButton* b_jn;
    QPushButton* b_jz;
    QPushButton* b_jnz;
    QPushButton* b_in;
    QPushButton* b_out;
    QPushButton* b_ldi;
    QPushButton* b_hlt;
    QPushButton* b_org;
    QPushButton* b_equ;
    QPushButton* b_end;
    QPushButton* b_ds;
    QPushButton* b_db;
    QPushButton* b_coment;
    QPushButton* b_rotulo;

    QLabel* Label1;
    QLabel* l_descricao;
    QLabel* l_instr;
    QLabel* l_rotulo;
    QLineEdit* e_rotulo;
    QCheckBox* c_indireto;
    QLabel* l_oper;
    QLineEdit* e_operando;
    QLineEdit* e_comentario;
    QPushButton* b_incluir;

  private:
    void CriaControles();
    void Conecta();
    void FormCreate();
    // Applies row Indice of the item table (fields, description, code).
    void EscolheItem(int Indice);

    QPlainTextEdit* editor;
};

extern TformAutoMonta* formAutoMonta;
