// Pane geometry from font extents: the header band, the text area, the rows that fit, the grid.
#include "view/pane_metrics.h"

#include <limits.h>
#include <math.h>

namespace {

// Truncates toward zero, holding values no int can take at the nearest end (NaN gives 0).
int toInt(double value)
{
    if (value != value)
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

PaneBands placeBands(const Rect &pane, int headerTextHeight, int barWidth)
{
    PaneBands bands;
    bands.headerHeight = 2 * headerTextHeight;
    bands.barRect = pane;
    bands.barRect.top += bands.headerHeight;
    bands.textArea = bands.barRect;
    bands.textArea.right -= barWidth;
    return bands;
}

int rowsThatFit(int textAreaHeight, int cy, int rowGap)
{
    double rowHeight = static_cast<double>(cy) + rowGap;
    if (rowHeight <= 0)
        return 0;
    return toInt(floor((static_cast<double>(textAreaHeight) + rowGap) / rowHeight));
}

int contentOverflows(uint32_t size, int bytesPerRow, int visibleRows)
{
    return ceil(static_cast<double>(size) / bytesPerRow) > static_cast<double>(visibleRows) ? 1 : 0;
}

GridMetrics gridMetrics(int cx, int cy, int rowGap)
{
    return {cx / 2, toInt(cx * 1.7), cy + rowGap};
}

GridSpan gridSpan(int firstRow, int bytesPerRow, int visibleRows, uint32_t size)
{
    GridSpan span;
    int64_t perRow = bytesPerRow;
    span.first = static_cast<int64_t>(firstRow) * perRow;
    span.end = span.first + perRow * visibleRows;
    span.clippedRow = -1;
    // Rows follow one another while the next one starts no later than the extra row and
    // inside the content; the first row is always painted.
    span.rows = 1;
    if (perRow > 0) {
        int64_t start = span.first + perRow;
        while (start <= span.end && start < static_cast<int64_t>(size)) {
            ++span.rows;
            start += perRow;
        }
    }
    if (visibleRows >= 0 && visibleRows < span.rows)
        span.clippedRow = visibleRows;
    return span;
}

GridPlaces gridPlaces(int paneLeft, const GridMetrics &metrics, int cx, int widestDigit, bool offsets,
                      int bytesPerRow)
{
    GridPlaces places;
    places.offsetLeft = paneLeft + metrics.indent;
    places.cellsLeft = places.offsetLeft + (offsets ? 8 * widestDigit + metrics.pitch - cx : 0);
    places.textLeft = places.cellsLeft + bytesPerRow * metrics.pitch;
    return places;
}

namespace {

// The column of a run of places `width` apart from `left` that holds x, or -1.
int placeAt(int x, int left, int width, int count)
{
    if (width <= 0 || x < left)
        return -1;
    int k = (x - left) / width;
    return k < count ? k : -1;
}

}  // namespace

GridHit gridHitAt(const GridGeometry &grid, const GridSpan &span, uint32_t size, int x, int y)
{
    GridHit none = {false, 0, {0, 0, 0, 0}};
    const Rect &area = grid.textArea;
    if (x < area.left || x >= area.right || y < grid.top || y >= area.bottom || grid.metrics.rowHeight <= 0)
        return none;
    int64_t row = (static_cast<int64_t>(y) - grid.top) / grid.metrics.rowHeight;
    if (row >= span.rows)
        return none;
    int left = grid.places.cellsLeft;
    int width = grid.metrics.pitch;
    int k = placeAt(x, left, width, grid.bytesPerRow);
    if (k < 0) {
        left = grid.places.textLeft;
        width = grid.charAdvance;
        k = placeAt(x, left, width, grid.bytesPerRow);
    }
    if (k < 0)
        return none;
    int64_t position = span.first + row * grid.bytesPerRow + k;
    if (position >= static_cast<int64_t>(size))
        return none;
    int top = grid.top + static_cast<int>(row) * grid.metrics.rowHeight;
    Rect place = {left + k * width, top, left + (k + 1) * width, top + grid.metrics.rowHeight};
    place.right = place.right < area.right ? place.right : area.right;
    place.bottom = place.bottom < area.bottom ? place.bottom : area.bottom;
    return {true, static_cast<uint32_t>(position), place};
}
