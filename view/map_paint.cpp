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

uint32_t mapRowsOfBar(const Pane &pane)
{
    SCROLLINFO range = readScrollInfo(pane.scroll.hwnd, SIF_RANGE);
    return mapRowCount(range.nMin, range.nMax, pane.visibleRows);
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
    uint32_t rows = mapRowsOfBar(pane);
    MapMarks source = {&pane.marks, map.bytesPerRow};
    const COLORREF shades[3] = {colours.window, colours.band, colours.diff};
    // Runs of one shade, each one fill; a short marked run is drawn widened over its neighbours,
    // the one above already drawn, the one below starting where it ends.
    int runStart = 0;
    int drawnTo = 0;
    MapShade runShade = mapShadeOf(source, rows, at.trackHeight, 0);
    for (int p = 1; p <= at.trackHeight; ++p) {
        MapShade shade = p < at.trackHeight ? mapShadeOf(source, rows, at.trackHeight, p) : runShade;
        if (p < at.trackHeight && shade == runShade)
            continue;
        MapRun run = {runStart > drawnTo ? runStart : drawnTo, p};
        if (runShade == mapDiffers)
            run = mapDrawnRun(MapRun{runStart, p}, at.trackHeight);
        if (run.first < run.end)
            fill(RECT{c.left, at.trackTop + run.first, c.right, at.trackTop + run.end}, shades[runShade]);
        drawnTo = run.end > drawnTo ? run.end : drawnTo;
        runStart = p;
        runShade = shade;
    }
}
