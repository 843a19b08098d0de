// Creation and reset of a pane's scroll-bar control.
#include "view/pane_scroll_bar.h"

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
