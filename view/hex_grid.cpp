// The hex grid of a pane: the rows in view, each byte on the box its comparison mark gives.
#include "content/pane.h"

#include "view/digit_stamps.h"
#include "view/drawing.h"
#include "view/pane_metrics.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// Cells drawn by one text call at most: the row is split into pieces of this many.
const int cellsPerCall = 32;

// What the grid font gives the digits: the advance of each, and the height of the box that an
// opaque text output fills behind them.
struct DigitMetrics {
    int advance[16];
    int boxHeight;
    // The font's glyph of each digit, where a TrueType font has all sixteen: text output by
    // glyph skips the language processing that digits never need.
    WORD glyph[16];
    bool byGlyph;
};

DigitMetrics digitMetricsOf(HDC surface)
{
    DigitMetrics m = {};
    int ends[16] = {};
    SIZE all = {0, 0};
    GetTextExtentExPointA(surface, hexDigits, 16, 0, NULL, ends, &all);
    for (int d = 0; d < 16; ++d)
        m.advance[d] = ends[d] - (d > 0 ? ends[d - 1] : 0);
    TEXTMETRICA tm = {};
    GetTextMetricsA(surface, &tm);
    m.boxHeight = tm.tmAscent + tm.tmDescent;
    m.byGlyph = (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0 &&
                GetGlyphIndicesW(surface, L"0123456789ABCDEF", 16, m.glyph, GGI_MARK_NONEXISTING_GLYPHS) == 16;
    for (int d = 0; m.byGlyph && d < 16; ++d)
        m.byGlyph = m.glyph[d] != 0xFFFF;
    return m;
}

// The row cut at the text area's bottom: each cell on its own, clipped to its rectangle.
void paintClippedRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, RECT cell, int pitch, int cx,
                     COLORREF diffColour, COLORREF sameColour)
{
    int mode = TRANSPARENT;
    for (int k = 0; k < bytesPerRow && i < static_cast<int64_t>(pane.size); ++k, ++i) {
        if (cell.left < pane.textArea.right) {
            RECT box = cell;
            if (box.right > pane.textArea.right)
                box.right = pane.textArea.right;
            int wanted = pane.marks[i] == 0 ? TRANSPARENT : OPAQUE;
            if (wanted != mode) {
                mode = wanted;
                SetBkMode(surface, mode);
            }
            if (pane.marks[i] == 1)
                SetBkColor(surface, diffColour);
            else if (pane.marks[i] == 2)
                SetBkColor(surface, sameColour);
            char digits[2] = {hexDigits[pane.data[i] >> 4], hexDigits[pane.data[i] & 15]};
            DrawTextA(surface, digits, 2, &box, 0);
        }
        cell.left += pitch;
        cell.right = cell.left + cx;
    }
    if (mode != TRANSPARENT)
        SetBkMode(surface, TRANSPARENT);
}

// The digits of a row that fits one text call, each from its stamp where one fits the
// background it lands on, the rest in one text call placed as the row's call would place them:
// false, with nothing drawn, where two digits would touch the same pixel.
bool stampRow(HDC surface, const unsigned char *bytes, int cells, int x, int y, int pitch, const DigitMetrics &digits,
              DigitStamper &stamper)
{
    unsigned char digit[2 * cellsPerCall];
    int at[2 * cellsPerCall];
    for (int k = 0; k < cells; ++k) {
        unsigned char byte = bytes[k];
        digit[2 * k] = static_cast<unsigned char>(byte >> 4);
        digit[2 * k + 1] = static_cast<unsigned char>(byte & 15);
        at[2 * k] = x + k * pitch;
        at[2 * k + 1] = at[2 * k] + digits.advance[byte >> 4];
    }
    int count = 2 * cells;
    if (!stamper.apart(digit, at, count))
        return false;
    WORD glyphs[2 * cellsPerCall];
    int left[2 * cellsPerCall];
    int rest = 0;
    for (int j = 0; j < count; ++j) {
        if (stamper.stamp(digit[j], at[j], y))
            continue;
        glyphs[rest] = digits.glyph[digit[j]];
        left[rest++] = at[j];
    }
    if (rest == 0)
        return true;
    INT advances[2 * cellsPerCall];
    for (int k = 0; k + 1 < rest; ++k)
        advances[k] = left[k + 1] - left[k];
    advances[rest - 1] = digits.advance[digit[count - 1]];
    ExtTextOutW(surface, left[0], y, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(glyphs),
                static_cast<UINT>(rest), advances);
    return true;
}

