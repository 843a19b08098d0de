// The index of spans: counted once by the mark operations, then searched by row or position.
#include "content/span_index.h"

#include <stdlib.h>

SpanIndexSeam spanIndexSeam = {calloc};

uint32_t spanEndFrom(const MarkBits &marks, uint32_t position)
{
    DiffFound equal = marks.firstEqualFrom(position);
    return equal.found ? equal.position : marks.compared;
}

namespace {

// Where the scan for span starts in a block begins: past a span that began in an earlier block.
uint32_t firstStartCandidate(const MarkBits &marks, uint32_t block)
{
    uint32_t from = block * spanBlockPositions;
    if (from > 0 && marks.markAt(from - 1) == markDiffers && marks.markAt(from) == markDiffers)
        return spanEndFrom(marks, from);
    return from;
}

}  // namespace

int SpanIndex::build(const MarkBits &marks, uint32_t generation)
{
    release();
    uint32_t n = marks.compared;
    uint32_t count = static_cast<uint32_t>((uint64_t(n) + spanBlockPositions - 1) / spanBlockPositions);
    uint32_t *starts = static_cast<uint32_t *>(spanIndexSeam.allocate(size_t(count) + 1, sizeof(uint32_t)));
    if (starts == nullptr)
        return 0;
    // The spans that start in each block, counted a word of marks at a time, then summed up.
    for (uint32_t b = 0; b < count; ++b) {
        uint64_t first = uint64_t(b) * spanBlockPositions;
        uint64_t end = first + spanBlockPositions < n ? first + spanBlockPositions : n;
        starts[b + 1] = starts[b] + marks.spanStartsIn(static_cast<uint32_t>(first), static_cast<uint32_t>(end));
    }
    uint32_t spans = starts[count];
    uint32_t positions = marks.differencesIn(0, n);
    startsBefore = starts;
    blocks = count;
    compared = n;
    spanCount = spans;
    differing = positions;
    key = generation;
    cursorValid = false;
    return 1;
}

void SpanIndex::release()
{
    free(startsBefore);
    *this = SpanIndex{};
}

Span SpanIndex::spanAt(const MarkBits &marks, uint32_t row)
{
    if (cursorValid && row == cursorRow)
        return cursorSpan;
    uint32_t from;
    uint32_t skip;
    if (cursorValid && row == cursorRow + 1) {
        from = cursorSpan.start + cursorSpan.length;
        skip = 0;
    } else {
        // The last block before which at most `row` spans start holds the row's start.
        uint32_t low = 0;
        uint32_t high = blocks;  // startsBefore[low] <= row < startsBefore[high + 1] (high: the end)
        while (low < high) {
            uint32_t middle = low + (high - low + 1) / 2;
            if (startsBefore[middle] <= row)
                low = middle;
            else
                high = middle - 1;
        }
        from = firstStartCandidate(marks, low);
        skip = row - startsBefore[low];
    }
    for (;;) {
        DiffFound start = marks.firstDifferenceFrom(from);
        if (!start.found)
            return Span{compared, 0};  // not reached for a row below spanCount
        uint32_t end = spanEndFrom(marks, start.position);
        if (skip == 0) {
            cursorValid = true;
            cursorRow = row;
            cursorSpan = Span{start.position, end - start.position};
            return cursorSpan;
        }
        --skip;
        from = end;
    }
}

uint32_t SpanIndex::rowOf(const MarkBits &marks, uint32_t position) const
{
    uint32_t block = position / spanBlockPositions;
    uint32_t row = startsBefore[block];
    uint32_t from = firstStartCandidate(marks, block);
    // The spans that start in the block up to the position, the position's own last.
    for (;;) {
        DiffFound start = marks.firstDifferenceFrom(from);
        if (!start.found || start.position > position)
            break;
        ++row;
        from = spanEndFrom(marks, start.position);
        if (from > position)
            break;
    }
    return row == 0 ? 0 : row - 1;
}
