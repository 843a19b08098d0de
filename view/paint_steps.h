// Time taken by each step of the main window's paint, kept only while a benchmark asks for it.
#ifndef PELMORA_VIEW_PAINT_STEPS_H
#define PELMORA_VIEW_PAINT_STEPS_H

#include <windows.h>

enum PaintStep : int {
    paintStepBegin,        // BeginPaint and the off-screen surface
    paintStepMeasure,      // fonts, measuring both panes, deciding the policy
    paintStepHeaders,
    paintStepBackgrounds,
    paintStepBars,         // choosing, ranging and copying the scroll bars
    paintStepGrids,
    paintStepCopy,         // the copy to the window, releasing, EndPaint
    paintStepCount
};

// Performance-counter ticks of each step of the latest paint.
struct PaintStepTimes {
    LONGLONG ticks[paintStepCount];
};

// Null unless a benchmark points it at its record.
extern PaintStepTimes *paintStepTimes;

// Marks the end of each step; a clock started while nobody asks does nothing.
struct PaintStepClock {
    LONGLONG last = 0;

    void start()
    {
        if (paintStepTimes == nullptr)
            return;
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        last = now.QuadPart;
    }

    void mark(PaintStep step)
    {
        if (paintStepTimes == nullptr)
            return;
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        paintStepTimes->ticks[step] = now.QuadPart - last;
        last = now.QuadPart;
    }
};

#endif
