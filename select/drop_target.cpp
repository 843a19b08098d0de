// Which pane a drop lands in, from the cursor's place relative to the window's outer corner.
#include "select/drop_target.h"

#include "view/layout_math.h"

namespace {

bool holdsStrictly(const Rect &r, int x, int y)
{
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

}  // namespace

int dropTargetPane(int layout, const Rect &client, int px, int py, int captionAndMenu)
{
    PaneRects panes = splitClientArea(layout, client);
    Rect moved[2] = {panes.first, panes.second};
    for (int which = 0; which < 2; ++which) {
        moved[which].top += captionAndMenu;
        moved[which].bottom += captionAndMenu;
        if (holdsStrictly(moved[which], px, py))
            return which;
    }
    return -1;
}
