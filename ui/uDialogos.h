#pragma once
// The one way the program opens a modal box: plain and error messages,
// Yes/No questions, text input and file choosers. Tests install a
// responder that answers instead of a person, so every handler runs headless.

#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

class Dialogos {
  public:
    enum class Tipo { Mensagem, Erro, Pergunta, Texto, Abrir, Salvar };

    // What a box asks. Filtro, Extensao and Pasta belong to the file choosers;
    // Texto holds the message, the question or the input prompt; Preset the
    // preset input text or the proposed file name.
    struct Pedido {
        Tipo tipo;
        QString Titulo;
        QString Texto;
        QString Preset;
        QString Filtro;
        QString Extensao;
        QString Pasta;
    };

    // The answer: Ok is OK/Yes/a file chosen; Texto the typed text or the path.
    struct Resposta {
        bool Ok = false;
        QString Texto;
    };

    using Respondedor = std::function<Resposta(const Pedido&)>;

    // Installs a responder that answers every box; an empty one restores the
    // real dialogs.
    static void DefineRespondedor(Respondedor r);

    // Plain message box with an OK button.
    static void Mensagem(QWidget* pai, const QString& texto);
    // Error box with an OK button.
    static void Erro(QWidget* pai, const QString& texto);
    // Yes/No box; true for Yes.
    static bool Pergunta(QWidget* pai, const QString& texto);
    // Input box with caption, prompt and preset text; true for OK, texto then
    // holds the edited text.
    static bool PedeTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                          QString& texto);
    // File choosers. filtro uses Qt's form ("*.asm (*.asm);;Todos os arquivos (*)"),
    // extensao is added to a name typed without one. Empty result: cancelled.
    static QString AbreArquivo(QWidget* pai, const QString& filtro, const QString& extensao,
                               const QString& pasta);
    static QString SalvaArquivo(QWidget* pai, const QString& filtro, const QString& extensao,
                                const QString& pasta, const QString& sugestao);
};

// Raised by a handler when a user action fails (a file that cannot be read,
// a number that cannot be converted, a program that cannot be started).
// The application's general handler shows its message in an error box.
class ErroDeAcao : public std::runtime_error {
  public:
    explicit ErroDeAcao(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};
