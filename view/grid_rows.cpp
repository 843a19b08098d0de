// The rows of the hex grid: digit metrics, whole rows' boxes, stamps and text, the cut row.
#include "view/grid_rows.h"

namespace {

// Draws rows of bytes as pairs of hex digits over coloured boxes. A whole row goes through
// composeWholeRow, which fills the boxes, stamps what digits it can and records the remainder in a
// RowRest; drawRowRest then turns that record into text calls, so it has to come second or the
// boxes would cover its digits. Both rely on the same DigitMetrics for positions. A row cut at the
// bottom skips this path and is drawn cell by cell in paintClippedRow.
const char hexDigits[] = "0123456789ABCDEF";

// Stamps the row's digits where they fit and gathers the others: false, with nothing drawn,
// where two digits would touch the same pixel.
bool stampRow(const unsigned char *bytes, int cells, int x, int y, int pitch, const DigitMetrics &digits,
              DigitStamper &stamper, const bool boxed[], const uint32_t boxPixel[], RowRest &rest)
{
    // These arrays hold two digits for each of cellsPerCall cells, so the caller must not pass
    // more cells than that.
    unsigned char digit[2 * cellsPerCall] = {};
    int at[2 * cellsPerCall] = {};
    for (int k = 0; k < cells; ++k) {
        unsigned char byte = bytes[k];
        digit[2 * k] = static_cast<unsigned char>(byte >> 4);
        digit[2 * k + 1] = static_cast<unsigned char>(byte & 15);
        at[2 * k] = x + k * pitch;
        // The low digit starts where the high one's advance ends: with x 10, pitch 20 and an
        // advance of 7, cell 2 has its digits at 50 and 57.
        at[2 * k + 1] = at[2 * k] + digits.advance[byte >> 4];
    }
    int count = 2 * cells;
    // Asked before anything is stamped, so that a refusal leaves the row free for drawRowRest to
    // draw whole.
    if (!stamper.apart(digit, at, count))
        return false;
    rest.count = 0;
    for (int j = 0; j < count; ++j) {
        int k = j / 2;
        int left = at[2 * k];
        int right = left + digits.advance[digit[2 * k]] + digits.advance[digit[2 * k + 1]];
        // A box wider than the pitch was partly covered by the next cell's box.
        if (boxed[k] && right <= left + pitch) {
            // The box colour is already known here, so it is handed over; a digit the stamper
            // declines falls through to the gathered ones.
            if (stamper.stampOver(digit[j], at[j], y, Rect{left, y, right, y + digits.boxHeight}, boxPixel[k]))
                continue;
        } else if (stamper.stamp(digit[j], at[j], y)) {
            continue;
        }
        rest.glyphs[rest.count] = digits.glyph[digit[j]];
        rest.left[rest.count++] = at[j];
    }
    rest.lastAdvance = count > 0 ? digits.advance[digit[count - 1]] : 0;
    return true;
}

}  // namespace

DigitMetrics digitMetricsOf(HDC surface)
{
    DigitMetrics m = {};
    int ends[16] = {};
    SIZE all = {0, 0};
    GetTextExtentExPointA(surface, hexDigits, 16, 0, NULL, ends, &all);
    for (int d = 0; d < 16; ++d) {
        // The extents are running totals, so each advance is a difference: ends of 7, 14 and 22
        // give 7, 7 and 8.
        m.advance[d] = ends[d] - (d > 0 ? ends[d - 1] : 0);
        m.widestAdvance = m.advance[d] > m.widestAdvance ? m.advance[d] : m.widestAdvance;
    }
    TEXTMETRICA tm = {};
    GetTextMetricsA(surface, &tm);
    m.boxHeight = tm.tmAscent + tm.tmDescent;
    // A character the font lacks is marked 0xFFFF, and a single one turns glyph output off for all
    // sixteen.
    m.byGlyph = (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0 &&
                GetGlyphIndicesW(surface, L"0123456789ABCDEF", 16, m.glyph, GGI_MARK_NONEXISTING_GLYPHS) == 16;
    for (int d = 0; m.byGlyph && d < 16; ++d)
        m.byGlyph = m.glyph[d] != 0xFFFF;
    return m;
}

void composeWholeRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, int x, int y, int pitch,
                     const DigitMetrics &digits, DigitStamper &stamper, COLORREF diffColour, COLORREF sameColour,
                     COLORREF &boxColour, const RowTarget &target, RowRest &rest)
{
    int64_t count = pane.size;
    // Kept before the loop moves i, since drawRowRest reads the bytes again from here.
    rest.first = i;
    rest.shown = 0;
    rest.x = x;
    rest.y = y;
    rest.stamped = false;
    rest.count = 0;
    // The boxes just written, which the stamps over them need not read back.
    bool boxed[cellsPerCall] = {};
    uint32_t boxPixel[cellsPerCall];
    for (int k = 0; k < bytesPerRow && i < count; ++k, ++i) {
        int left = x + k * pitch;
        // Goes on rather than stopping, because i must still pass the hidden cells for the next
        // row to start at its own byte.
        if (left >= pane.textArea.right)
            continue;
        ++rest.shown;
        unsigned char mark = pane.marks[i];
        if (mark != 1 && mark != 2)
            continue;
        COLORREF colour = mark == 1 ? diffColour : sameColour;
        unsigned char byte = pane.data[i];
        // The box spans the two advances, not the pitch, so a gap between cells stays unfilled.
        int right = left + digits.advance[byte >> 4] + digits.advance[byte & 15];
        RECT box = {left - target.left, y - target.top, right - target.left, y + digits.boxHeight - target.top};
        // A band's pixels can always be written (its plan saw to that): the text call below
        // would land in the picture under the band's later copy.
        if (fillPixels(target.pixels, box, colour)) {
            // Cells past the arrays are filled but not recorded; a row with that many shown cells
            // is not stamped, so the record is not missed.
            if (k < cellsPerCall) {
                boxed[k] = true;
                boxPixel[k] = pixelOf(colour);
            }
            continue;
        }
        // Back from the target's coordinates to the picture's, which the text call uses.
        OffsetRect(&box, target.left, target.top);
        if (colour != boxColour) {
            boxColour = colour;
            SetBkColor(surface, colour);
        }
        ExtTextOutA(surface, 0, 0, ETO_OPAQUE, &box, NULL, 0, NULL);
    }
    // Stamping needs the glyph indices for its leftovers and arrays large enough for the row;
    // otherwise stamped stays false and every digit goes to text calls.
    if (digits.byGlyph && stamper.usable && rest.shown <= cellsPerCall) {
        stamper.drawOn(target.pixels, target.left, target.top);
        rest.stamped =
            stampRow(pane.data + rest.first, rest.shown, x, y, pitch, digits, stamper, boxed, boxPixel, rest);
    }
}

