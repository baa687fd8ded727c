#pragma once
// The one way the program opens a modal box: plain and error messages,
// Yes/No questions, the question before unsaved work is dropped, text input
// and file choosers. Tests install a
// responder that answers instead of a person, so every handler runs headless.

#include <QMap>
#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

class TDialogos {
  public:
    enum class TTipo { Mensagem, Erro, Pergunta, SalvaOuDescarta, Texto, Abrir, Salvar };

    // The answers to the question before unsaved work is dropped.
    enum class TEscolha { Salvar, Descartar, Cancelar };

    // What a box asks. Filtro, Extensao and Pasta belong to the file choosers;
    // Texto holds the message, the question or the input prompt; Preset the
    // preset input text, the proposed file name or the question's detail.
    struct TPedido {
        TTipo Tipo;
        QString Titulo;
        QString Texto;
        QString Preset;
        QString Filtro;
        QString Extensao;
        QString Pasta;
    };

    // The answer: Ok is OK/Yes/a file chosen; Texto the typed text or the
    // path; Escolha the answer to SalvaOuDescarta.
    struct TResposta {
        bool Ok = false;
        QString Texto;
        TEscolha Escolha = TEscolha::Cancelar;
    };

    using TRespondedor = std::function<TResposta(const TPedido&)>;

    // Installs a responder that answers every box; an empty one restores the
    // real dialogs.
    static void DefineRespondedor(TRespondedor Novo);

    // Plain message box with an OK button, captioned "Mirlato/X".
    static void Mensagem(QWidget* Pai, const QString& Texto);
    // Error box with an OK button, captioned "Erro".
    static void Erro(QWidget* Pai, const QString& Texto);
    // Yes/No box captioned "Mirlato/X"; true for Yes.
    static bool Pergunta(QWidget* Pai, const QString& Texto);
    // The question asked before unsaved work would be lost, captioned
    // "Mirlato/X", with the buttons "Salvar", "Descartar" and "Cancelar".
    // "Cancelar" is the default button and Esc's answer, so that a stray
    // Enter or Esc never throws the work away.
    static TEscolha SalvaOuDescarta(QWidget* Pai, const QString& Texto, const QString& Detalhe);
    // Input box with caption, prompt and preset text; true for OK, Texto then
    // holds the edited text.
    static bool PedeTexto(QWidget* Pai, const QString& Titulo, const QString& Rotulo,
                          QString& Texto);
    // File choosers. Filtro uses Qt's form ("*.asm (*.asm);;Todos os arquivos (*)"),
    // Extensao is added to a name typed without one. Empty result: cancelled.
    static QString AbreArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                               const QString& Pasta);
    static QString SalvaArquivo(QWidget* Pai, const QString& Filtro, const QString& Extensao,
                                const QString& Pasta, const QString& Sugestao);

    // Each file chooser opens in the folder where it last found or wrote a
    // file, if any, instead of the Pasta proposed; by chooser kind and
    // extension ("abrir.asm", "salvar.hxf"), kept between starts.
    static QMap<QString, QString> UltimasPastas();
    static void DefineUltimasPastas(const QMap<QString, QString>& Pastas);
};

// Raised by a handler when a user action fails (a file that cannot be read,
// a number that cannot be converted, a program that cannot be started).
// The handler's wrapper (Acao, Protegido in uAcao.h) shows its message in an
// error box.
class ErroDeAcao : public std::runtime_error {
  public:
    explicit ErroDeAcao(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};
