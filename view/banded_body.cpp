// A pane's part below its header composed a band of rows at a time and copied into the picture.
#include "view/banded_body.h"

#include <stdlib.h>

#include "content/pane.h"
#include "view/digit_stamps.h"
#include "view/drawing.h"
#include "view/ink_runs.h"
#include "view/kept_ink.h"
#include "view/pixel_blocks.h"

namespace {

// One band's pixels, kept from paint to paint: a pane's width by one row's height.
uint32_t *bandBits = nullptr;
size_t bandCapacity = 0;

bool reserveBand(size_t pixels)
{
    if (pixels <= bandCapacity)
        return true;
    void *grown = realloc(bandBits, pixels * sizeof(uint32_t));
    if (grown == nullptr)
        return false;
    bandBits = static_cast<uint32_t *>(grown);
    bandCapacity = pixels;
    return true;
}

bool plainColour(COLORREF colour)
{
    return (colour >> 24) == 0;
}

// Whether a row's drawing stays inside its band: every digit's reach, and the boxes, lie within
// one row's height below the row's top and above the pane's bottom, and nothing drawn in the
// row's last cell in view passes the pane's right edge, where the next pane's band would cover
// it (past the picture's edge is cut off either way).
bool rowsStayInTheirBands(const Pane &pane, const BandedBody &body, const DigitStamper &stamper, int pictureWidth)
{
    int rowHeight = body.grid.rowHeight;
    if (body.digits.boxHeight > rowHeight)
        return false;
    int widest = body.digits.widestAdvance;
    int reachRight = 0;
    for (int d = 0; d < 16; ++d) {
        const Rect &r = stamper.reach[d];
        if (!stamper.stampable[d] || r.top < 0 || r.bottom > rowHeight)
            return false;
        reachRight = r.right > reachRight ? r.right : reachRight;
    }
    const RECT &area = body.paneRect;
    // The last row that can be a whole one ends inside the pane, as its band does.
    int reachBottom = body.digits.boxHeight;
    for (int d = 0; d < 16; ++d)
        reachBottom = stamper.reach[d].bottom > reachBottom ? stamper.reach[d].bottom : reachBottom;
    if (pane.visibleRows > 0 &&
        area.top + pane.headerHeight + (pane.visibleRows - 1) * rowHeight + reachBottom > area.bottom)
        return false;
    int x0 = area.left + body.grid.indent;
    bool any = false;
    int lastLeft = 0;
    for (int k = 0; k < body.bytesPerRow; ++k) {
        int left = x0 + k * body.grid.pitch;
        if (left < pane.textArea.right) {
            lastLeft = left;
            any = true;
        }
    }
    int right = lastLeft + (2 * widest > widest + reachRight ? 2 * widest : widest + reachRight);
    return !any || area.right >= pictureWidth || right <= area.right;
}

}  // namespace

void releaseBandedBodies()
{
    free(bandBits);
    bandBits = nullptr;
    bandCapacity = 0;
}

bool Pane::planBandedBody(HDC surface, int fontFace, int fontSize, int bytesPerRow, int rowGap,
                          const RECT &paneRect, COLORREF diffColour, COLORREF sameColour, int fitToWidth,
                          int drawBackground, BandedBody &body) const
{
    body = BandedBody{};
    SurfacePixels pixels = pixelsOf(surface);
    RECT below = {paneRect.left, paneRect.top + headerHeight, paneRect.right, paneRect.bottom};
    if (pixels.bits == nullptr || below.left < 0 || below.top < 0 || below.right > pixels.width ||
        below.bottom > pixels.height || below.left >= below.right || below.top >= below.bottom || visibleRows < 0)
        return false;
    body.paneRect = paneRect;
    body.background = GetSysColor(COLOR_WINDOW);
    body.bytesPerRow = bytesPerRow;
    body.diffColour = diffColour;
    body.sameColour = sameColour;
    if (!plainColour(body.background) || !plainColour(diffColour) || !plainColour(sameColour))
        return false;
    if (drawBackground != 0) {
        // The numeral is written from its kept pixels only: drawn afresh, it needs the whole
        // plain background under it first, and is then kept for the paints after this one.
        keptFontFor(surface, index, numeralFontUse, numeralFontRequest(textArea.bottom - textArea.top));
        InkKey key = numeralInkKey(index, below, body.background, GetSysColor(COLOR_BTNFACE));
        body.ink = keptInkRuns(index == 0 ? numeralInk1 : numeralInk2, key);
        if (body.ink == nullptr)
            return false;
    }

    body.gridRequest = gridFontRequest(fontFace, fontSize, fitToWidth, textArea.right - textArea.left);
    HFONT font = keptFontFor(surface, index, gridFontUse, body.gridRequest);
    HGDIOBJ previous = SelectObject(surface, font);
    body.ff = extentOfFF(surface);
    body.grid = gridMetrics(body.ff.cx, body.ff.cy, rowGap);
    bool fits = body.grid.rowHeight > 0;
    if (fits && size != 0) {
        SetTextAlign(surface, TA_LEFT);
        SetBkMode(surface, TRANSPARENT);
        body.digits = digitMetricsOf(surface);
        fits = body.digits.byGlyph;
        if (fits) {
            // Every digit's reach must be known: one not stamped still goes out as a text call
            // after its band is in the picture, and must touch no other band.
            DigitStamper stamper;
            stamper.begin(surface, font, keptFontSerial(index, gridFontUse), body.digits.glyph,
                          body.digits.widestAdvance, body.digits.boxHeight);
            fits = stamper.usable && rowsStayInTheirBands(*this, body, stamper, pixels.width);
            stamper.end();
        }
    }
    SelectObject(surface, previous);
    if (!fits)
        return false;
    size_t bandPixels = static_cast<size_t>(below.right - below.left) * static_cast<size_t>(body.grid.rowHeight);
    return reserveBand(bandPixels);
}

