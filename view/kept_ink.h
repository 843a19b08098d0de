// What a pane's numeral drew over its plain background, kept as pixels from one paint to the next.
#ifndef PELMORA_VIEW_KEPT_INK_H
#define PELMORA_VIEW_KEPT_INK_H

#include <windows.h>

#include "view/ink_runs.h"

// Everything the numeral's pixels follow besides the pane it belongs to: the area filled with
// the background and drawn over, the colours, and the kept font it was drawn with.
struct NumeralKey {
    RECT area;
    COLORREF background;
    COLORREF ink;
    int fontSerial;
};

struct KeptNumeral {
    bool held = false;
    NumeralKey key = {};
    InkRuns ink;

    bool heldFor(const NumeralKey &wanted) const;
    // Keeps what the numeral just drew over the plain background left in the key's area.
    void keep(const PixelImage &image, const NumeralKey &drawn);
    void release();
};

#endif
