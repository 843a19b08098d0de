// A pane's part below its header composed a band of rows at a time apart from the picture, then
// copied into it: the background, the numeral's kept pixels, each row's boxes and stamped digits
// together, so that the picture's memory is written once and its own boxes and glyphs are never
// read back from it.
#ifndef PELMORA_VIEW_BANDED_BODY_H
#define PELMORA_VIEW_BANDED_BODY_H

#include <windows.h>

#include "view/font_math.h"
#include "view/grid_rows.h"
#include "view/pane_metrics.h"

struct InkRuns;

// What a paint found out about a pane before its bars were ranged: whether the banded body gives
// the very pixels that the background and the grid drawn one after the other would, and what it
// is composed from.
struct BandedBody {
    RECT paneRect;
    COLORREF background;
    const InkRuns *ink;  // the numeral's kept pixels, or null without the numeral
    FontRequest gridRequest;
    int bytesPerRow;
    COLORREF diffColour;
    COLORREF sameColour;
    SIZE ff;
    GridMetrics grid;
    DigitMetrics digits;
};

// With the paint surface, and when the window goes.
void releaseBandedBodies();

#endif
