// The row a difference command goes to: forward and backward from the view's row, by the marks.
#ifndef PELMORA_CONTENT_DIFF_SEARCH_H
#define PELMORA_CONTENT_DIFF_SEARCH_H

#include <stdint.h>

#include "content/mark_bits.h"

// The row a difference command goes to, and the first differing position in that row.
struct DiffRow {
    bool found;
    uint32_t row;
    uint32_t position;
};

// Where the search starts: the row the last jump went to while it stays current (`held`), else
// the top row in view.
struct RowStart {
    bool held;
    uint32_t current;
    uint32_t top;
};

// The first difference in a row after the current one, or in the top row or below.
DiffRow nextDifferenceRow(const MarkBits &marks, int bytesPerRow, RowStart start);
// The last difference in a row before the current one, or above the top row.
DiffRow previousDifferenceRow(const MarkBits &marks, int bytesPerRow, RowStart start);

#endif
