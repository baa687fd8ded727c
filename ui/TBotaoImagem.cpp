/*
 * Sets up a flat, icon-only button that clicks and Tab don't focus.
 */
#include "TBotaoImagem.h"

TBotaoImagem::TBotaoImagem(QWidget* Pai, int TagInicial) : QToolButton(Pai), Tag(TagInicial) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}
