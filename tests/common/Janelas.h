#pragma once
// The program's windows for a widget test, built as the program builds them
// at start: the main window first, then the secondary windows as its hidden
// children. Each fixture starts from a clean machine (InicMaquina(true)) and
// a clean window state, answers every box through its TRespostas, and puts
// back the help starter and paths that a test may replace.

#include "Respostas.h"
#include "uAjuda.h"
#include "uAplicacao.h"

#include <QString>
#include <QTest>

#include <memory>

class QWidget;
class TformPrincipal;

class TJanelas {
  public:
    TJanelas();
    ~TJanelas();
    TJanelas(const TJanelas&) = delete;
    TJanelas& operator=(const TJanelas&) = delete;

    TformPrincipal* Principal = nullptr;
    TRespostas Respostas; // answers the boxes; queue answers before a command

    // The text of the main window's label of that name, or "<sem NOME>".
    QString Texto(const QString& Nome) const;

    // Triggers the main window's action, or clicks its button, of that name,
    // as a user would; false when the window has neither.
    [[nodiscard]] bool Aciona(const QString& Nome) const;

  private:
    TIniciaProcesso iniciaProcesso;
    QString visualizadorAjuda;
    QString documentoAjuda;
    QString arquivoResumo;
};

// The secondary window of Principal named Nome, built now when the program
// builds it only when first used (TJanelaAdiada); nullptr when there is none.
QWidget* JanelaSecundaria(QWidget* Principal, const QString& Nome);

// Closes a test's windows. A box that was asked with no answer queued fails
// the test: every box a test causes must be one it expects.
void FechaJanelas(std::unique_ptr<TJanelas>& Janelas);

// The entry of a widget test: the program's own application object, so that
// a failure reaches the same general handler as in the program.
#define ZEVO_TESTE_DE_JANELAS(Classe)                                                              \
    int main(int argc, char** argv) {                                                              \
        TAplicacao app(argc, argv);                                                                \
        Classe teste;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&teste, argc, argv);                                                   \
    }
