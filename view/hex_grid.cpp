// The hex grid of a pane: the rows in view, each byte on the box its comparison mark gives.
#include "content/pane.h"

#include "view/digit_stamps.h"
#include "view/drawing.h"
#include "view/grid_rows.h"
#include "view/pane_metrics.h"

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
    SetBkMode(surface, TRANSPARENT);
    DigitMetrics digits = digitMetricsOf(surface);
    DigitStamper stamper;
    if (digits.byGlyph)
        stamper.begin(surface, font, keptFontSerial(index, gridFontUse), digits.glyph, digits.widestAdvance,
                      digits.boxHeight);
    COLORREF boxColour = GetBkColor(surface);
    int64_t i = span.first;
    int y = paneRect.top + headerHeight;
    int x0 = paneRect.left + grid.indent;
    for (int row = 0; row < span.rows; ++row) {
        if (row == span.clippedRow) {
            RECT cell = {x0, y, x0 + ff.cx, y + ff.cy};
            if (textArea.bottom < cell.bottom)
                cell.bottom = textArea.bottom;
            paintClippedRow(surface, *this, i, bytesPerRow, cell, grid.pitch, ff.cx, diffColour, sameColour);
            boxColour = GetBkColor(surface);
        } else {
            // Written straight into the image where its pixels can be reached, after the text
            // calls of the rows above.
            RowTarget target = {pixelsOf(surface), 0, 0};
            RowRest rest;
            composeWholeRow(surface, *this, i, bytesPerRow, x0, y, grid.pitch, digits, stamper, diffColour,
                            sameColour, boxColour, target, rest);
            drawRowRest(surface, *this, grid.pitch, digits, rest);
        }
        y += grid.rowHeight;
    }
    stamper.end();
    SelectObject(surface, previous);

    RECT rule = {paneRect.left, paneRect.bottom - 1, paneRect.right, paneRect.bottom};
    fillSolid(surface, rule, GetSysColor(COLOR_BTNHIGHLIGHT));
}
