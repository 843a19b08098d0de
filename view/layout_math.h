// The split of the client area between the panes, the bar areas, and the paint's change test.
#ifndef PELMORA_VIEW_LAYOUT_MATH_H
#define PELMORA_VIEW_LAYOUT_MATH_H

#include "view/rect.h"

struct PaneRects {
    Rect first;   // pane 1
    Rect second;  // pane 2
};

// Layout 1 stacks the panes; every other value (0, or anything an edited settings file holds)
// puts them side by side. Halves truncate, so with an odd size pane 1 gets the smaller half.
PaneRects splitClientArea(int layout, const Rect &client);

// The area of a bar control of barWidth x barHeight pixels standing in the bottom-right corner
// of its pane.
Rect barAreaOf(const Rect &pane, int barWidth, int barHeight);

// What the paint remembers from one paint to the next to tell whether the scroll ranges must be
// worked out again for both bars.
struct PaintMemory {
    int lastLayout = 2;  // not a layout, so the first paint always counts as a change
    int lastFontSize = 0;
    int lastFitToWidth = 0;
    Rect lastClientRect = {0, 0, 0, 0};
    // The map beside the bars narrows the text area: turning it on or off is a change as well.
    int lastMapHidden = 0;

    // Only the right and bottom edges of the client rectangle take part.
    bool changedSince(int layout, int fontSize, int fitToWidth, const Rect &client) const;
    void remember(int layout, int fontSize, int fitToWidth, const Rect &client);
    bool mapChangedSince(int mapHidden) const { return (mapHidden == 0) != (lastMapHidden == 0); }
    // The columns beside the cells change the fitted grid font and with it the rows in view.
    int lastOffsetsHidden = 0;
    int lastTextHidden = 0;
    bool columnsChangedSince(int offsetsHidden, int textHidden) const
    {
        return (offsetsHidden == 0) != (lastOffsetsHidden == 0) || (textHidden == 0) != (lastTextHidden == 0);
    }
    // Set by a reload, whose files may change which pane leads: the next paint ranges both bars.
    bool reloaded = false;
};

enum : int { rangeBar1 = 1, rangeBar2 = 2 };

// Which bars the paint ranges again: both when unlinked (scrollUnlinked 1) or after a change, the
// leading one while linked (scrollUnlinked 0). Linked bars with neither pane overflowing count
// as a change. Any other scrollUnlinked value ranges a bar only after a change.
int barsToRange(bool changed, int scrollUnlinked, int overflows1, int overflows2, int leads1, int leads2);

#endif
