// The large numeral behind each pane's grid, kept from one paint to the next as the pixels it left.
#ifndef PELMORA_VIEW_KEPT_NUMERALS_H
#define PELMORA_VIEW_KEPT_NUMERALS_H

#include <windows.h>

// What the numeral's pixels follow: where it is centred, the colours, and the font it is drawn in.
struct NumeralKey {
    RECT area;
    COLORREF background;
    COLORREF ink;
    int fontSerial;
};

// Writes pane's numeral (0 or 1) from its kept pixels, when they were kept for this key on this
// surface, over an area filled with the background: true when it did. Drawing the numeral
// again, on a plain background, draws those same pixels: the text output is the same each time.
bool writeKeptNumeral(HDC surface, int pane, const NumeralKey &key);
// Keeps what the numeral just drawn over the plain background left in the area.
void keepNumeral(HDC surface, int pane, const NumeralKey &key);
// With the paint surface, and when the window goes.
void releaseKeptNumerals();

#endif
