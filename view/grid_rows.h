// The rows of the hex grid: what the grid font gives the digits, a whole row in two halves (its
// boxes and stamps, then what is left to text calls), and the row cut at the text area's bottom.
#ifndef PELMORA_VIEW_GRID_ROWS_H
#define PELMORA_VIEW_GRID_ROWS_H

#include <windows.h>
#include <stdint.h>

#include "content/pane.h"
#include "view/digit_stamps.h"
#include "view/drawing.h"

// Cells drawn by one text call at most: the row is split into pieces of this many.
const int cellsPerCall = 32;

// What the grid font gives the digits: the advance of each, and the height of the box that an
// opaque text output fills behind them.
struct DigitMetrics {
    int advance[16];
    int widestAdvance;
    int boxHeight;
    // The font's glyph of each digit, where a TrueType font has all sixteen: text output by
    // glyph skips the language processing that digits never need.
    WORD glyph[16];
    bool byGlyph;
};

// Of the font the surface holds.
DigitMetrics digitMetricsOf(HDC surface);

// Where a row's boxes and stamps are written: the paint surface's own pixels, or a band of rows
// composed apart whose top left pixel stands at (left, top) of the picture.
struct RowTarget {
    SurfacePixels pixels;
    int left;
    int top;
};

// What a whole row leaves to text calls once its boxes and stamps are in: the digits no stamp
// fitted, or, where the row could not be stamped at all, every digit.
struct RowRest {
    int64_t first;  // the row's first byte
    int shown;      // its cells whose left edge lies left of the text area's right edge
    int x;
    int y;
    bool stamped;
    int count;
    WORD glyphs[2 * cellsPerCall];
    int left[2 * cellsPerCall];
    int lastAdvance;
};

// The boxes of the compared bytes of the row at (x, y), each filled as an opaque text output
// fills the box behind its two digits, then the digits that stamps fit: into the target where
// its pixels can be written, else a box goes out as a text call's opaque box. `i` moves past the
// row's bytes; `boxColour` follows the surface's background colour.
void composeWholeRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, int x, int y, int pitch,
                     const DigitMetrics &digits, DigitStamper &stamper, COLORREF diffColour, COLORREF sameColour,
                     COLORREF &boxColour, const RowTarget &target, RowRest &rest);

// The rest of the row: the unstamped digits in one text call placed where the row's call would
// place them, or the whole row in text calls of up to cellsPerCall cells, each digit placed by
// its advance so that it lands where a text output of its own cell would put it.
void drawRowRest(HDC surface, const Pane &pane, int pitch, const DigitMetrics &digits, const RowRest &rest);

// The row cut at the text area's bottom: each cell on its own, clipped to its rectangle.
void paintClippedRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, RECT cell, int pitch, int cx,
                     COLORREF diffColour, COLORREF sameColour);

#endif
