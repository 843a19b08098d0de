// The hex grid of a pane: the rows in view, each byte on the box its comparison mark gives.
#include "view/renderer.h"

#include "content/pane.h"
#include "navigate/current_row.h"
#include "view/pane_metrics.h"
#include "view/row_columns.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// Cells drawn by one text call at most: a row is split into pieces of this many.
const int cellsPerCall = 32;

// One grid paint as its rows draw it.
struct GridRows {
    Renderer &renderer;
    const Pane &pane;
    const GridFace &face;
    COLORREF diff;
    COLORREF same;
    int bytesPerRow;
    int pitch;
    bool glyphs;
    DigitStamper *stamper;  // null where the policy has no stamps for the pane
    COLORREF boxColour;     // the surface's background colour as last set

    void wholeRow(int64_t &i, int x, int y);
    // Each shown cell's box as the policy fills boxes; whether it was written into the pixels.
    void boxes(int64_t first, int shown, int x, int y, const SurfacePixels &pixels, bool boxed[],
               uint32_t boxPixel[]);
    bool stampRow(int64_t first, int shown, int x, int y, const bool boxed[], const uint32_t boxPixel[]);
    void runs(int64_t first, int shown, int x, int y);
    void cutRow(int64_t &i, RECT cell);
};

// The cells of the row from byte i whose left edge lies left of the text area's right edge;
// i moves past the row.
int shownCells(const Pane &pane, int64_t &i, int bytesPerRow, int x, int pitch)
{
    int shown = 0;
    for (int k = 0; k < bytesPerRow && i < static_cast<int64_t>(pane.size); ++k, ++i)
        if (x + k * pitch < pane.textArea.right)
            ++shown;
    return shown;
}

void GridRows::wholeRow(int64_t &i, int x, int y)
{
    int64_t first = i;
    int shown = shownCells(pane, i, bytesPerRow, x, pitch);
    if (shown == 0)
        return;
    // The row's pixels come after the text calls of the rows above.
    SurfacePixels pixels = renderer.policy.pixels ? renderer.buffer.pixels() : SurfacePixels{nullptr, 0, 0};
    bool boxed[cellsPerCall] = {};
    uint32_t boxPixel[cellsPerCall] = {};
    boxes(first, shown, x, y, pixels, boxed, boxPixel);
    if (stamper != nullptr && shown <= cellsPerCall) {
        stamper->target = pixels;
        if (stampRow(first, shown, x, y, boxed, boxPixel))
            return;
    }
    runs(first, shown, x, y);
}

void GridRows::boxes(int64_t first, int shown, int x, int y, const SurfacePixels &pixels, bool boxed[],
                     uint32_t boxPixel[])
{
    HDC surface = renderer.buffer.surface;
    // The row's marks a text call's cells at a time.
    unsigned char marks[cellsPerCall];
    for (int k = 0; k < shown; ++k) {
        if (k % cellsPerCall == 0) {
            int count = shown - k < cellsPerCall ? shown - k : cellsPerCall;
            pane.marks.marksOf(static_cast<uint32_t>(first + k), static_cast<uint32_t>(count), marks);
        }
        unsigned char mark = marks[k % cellsPerCall];
        if (mark != 1 && mark != 2)
            continue;
        COLORREF colour = mark == 1 ? diff : same;
        unsigned char byte = pane.data[first + k];
        int left = x + k * pitch;
        RECT box = {left, y, left + face.advance[byte >> 4] + face.advance[byte & 15], y + face.boxHeight};
        if (pixels.bits != nullptr) {
            fillPixels(pixels, box, colour);
            if (k < cellsPerCall) {
                boxed[k] = true;
                boxPixel[k] = pixelOf(colour);
            }
            continue;
        }
        // The box an opaque text output of the two digits fills, as GDI fills it.
        if (colour != boxColour) {
            boxColour = colour;
            SetBkColor(surface, colour);
        }
        ExtTextOutA(surface, 0, 0, ETO_OPAQUE, &box, NULL, 0, NULL);
    }
    renderer.ways |= pixels.bits != nullptr ? wayPixelFills : wayBrushFills;
}

