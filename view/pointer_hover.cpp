// What the pointer is over, for the tooltip: a byte of either pane's grid, a map's pixel row.
#include "app/app_state.h"

#include "view/map_paint.h"
#include "view/pane_metrics.h"
#include "view/tip_text.h"

namespace {

// What the pointer at (x, y) is over in pane i's grid, as the last paint placed it.
GridHit gridHitOf(const AppState &app, int i, int x, int y)
{
    const Renderer::ShownGrid &grid = app.renderer.shownGrids[i];
    if (!grid.shown)
        return {false, 0, {0, 0, 0, 0}};
    return gridHitAt(grid.geometry, grid.span, app.panes[i].size, x, y);
}

int byteOf(const Pane &pane, uint32_t position)
{
    return position < pane.size ? pane.data[position] : -1;
}

// The tip over a map's pixel row at (x, y): whether the point is on either map's track.
bool mapTipAt(const AppState &app, int x, int y, Rect &where, char *text, size_t size)
{
    if (app.diffMapHidden != 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        const Pane &pane = app.panes[i];
        MapColumn at = mapColumnOfPane(pane);
        int p = mapPixelAt(at, x, y);
        if (p < 0)
            continue;
        uint32_t rows = mapRowsOfBar(pane);
        MapRows stands = mapRowsOf(rows, at.trackHeight, p);
        // The click's own answer, so that the tip says what the click does.
        MapTarget target = mapTargetOf(MapMarks{&pane.marks, app.bytesPerRow}, rows, at.trackHeight, p);
        uint32_t perRow = static_cast<uint32_t>(app.bytesPerRow);
        mapTipText(text, size, stands.first * perRow, stands.last * perRow, target);
        where = {at.column.left, at.trackTop + p, at.column.right, at.trackTop + p + 1};
        return true;
    }
    return false;
}

}  // namespace

void AppState::followPointer(UINT message, WPARAM wParam, LPARAM lParam)
{
    pointerTip.seen = 1;
    pointerTip.x = static_cast<short>(LOWORD(lParam));
    pointerTip.y = static_cast<short>(HIWORD(lParam));
    aimPointerTip();
    pointerTip.relay(message, wParam, lParam);
}

void AppState::aimPointerTip()
{
    if (pointerTip.seen == 0)
        return;
    int x = pointerTip.x, y = pointerTip.y;
    char text[sizeof(pointerTip.text)] = "";
    Rect where = {0, 0, 0, 0};
    bool found = false;
    for (int i = 0; i < 2 && !found; ++i) {
        GridHit hit = gridHitOf(*this, i, x, y);
        if (!hit.on)
            continue;
        byteTipText(text, sizeof(text), hit.position, byteOf(panes[0], hit.position), byteOf(panes[1], hit.position));
        where = hit.place;
        found = true;
    }
    if (!found)
        mapTipAt(*this, x, y, where, text, sizeof(text));
    pointerTip.show(where, text);
}
