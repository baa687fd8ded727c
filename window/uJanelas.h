#pragma once
// The program's windows, created and destroyed in one place: the program at
// start and the widget tests build them the same way.

class TformPrincipal;
class TformHex;
class TAboutBox;
class TformAutoMonta;
class TformAjuda;
class TformAssembler;

// Creates the main window (formPrincipal). The converter (formHex), the about
// box (AboutBox), the tutor (formAutoMonta), the summary (formAjuda) and the
// listing window (formAssembler) are its hidden children too, but each is
// built the first time it is asked for (TJanelaAdiada): the program pays
// nothing for them at start. Returns the main window, not yet shown.
// Pre: no window exists.
TformPrincipal* CriaJanelas();

// Destroys the main window with its children and sets every window pointer
// back to null.
void DestroiJanelas();

// Each secondary window, built now when it was not (its global pointer is
// set then). A window its global pointer already holds is returned as it is;
// nullptr when there is none and CriaJanelas has not made the main window.
TformHex* JanelaConversor();
TAboutBox* JanelaSobre();
TformAutoMonta* JanelaTutor();
TformAjuda* JanelaResumo();
TformAssembler* JanelaListagem();
