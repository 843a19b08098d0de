// A pane's scroll-bar control: creation, reset, ranging for the content, the first row in view.
#include "view/pane_scroll_bar.h"

#include "view/scroll_math.h"

SCROLLINFO readScrollInfo(HWND bar, UINT mask)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    GetScrollInfo(bar, SB_CTL, &info);
    return info;
}

int PaneScrollBar::create(HWND parent, HINSTANCE instance)
{
    hwnd = CreateWindowExA(0, "SCROLLBAR", NULL, WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN,
                           0, 0, 0, 0, parent, NULL, instance, NULL);
    if (hwnd == NULL)
        return 0;
    width = GetSystemMetrics(SM_CXVSCROLL);
    leads = 0;
    reset();
    return 1;
}

void PaneScrollBar::reset()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
}

void PaneScrollBar::updateRange(uint32_t size, int bytesPerRow, int visibleRows)
{
    MoveWindow(hwnd, right - width, top, width, bottom - top, TRUE);
    SCROLLINFO info = readScrollInfo(hwnd, SIF_RANGE | SIF_PAGE | SIF_POS);
    ScrollRange range = rangeFor(size, bytesPerRow, visibleRows, info.nPage, info.nPos);
    if (range.empty) {
        reset();
        return;
    }
    info.nMin = range.values.nMin;
    info.nMax = range.values.nMax;
    info.nPage = range.values.nPage;
    info.nPos = range.values.nPos;
    SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
    SetWindowPos(hwnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

// The position counts rows from the bar's own first position, not from this pane's rows in view:
// the two agree on a bar ranged for this pane, and only the first keeps linked panes level when
// the follower has another number of rows in view than the leader whose range it carries.
int PaneScrollBar::firstVisibleRow(int) const
{
    SCROLLINFO info = readScrollInfo(hwnd, SIF_RANGE | SIF_POS);
    return firstRowOf(info.nPos, info.nMin);
}
