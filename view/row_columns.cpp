// The columns beside a row's hex cells: its first byte's offset before them, its bytes as text after.
#include "view/row_columns.h"

#include "content/pane.h"
#include "view/renderer.h"
#include "view/text_row.h"

namespace {

// Paints the two columns by walking the rows of one RowColumnsPlace from its top, stopping at the
// first row that would start at or past the pane's end. Both painters take each row's start from
// the same helper, so offsets and text stay level. The text painter passes codePageCharacter to
// the row reader, which decides where double-byte characters fall. Each painter puts back the
// colour or font it changed on the shared buffer surface.
const char hexDigits[] = "0123456789ABCDEF";

int64_t rowStartOf(const RowColumnsPlace &place, int row)
{
    // The row is widened before the multiply so that the product is 64-bit: first 32, row 3 and 16
    // bytes per row give 80.
    return place.span.first + static_cast<int64_t>(row) * place.bytesPerRow;
}

}  // namespace

uint16_t codePageCharacter(unsigned char lead, unsigned char trail)
{
    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    WCHAR wide[2] = {0, 0};
    // The text is the file's, so the code page is 932 whatever the system's is.
    int count = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, 2, wide, 2);
    // A count of 2 means the bytes are two separate characters, as 0x41 0x42 are, and 0 means the
    // conversion failed; neither is a pair.
    return count == 1 ? static_cast<uint16_t>(wide[0]) : 0;
}

void paintRowOffsets(Renderer &renderer, const Pane &pane, const GridFace &face, const RowColumnsPlace &place,
                     COLORREF colour)
{
    HDC surface = renderer.buffer.surface;
    bool glyphs = renderer.policy.glyphs[pane.index == 0 ? 0 : 1];
    COLORREF previous = SetTextColor(surface, colour);
    int y = place.top;
    for (int row = 0; row < place.span.rows; ++row, y += place.rowHeight) {
        int64_t start = rowStartOf(place, row);
        if (start >= static_cast<int64_t>(pane.size))
            break;
        char text[8];  // "%08X"
        INT advances[8];
        WORD indices[8];
        for (int k = 0; k < 8; ++k) {
            // Takes the highest digit first, shifting by 28 down to 0: for 0x1A0, k = 5 shifts by
            // 8 and gives 1.
            int digit = static_cast<int>((static_cast<uint64_t>(start) >> (28 - 4 * k)) & 15);
            text[k] = hexDigits[digit];
            advances[k] = face.advance[digit];
            indices[k] = face.glyph[digit];
        }
        if (glyphs)
            ExtTextOutW(surface, place.places.offsetLeft, y, ETO_GLYPH_INDEX | ETO_CLIPPED, &pane.textArea,
                        reinterpret_cast<LPCWSTR>(indices), 8, advances);
        else
            ExtTextOutA(surface, place.places.offsetLeft, y, ETO_CLIPPED, &pane.textArea, text, 8, advances);
    }
    SetTextColor(surface, previous);
}

void paintRowText(Renderer &renderer, const Pane &pane, HFONT font, const TextFace &face,
                  const RowColumnsPlace &place, COLORREF diff, COLORREF same)
{
    HDC surface = renderer.buffer.surface;
    const RECT &area = pane.textArea;
    HGDIOBJ previousFont = SelectObject(surface, font);
    int y = place.top;
    for (int row = 0; row < place.span.rows; ++row, y += place.rowHeight) {
        int64_t start = rowStartOf(place, row);
        if (start >= static_cast<int64_t>(pane.size))
            break;
        // The last row may be short: a pane of 100 bytes at 16 per row has 4 left at offset 96.
        int count = static_cast<int>(static_cast<int64_t>(pane.size) - start < place.bytesPerRow
                                         ? static_cast<int64_t>(pane.size) - start
                                         : place.bytesPerRow);
        if (count > 16)
            count = 16;  // the column holds 16 places
        // The boxes: a run of bytes of one mark is one fill.
        unsigned char marks[16];
        pane.marks.marksOf(static_cast<uint32_t>(start), static_cast<uint32_t>(count), marks);
        // Marks 1 1 2 0 give one box over places 0 and 1, one over place 2 and none for the last.
        // Starting `end` at k + 1 makes each pass advance.
        for (int k = 0; k < count;) {
            int end = k + 1;
            while (end < count && marks[end] == marks[k])
                ++end;
            if (marks[k] == 1 || marks[k] == 2) {
                RECT box = {place.places.textLeft + k * face.advance, y, place.places.textLeft + end * face.advance,
                            y + face.boxHeight};
                // The fill takes no clip rectangle, so the box is cut here; an empty intersection
                // returns zero and nothing is filled.
                if (IntersectRect(&box, &box, &area))
                    renderer.fill(box, marks[k] == 1 ? diff : same);
            }
            k = end;
        }
        const unsigned char *bytes = pane.data + start;
        // Needs the pane's data from its beginning, not `bytes`, because the answer lies in the
        // bytes before this row.
        bool trail = rowStartsWithTrail(pane.data, static_cast<uint32_t>(start), codePageCharacter);
        TextCharacter characters[16];
        int n = rowText(bytes, count, trail, codePageCharacter, characters);
        WCHAR text[16];
        INT advances[16];
        for (int i = 0; i < n; ++i) {
            text[i] = characters[i].character;
            // A double-byte character advances two places, which keeps later characters over their
            // own bytes' boxes even though n is then below count.
            advances[i] = characters[i].width * face.advance;
        }
        ExtTextOutW(surface, place.places.textLeft, y, ETO_CLIPPED, &area, text, static_cast<UINT>(n), advances);
    }
    SelectObject(surface, previousFont);
}
