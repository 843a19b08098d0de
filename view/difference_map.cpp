// The map beside each pane's bar, as the application keeps it: its blocks, and a click on it,
// which moves the view.
#include "view/difference_map.h"

#include <limits.h>

#include "app/app_state.h"
#include "view/map_paint.h"
#include "view/scroll_math.h"

namespace {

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
// current row: linked, by the leading bar; unlinked, each bar as far as its range lets it. Ends
// the current row, as a scroll does.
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

void AppState::onMapClick(int x, int y)
{
    if (diffMapHidden != 0)
        return;
    for (int i = 0; i < 2; ++i) {
        const Pane &pane = panes[i];
        MapColumn at = mapColumnOfPane(pane);
        int p = mapPixelAt(at, x, y);
        if (p < 0)
            continue;
        MapMarks source = {&pane.marks, comparisonBlocks(*this), bytesPerRow};
        MapTarget target = mapTargetOf(source, mapRowsOfBar(pane, bytesPerRow), at.trackHeight, p);
        if (target.kind == MapTarget::toDifference)
            goToDifference(target.row, target.position);
        else if (target.kind == MapTarget::toRow)
            showRowAtTop(*this, target.row);
        return;
    }
}
