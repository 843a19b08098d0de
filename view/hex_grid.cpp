// The hex grid of a pane: the rows in view, each byte on the box its comparison mark gives.
#include "content/pane.h"

#include "view/drawing.h"
#include "view/pane_metrics.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";

}  // namespace

void Pane::paintHexGrid(HDC surface, int fontFace, int fontSize, int bytesPerRow, int rowGap, const RECT &paneRect,
                        COLORREF diffColour, COLORREF sameColour, int fitToWidth) const
{
    SetTextColor(surface, GetSysColor(COLOR_WINDOWTEXT));
    HFONT font = keptFontFor(surface, index, gridFontUse,
                             gridFontRequest(fontFace, fontSize, fitToWidth, textArea.right - textArea.left));
    HGDIOBJ previous = SelectObject(surface, font);
    SIZE ff = extentOfFF(surface);
    GridMetrics grid = gridMetrics(ff.cx, ff.cy, rowGap);
    if (size == 0) {
        SelectObject(surface, previous);
        return;
    }

    GridSpan span = gridSpan(scroll.firstVisibleRow(visibleRows), bytesPerRow, visibleRows, size);
    SetTextAlign(surface, TA_LEFT);
    int mode = OPAQUE;
    SetBkMode(surface, mode);
    int64_t i = span.first;
    int64_t count = size;
    int y = paneRect.top + headerHeight;
    for (int row = 0; row < span.rows; ++row) {
        RECT cell = {paneRect.left + grid.indent, y, paneRect.left + grid.indent + ff.cx, y + ff.cy};
        UINT flags = DT_NOCLIP;
        if (row == span.clippedRow) {
            flags = 0;
            if (textArea.bottom < cell.bottom)
                cell.bottom = textArea.bottom;
        }
        for (int k = 0; k < bytesPerRow && i < count; ++k, ++i) {
            if (cell.left < textArea.right) {
                RECT box = cell;
                if (box.right > textArea.right)
                    box.right = textArea.right;
                int wanted = marks[i] == 0 ? TRANSPARENT : OPAQUE;
                if (wanted != mode) {
                    mode = wanted;
                    SetBkMode(surface, mode);
                }
                if (marks[i] == 1)
                    SetBkColor(surface, diffColour);
                else if (marks[i] == 2)
                    SetBkColor(surface, sameColour);
                char digits[2] = {hexDigits[data[i] >> 4], hexDigits[data[i] & 15]};
                DrawTextA(surface, digits, 2, &box, flags);
            }
            cell.left += grid.pitch;
            cell.right = cell.left + ff.cx;
        }
        y += grid.rowHeight;
    }
    SetBkMode(surface, TRANSPARENT);
    SelectObject(surface, previous);

    RECT rule = {paneRect.left, paneRect.bottom - 1, paneRect.right, paneRect.bottom};
    fillSolid(surface, rule, GetSysColor(COLOR_BTNHIGHLIGHT));
}
