// The paint of the main window: both panes composed off screen and shown with one copy.
#include "app/app_state.h"

#include "view/difference_map.h"
#include "view/paint_steps.h"

PaintStepTimes *paintStepTimes = nullptr;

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

    renderer.map = {diffMapHidden == 0, bytesPerRow, diffMapHidden == 0 ? comparisonBlocks(*this) : nullptr};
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
                   renderer.memory.mapChangedSince(diffMapHidden);
    int bars = barsToRange(changed, scrollUnlinked, panes[0].overflows, panes[1].overflows, panes[0].scroll.leads,
                           panes[1].scroll.leads);
    if (bars & rangeBar1)
        panes[0].scroll.updateRange(panes[0].size, bytesPerRow, panes[0].visibleRows);
    if (bars & rangeBar2)
        panes[1].scroll.updateRange(panes[1].size, bytesPerRow, panes[1].visibleRows);
    copyLeadingScroll(SIF_RANGE | SIF_PAGE | SIF_POS);
    clock.mark(paintStepBars);

    for (int i = 0; i < 2; ++i)
        renderer.paintHexGrid(panes[i], colours, fontFace, fontSize, bytesPerRow, rowGap, rects[i], fitToWidth);
    renderer.memory.remember(layout, fontSize, fitToWidth, toRect(clientRect));
    renderer.memory.lastMapHidden = diffMapHidden;
    clock.mark(paintStepGrids);

    // What the bars show is known only within this paint.
    panes[0].scroll.drawnAsHeld = 0;
    panes[1].scroll.drawnAsHeld = 0;

    BitBlt(window, 0, 0, c.right, c.bottom, surface, 0, 0, SRCCOPY);
    RestoreDC(surface, fresh);
    EndPaint(mainWindow, &ps);
    clock.mark(paintStepCopy);
}
