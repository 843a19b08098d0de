// A pane's scroll-bar control: creation, reset, ranging for the content, the first row in view.
#include "view/pane_scroll_bar.h"

#include "view/drawing.h"
#include "view/scroll_math.h"

namespace {

ScrollValues valuesOf(const SCROLLINFO &info)
{
    return {info.nMin, info.nMax, info.nPage, info.nPos, 0};
}

// Whether the control holds the members that the mask names as it would after taking them, and
// is enabled as its redraw would leave it: only ranges that can move are counted, since those
// enable the bar.
bool holdsAlready(HWND bar, const SCROLLINFO &wanted)
{
    UINT mask = wanted.fMask & (SIF_RANGE | SIF_PAGE | SIF_POS);
    if (mask != wanted.fMask)
        return false;
    SCROLLINFO now = readScrollInfo(bar, SIF_RANGE | SIF_PAGE | SIF_POS);
    ScrollValues next = valuesOf(now);
    if (mask & SIF_RANGE) {
        next.nMin = wanted.nMin;
        next.nMax = wanted.nMax;
    }
    if (mask & SIF_PAGE)
        next.nPage = wanted.nPage;
    if (mask & SIF_POS)
        next.nPos = wanted.nPos;
    next = clampScroll(next);
    if (next.nMin != now.nMin || next.nMax != now.nMax || next.nPage != now.nPage || next.nPos != now.nPos)
        return false;
    int64_t last = static_cast<int64_t>(next.nMax) - (next.nPage > 0 ? static_cast<int64_t>(next.nPage) - 1 : 0);
    return next.nMin < last && IsWindowEnabled(bar) && IsWindowVisible(bar);
}

// Whether the control's whole area waits for its own repaint, which draws all of it again.
bool repaintsWhole(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    HRGN waiting = createRegion({0, 0, 0, 0});
    HRGN uncovered = createRegion(client);
    int pending = GetUpdateRgn(bar, waiting, FALSE);
    bool whole = pending != NULLREGION && pending != ERROR &&
                 CombineRgn(uncovered, uncovered, waiting, RGN_DIFF) == NULLREGION;
    deleteDrawingObject(uncovered);
    deleteDrawingObject(waiting);
    return whole;
}

// Whether the bar stands at this place of its parent's client area.
bool standsAt(HWND bar, int x, int y, int width, int height)
{
    RECT place;
    GetWindowRect(bar, &place);
    MapWindowPoints(NULL, GetParent(bar), reinterpret_cast<POINT *>(&place), 2);
    return place.left == x && place.top == y && place.right - place.left == width && place.bottom - place.top == height;
}

}  // namespace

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
    drawnAsHeld = 0;
    reset();
    return 1;
}

void PaneScrollBar::reset()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
    drawnAsHeld = 0;
}

void PaneScrollBar::setShown(SCROLLINFO &info)
{
    if (holdsAlready(hwnd, info) && (drawnAsHeld != 0 || repaintsWhole(hwnd)))
        return;
    SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
    drawnAsHeld = 1;
}

void PaneScrollBar::updateRange(uint32_t size, int bytesPerRow, int visibleRows)
{
    // A move to where the bar stands already would change nothing.
    if (!standsAt(hwnd, right - width, top, width, bottom - top)) {
        MoveWindow(hwnd, right - width, top, width, bottom - top, TRUE);
        drawnAsHeld = 0;
    }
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
    setShown(info);
    // Showing a bar that is shown already would change nothing.
    if ((GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) == 0)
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