void drawRowRest(HDC surface, const Pane &pane, int pitch, const DigitMetrics &digits, const RowRest &rest)
{
    if (rest.stamped) {
        if (rest.count == 0)
            return;
        INT advances[2 * cellsPerCall];
        // Distances between left edges carry the call across digits already stamped: edges 10, 17
        // and 50 give advances 7 and 33.
        for (int k = 0; k + 1 < rest.count; ++k)
            advances[k] = rest.left[k + 1] - rest.left[k];
        advances[rest.count - 1] = rest.lastAdvance;
        ExtTextOutW(surface, rest.left[0], rest.y, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(rest.glyphs),
                    static_cast<UINT>(rest.count), advances);
        return;
    }
    // A row of 40 shown cells goes out as 32 and then 8, the second piece starting 32 pitches to
    // the right.
    for (int start = 0; start < rest.shown; start += cellsPerCall) {
        char text[2 * cellsPerCall];
        WORD glyphs[2 * cellsPerCall];
        INT advances[2 * cellsPerCall];
        int n = 0;
        for (int k = start; k < rest.shown && k < start + cellsPerCall; ++k) {
            unsigned char byte = pane.data[rest.first + k];
            int high = digits.advance[byte >> 4];
            text[2 * n] = hexDigits[byte >> 4];
            text[2 * n + 1] = hexDigits[byte & 15];
            glyphs[2 * n] = digits.glyph[byte >> 4];
            glyphs[2 * n + 1] = digits.glyph[byte & 15];
            advances[2 * n] = high;
            // The low digit takes up what is left of the pitch, so the next cell starts exactly
            // one pitch on: pitch 20 and a high advance of 7 leave 13.
            advances[2 * n + 1] = pitch - high;
            ++n;
        }
        if (digits.byGlyph)
            ExtTextOutW(surface, rest.x + start * pitch, rest.y, ETO_GLYPH_INDEX, NULL,
                        reinterpret_cast<LPCWSTR>(glyphs), static_cast<UINT>(2 * n), advances);
        else
            ExtTextOutA(surface, rest.x + start * pitch, rest.y, 0, NULL, text, static_cast<UINT>(2 * n), advances);
    }
}

void paintClippedRow(HDC surface, const Pane &pane, int64_t &i, int bytesPerRow, RECT cell, int pitch, int cx,
                     COLORREF diffColour, COLORREF sameColour)
{
    // Follows the surface's background mode, which is taken to be transparent on entry and is put
    // back at the end.
    int mode = TRANSPARENT;
    for (int k = 0; k < bytesPerRow && i < static_cast<int64_t>(pane.size); ++k, ++i) {
        if (cell.left < pane.textArea.right) {
            RECT box = cell;
            // Only the copy is narrowed; cell keeps its full width for stepping to the next
            // column.
            if (box.right > pane.textArea.right)
                box.right = pane.textArea.right;
            // An opaque background lets the text call paint the mark's colour behind the digits,
            // so no separate box is filled here.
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
