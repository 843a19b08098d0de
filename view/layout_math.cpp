// The split of the client area between the panes, the bar areas, and the paint's change test.
#include "view/layout_math.h"

// Divides the client area in two, places a bar in its pane's corner and decides which bars need
// new ranges. changedSince compares with what the last remember stored, so a paint must ask before
// it remembers; the answer feeds barsToRange.
PaneRects splitClientArea(int layout, const Rect &c)
{
    if (layout == 1)
        return {{c.left, c.top, c.right, c.bottom / 2}, {c.left, c.bottom / 2, c.right, c.bottom}};
    // Halving right finds the middle only where left is 0: 0 to 801 splits at 400.
    return {{c.left, c.top, c.right / 2, c.bottom}, {c.right / 2, c.top, c.right, c.bottom}};
}

Rect barAreaOf(const Rect &pane, int barWidth, int barHeight)
{
    return {pane.right - barWidth, pane.bottom - barHeight, pane.right, pane.bottom};
}

bool PaintMemory::changedSince(int layout, int fontSize, int fitToWidth, const Rect &client) const
{
    return client.right != lastClientRect.right || client.bottom != lastClientRect.bottom ||
           fontSize != lastFontSize || fitToWidth != lastFitToWidth || layout != lastLayout;
}

void PaintMemory::remember(int layout, int fontSize, int fitToWidth, const Rect &client)
{
    lastLayout = layout;
    lastFontSize = fontSize;
    lastFitToWidth = fitToWidth;
    lastClientRect = client;
}

int barsToRange(bool changed, int scrollUnlinked, int overflows1, int overflows2, int leads1, int leads2)
{
    if (scrollUnlinked == 0 && overflows1 == 0 && overflows2 == 0)
        changed = true;
    // Linked and unchanged, with pane 1 overflowing and alone in leading, the result is 1; with
    // neither pane overflowing it is 3.
    int bars = 0;
    if (scrollUnlinked == 1 || changed || (scrollUnlinked == 0 && leads1 != 0))
        bars |= rangeBar1;
    if (scrollUnlinked == 1 || changed || (scrollUnlinked == 0 && leads2 != 0))
        bars |= rangeBar2;
    return bars;
}
