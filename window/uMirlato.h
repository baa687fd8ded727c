#pragma once
// The main window: toolbar, menu, front panel, register box, memory dump,
// memory-edit fields and the source editor. Its handlers change the machine
// state and end by refreshing the window.

#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QToolButton>

#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TDepuracao;

#include "TBotaoImagem.h"
#include "TEditLinha.h"

class TformPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit TformPrincipal(QWidget* Pai = nullptr);
    ~TformPrincipal() override;

    // Design size, taken at creation; the window never becomes smaller.
    int32_t MinWidth = 0;
    int32_t MinHeight = 0;
    // Controle is placed by the anchors whenever the client area is resized
    // (at the zoom's scale, from its drawn place).
    bool Ancorado(const QWidget* Controle) const;

    // Refresh routines.
    void AtualizaInterface();
    void AtualizaLeds();
    void GeraDump(int32_t Ender);
    void AtualizaDump();
    void MostraAlterado();
    // MostraAlterado after a command that moved the address under edit or
    // took it again: both fields are rewritten, even one that has the focus.
    void MostraNovoAlterado();
    void LimpaEditor();

    // Execution control.
    void b_executarClick();
    void b_passoAPassoClick();
    void b_pararClick();
    void b_resetClick();
    void cb_rapidoClick();
    void Timer1Timer();

    // Front-panel switches and key.
    void click_liga(TBotaoImagem* Sender);
    void click_desliga(TBotaoImagem* Sender);
    void b_entrarClick();
    void b_zeraClick();

    // Register and memory editing.
    void b_PCClick();
    void b_ACCClick();
    void b_ZClick();
    void b_NClick();
    void e_enderExit();
    void e_enderKeyUp(int Key);
    void e_valorExit();
    void e_valorKeyUp(int Key);
    void b_recuaClick();
    void b_avancaClick();
    void Zerarmemria1Click();

    // Source editor and files.
    void Novo1Click();
    void Abrir1Click();
    void Salvar1Click();
    void SalvarComo1Click();
    void Sair1Click();
    void CutBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void Desfazer1Click();
    // The file at Caminho in the editor as "Abrir" puts it there (the recent
    // files); ErroDeAcao when it cannot be read, with nothing changed.
    void AbreFonte(const QString& Caminho);
    // True when the editor's text may be replaced: it has no unsaved
    // changes, or the student chose to save (and it was saved) or discard
    // them; false when the student cancelled.
    bool PodeDescartar();
    // Texto in the editor as a text of no file (an opened session): counted
    // as saved, and the title names no file.
    void PoeFonteSemArquivo(const QString& Texto);

    // Memory image files.
    void AbrirLingMquina1Click();
    void SalvarLingMquina1Click();

    // Assembler and the secondary windows.
    void Compilar1Click();
    void Assistente1Click();
    void DecHex1Click();
    void Ajuda1Click();
    void Ajuda2Click();
    void Sobreoprograma1Click();

    // Controls.
    QWidget* Panel1;
    TBotaoImagem* NewBnt;
    TBotaoImagem* OpenBtn;
    TBotaoImagem* SaveBtn;
    TBotaoImagem* CutBtn;
    TBotaoImagem* CopyBtn;
    TBotaoImagem* PasteBtn;
    TBotaoImagem* SpeedButton1;

    QGroupBox* GroupBox2;
    QWidget* Shape1;
    TBotaoImagem* chOff[8]; // ch128off … ch1off, left to right
    TBotaoImagem* chOn[8];  // ch128on … ch1on, left to right
    QLabel* Label1;
    TBotaoImagem* LedOn_dado;
    TBotaoImagem* ledOff_dado;
    QLabel* Label6;
    QLabel* l_teclado;
    QPushButton* b_entrar;
    QPushButton* b_zera;
    QLabel* Label5;
    QLabel* l_display;
    QGroupBox* GroupBox3;
    QPushButton* b_executar;
    QPushButton* b_passoAPasso;
    QPushButton* b_parar;
    QPushButton* b_reset;
    QLabel* Label4;
    TBotaoImagem* ledOn_exec;
    TBotaoImagem* ledOff_exec;
    QCheckBox* cb_rapido;
    QLabel* p_banner;

    QGroupBox* GroupBox1;
    QLabel* l_instrucao;
    QLabel* l_operInstrucao;
    QPushButton* b_PC;
    QLabel* l_PC;
    QPushButton* b_ACC;
    QLabel* l_ACC;
    QPushButton* b_Z;
    QLabel* l_Z;
    QPushButton* b_N;
    QLabel* l_N;

    QListWidget* dumpMem;
    QLabel* Label3;
    TEditLinha* e_ender;
    QLabel* Label8;
    TEditLinha* e_valor;
    QPushButton* b_recua;
    QPushButton* b_avanca;

    QPlainTextEdit* editor;

    QMenu* Arquivo1;
    QAction* Novo1;
    QAction* Abrir1;
    QAction* Salvar1;
    QAction* SalvarComo1;
    QAction* AbrirLingMquina1;
    QAction* SalvarLingMquina1;
    QAction* Zerarmemria1;
    QAction* Sair1;
    QMenu* Editar1;
    QAction* Desfazer1;
    QAction* Copiar1;
    QAction* cOlar1;
    QAction* Recortar1;
    QAction* Assistente1;
    QAction* Compilar1;
    QAction* DecHex1;
    QMenu* N1;
    QAction* Ajuda2;
    QAction* Ajuda1;
    QAction* Sobreoprograma1;

    QTimer* Timer1;

    // The "&Depurar" menu and what it drives (TDepuracao).
    TDepuracao* Depuracao = nullptr;

  signals:
    // The main window was closed: the program ends.
    void Fechada();

  protected:
    bool event(QEvent* Evento) override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

    // The window became active: the machine state is shown again.
    void FormActivate();
    // The window was resized: it is kept at least at its design size.
    void FormResize();

  private:
    struct TAncora {
        QWidget* Controle;
        Qt::Edges Lados;
        QRect Projeto; // geometry in the design client area
    };

    void FormCreate();
    void CriaControles();
    void CriaMenu();
    // Connects every control to its handler through Acao or Protegido, so a
    // failure ends in an error box at the handler's edge.
    void Conecta();
    // Keeps Controle's distance to the client area's Lados as the window is
    // resized; a control anchored on two opposite sides stretches.
    void Ancora(QWidget* Controle, Qt::Edges Lados);
    void AplicaAncoras();

    QWidget* areaCliente = nullptr;
    QList<TAncora> ancoras;
    std::string textoDump[32]; // what each dump line shows, to skip unchanged lines
    // The memory-edit fields written from the machine: the address under
    // edit, and its word, selected. valorMostrado is the word last written.
    void PoeEndereco();
    void PoeValor();
    int32_t valorMostrado = 0;
    // The "Informe" box for PC or ACC (hexadecimal, cut to eight bits) and
    // for a flag ("1" sets it). Both halt a run first and refresh at the end.
    void EditaRegistrador(int32_t& Registrador, QLabel* Rotulo, const QString& Prompt);
    void EditaFlag(bool& Flag, QLabel* Rotulo, const QString& Prompt);
    // Source file to editor and back. Throw ErroDeAcao on failure, with the
    // editor, the file on disk and NomeArq as they were.
    void CarregaFonte(const QString& Caminho);
    void GravaFonte(const QString& Caminho);
    // Title naming the current file.
    void MostraTitulo();

    // Unsaved changes of the editor (uMirlatoAlteracoes.cpp). The title shows
    // a "*" before the given title while the editor's text differs from what
    // was last opened, saved or started anew.
    QString tituloDado; // the title without the mark
    void DefineTitulo(const QString& Titulo);
    void AplicaTitulo();
    // The editor's text now counts as saved.
    void MarcaSemAlteracoes();
    // True when nothing would be lost: the text had no unsaved changes, or
    // the user answered "Descartar" to "Tudo foi salvo?", or "Salvar" and
    // the text was saved. False to stay: "Cancelar", or a save cancelled.
    // A failed save throws ErroDeAcao.
};

// Module-level state of the main window's unit.
extern TformPrincipal* formPrincipal;
extern int32_t EnderAlterado; // memory address under edit, 0..255
extern QString NomeArq;       // current source file, empty when none
extern bool ExecucaoRapida;   // fast mode ("Rápido")

// The low eight bits of Valor as two upper-case hex digits ("0A", "FF"),
// as Hexa2 writes them, held once for each of the 256 values.
const QString& Hex2(int32_t Valor);

// Window titles.
inline const QString TituloInicial = QStringLiteral("Simulador do processador Mirlato/X3");
inline const QString TituloBase = QStringLiteral("Simulador do processador Mirlato/X");
