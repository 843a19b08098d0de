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

int frameEdges(const Rect &box, const Rect &clip, Rect edges[4])
{
    if (box.right <= box.left || box.bottom <= box.top)
        return 0;
    // Top and bottom across the whole width, the sides between them: no pixel twice.
    const Rect ring[4] = {
        {box.left, box.top, box.right, box.top + 1},
        {box.left, box.bottom - 1, box.right, box.bottom},
        {box.left, box.top + 1, box.left + 1, box.bottom - 1},
        {box.right - 1, box.top + 1, box.right, box.bottom - 1},
    };
    int count = 0;
    for (const Rect &edge : ring) {
        Rect cut = {edge.left > clip.left ? edge.left : clip.left, edge.top > clip.top ? edge.top : clip.top,
                    edge.right < clip.right ? edge.right : clip.right,
                    edge.bottom < clip.bottom ? edge.bottom : clip.bottom};
        // A box one pixel high has its bottom edge on its top one.
        bool repeated = count > 0 && cut == edges[count - 1];
        if (cut.left < cut.right && cut.top < cut.bottom && !repeated)
            edges[count++] = cut;
    }
    return count;
}
