#pragma once
// The program's windows, created and destroyed in one place: the program at
// start and the widget tests build them the same way.

class TformPrincipal;

// Creates the main window (formPrincipal) and then, as its hidden children,
// the converter (formHex), the about box (AboutBox), the tutor
// (formAutoMonta), the summary (formAjuda) and the listing window
// (formAssembler). Returns the main window, not yet shown.
// Pre: no window exists.
TformPrincipal* CriaJanelas();

// Destroys the main window with its children and sets every window pointer
// back to null.
void DestroiJanelas();
