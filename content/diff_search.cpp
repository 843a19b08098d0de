// Rows of the next and previous difference, found through the marks' own scans.
#include "content/diff_search.h"

namespace {

const DiffRow noRow = {false, 0, 0};

}  // namespace

DiffRow nextDifferenceRow(const MarkBits &marks, int bytesPerRow, RowStart start)
{
    if (bytesPerRow <= 0)
        return noRow;
    uint64_t perRow = static_cast<uint64_t>(bytesPerRow);
    uint64_t from = (start.held ? static_cast<uint64_t>(start.current) + 1 : start.top) * perRow;
    if (from >= marks.compared)
        return noRow;
    DiffFound found = marks.firstDifferenceFrom(static_cast<uint32_t>(from));
    if (!found.found)
        return noRow;
    return {true, static_cast<uint32_t>(found.position / perRow), found.position};
}

DiffRow previousDifferenceRow(const MarkBits &marks, int bytesPerRow, RowStart start)
{
    if (bytesPerRow <= 0)
        return noRow;
    uint64_t perRow = static_cast<uint64_t>(bytesPerRow);
    uint64_t end = (start.held ? start.current : start.top) * perRow;
    DiffFound found = marks.lastDifferenceBefore(static_cast<uint32_t>(end < marks.compared ? end : marks.compared));
    if (!found.found)
        return noRow;
    // The row of the found position, named by its first difference.
    uint64_t row = found.position / perRow;
    DiffFound first = marks.firstDifferenceFrom(static_cast<uint32_t>(row * perRow));
    return {true, static_cast<uint32_t>(row), first.position};
}
