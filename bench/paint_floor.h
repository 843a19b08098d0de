// The floor of the paint benchmark: a minimal window that makes only the calls a paint of the
// main window cannot do without, timed in the same process and run as the main window.
#ifndef PELMORA_BENCH_PAINT_FLOOR_H
#define PELMORA_BENCH_PAINT_FLOOR_H

#include <windows.h>

struct PaintFloor {
    HWND window = NULL;
    HWND bars[2] = {NULL, NULL};
    RECT barPlaces[2] = {};
    HDC surface = NULL;
    HBITMAP image = NULL;
    HGDIOBJ previous = NULL;
    int width = 0;
    int height = 0;

    // A window of width x height client pixels at (x, y), shown, holding a copy of the picture
    // that `source` shows and two bar controls at the places and in the states of `sourceBars`.
    bool create(HINSTANCE instance, int x, int y, int width, int height, HWND source, const HWND sourceBars[2]);
    void destroy();
    // Gives the floor's bars the ranges, pages and positions of `sourceBars`, each redrawn once:
    // what a bar's own drawing costs follows its state (the thumb's size above all).
    void takeBarStates(const HWND sourceBars[2]);
    // The whole client area again: one copy of the ready picture, then the bars draw themselves.
    void fullRepaint();
    // A linked line step: both bars move one position (each redraws itself once), and the client
    // area without the bars gets one copy of the picture.
    void lineStep(int direction);
    // The copy alone: the whole client area but the bars' areas.
    void copyOnly();
};

#endif
