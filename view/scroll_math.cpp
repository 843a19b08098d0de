// Scroll ranges, positions and requests of a pane's bar, as numbers: the rows in view follow.
#include "view/scroll_math.h"

#include <limits.h>
#include <math.h>

namespace {

int saturate(int64_t value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

ScrollRange rangeFor(uint32_t size, int bytesPerRow, int visibleRows, unsigned oldPage, int oldPos)
{
    ScrollRange range = {true, {0, 0, 0, 0, 0}};
    if (size == 0)
        return range;
    double rows = ceil(static_cast<double>(size) / bytesPerRow);
    // A negative number of rows in view, taken unsigned, is never below the row count.
    if (static_cast<double>(static_cast<unsigned>(visibleRows)) >= rows)
        return range;
    range.empty = false;
    range.values.nMin = visibleRows;
    range.values.nMax = saturate(static_cast<int64_t>(rows + visibleRows - 1));
    range.values.nPage = static_cast<unsigned>(visibleRows);
    range.values.nPos = saturate(static_cast<int64_t>(oldPos) - static_cast<int64_t>(oldPage) + visibleRows);
    return range;
}

ScrollValues clampScroll(ScrollValues v)
{
    if (v.nMin > v.nMax) {
        v.nMin = 0;
        v.nMax = 0;
    }
    int64_t span = static_cast<int64_t>(v.nMax) - v.nMin + 1;
    if (static_cast<int64_t>(v.nPage) > span)
        v.nPage = static_cast<unsigned>(span);
    int64_t last = static_cast<int64_t>(v.nMax) - (v.nPage > 0 ? static_cast<int64_t>(v.nPage) - 1 : 0);
    if (v.nPos < v.nMin)
        v.nPos = v.nMin;
    else if (v.nPos > last)
        v.nPos = static_cast<int>(last);
    return v;
}

int firstRowOf(int nPos, int nMin)
{
    int64_t row = static_cast<int64_t>(nPos) - nMin;
    return row >= 0 ? saturate(row) : 0;
}

ScrollStep scrollStep(int code, const ScrollValues &s)
{
    int64_t page = s.nPage;
    switch (code) {
    case 0:  // line up
        if (s.nMin < s.nPos)
            return {true, s.nPos - 1};
        break;
    case 1:  // line down
        if (s.nPos < s.nMax)
            return {true, s.nPos + 1};
        break;
    case 2:  // page up
        if (s.nMin < s.nPos) {
            int64_t pos = s.nPos - page;
            return {true, pos < s.nMin ? s.nMin : static_cast<int>(pos)};
        }
        break;
    case 3:  // page down
        if (s.nPos < s.nMax) {
            int64_t pos = s.nPos + page;
            return {true, pos > s.nMax ? s.nMax : static_cast<int>(pos)};
        }
        break;
    case 5:  // thumb track
        if (s.nPos != s.nTrackPos)
            return {true, s.nTrackPos};
        break;
    default:  // thumb released, top, bottom, end of scroll: the view already followed the thumb
        break;
    }
    return {false, s.nPos};
}

LeadingBars leadingBars(bool content1, bool content2, uint32_t size1, uint32_t size2)
{
    if (!content1 && !content2)
        return {1, 1};
    if (size1 > size2)
        return {1, 0};
    return {0, 1};
}
