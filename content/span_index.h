// The spans of differences by row number, found from the marks through a small index by position.
#ifndef PELMORA_CONTENT_SPAN_INDEX_H
#define PELMORA_CONTENT_SPAN_INDEX_H

#include <stddef.h>
#include <stdint.h>

#include "content/mark_bits.h"

// A maximal run of consecutive differing positions.
struct Span {
    uint32_t start;
    uint32_t length;
};

// Positions a block of the index covers: small enough that the scan within one block stays short
// where every other position starts a span, large enough that 4 GiB needs 4 MiB of counts.
const uint32_t spanBlockPositions = 4096;

// Row k is the k-th span in the order of the file. No record is kept a span: for each block of
// positions the index holds how many spans start before it, so that a row is found by a binary
// search over the blocks and a scan of the marks within one block.
struct SpanIndex {
    uint32_t *startsBefore;  // blocks + 1 counts, owned; nullptr when not built
    uint32_t blocks;
    uint32_t compared;       // the length of the marks it was built from
    uint32_t spanCount;
    uint32_t differing;      // positions in all the spans
    uint32_t key;            // the comparison's generation it belongs to
    // The last span found, so that the rows of a page, asked for in turn, cost a step each.
    bool cursorValid;
    uint32_t cursorRow;
    Span cursorSpan;

    // Counts the spans of the marks; 0 when the memory for the counts cannot be had (the index
    // is then empty). Replaces whatever it held.
    int build(const MarkBits &marks, uint32_t generation);
    void release();
    bool built() const { return startsBefore != nullptr; }
    // The span of a row below spanCount, by the marks the index was built from.
    Span spanAt(const MarkBits &marks, uint32_t row);
    // The row of the span that holds a differing position.
    uint32_t rowOf(const MarkBits &marks, uint32_t position) const;
};

// What tests can fail: the index's one allocation. The program leaves it as it starts.
struct SpanIndexSeam {
    void *(*allocate)(size_t count, size_t size);
};
extern SpanIndexSeam spanIndexSeam;

// The end of the run of differences that starts at or holds `position`.
uint32_t spanEndFrom(const MarkBits &marks, uint32_t position);

#endif
