// The row the last difference jump went to, the caption that names its byte, the frame that marks it.
#ifndef PELMORA_NAVIGATE_CURRENT_ROW_H
#define PELMORA_NAVIGATE_CURRENT_ROW_H

#include <stddef.h>
#include <stdint.h>

#include "view/rect.h"

// What took the view to the current row, which the caption names.
enum class JumpKind { difference, position, found };

// The found row of the last jump and the byte it named, current while the row stays in the
// leading pane's view, however the view moved: the next command steps on from it, its byte is
// framed and the caption names it. Once the row has left the view it stays ended.
struct CurrentRow {
    int held;           // 0 once the row left the view, and after every load and reload
    uint32_t row;
    uint32_t position;  // the byte named
    JumpKind kind;
    unsigned unframed;  // panes (bit 0 pane 1, bit 1 pane 2) that do not frame the byte: a find's
                        // match that is not in them

    void end() { held = 0; }
    // Whether the row is among the rows in view of a pane whose top row is `top`: its whole rows,
    // and its top row where it is too low for one whole row (it paints that row cut).
    bool inView(int top, int visibleRows) const;
};

// The caption while a position is current: the window title, then the position.
void differenceCaption(char *out, size_t size, const char *title, uint32_t position);

// The caption for the current row, by the kind of jump that made it: "相違点", "位置", or
// "検索" with the files that hold the match.
void currentRowCaption(char *out, size_t size, const char *title, const CurrentRow &row);

// The free pixels on each side of a box, up to what the next box, band or edge takes.
struct FrameGaps {
    int left, top, right, bottom;
};

// The frame of a box, as up to four rectangles, each cut to `clip`; the count. On a side with a
// gap it lies just outside the box, min(2, gap) pixels wide, so that it covers none of the box's
// digits; on a side with none it is one pixel just inside the box.
int frameEdges(const Rect &box, const FrameGaps &gaps, const Rect &clip, Rect edges[4]);

#endif
