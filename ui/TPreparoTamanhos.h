#pragma once
// Prepares, while the program is idle, what Qt builds once per size the
// first time a window is drawn at it: font engines, with the glyphs of the
// letters the program shows, and pictures drawn at a new size. The zoom asks
// for what its neighbouring steps will draw after each change, so the key
// that reaches one of them only lays out and paints.
// The work is done in slices of a few milliseconds, each on its own turn of
// the event loop, so that a key pressed meanwhile waits no longer than one
// slice; a new request replaces the work still pending.

#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QTimer>

class TPreparoTamanhos : public QObject {
  public:
    explicit TPreparoTamanhos(QObject* Pai);

    // A picture as a button will ask its icon for it.
    struct TIcone {
        QIcon Icone;
        QSize Tamanho;
        QIcon::Mode Modo = QIcon::Normal;
        QIcon::State Estado = QIcon::Off;
        double Escala = 1; // the window's device pixel ratio
    };

    // After Espera milliseconds, prepares Fontes and Icones (each once),
    // replacing the work still pending.
    void Prepara(const QList<QFont>& Fontes, const QList<TIcone>& Icones, int Espera = 200);
    // Drops the work still pending.
    void Cancela();
    // True while there is work left.
    bool Pendente() const { return !fontes.isEmpty() || !icones.isEmpty(); }

    // What the last request asked for: the keys of its fonts
    // (QFont::key) and of its pictures (Chave).
    const QSet<QString>& Pedidos() const { return pedidos; }
    static QString Chave(const TIcone& Icone);

    // Longest slice of work, in milliseconds.
    static constexpr int Fatia = 4;

  private:
    void Trabalha();

    QSet<QString> pedidos;
    QList<QFont> fontes;
    QList<TIcone> icones;
    QTimer relogio;
    QElapsedTimer fatia;
};