// Stamps the row's digits where they fit and draws the others in one glyph-index call placed
// where the row's own call would place them: false, with nothing drawn, where two digits would
// touch the same pixel.
bool GridRows::stampRow(int64_t first, int shown, int x, int y, const bool boxed[], const uint32_t boxPixel[])
{
    unsigned char digit[2 * cellsPerCall] = {};
    int at[2 * cellsPerCall] = {};
    for (int k = 0; k < shown; ++k) {
        unsigned char byte = pane.data[first + k];
        digit[2 * k] = static_cast<unsigned char>(byte >> 4);
        digit[2 * k + 1] = static_cast<unsigned char>(byte & 15);
        at[2 * k] = x + k * pitch;
        at[2 * k + 1] = at[2 * k] + face.advance[byte >> 4];
    }
    int count = 2 * shown;
    if (!stamper->apart(digit, at, count))
        return false;
    WORD indices[2 * cellsPerCall];  // the glyph indices of the digits not stamped
    int left[2 * cellsPerCall];
    int rest = 0;
    for (int j = 0; j < count; ++j) {
        int k = j / 2;
        int cellLeft = at[2 * k];
        int right = cellLeft + face.advance[digit[2 * k]] + face.advance[digit[2 * k + 1]];
        // A box wider than the pitch was partly covered by the next cell's box.
        if (boxed[k] && right <= cellLeft + pitch) {
            if (stamper->stampOver(digit[j], at[j], y, Rect{cellLeft, y, right, y + face.boxHeight}, boxPixel[k]))
                continue;
        } else if (stamper->stamp(digit[j], at[j], y)) {
            continue;
        }
        indices[rest] = face.glyph[digit[j]];
        left[rest++] = at[j];
    }
    renderer.ways |= wayStamps;
    if (rest == 0)
        return true;
    INT advances[2 * cellsPerCall];
    for (int k = 0; k + 1 < rest; ++k)
        advances[k] = left[k + 1] - left[k];
    advances[rest - 1] = face.advance[digit[count - 1]];
    ExtTextOutW(renderer.buffer.surface, left[0], y, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(indices),
                static_cast<UINT>(rest), advances);
    renderer.ways |= wayGlyphRuns;
    return true;
}

// The whole row's digits in text calls of up to cellsPerCall cells, each digit placed by its
// advance so that it lands where a text output of its own cell would put it.
void GridRows::runs(int64_t first, int shown, int x, int y)
{
    HDC surface = renderer.buffer.surface;
    for (int start = 0; start < shown; start += cellsPerCall) {
        char text[2 * cellsPerCall];
        WORD glyphRun[2 * cellsPerCall];
        INT advances[2 * cellsPerCall];
        int n = 0;
        for (int k = start; k < shown && k < start + cellsPerCall; ++k) {
            unsigned char byte = pane.data[first + k];
            int high = face.advance[byte >> 4];
            text[2 * n] = hexDigits[byte >> 4];
            text[2 * n + 1] = hexDigits[byte & 15];
            glyphRun[2 * n] = face.glyph[byte >> 4];
            glyphRun[2 * n + 1] = face.glyph[byte & 15];
            advances[2 * n] = high;
            advances[2 * n + 1] = pitch - high;
            ++n;
        }
        if (glyphs)
            ExtTextOutW(surface, x + start * pitch, y, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(glyphRun),
                        static_cast<UINT>(2 * n), advances);
        else
            ExtTextOutA(surface, x + start * pitch, y, 0, NULL, text, static_cast<UINT>(2 * n), advances);
    }
    renderer.ways |= glyphs ? wayGlyphRuns : wayTextRuns;
}

// The row cut at the text area's bottom: each cell on its own, clipped to its rectangle.
void GridRows::cutRow(int64_t &i, RECT cell)
{
    HDC surface = renderer.buffer.surface;
    int cx = cell.right - cell.left;
    int mode = TRANSPARENT;
    for (int k = 0; k < bytesPerRow && i < static_cast<int64_t>(pane.size); ++k, ++i) {
        if (cell.left < pane.textArea.right) {
            RECT box = cell;
            if (box.right > pane.textArea.right)
                box.right = pane.textArea.right;
            unsigned char mark = pane.marks.markAt(static_cast<uint32_t>(i));
            int wanted = mark == 0 ? TRANSPARENT : OPAQUE;
            if (wanted != mode) {
                mode = wanted;
                SetBkMode(surface, mode);
            }
            if (mark == 1 || mark == 2) {
                boxColour = mark == 1 ? diff : same;
                SetBkColor(surface, boxColour);
            }
            char digits[2] = {hexDigits[pane.data[i] >> 4], hexDigits[pane.data[i] & 15]};
            DrawTextA(surface, digits, 2, &box, 0);
        }
        cell.left += pitch;
        cell.right = cell.left + cx;
    }
    if (mode != TRANSPARENT)
        SetBkMode(surface, TRANSPARENT);
    renderer.ways |= wayCutRow;
}

// Where the grid's rows and cells lie.
struct GridPlace {
    GridMetrics metrics;
    GridSpan span;
    int bytesPerRow;
    int x0;  // the first cell's left edge
    int y0;  // the first row's top
};