void Pane::paintBandedBody(HDC surface, const BandedBody &body) const
{
    // The surface as the grid sets it up: the text calls left to each band's end draw as the
    // grid's own would.
    SetTextColor(surface, GetSysColor(COLOR_WINDOWTEXT));
    HFONT font = keptFontFor(surface, index, gridFontUse, body.gridRequest);
    HGDIOBJ previous = SelectObject(surface, font);
    GridSpan span = {0, 0, 0, -1};
    DigitStamper stamper;
    if (size != 0) {
        span = gridSpan(scroll.firstVisibleRow(visibleRows), body.bytesPerRow, visibleRows, size);
        SetTextAlign(surface, TA_LEFT);
        SetBkMode(surface, TRANSPARENT);
        stamper.begin(surface, font, keptFontSerial(index, gridFontUse), body.digits.glyph, body.digits.widestAdvance,
                      body.digits.boxHeight);
    }
    int wholeRows = span.clippedRow >= 0 ? span.clippedRow : span.rows;
    COLORREF boxColour = GetBkColor(surface);
    const RECT &r = body.paneRect;
    int width = r.right - r.left;
    int bodyTop = r.top + headerHeight;
    int rowHeight = body.grid.rowHeight;
    int x0 = r.left + body.grid.indent;
    int64_t i = span.first;
    size_t nextRun = 0;
    int row = 0;
    for (int top = bodyTop; top < r.bottom; top += rowHeight, ++row) {
        int height = r.bottom - top < rowHeight ? r.bottom - top : rowHeight;
        SurfacePixels band = {reinterpret_cast<DWORD *>(bandBits), width, height};
        RECT all = {0, 0, width, height};
        fillPixels(band, all, body.background);
        if (body.ink != nullptr)
            nextRun = body.ink->writeRows(imageOf(band), r.left, top, nextRun);
        RowRest rest;
        bool gridRow = row < wholeRows;
        if (gridRow)
            composeWholeRow(surface, *this, i, body.bytesPerRow, x0, top, body.grid.pitch, body.digits, stamper,
                            body.diffColour, body.sameColour, boxColour, RowTarget{band, r.left, top}, rest);
        streamBlockIn(imageOf(pixelsOf(surface)), r.left, top, width, height, bandBits);
        if (gridRow)
            drawRowRest(surface, *this, body.grid.pitch, body.digits, rest);
    }
    if (span.clippedRow >= 0) {
        int y = bodyTop + span.clippedRow * rowHeight;
        RECT cell = {x0, y, x0 + body.ff.cx, y + body.ff.cy};
        if (textArea.bottom < cell.bottom)
            cell.bottom = textArea.bottom;
        paintClippedRow(surface, *this, i, body.bytesPerRow, cell, body.grid.pitch, body.ff.cx, body.diffColour,
                        body.sameColour);
    }
    stamper.end();
    SelectObject(surface, previous);
    if (size == 0)
        return;
    RECT rule = {r.left, r.bottom - 1, r.right, r.bottom};
    fillSolid(surface, rule, GetSysColor(COLOR_BTNHIGHLIGHT));
}
