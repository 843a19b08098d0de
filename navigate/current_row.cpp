// The row the last difference jump went to, the caption that names its byte, the frame that marks it.
#include "navigate/current_row.h"

#include <stdio.h>

bool CurrentRow::inView(int top, int visibleRows) const
{
    if (held == 0 || top < 0)
        return false;
    int64_t rows = visibleRows < 1 ? 1 : visibleRows;
    return row >= static_cast<uint32_t>(top) && static_cast<int64_t>(row) - top < rows;
}

void differenceCaption(char *out, size_t size, const char *title, uint32_t position)
{
    snprintf(out, size, "%s - 相違点 0x%08X", title, static_cast<unsigned>(position));
}

void currentRowCaption(char *out, size_t size, const char *title, const CurrentRow &row)
{
    unsigned position = row.position;
    switch (row.kind) {
    case JumpKind::difference:
        differenceCaption(out, size, title, row.position);
        break;
    case JumpKind::position:
        snprintf(out, size, "%s - 位置 0x%08X", title, position);
        break;
    case JumpKind::found: {
        unsigned framed = ~row.unframed & 3u;
        const char *files = framed == 3u ? "①②" : framed == 2u ? "②" : "①";
        snprintf(out, size, "%s - 検索 0x%08X (%s)", title, position, files);
        break;
    }
    }
}

namespace {

// How far the frame reaches out of a side (0: it lies inside), and how far in from it.
int outward(int gap) { return gap <= 0 ? 0 : gap < 2 ? gap : 2; }
int inward(int gap) { return gap <= 0 ? 1 : 0; }

}  // namespace

int frameEdges(const Rect &box, const FrameGaps &gaps, const Rect &clip, Rect edges[4])
{
    if (box.right <= box.left || box.bottom <= box.top)
        return 0;
    const Rect outer = {box.left - outward(gaps.left), box.top - outward(gaps.top), box.right + outward(gaps.right),
                        box.bottom + outward(gaps.bottom)};
    Rect inner = {box.left + inward(gaps.left), box.top + inward(gaps.top), box.right - inward(gaps.right),
                  box.bottom - inward(gaps.bottom)};
    // A box too small to leave anything inside its frame is framed whole.
    if (inner.left >= inner.right || inner.top >= inner.bottom)
        inner = {outer.left, outer.top, outer.left, outer.top};
    // Top and bottom across the whole width, the sides between them: no pixel twice.
    const Rect ring[4] = {
        {outer.left, outer.top, outer.right, inner.top},
        {outer.left, inner.bottom, outer.right, outer.bottom},
        {outer.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, outer.right, inner.bottom},
    };
    int count = 0;
    for (const Rect &edge : ring) {
        Rect cut = {edge.left > clip.left ? edge.left : clip.left, edge.top > clip.top ? edge.top : clip.top,
                    edge.right < clip.right ? edge.right : clip.right,
                    edge.bottom < clip.bottom ? edge.bottom : clip.bottom};
        if (cut.left < cut.right && cut.top < cut.bottom)
            edges[count++] = cut;
    }
    return count;
}
