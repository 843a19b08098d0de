// The fonts of the pane display, one of each use in each pane, kept from one paint to the next.
#ifndef PELMORA_VIEW_KEPT_FONTS_H
#define PELMORA_VIEW_KEPT_FONTS_H

#include <windows.h>

#include "view/font_math.h"

enum FontUse : int { headerFontUse, gridFontUse, numeralFontUse, textFontUse, fontUses };

// One font, with what it was made from.
struct KeptFont {
    HFONT font = NULL;
    const char *face = nullptr;
    int height = 0;
    int weight = 0;
    int serial = 0;  // new each time a font is made
};

struct KeptFonts {
    KeptFont slots[2][fontUses];
    int made = 0;  // fonts made so far: the source of the serials, and a count for the tests

    // The pane's font of that use, made as createPointFont makes it at that resolution, and made
    // again (the old one deleted) only when the request comes out at another face, height or
    // weight. The caller selects it for one step and selects the previous font back, but never
    // deletes it.
    const KeptFont &fontFor(float ppi, int pane, FontUse use, const FontRequest &request);
    const KeptFont &slot(int pane, FontUse use) const { return slots[pane == 0 ? 0 : 1][use]; }
    // Deletes every font; the serials go on, so nothing keyed by an old one matches a new font.
    void release();
};

#endif
