// What the numerals and headers drew over their plain backgrounds, kept from one paint to the
// next as pixels and written back while what they were drawn from stays the same.
#ifndef PELMORA_VIEW_KEPT_INK_H
#define PELMORA_VIEW_KEPT_INK_H

#include <windows.h>

struct InkRuns;

enum InkSlot : int { numeralInk1, numeralInk2, headerInk1, headerInk2, inkSlots };

// Everything the pixels follow: the area filled with the background and drawn over, the colours,
// the font, and for a header its icon, its text and where that goes. Fields a drawing does not
// use stay zero.
struct InkKey {
    RECT area;
    COLORREF background;
    COLORREF ink;
    int fontSerial;
    HICON icon;
    RECT textRect;
    UINT format;  // of DrawTextA
    char text[8 + MAX_PATH];
};

// Writes the slot's kept pixels into the area just filled with the background, when they were
// kept for this key on this surface: true when it did. Drawing again on the plain background
// would draw those same pixels: text and icon output are the same each time.
bool writeKeptInk(HDC surface, InkSlot slot, const InkKey &key);
// The slot's kept runs when they were kept for this key, else null: for a picture composed a
// band of rows at a time, which writes them into each band itself.
const InkRuns *keptInkRuns(InkSlot slot, const InkKey &key);
// The numeral's key in a pane, once the numeral's font is kept for this paint (made where the
// numeral is drawn).
InkKey numeralInkKey(int pane, const RECT &below, COLORREF background, COLORREF ink);
// Keeps what the drawing just made over the plain background left in the area.
void keepInk(HDC surface, InkSlot slot, const InkKey &key);
// With the paint surface, and when the window goes.
void releaseKeptInk();

#endif
