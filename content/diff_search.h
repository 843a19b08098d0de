// Where the comparison's marks hold a difference: forward and backward from a position, by rows.
#ifndef PELMORA_CONTENT_DIFF_SEARCH_H
#define PELMORA_CONTENT_DIFF_SEARCH_H

#include <stdint.h>

// A differing position (mark 1), when there is one.
struct DiffFound {
    bool found;
    uint32_t position;
};

// The first position at or after `from` among marks[0..size) whose mark is 1.
DiffFound firstDifferenceFrom(const unsigned char *marks, uint32_t size, uint32_t from);
// The last position before `end` whose mark is 1.
DiffFound lastDifferenceBefore(const unsigned char *marks, uint32_t end);

// The row a difference command goes to, and the first differing position in that row.
struct DiffRow {
    bool found;
    uint32_t row;
    uint32_t position;
};

// Where the search starts: the row the last jump went to while the view still shows it
// (`held`), else the top row in view.
struct RowStart {
    bool held;
    uint32_t current;
    uint32_t top;
};

// The first difference in a row after the current one, or in the top row or below.
DiffRow nextDifferenceRow(const unsigned char *marks, uint32_t size, int bytesPerRow, RowStart start);
// The last difference in a row before the current one, or above the top row.
DiffRow previousDifferenceRow(const unsigned char *marks, uint32_t size, int bytesPerRow, RowStart start);

#endif
