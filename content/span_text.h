// The texts of the list of differences: its line, its columns, its copied rows and its saved lines.
#ifndef PELMORA_CONTENT_SPAN_TEXT_H
#define PELMORA_CONTENT_SPAN_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "content/mark_bits.h"
#include "content/span_index.h"

// Bytes shown of a span in each pane's column; a longer span ends its column with " …".
const uint32_t spanBytesShown = 16;
// Room for a column of bytes, the terminator included: 16 bytes, 15 spaces, " …" (3 bytes).
const size_t spanBytesTextSize = 16 * 2 + 15 + 3 + 1;
// Room for a copied row: four columns (the position with its "0x"), three tabs, CR LF and the
// terminator.
const size_t spanRowTextSize = 2 + 8 + 1 + 10 + 1 + 2 * (spanBytesTextSize - 1) + 1 + 2 + 1;
// The copy's first line: the columns' titles, tab-separated, then CR LF.
extern const char spanCopyHeader[];
// Each saved line: position, space, byte of pane 1, space, byte of pane 2, CR LF.
const size_t savedLineBytes = 8 + 1 + 2 + 1 + 2 + 2;

// Eight upper-case hex digits and the terminator.
void formatPosition(uint32_t position, char out[9]);
// The span's bytes of one pane, as its column shows them; returns the length written.
size_t formatSpanBytes(const unsigned char *bytes, uint32_t length, char *out);
// One copied row: the four columns separated by tabs, then CR LF; returns the length written.
// The position is written "0x%08X", which no spreadsheet takes for a number.
size_t formatSpanRow(Span span, const unsigned char *bytes1, const unsigned char *bytes2, char *out);

// What the list's line tells of a comparison: its counts, the spans shown, both files' sizes.
struct ListLineCounts {
    uint32_t differing;
    uint32_t spans;
    uint32_t shown;  // rows the list holds: fewer than the spans past the cap
    uint32_t size1, size2;
};

// The list's line: the counts while a comparison stands (and how many spans it shows when
// fewer than all, and both sizes where they differ), else that nothing is compared.
void formatListLine(bool compared, const ListLineCounts &counts, char *out, size_t size);

// The most rows the list can hold: Windows takes at most 100,000,000 items, and a list view that
// places a row at its number times the item height in an int needs room below INT_MAX for the
// rows of a page as well. `limit` lowers it further (0: no limit of its own).
uint32_t listRowCap(int itemHeight, int rowsInView, uint32_t limit);

// Where the saved text has got to: the next position to look at.
struct SavedLinesCursor {
    uint32_t next;
    bool done;
};

// Fills `out` with as many whole saved lines as fit in `capacity` bytes, one a differing
// position in the order of the file, from the cursor on; returns the bytes written and moves the
// cursor. The cursor is done once every differing position is written.
size_t formatSavedLines(const MarkBits &marks, const unsigned char *bytes1, const unsigned char *bytes2,
                        SavedLinesCursor &cursor, char *out, size_t capacity);

#endif
