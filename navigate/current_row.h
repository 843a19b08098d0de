// The row the last difference jump went to, the caption that names its byte, the frame that marks it.
#ifndef PELMORA_NAVIGATE_CURRENT_ROW_H
#define PELMORA_NAVIGATE_CURRENT_ROW_H

#include <stddef.h>
#include <stdint.h>

#include "view/rect.h"

// The found row of the last jump and the byte it named, current while the row stays in the
// leading pane's view, however the view moved: the next command steps on from it, its byte is
// framed and the caption names it. Once the row has left the view it stays ended.
struct CurrentRow {
    int held;           // 0 once the row left the view, and after every load and reload
    uint32_t row;
    uint32_t position;  // the byte named

    void end() { held = 0; }
    // Whether the row is among the rows in view of a pane whose top row is `top`: its whole rows,
    // and its top row where it is too low for one whole row (it paints that row cut).
    bool inView(int top, int visibleRows) const;
};

// The caption while a position is current: the window title, then the position.
void differenceCaption(char *out, size_t size, const char *title, uint32_t position);

// The free pixels on each side of a box, up to what the next box, band or edge takes.
struct FrameGaps {
    int left, top, right, bottom;
};

// The frame of a box, as up to four rectangles, each cut to `clip`; the count. On a side with a
// gap it lies just outside the box, min(2, gap) pixels wide, so that it covers none of the box's
// digits; on a side with none it is one pixel just inside the box.
int frameEdges(const Rect &box, const FrameGaps &gaps, const Rect &clip, Rect edges[4]);

#endif
