// The map beside a pane's bar, as numbers: column, track, rows of each pixel row, shade, target.
#include "view/map_math.h"

namespace {

// The positions of a pixel row's rows, cut at the length compared: none past it.
struct PositionSpan {
    uint32_t first;
    uint32_t end;
};

PositionSpan positionsOf(const MapMarks &source, uint32_t rows, int height, int p)
{
    MapRows span = mapRowsOf(rows, height, p);
    uint64_t perRow = source.bytesPerRow > 0 ? static_cast<uint64_t>(source.bytesPerRow) : 1;
    uint64_t compared = source.marks->compared;
    uint64_t first = span.first * perRow;
    uint64_t end = (static_cast<uint64_t>(span.last) + 1) * perRow;
    if (first > compared)
        first = compared;
    if (end > compared)
        end = compared;
    return {static_cast<uint32_t>(first), static_cast<uint32_t>(end)};
}

}  // namespace

MapColumn mapColumnOf(const Rect &barRect, int barWidth, int arrowHeight)
{
    MapColumn map;
    int barLeft = barRect.right - barWidth;
    map.column = {barLeft - mapWidthOf(barWidth), barRect.top, barLeft, barRect.bottom};
    map.trackTop = barRect.top + arrowHeight;
    map.trackHeight = barRect.bottom - barRect.top - 2 * arrowHeight;
    if (map.trackHeight < 0)
        map.trackHeight = 0;
    return map;
}

int mapPixelAt(const MapColumn &map, int x, int y)
{
    if (x < map.column.left || x >= map.column.right || y < map.trackTop || y >= map.trackTop + map.trackHeight)
        return -1;
    return y - map.trackTop;
}

MapRows mapRowsOf(uint32_t rows, int height, int p)
{
    if (height <= 0 || p < 0)
        return {0, 0};
    uint64_t r = rows, t = static_cast<uint64_t>(height), q = static_cast<uint64_t>(p);
    uint64_t first = q * r / t;
    uint64_t endCeiling = ((q + 1) * r + t - 1) / t;
    uint64_t last = endCeiling > first + 1 ? endCeiling - 1 : first;
    return {static_cast<uint32_t>(first), static_cast<uint32_t>(last)};
}

uint32_t mapRowCount(int nMin, int nMax, int visibleRows)
{
    int64_t count = nMin == 0 && nMax == 0 ? 0 : static_cast<int64_t>(nMax) - nMin + 1;
    if (count < visibleRows)
        count = visibleRows;
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

MapRun mapDrawnRun(MapRun marked, int height)
{
    int length = marked.end - marked.first;
    if (length <= 0 || length >= 3)
        return marked;
    int first = length == 1 ? marked.first - 1 : marked.first;
    if (first > height - 3)
        first = height - 3;
    if (first < 0)
        first = 0;
    int end = first + 3 < height ? first + 3 : height;
    return {first, end};
}

MapShade mapShadeOf(const MapMarks &source, uint32_t rows, int height, int p)
{
    if (rows == 0 || p < 0 || p >= height)
        return mapNoComparison;
    PositionSpan span = positionsOf(source, rows, height, p);
    if (span.first >= span.end)
        return mapNoComparison;
    return source.marks->anyDifference(span.first, span.end) ? mapDiffers : mapEqual;
}

MapTarget mapTargetOf(const MapMarks &source, uint32_t rows, int height, int p)
{
    if (p < 0 || p >= height)
        return {MapTarget::nowhere, 0, 0};
    MapShade shade = mapShadeOf(source, rows, height, p);
    if (shade != mapDiffers) {
        // Nearest first, the upper of two as near.
        const int steps[2 * mapClickReach] = {-1, 1, -2, 2};
        for (int step : steps) {
            int q = p + step;
            if (q >= 0 && q < height && mapShadeOf(source, rows, height, q) == mapDiffers) {
                p = q;
                shade = mapDiffers;
                break;
            }
        }
    }
    if (shade == mapNoComparison)
        return {MapTarget::nowhere, 0, 0};
    if (shade == mapEqual)
        return {MapTarget::toRow, mapRowsOf(rows, height, p).first, 0};
    PositionSpan span = positionsOf(source, rows, height, p);
    DiffFound found = source.marks->firstDifferenceFrom(span.first);
    uint32_t perRow = source.bytesPerRow > 0 ? static_cast<uint32_t>(source.bytesPerRow) : 1;
    return {MapTarget::toDifference, found.position / perRow, found.position};
}
