// The next and previous difference commands: the search from the view's row, the jump, the caption.
#include "app/app_state.h"

#include <limits.h>
#include <stdio.h>

#include "content/diff_search.h"
#include "view/scroll_math.h"

BeepSeam beepSeam = {MessageBeep};

namespace {

// The bar that decides the view's top row: the one the paint makes lead.
int leadingPane(const AppState &app)
{
    const Pane *panes = app.panes;
    return leadingBars(panes[0].hasContent(), panes[1].hasContent(), panes[0].size, panes[1].size).leads1 ? 0 : 1;
}

// Writes a bar's position without a redraw: the repaint of both panes with their bars that
// follows draws it once, where a redraw here would draw it twice.
void writePosition(PaneScrollBar &bar, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar.hwnd, SB_CTL, &info, FALSE);
    bar.drawnAsHeld = 0;
}

// Puts the row first in a bar's pane, as far as the bar's own range lets it.
void showRow(PaneScrollBar &bar, uint32_t row)
{
    int64_t position = static_cast<int64_t>(row) + readScrollInfo(bar.hwnd, SIF_RANGE).nMin;
    writePosition(bar, position > INT_MAX ? INT_MAX : static_cast<int>(position));
}

}  // namespace

void AppState::jumpToDifference(bool forward)
{
    int lead = leadingPane(*this);
    SCROLLINFO leader = readScrollInfo(panes[lead].scroll.hwnd, SIF_RANGE | SIF_POS);
    int top = firstRowOf(leader.nPos, leader.nMin);
    bool held = currentRow.held != 0 && currentRow.pane == lead && currentRow.firstRow == top;
    RowStart start = {held, currentRow.row, static_cast<uint32_t>(top)};
    // Both panes carry the same marks over the length compared (none while a pane is empty).
    DiffRow found = forward ? nextDifferenceRow(panes[0].marks, bytesPerRow, start)
                            : previousDifferenceRow(panes[0].marks, bytesPerRow, start);
    if (!found.found) {
        beepSeam.messageBeep(MB_OK);
        return;
    }
    goToDifference(found.row, found.position);
    differenceList.jumpedTo(*this, found.position);
}

void AppState::goToDifference(uint32_t row, uint32_t position)
{
    int lead = leadingPane(*this);
    DiffRow found = {true, row, position};
    if (scrollUnlinked == 0) {
        // The other bar carries the leader's range while linked: it takes the leader's position.
        showRow(panes[lead].scroll, found.row);
        writePosition(panes[1 - lead].scroll, readScrollInfo(panes[lead].scroll.hwnd, SIF_POS).nPos);
    } else {
        showRow(panes[0].scroll, found.row);
        showRow(panes[1].scroll, found.row);
    }
    SCROLLINFO after = readScrollInfo(panes[lead].scroll.hwnd, SIF_RANGE | SIF_POS);
    currentRow = {1, found.row, lead, firstRowOf(after.nPos, after.nMin)};
    char caption[64];
    snprintf(caption, sizeof(caption), "Pelmora - 相違点 0x%08X", found.position);
    SetWindowTextA(mainWindow, caption);
    requestRepaint(2, 1);
}
