// Formats the list's line, its columns and rows, and the saved lines, in code page 932.
#include "content/span_text.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "content/grouped_number.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";
const char ellipsis[] = " …";  // a space and the ellipsis, two bytes in code page 932

// Writes exactly two characters and no terminator, high half first: 0x3F gives '3' from 0x3F >> 4
// and 'F' from 0x3F & 15.
void putByte(unsigned char value, char *out)
{
    out[0] = hexDigits[value >> 4];
    out[1] = hexDigits[value & 15];
}

// Takes the lowest four bits first and fills from the right, so small positions keep their leading
// zeros: 0x1A2 gives "000001A2". The caller adds any terminator.
void putPosition(uint32_t position, char *out)
{
    for (int k = 7; k >= 0; --k) {
        out[k] = hexDigits[position & 15];
        position >>= 4;
    }
}

// Every byte's two hex digits, for the saved lines, which are written a byte pair at a time.
struct HexPairs {
    char digits[256][2];
    HexPairs()
    {
        for (int v = 0; v < 256; ++v)
            putByte(static_cast<unsigned char>(v), digits[v]);
    }
};

const HexPairs &hexPairs()
{
    // Filled on the first call and shared by later ones.
    static const HexPairs pairs;
    return pairs;
}

}  // namespace

const char spanCopyHeader[] = "位置\t長さ\t①\t②\r\n";

void formatPosition(uint32_t position, char out[9])
{
    putPosition(position, out);
    out[8] = '\0';
}

// `bytes` points at the span's first byte, and at most 16 bytes are read from it. A span of 20
// gives 32 digits, 15 spaces and the 3-byte ellipsis: 50 is returned and the terminator takes the
// 51st byte. A length of 0 gives an empty string.
size_t formatSpanBytes(const unsigned char *bytes, uint32_t length, char *out)
{
    uint32_t shown = length < spanBytesShown ? length : spanBytesShown;
    size_t at = 0;
    for (uint32_t k = 0; k < shown; ++k) {
        if (k > 0)
            out[at++] = ' ';
        putByte(bytes[k], out + at);
        at += 2;
    }
    if (length > spanBytesShown) {
        memcpy(out + at, ellipsis, sizeof(ellipsis) - 1);
        at += sizeof(ellipsis) - 1;
    }
    out[at] = '\0';
    return at;
}

// Both pointers are to the start of a pane's bytes, since span.start is added here; each pane must
// hold the span's shown bytes.
size_t formatSpanRow(Span span, const unsigned char *bytes1, const unsigned char *bytes2, char *out)
{
    out[0] = '0';
    out[1] = 'x';
    putPosition(span.start, out + 2);
    size_t at = 10;
    // 13 is the most this can need: two tabs, ten digits and the terminator, which the next column
    // overwrites.
    at += static_cast<size_t>(snprintf(out + at, 13, "\t%u\t", span.length));
    at += formatSpanBytes(bytes1 + span.start, span.length, out + at);
    out[at++] = '\t';
    at += formatSpanBytes(bytes2 + span.start, span.length, out + at);
    out[at++] = '\r';
    out[at++] = '\n';
    out[at] = '\0';
    return at;
}

void formatListLine(bool compared, const ListLineCounts &counts, char *out, size_t size)
{
    if (!compared) {
        snprintf(out, size, "比較していません");
        return;
    }
    char differing[groupedNumberSize], spans[groupedNumberSize];
    formatGrouped(counts.differing, differing);
    formatGrouped(counts.spans, spans);
    std::string line = std::string(differing) + " バイトの違い、" + spans + " 区間";
    if (counts.shown < counts.spans) {
        char shown[groupedNumberSize];
        formatGrouped(counts.shown, shown);
        line += std::string("(先頭の ") + shown + " 区間を表示)";
    }
    if (counts.size1 != counts.size2) {
        char size1[groupedNumberSize], size2[groupedNumberSize];
        formatGrouped(counts.size1, size1);
        formatGrouped(counts.size2, size2);
        line += std::string("(サイズが違います: ① ") + size1 + " バイト、② " + size2 + " バイト)";
    }
    // A line longer than the buffer is cut to size - 1 bytes.
    snprintf(out, size, "%s", line.c_str());
}

uint32_t listRowCap(int itemHeight, int rowsInView, uint32_t limit)
{
    const uint32_t windowsLimit = 100000000;
    uint32_t cap = windowsLimit;
    int height = itemHeight > 0 ? itemHeight : 1;
    int rows = rowsInView > 0 ? rowsInView : 0;
    // With items 40 high and 30 rows in view, 53687091 - 30 leaves 53687061 rows, below the
    // Windows limit. A negative result must become 0 before the cast, or it would turn into a huge
    // cap.
    int placed = INT_MAX / height - rows;
    if (placed < 0)
        placed = 0;
    if (static_cast<uint32_t>(placed) < cap)
        cap = static_cast<uint32_t>(placed);
    if (limit != 0 && limit < cap)
        cap = limit;
    return cap;
}

// A capacity below savedLineBytes writes nothing and leaves the cursor unmoved. A call may also
// return 0 while setting `done`, so `done` tells the end, not the length. No terminator is
// written.
size_t formatSavedLines(const MarkBits &marks, const unsigned char *bytes1, const unsigned char *bytes2,
                        SavedLinesCursor &cursor, char *out, size_t capacity)
{
    size_t at = 0;
    const char(*digits)[2] = hexPairs().digits;
    while (!cursor.done && capacity - at >= savedLineBytes) {
        // The next 64 positions' differences at once; where there are none, the scan passes on
        // to the next difference.
        uint64_t w = marks.differencesAt(cursor.next);
        if (w == 0) {
            DiffFound start = marks.firstDifferenceFrom(cursor.next);
            if (!start.found) {
                cursor.done = true;
                break;
            }
            cursor.next = start.position;
            continue;
        }
        // Held in 64 bits, since the sum can pass the 32-bit range near 4 GiB.
        uint64_t after = uint64_t(cursor.next) + 64;  // where the word's positions end
        // Each turn clears the lowest set bit, so the positions come out in ascending order.
        for (; w != 0 && capacity - at >= savedLineBytes; w &= w - 1) {
            uint32_t p = cursor.next + static_cast<uint32_t>(__builtin_ctzll(w));
            char *line = out + at;
            memcpy(line, digits[p >> 24], 2);
            memcpy(line + 2, digits[(p >> 16) & 255], 2);
            memcpy(line + 4, digits[(p >> 8) & 255], 2);
            memcpy(line + 6, digits[p & 255], 2);
            line[8] = ' ';
            memcpy(line + 9, digits[bytes1[p]], 2);
            line[11] = ' ';
            memcpy(line + 12, digits[bytes2[p]], 2);
            line[14] = '\r';
            line[15] = '\n';
            at += savedLineBytes;
            after = uint64_t(p) + 1;  // past the last position written, while the buffer fills
        }
        // Bits left in `w` mean the buffer filled first. From 100 with differences at 103 and 110
        // and room for one line, the cursor resumes at 104; with none left it skips to 164.
        if (w == 0)
            after = uint64_t(cursor.next) + 64;
        if (after >= marks.compared)
            cursor.done = true;
        else
            cursor.next = static_cast<uint32_t>(after);
    }
    return at;
}
