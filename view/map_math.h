// The map beside a pane's bar, as numbers: its column, its track, which rows each pixel row of
// the track stands for, its colour there, and where a click on it goes.
#ifndef PELMORA_VIEW_MAP_MATH_H
#define PELMORA_VIEW_MAP_MATH_H

#include <stdint.h>

#include "content/mark_bits.h"
#include "view/rect.h"

// The map's width beside a bar of that width: half of it, so that it follows the resolution.
inline int mapWidthOf(int barWidth)
{
    return barWidth / 2;
}

// The column between the text area and the bar, and its track: the bar's own track, between
// its two arrow buttons. A track of no height (a bar too short for its buttons) has no rows.
struct MapColumn {
    Rect column;
    int trackTop;
    int trackHeight;
};

// From the pane's rectangle below its header (where the bar fills the right-hand barWidth
// pixels) and the height of a bar's arrow button.
MapColumn mapColumnOf(const Rect &barRect, int barWidth, int arrowHeight);

// The track's pixel row at (x, y), or -1 where the point is off the track (beside the buttons,
// or outside the column).
int mapPixelAt(const MapColumn &map, int x, int y);

// The rows of the bar's range (rows in all) that pixel row p of a track `height` pixels high
// stands for, first to last inclusive.
struct MapRows {
    uint32_t first;
    uint32_t last;
};
MapRows mapRowsOf(uint32_t rows, int height, int p);

// The rows the track stands for: those of the bar's range, nMax - nMin + 1, but never fewer than
// the pane's whole rows in view, so that a pair that fits (an empty range, all zeros, included)
// has its rows where they sit.
uint32_t mapRowCount(int nMin, int nMax, int visibleRows);

enum MapShade : unsigned char {
    mapNoComparison,  // the window colour: no comparison stands for these rows
    mapEqual,         // the track's colour: compared, no difference
    mapDiffers,       // the differing colour
};

// What the map needs of a comparison: its marks, whose summary lets a pixel row's rows be asked
// about whole.
struct MapMarks {
    const MarkBits *marks;
    int bytesPerRow;
};

// The shade of pixel row p of a track `height` pixels high standing for `rows` rows.
MapShade mapShadeOf(const MapMarks &source, uint32_t rows, int height, int p);

// The pixel rows a marked run of them, first to end (exclusive), is drawn over on a track `height`
// pixels high: a run of one gains one above and one below, a run of two one below, moved inside
// the track at its ends, so that every mark can be seen; a longer run as it is.
struct MapRun {
    int first;
    int end;
};
MapRun mapDrawnRun(MapRun marked, int height);

// Pixel rows within this reach of a marked one take a click on them to it.
const int mapClickReach = 2;

// Where a click on pixel row p goes: to the first difference of its rows; where they hold none,
// as a click on the nearest pixel row within mapClickReach that holds one (the upper of two as
// near); else to its first row, or nowhere where no comparison stands for its rows.
struct MapTarget {
    enum Kind { nowhere, toDifference, toRow } kind;
    uint32_t row;
    uint32_t position;  // the difference's, for a difference
};
MapTarget mapTargetOf(const MapMarks &source, uint32_t rows, int height, int p);

#endif
