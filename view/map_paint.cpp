// The map beside a pane's bar: its place, and its paint after the grid, before the closing rule.
#include "view/map_paint.h"

#include "content/pane.h"
#include "view/drawing.h"
#include "view/renderer.h"

MapColumn mapColumnOfPane(const Pane &pane)
{
    return mapColumnOf(Rect{pane.scroll.left, pane.scroll.top, pane.scroll.right, pane.scroll.bottom},
                       pane.scroll.width, GetSystemMetrics(SM_CYVSCROLL));
}

uint32_t mapRowsOfBar(const Pane &pane, int bytesPerRow)
{
    SCROLLINFO range = readScrollInfo(pane.scroll.hwnd, SIF_RANGE);
    return mapRowCount(range.nMin, range.nMax, pane.size, bytesPerRow);
}

void Renderer::paintDifferenceMap(const Pane &pane, const PaintColours &colours)
{
    if (!map.shown)
        return;
    MapColumn at = mapColumnOfPane(pane);
    const Rect &c = at.column;
    if (c.right <= c.left || c.bottom <= c.top)
        return;
    if (at.trackHeight <= 0) {
        fill(toRECT(c), colours.window);
        return;
    }
    int trackBottom = at.trackTop + at.trackHeight;
    fill(RECT{c.left, c.top, c.right, at.trackTop}, colours.window);
    fill(RECT{c.left, trackBottom, c.right, c.bottom}, colours.window);
    uint32_t rows = mapRowsOfBar(pane, map.bytesPerRow);
    MapMarks source = {&pane.marks, map.bytesPerRow};
    const COLORREF shades[3] = {colours.window, colours.band, colours.diff};
    // Runs of one shade, each one fill.
    int runStart = 0;
    MapShade runShade = mapShadeOf(source, rows, at.trackHeight, 0);
    for (int p = 1; p <= at.trackHeight; ++p) {
        MapShade shade = p < at.trackHeight ? mapShadeOf(source, rows, at.trackHeight, p) : runShade;
        if (p < at.trackHeight && shade == runShade)
            continue;
        fill(RECT{c.left, at.trackTop + runStart, c.right, at.trackTop + p}, shades[runShade]);
        runStart = p;
        runShade = shade;
    }
}
