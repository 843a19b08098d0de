// The map beside each pane's bar: its paint, and a click on it, which moves the view.
#include "app/app_state.h"

#include <limits.h>

#include "view/drawing.h"
#include "view/map_math.h"
#include "view/scroll_math.h"

namespace {

MapColumn mapOfPane(const Pane &pane)
{
    return mapColumnOf(Rect{pane.scroll.left, pane.scroll.top, pane.scroll.right, pane.scroll.bottom},
                       pane.scroll.width, GetSystemMetrics(SM_CYVSCROLL));
}

// The rows the pane's bar holds: the leader's while the bars are linked, since the follower
// carries the leader's range.
uint32_t rowsOfBar(const Pane &pane, int bytesPerRow)
{
    SCROLLINFO range = readScrollInfo(pane.scroll.hwnd, SIF_RANGE);
    return mapRowCount(range.nMin, range.nMax, pane.size, bytesPerRow);
}

// The bar's position without a redraw: the repaint that follows draws the bars once.
void writePosition(PaneScrollBar &bar, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar.hwnd, SB_CTL, &info, FALSE);
    bar.drawnAsHeld = 0;
}

void putRowFirst(PaneScrollBar &bar, uint32_t row)
{
    int64_t position = static_cast<int64_t>(row) + readScrollInfo(bar.hwnd, SIF_RANGE).nMin;
    writePosition(bar, position > INT_MAX ? INT_MAX : static_cast<int>(position));
}

// The row at the top of both panes as the difference jump puts it there, without making it the
// current row: linked, by the leading bar; unlinked, each bar as far as its range lets it.
void showRowAtTop(AppState &app, uint32_t row)
{
    Pane *panes = app.panes;
    int lead = leadingBars(panes[0].hasContent(), panes[1].hasContent(), panes[0].size, panes[1].size).leads1 ? 0 : 1;
    if (app.scrollUnlinked == 0) {
        putRowFirst(panes[lead].scroll, row);
        writePosition(panes[1 - lead].scroll, readScrollInfo(panes[lead].scroll.hwnd, SIF_POS).nPos);
    } else {
        putRowFirst(panes[0].scroll, row);
        putRowFirst(panes[1].scroll, row);
    }
    app.currentRow.end();
    app.requestRepaint(2, 1);
}

}  // namespace

const DifferenceBlocks *comparisonBlocks(AppState &app)
{
    if (!app.diffBlocks.heldFor(app.comparison.value)) {
        // The shorter content's block has room for the bits of the length compared.
        Pane &shorter = app.panes[0].size <= app.panes[1].size ? app.panes[0] : app.panes[1];
        app.diffBlocks.build(shorter.marks, shorter.blockBits, app.comparison.value);
    }
    return &app.diffBlocks;
}

void Renderer::paintDifferenceMap(const Pane &pane, const PaintColours &colours)
{
    if (!map.shown)
        return;
    MapColumn at = mapOfPane(pane);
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
    uint32_t rows = rowsOfBar(pane, map.bytesPerRow);
    MapMarks source = {&pane.marks, map.blocks, map.bytesPerRow};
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

void AppState::onMapClick(int x, int y)
{
    if (diffMapHidden != 0)
        return;
    for (int i = 0; i < 2; ++i) {
        const Pane &pane = panes[i];
        MapColumn at = mapOfPane(pane);
        int p = mapPixelAt(at, x, y);
        if (p < 0)
            continue;
        MapMarks source = {&pane.marks, comparisonBlocks(*this), bytesPerRow};
        MapTarget target = mapTargetOf(source, rowsOfBar(pane, bytesPerRow), at.trackHeight, p);
        if (target.kind == MapTarget::toDifference)
            goToDifference(target.row, target.position);
        else if (target.kind == MapTarget::toRow)
            showRowAtTop(*this, target.row);
        return;
    }
}
