// The paint of the main window: both panes composed off screen and shown with one copy.
#include "app/app_state.h"

#include "view/paint_steps.h"

PaintStepTimes *paintStepTimes = nullptr;

namespace {

bool covers(const RECT &outer, const RECT &inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A paint of one pane (an unlinked bar's scroll) can end the current row: the other pane's grid,
// outside the area painted, still shows the frame. Its text area, which no bar covers, comes from
// this paint's picture, the same as before but for the frame.
void showUnframed(HWND window, HDC surface, const RECT &painted, const Pane panes[2])
{
    HDC shown = NULL;
    for (int i = 0; i < 2; ++i) {
        const RECT &area = panes[i].textArea;
        if (area.right <= area.left || area.bottom <= area.top || covers(painted, area))
            continue;
        if (shown == NULL)
            shown = GetDC(window);
        BitBlt(shown, area.left, area.top, area.right - area.left, area.bottom - area.top, surface, area.left,
               area.top, SRCCOPY);
    }
    if (shown != NULL)
        ReleaseDC(window, shown);
}

}  // namespace

void AppState::paint()
{
    PaintStepClock clock;
    clock.start();
    RECT c = {0, 0, 0, 0};
    GetClientRect(mainWindow, &c);
    PAINTSTRUCT ps;
    HDC window = BeginPaint(mainWindow, &ps);
    HDC surface = renderer.beginPaint(window, c.right, c.bottom);
    // Each paint starts from the state of a new surface, as if it had made its own.
    int fresh = SaveDC(surface);
    PaintColours colours = paintColours(diffColour, sameColour);
    clock.mark(paintStepBegin);

    renderer.map = {diffMapHidden == 0, bytesPerRow};
    renderer.columns = {offsetsHidden == 0, textHidden == 0};
    RECT rects[2];
    splitClient(&rects[0], &rects[1]);
    for (int i = 0; i < 2; ++i)
        renderer.measure(panes[i], fontFace, fontSize, rects[i], bytesPerRow, rowGap, fitToWidth);
    renderer.decidePolicy(colours);
    clock.mark(paintStepMeasure);
    for (int i = 0; i < 2; ++i)
        renderer.paintHeader(panes[i], colours, fontFace, fontSize, rects[i], fitToWidth);
    clock.mark(paintStepHeaders);
    for (int i = 0; i < 2; ++i)
        renderer.paintBackground(panes[i], colours, rects[i], drawBackground);
    clock.mark(paintStepBackgrounds);

    chooseLeadingBar();
    GetClientRect(mainWindow, &clientRect);
    bool changed = renderer.memory.changedSince(layout, fontSize, fitToWidth, toRect(clientRect)) ||
                   renderer.memory.mapChangedSince(diffMapHidden) ||
                   renderer.memory.columnsChangedSince(offsetsHidden, textHidden) || renderer.memory.reloaded;
    int bars = barsToRange(changed, scrollUnlinked, panes[0].overflows, panes[1].overflows, panes[0].scroll.leads,
                           panes[1].scroll.leads);
    if (bars & rangeBar1)
        panes[0].scroll.updateRange(panes[0].size, bytesPerRow, panes[0].visibleRows);
    if (bars & rangeBar2)
        panes[1].scroll.updateRange(panes[1].size, bytesPerRow, panes[1].visibleRows);
    copyLeadingScroll(SIF_RANGE | SIF_PAGE | SIF_POS);
    // Every move of the view comes here with the bars as they now stand.
    bool wasCurrent = currentRow.held != 0;
    GridFrame frame = followCurrentRow();
    clock.mark(paintStepBars);

    for (int i = 0; i < 2; ++i)
        renderer.paintHexGrid(panes[i], colours, fontFace, fontSize, bytesPerRow, rowGap, rects[i], fitToWidth,
                              frame);
    renderer.memory.remember(layout, fontSize, fitToWidth, toRect(clientRect));
    renderer.memory.lastMapHidden = diffMapHidden;
    renderer.memory.lastOffsetsHidden = offsetsHidden;
    renderer.memory.lastTextHidden = textHidden;
    renderer.memory.reloaded = false;
    clock.mark(paintStepGrids);

    // What the bars show is known only within this paint.
    panes[0].scroll.drawnAsHeld = 0;
    panes[1].scroll.drawnAsHeld = 0;

    BitBlt(window, 0, 0, c.right, c.bottom, surface, 0, 0, SRCCOPY);
    RestoreDC(surface, fresh);
    EndPaint(mainWindow, &ps);
    if (wasCurrent && !frame.on)
        showUnframed(mainWindow, surface, ps.rcPaint, panes);
    nameCurrentRow();
    aimPointerTip();
    clock.mark(paintStepCopy);
}
