// The next and previous difference commands, the one jump they and every other way to a place
// take, and the place that a step or a search starts from.
#include "app/app_state.h"

#include <limits.h>

#include "content/diff_search.h"
#include "view/scroll_math.h"

BeepSeam beepSeam = {MessageBeep};

namespace {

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
    // The paint ends the current row once the row has left the view: while it holds, the row is
    // in view, and the command steps on from it.
    SCROLLINFO leader = readScrollInfo(panes[leadingPane()].scroll.hwnd, SIF_RANGE | SIF_POS);
    int top = firstRowOf(leader.nPos, leader.nMin);
    RowStart start = {currentRow.held != 0, currentRow.row, static_cast<uint32_t>(top)};
    // Both panes carry the same marks over the length compared (none while a pane is empty).
    DiffRow found = forward ? nextDifferenceRow(panes[0].marks, bytesPerRow, start)
                            : previousDifferenceRow(panes[0].marks, bytesPerRow, start);
    if (!found.found) {
        beepSeam.messageBeep(MB_OK);
        return;
    }
    goToDifference(found.row, found.position);
}

void AppState::putRowAtTop(uint32_t row, uint32_t position)
{
    int lead = leadingPane();
    if (scrollUnlinked == 0) {
        // The other bar carries the leader's range while linked: it takes the leader's position.
        showRow(panes[lead].scroll, row);
        writePosition(panes[1 - lead].scroll, readScrollInfo(panes[lead].scroll.hwnd, SIF_POS).nPos);
    } else {
        showRow(panes[0].scroll, row);
        showRow(panes[1].scroll, row);
    }
    differenceList.jumpedTo(*this, position);
}

void AppState::showRowAtTop(uint32_t row)
{
    putRowAtTop(row, row * static_cast<uint32_t>(bytesPerRow));
    requestRepaint(2, 1);  // the paint ends the current row once it is out of view, as for a scroll
}

SeekStart AppState::seekStart() const
{
    if (currentRow.held != 0)
        return {1, currentRow.position};
    SCROLLINFO leader = readScrollInfo(panes[leadingPane()].scroll.hwnd, SIF_RANGE | SIF_POS);
    uint64_t first = static_cast<uint64_t>(firstRowOf(leader.nPos, leader.nMin)) * static_cast<uint64_t>(bytesPerRow);
    return {0, first > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(first)};
}

void AppState::goToDifference(uint32_t row, uint32_t position, JumpKind kind, unsigned unframed)
{
    putRowAtTop(row, position);
    currentRow = {1, row, position, kind, unframed};
    // The paint frames the byte and names it; the caption is named here too for a window that
    // has no client area to paint (minimised), where the row is in view all the same.
    requestRepaint(2, 1);
    nameCurrentRow();
}
