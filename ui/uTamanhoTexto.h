#pragma once
// The text size of a text view apart from the program's zoom: Ctrl+wheel
// over the view (the editor, the listing, "Explicação", the statement)
// makes its text larger or smaller, as editors do, while every control keeps
// its place and size. The size is a factor of the font the view would have
// otherwise (its drawn font at the program's zoom), in steps of 10 % from
// 50 % to 300 %; the zoom sets the base through DefineFonteBase, and the
// factor is applied to it again.

#include <QList>

class QFont;
class QWidget;

inline constexpr int TamanhoTextoMinimo = 50;  // per cent
inline constexpr int TamanhoTextoMaximo = 300; // per cent
inline constexpr int PassoTamanhoTexto = 10;   // per cent

// Vista follows Ctrl+wheel over it (over its viewport, for a scroll area).
// Its font as it is now is its base; from now on it has a font of its own.
void AcompanhaTamanhoTexto(QWidget* Vista);

// Vista's text size in per cent, 100 when it does not follow Ctrl+wheel.
int TamanhoTexto(const QWidget* Vista);
// Vista's text size made PorCento (kept within the limits, in steps).
void DefineTamanhoTexto(QWidget* Vista, int PorCento);

// The font Vista would have at text size 100 %.
QFont FonteBaseDoTexto(const QWidget* Vista);
// Vista's font at text size 100 % becomes Fonte, its text size applied to
// it; a widget that does not follow Ctrl+wheel just gets Fonte.
void DefineFonteBase(QWidget* Vista, const QFont& Fonte);
// The font DefineFonteBase(Vista, Fonte) would give Vista.
QFont FonteComBase(const QWidget* Vista, const QFont& Fonte);

// The views under Raiz (Raiz included) that follow Ctrl+wheel.
QList<QWidget*> VistasDeTexto(QWidget* Raiz);
