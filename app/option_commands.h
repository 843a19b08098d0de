// The option commands of the Settings menu and the colour dialog.
#ifndef PELMORA_APP_OPTION_COMMANDS_H
#define PELMORA_APP_OPTION_COMMANDS_H

#include <windows.h>

// Custom colours of the colour dialog, kept for the run so each dialog offers the last ones.
extern COLORREF customColours[16];

void setLayout(int value);
void setFontFace(int value);
void setFontSize(int value);
void toggleBackground();
void toggleFitToWidth();
void toggleScrollLink();
void toggleDifferenceMap();
void toggleOffsets();
void toggleText();
// Runs the colour dialog from `initial`; a cancelled dialog leaves `initial` as its colour.
COLORREF chooseColour(COLORREF initial);

#endif