// A whole row: the boxes of the compared bytes first, each filled as an opaque text output fills
// the box behind its two digits, then the digits of every cell in view, from stamps where they
// fit, else with one text call per piece of the row, each digit placed by its advance so that it
// lands where a text output of its own cell would put it.
void paintWholeRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, int x, int y, int pitch,
                   const DigitMetrics &digits, DigitStamper &stamper, COLORREF diffColour, COLORREF sameColour,
                   COLORREF &boxColour)
{
    int64_t count = pane.size;
    int64_t first = i;
    int shown = 0;  // cells whose left edge lies left of the text area's right edge
    // Written straight into the image where its pixels can be reached, else one text call a box.
    SurfacePixels pixels = pixelsOf(surface);
    for (int k = 0; k < bytesPerRow && i < count; ++k, ++i) {
        int left = x + k * pitch;
        if (left >= pane.textArea.right)
            continue;
        ++shown;
        unsigned char mark = pane.marks[i];
        if (mark != 1 && mark != 2)
            continue;
        COLORREF colour = mark == 1 ? diffColour : sameColour;
        unsigned char byte = pane.data[i];
        RECT box = {left, y, left + digits.advance[byte >> 4] + digits.advance[byte & 15], y + digits.boxHeight};
        if (fillPixels(pixels, box, colour))
            continue;
        if (colour != boxColour) {
            boxColour = colour;
            SetBkColor(surface, colour);
        }
        ExtTextOutA(surface, 0, 0, ETO_OPAQUE, &box, NULL, 0, NULL);
    }
    if (digits.byGlyph && stamper.usable && shown <= cellsPerCall &&
        stampRow(surface, pane.data + first, shown, x, y, pitch, digits, stamper))
        return;
    for (int start = 0; start < shown; start += cellsPerCall) {
        char text[2 * cellsPerCall];
        WORD glyphs[2 * cellsPerCall];
        INT advances[2 * cellsPerCall];
        int n = 0;
        for (int k = start; k < shown && k < start + cellsPerCall; ++k) {
            unsigned char byte = pane.data[first + k];
            int high = digits.advance[byte >> 4];
            text[2 * n] = hexDigits[byte >> 4];
            text[2 * n + 1] = hexDigits[byte & 15];
            glyphs[2 * n] = digits.glyph[byte >> 4];
            glyphs[2 * n + 1] = digits.glyph[byte & 15];
            advances[2 * n] = high;
            advances[2 * n + 1] = pitch - high;
            ++n;
        }
        if (digits.byGlyph)
            ExtTextOutW(surface, x + start * pitch, y, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(glyphs),
                        static_cast<UINT>(2 * n), advances);
        else
            ExtTextOutA(surface, x + start * pitch, y, 0, NULL, text, static_cast<UINT>(2 * n), advances);
    }
}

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
    SetBkMode(surface, TRANSPARENT);
    DigitMetrics digits = digitMetricsOf(surface);
    DigitStamper stamper;
    if (digits.byGlyph) {
        int widest = 0;
        for (int advance : digits.advance)
            widest = advance > widest ? advance : widest;
        stamper.begin(surface, font, keptFontSerial(index, gridFontUse), digits.glyph, widest, digits.boxHeight);
    }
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
            paintWholeRow(surface, *this, i, bytesPerRow, x0, y, grid.pitch, digits, stamper, diffColour,
                          sameColour, boxColour);
        }
        y += grid.rowHeight;
    }
    stamper.end();
    SelectObject(surface, previous);

    RECT rule = {paneRect.left, paneRect.bottom - 1, paneRect.right, paneRect.bottom};
    fillSolid(surface, rule, GetSysColor(COLOR_BTNHIGHLIGHT));
}
