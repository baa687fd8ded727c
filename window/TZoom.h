#pragma once
// The zoom of the whole program, in steps from 100 % to 300 %: every window,
// control, font and picture is drawn larger, from the sizes it was drawn at,
// without being built again, so the machine, the editor and every open window
// stay as they were. The main window never grows past the screen's available
// area: the steps where it would are greyed, saying why.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>

class QAction;
class QMenu;
class QWidget;
class TformPrincipal;
class TPreparoTamanhos;

class TZoom : public QObject {
    Q_OBJECT
  public:
    static constexpr std::array<int, 7> Passos{100, 125, 150, 175, 200, 250, 300};

    // Adds the submenu "Zoom" at the end of Janela's "Editar" menu, with its
    // keys (Ctrl+= or Ctrl++, Ctrl+-, Ctrl+0) valid in every window.
    explicit TZoom(TformPrincipal* Janela);
    // Gives the application back its font as it was.
    ~TZoom() override;

    // The zoom in per cent: one of Passos.
    int Zoom() const { return zoom; }
    // The largest step at which the main window, at its drawn size, fits the
    // available area of its screen (100 at least).
    int ZoomMaximo() const;
    // Zooms to the largest step not above PorCento that fits; other values
    // below 100 give 100.
    void DefineZoom(int PorCento);
    void Aumenta();
    void Diminui();
    void Original();

    // Prepares, while the program is idle, the steps next to the present one.
    TPreparoTamanhos* Preparo() const { return preparo; }

    QMenu* Zoom1 = nullptr;
    QAction* Aumentar1 = nullptr;
    QAction* Diminuir1 = nullptr;
    QAction* Original1 = nullptr;

  signals:
    void ZoomMudou(int PorCento);

  private:
    // A widget as it was drawn, before any zoom.
    struct TOriginal {
        QPointer<QWidget> Controle;
        bool TemFonte = false; // a font the zoom sets, not one it inherits
        QFont Fonte;
        bool TemGeometria = false; // placed by the program, not by a layout
        QRect Geometria;
        QSize Icone;
        QSize Minimo;
        QSize Maximo;
        int AlturaItem = 0; // list lines of a fixed height
        QSize Tamanho;      // a window's size
    };

    void Registra();
    // Notes W as drawn, its own font taken as drawn at Fator.
    void Anota(QWidget* W, double Fator);
    // A window built after the first zoom, drawn at 100 %, taken in and zoomed.
    void AcrescentaJanela(QWidget* Janela);
    // Zooms the controls noted from Desde on (all of them and the
    // application's font when Desde is 0) from FatorAnterior to Fator.
    void Aplica(double Fator, double FatorAnterior, qsizetype Desde = 0);
    void AtualizaMenu();
    // Has the fonts and pictures that the steps next to the present one
    // draw in the visible windows prepared while the program is idle.
    void PreparaVizinhos();

    TformPrincipal* janela;
    TPreparoTamanhos* preparo;
    int zoom = 100;
    bool registrado = false;
    QFont fonteAplicacao;
    int minWidth = 0;
    int minHeight = 0;
    QList<TOriginal> originais;

    QList<QAction*> passos;
};
