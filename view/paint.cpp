// The paint of the main window: both panes composed off screen and shown with one copy.
#include "app/app_state.h"

#include "view/banded_body.h"
#include "view/drawing.h"
#include "view/paint_memory.h"
#include "view/paint_steps.h"

PaintMemory paintMemory;
PaintStepTimes *paintStepTimes = nullptr;

void AppState::paint()
{
    PaintStepClock clock;
    clock.start();
    RECT c = {0, 0, 0, 0};
    GetClientRect(mainWindow, &c);
    PAINTSTRUCT ps;
    HDC window = BeginPaint(mainWindow, &ps);
    HDC surface = paintSurfaceFor(window, c.right, c.bottom);
    // Each paint starts from the state of a new surface, as if it had made its own.
    int fresh = SaveDC(surface);
    clock.mark(paintStepBegin);

    RECT rects[2];
    splitClient(&rects[0], &rects[1]);
    for (int i = 0; i < 2; ++i)
        panes[i].measure(surface, fontFace, fontSize, rects[i], bytesPerRow, rowGap, fitToWidth);
    clock.mark(paintStepMeasure);
    for (int i = 0; i < 2; ++i)
        panes[i].paintHeader(surface, fontFace, fontSize, rects[i], fitToWidth);
    clock.mark(paintStepHeaders);
    // Each pane's background and grid come from one pass over its part of the picture where both
    // panes allow it; else the background now and the grid once the bars are ranged.
    BandedBody bodies[2];
    bool banded = true;
    for (int i = 0; i < 2 && banded; ++i)
        banded = panes[i].planBandedBody(surface, fontFace, fontSize, bytesPerRow, rowGap, rects[i], diffColour,
                                         sameColour, fitToWidth, drawBackground, bodies[i]);
    if (paintStepTimes != nullptr && banded)
        ++paintStepTimes->bandedPaints;
    for (int i = 0; i < 2 && !banded; ++i)
        panes[i].paintBackground(surface, rects[i], drawBackground);
    clock.mark(paintStepBackgrounds);

    chooseLeadingBar();
    GetClientRect(mainWindow, &clientRect);
    bool changed = paintMemory.changedSince(layout, fontSize, fitToWidth, toRect(clientRect));
    int bars = barsToRange(changed, scrollUnlinked, panes[0].overflows, panes[1].overflows, panes[0].scroll.leads,
                           panes[1].scroll.leads);
    if (bars & rangeBar1)
        panes[0].scroll.updateRange(panes[0].size, bytesPerRow, panes[0].visibleRows);
    if (bars & rangeBar2)
        panes[1].scroll.updateRange(panes[1].size, bytesPerRow, panes[1].visibleRows);
    copyLeadingScroll(SIF_RANGE | SIF_PAGE | SIF_POS);
    clock.mark(paintStepBars);

    for (int i = 0; i < 2; ++i) {
        if (banded)
            panes[i].paintBandedBody(surface, bodies[i]);
        else
            panes[i].paintHexGrid(surface, fontFace, fontSize, bytesPerRow, rowGap, rects[i], diffColour, sameColour,
                                  fitToWidth);
    }
    paintMemory.remember(layout, fontSize, fitToWidth, toRect(clientRect));
    clock.mark(paintStepGrids);

    // What the bars show is known only within this paint.
    panes[0].scroll.drawnAsHeld = 0;
    panes[1].scroll.drawnAsHeld = 0;

    BitBlt(window, 0, 0, c.right, c.bottom, surface, 0, 0, SRCCOPY);
    RestoreDC(surface, fresh);
    EndPaint(mainWindow, &ps);
    clock.mark(paintStepCopy);
}
