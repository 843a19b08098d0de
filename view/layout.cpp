// The split of the client area between the panes, and repaint requests for one pane or both.
#include "app/app_state.h"

#include "view/drawing.h"
#include "view/layout_math.h"

namespace {

// The area the pane's bar control covers: its size, in the pane's bottom-right corner.
RECT barAreaOf(const Pane &pane, const RECT &paneRect)
{
    RECT bar = {0, 0, 0, 0};
    GetClientRect(pane.scroll.hwnd, &bar);
    return toRECT(barAreaOf(toRect(paneRect), bar.right, bar.bottom));
}

}  // namespace

void AppState::splitClient(RECT *paneRect1, RECT *paneRect2) const
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(mainWindow, &client);
    PaneRects rects = splitClientArea(layout, toRect(client));
    *paneRect1 = toRECT(rects.first);
    *paneRect2 = toRECT(rects.second);
}

void AppState::requestRepaint(int target, int repaintBars)
{
    repaintTarget = target;
    RECT rects[2];
    splitClient(&rects[0], &rects[1]);
    switch (repaintTarget) {
    case 0:
    case 1: {
        InvalidateRect(mainWindow, &rects[repaintTarget], FALSE);
        if (repaintBars == 0) {
            RECT bar = barAreaOf(panes[repaintTarget], rects[repaintTarget]);
            ValidateRect(mainWindow, &bar);
        }
        break;
    }
    case 2:
        // The whole client area with erasing holds both panes' rectangles: each its own call
        // would leave the same area pending, at one more round trip each.
        InvalidateRect(mainWindow, NULL, TRUE);
        if (repaintBars == 0) {
            for (int i = 0; i < 2; ++i) {
                RECT bar = barAreaOf(panes[i], rects[i]);
                ValidateRect(mainWindow, &bar);
            }
        }
        break;
    default:
        break;
    }
    UpdateWindow(mainWindow);
}