// The frame round the box of the byte at `position` where the grid shows it, drawn after
// everything else so that nothing covers it: outside the box in the gaps between it and the
// boxes, band and edges around it, cut to the text area. Fills alone: the stamps and the
// numeral's ink were taken before it.
void frameByte(Renderer &renderer, const Pane &pane, const GridFace &face, const GridPlace &place,
               uint32_t position, COLORREF colour)
{
    const GridSpan &span = place.span;
    int64_t at = position;
    if (at < span.first || at >= static_cast<int64_t>(pane.size) || place.bytesPerRow <= 0)
        return;
    int64_t row = (at - span.first) / place.bytesPerRow;
    if (row >= span.rows)
        return;
    int column = static_cast<int>((at - span.first) % place.bytesPerRow);
    int left = place.x0 + column * place.metrics.pitch;
    if (left >= pane.textArea.right)
        return;  // a cell that is not drawn
    int top = place.y0 + static_cast<int>(row) * place.metrics.rowHeight;
    auto boxWidth = [&](int64_t i) { return face.advance[pane.data[i] >> 4] + face.advance[pane.data[i] & 15]; };
    Rect box = {left, top, left + boxWidth(at), top + face.boxHeight};
    // The row above (none for the first, which meets the header band) and the row below leave
    // the row gap free; the cell before ends its box where its digits end.
    int rowGap = place.metrics.rowHeight - face.boxHeight;
    int before = column == 0 ? left - pane.textArea.left : place.metrics.pitch - boxWidth(at - 1);
    FrameGaps gaps = {before, row == 0 ? 0 : rowGap, place.metrics.pitch - (box.right - box.left), rowGap};
    Rect edges[4];
    int count = frameEdges(box, gaps, toRect(pane.textArea), edges);
    for (int k = 0; k < count; ++k)
        renderer.fill(toRECT(edges[k]), colour);
}

}  // namespace

void Renderer::paintHexGrid(const Pane &pane, const PaintColours &colours, int fontFace, int fontSize,
                            int bytesPerRow, int rowGap, const RECT &paneRect, int fitToWidth, const GridFrame &frame)
{
    HDC surface = buffer.surface;
    int p = pane.index == 0 ? 0 : 1;
    SetTextColor(surface, colours.text);
    int width = pane.textArea.right - pane.textArea.left;
    HFONT grid = font(p, gridFontUse, gridFontRequest(fontFace, fontSize, fitToWidth, width, columns)).font;
    const GridFace &face = faces[p];
    shownGrids[p].shown = false;
    if (pane.size == 0) {
        paintDifferenceMap(pane, colours);
        return;
    }
    GridMetrics metrics = gridMetrics(face.ff.cx, face.ff.cy, rowGap);
    GridSpan span = gridSpan(pane.scroll.firstVisibleRow(pane.visibleRows), bytesPerRow, pane.visibleRows, pane.size);
    HGDIOBJ previous = SelectObject(surface, grid);
    SetTextAlign(surface, TA_LEFT);
    SetBkMode(surface, TRANSPARENT);
    DigitStamper stamper(stamps, face, surface, grid, colours.text);
    GridRows rows = {*this, pane, face, colours.diff, colours.same, bytesPerRow, metrics.pitch, policy.glyphs[p],
                     policy.stamps[p] ? &stamper : nullptr, GetBkColor(surface)};
    int64_t i = span.first;
    int y = paneRect.top + pane.headerHeight;
    GridPlaces places = gridPlaces(paneRect.left, metrics, face.ff.cx, face.widestAdvance, columns.offsets, bytesPerRow);
    int x0 = places.cellsLeft;
    for (int row = 0; row < span.rows; ++row) {
        if (row == span.clippedRow) {
            RECT cell = {x0, y, x0 + face.ff.cx, y + face.ff.cy};
            if (pane.textArea.bottom < cell.bottom)
                cell.bottom = pane.textArea.bottom;
            rows.cutRow(i, cell);
        } else {
            rows.wholeRow(i, x0, y);
        }
        y += metrics.rowHeight;
    }
    RowColumnsPlace columnsPlace = {places, span, bytesPerRow, paneRect.top + pane.headerHeight, metrics.rowHeight};
    if (columns.offsets)
        paintRowOffsets(*this, pane, face, columnsPlace, colours.offset);
    SelectObject(surface, previous);
    if (columns.text) {
        HFONT text = font(p, textFontUse, textFontRequest(fontFace, fontSize, fitToWidth, width, columns)).font;
        paintRowText(*this, pane, text, textFaces[p], columnsPlace, colours.diff, colours.same);
    }
    // The text font, and with it its advance, is made by the text column's paint.
    shownGrids[p] = {true,
                     {places, metrics, columns.text ? textFaces[p].advance : 0, paneRect.top + pane.headerHeight,
                      toRect(pane.textArea), bytesPerRow},
                     span};
    paintDifferenceMap(pane, colours);

    RECT rule = {paneRect.left, paneRect.bottom - 1, paneRect.right, paneRect.bottom};
    fill(rule, colours.rule);
    if (frame.on && (frame.panes & (1u << p)) != 0)
        frameByte(*this, pane, face, GridPlace{metrics, span, bytesPerRow, x0, paneRect.top + pane.headerHeight},
                  frame.position, colours.text);
}
