// Pane geometry from font extents: the header band, the text area, the rows that fit, the grid.
#ifndef PELMORA_VIEW_PANE_METRICS_H
#define PELMORA_VIEW_PANE_METRICS_H

#include <stdint.h>

#include "view/rect.h"

struct PaneBands {
    int headerHeight;  // twice the header font's "FF" height
    Rect textArea;     // below the header band, left of the bar column
    Rect barRect;      // below the header band, the whole pane width
};

PaneBands placeBands(const Rect &pane, int headerTextHeight, int barWidth);

// Whole rows of cy pixels with rowGap between them that fit in a height; negative for a
// negative height. The gap below the last row is not needed.
int rowsThatFit(int textAreaHeight, int cy, int rowGap);

// 1 when the content has more rows than are in view.
int contentOverflows(uint32_t size, int bytesPerRow, int visibleRows);

// Where the hex cells go, from the grid font's "FF" extent.
struct GridMetrics {
    int indent;     // from the pane's left edge to the first cell
    int pitch;      // from one cell's left edge to the next one's
    int rowHeight;  // from one row's top to the next one's
};

GridMetrics gridMetrics(int cx, int cy, int rowGap);

// The rows the grid paints for a view starting at row firstRow. Byte indices are 64-bit: past
// 2 GiB of content they no longer fit a signed 32-bit integer.
struct GridSpan {
    int64_t first;   // index of the first byte shown
    int64_t end;     // index at which the extra, partial row starts
    int rows;        // rows painted, at least one
    int clippedRow;  // the row cut at the text area's bottom, or -1
};

GridSpan gridSpan(int firstRow, int bytesPerRow, int visibleRows, uint32_t size);

// Where a row's columns start: the offset where the cells start without it; the cells after
// the offset's eight widest digits and one cell gap (the pitch less cx); the text one gap after
// the place of the row's last cell, the same for a short row.
struct GridPlaces {
    int offsetLeft;
    int cellsLeft;
    int textLeft;
};

GridPlaces gridPlaces(int paneLeft, const GridMetrics &metrics, int cx, int widestDigit, bool offsets,
                      int bytesPerRow);

// A pane's grid as the pointer meets it.
struct GridGeometry {
    GridPlaces places;
    GridMetrics metrics;
    int charAdvance;  // of the text column's half-width characters; 0 without the column
    int top;          // the first row's top
    Rect textArea;
    int bytesPerRow;
};

// The byte whose hex cell (the whole pitch by the row height) or character (its advance by the
// row height) holds the point, among the bytes shown, and that place cut to the text area; `on`
// false over anything else.
struct GridHit {
    bool on;
    uint32_t position;
    Rect place;
};

GridHit gridHitAt(const GridGeometry &grid, const GridSpan &span, uint32_t size, int x, int y);

#endif
