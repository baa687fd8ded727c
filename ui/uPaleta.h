#pragma once
// Every colour the program paints with, in one place, derived from a
// palette: the application's, whether the desktop's light or dark one, a
// high-contrast one, or the one a style sheet leaves. Each mark keeps its
// hue and takes the lightness that gives it a contrast ratio of at least 3
// against what surrounds it and against the marks beside it; every text
// gets at least 4.5 against its background. In the light palette the front
// panel keeps the colours it was drawn with.

#include <QColor>
#include <QPalette>

struct TCores {
    bool Escura = false; // the palette's background is dark

    // The front panel.
    QColor PainelCeu;   // the panel and the register box (sky blue)
    QColor PainelCiano; // the execution box and the switches' value (light cyan)
    QColor Visor;       // the display's background (grey-green)
    QColor Faixa;       // the banner's background (teal)
    QColor TextoFaixa;  // the banner's text
    QColor TextoPainel; // text on the panel's colours

    // The editor.
    QColor Fundo;         // the text's background
    QColor Texto;         // ordinary text
    QColor Margem;        // the gutter's background
    QColor NumeroLinha;   // the gutter's line numbers
    QColor LinhaExecucao; // the running line's background, and its sign in the gutter
    QColor TextoExecucao; // the running line's text
    QColor LinhaAlterada; // the running line when the program overwrote its instruction
    QColor TextoAlterada; // that line's text
    QColor Parada;        // the breakpoint dot
    QColor Erro;          // the wavy underline of a line with errors

    // The kinds of text of the highlighter, in TRealce's order: label,
    // mnemonic, directive, literal, symbol, '@', comment, other.
    QColor Sintaxe[8];

    // The memory dump.
    QColor MarcaPC;      // the words of the instruction at PC: a filled box
    QColor TextoPC;      // their text
    QColor MarcaEscrita; // the word written last: a frame around it

    // The results of an exercise check.
    QColor Passou;
    QColor Falhou;
    QColor TextoResultado;
};

// The colours for Paleta (its Base and Text roles for the text areas, Window
// and WindowText for the panel).
TCores CoresDe(const QPalette& Paleta);

// The colours for the application's palette now, as a style sheet changes it.
const TCores& Cores();
// Forgets the colours worked out, after the palette changed.
void EsqueceCores();

// The relative luminance of Cor and the contrast ratio of two colours, as
// the accessibility guidelines define them (1 to 21).
double Luminancia(const QColor& Cor);
double Contraste(const QColor& A, const QColor& B);
