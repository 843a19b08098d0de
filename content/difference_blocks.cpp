// Which blocks of positions hold a difference, from the marks, and exact reads through them.
#include "content/difference_blocks.h"

#include <string.h>

namespace {

const uint32_t pageBytes = 4096;
const uint32_t blockBitCount = pageBytes * 8;

// The smallest block of a power of two positions that gives `compared` at most one page of bits.
uint32_t shiftFor(uint32_t compared)
{
    uint32_t shift = 0;
    while (shift < 32 && ((static_cast<uint64_t>(compared) + (uint64_t(1) << shift) - 1) >> shift) > blockBitCount)
        ++shift;
    return shift;
}

bool bitAt(const unsigned char *bits, uint32_t k)
{
    return (bits[k >> 3] >> (k & 7)) & 1;
}

// Whether any bit from first to last (inclusive) is set.
bool anyBit(const unsigned char *bits, uint32_t first, uint32_t last)
{
    for (uint32_t k = first; k <= last; ++k) {
        if ((k & 7) == 0 && k + 7 <= last) {
            if (bits[k >> 3] != 0)
                return true;
            k += 7;
            continue;
        }
        if (bitAt(bits, k))
            return true;
    }
    return false;
}

}  // namespace

uint32_t differenceBlockBytes(uint32_t size)
{
    return size / 1000 >= pageBytes ? pageBytes : 0;
}

void DifferenceBlocks::build(const MarkBits &marks, unsigned char *block, uint32_t value)
{
    compared = marks.compared;
    generation = value;
    built = true;
    bits = block != nullptr && differenceBlockBytes(compared) != 0 ? block : nullptr;
    if (bits == nullptr)
        return;
    shift = shiftFor(compared);
    memset(bits, 0, pageBytes);
    // One scan for the next difference, then on from the next block: a pair nearly equal is read
    // once, one differing throughout costs one short scan a block.
    uint32_t from = 0;
    while (from < compared) {
        DiffFound found = marks.firstDifferenceFrom(from);
        if (!found.found)
            break;
        uint32_t k = found.position >> shift;
        bits[k >> 3] = static_cast<unsigned char>(bits[k >> 3] | (1u << (k & 7)));
        uint64_t next = (static_cast<uint64_t>(k) + 1) << shift;
        if (next >= compared)
            break;
        from = static_cast<uint32_t>(next);
    }
}

void DifferenceBlocks::drop()
{
    bits = nullptr;
    built = false;
    compared = 0;
}

bool DifferenceBlocks::anyDifference(const MarkBits &marks, uint32_t first, uint32_t end) const
{
    if (end > marks.compared)
        end = marks.compared;
    if (first >= end)
        return false;
    if (bits == nullptr || compared != marks.compared)
        return marks.anyDifference(first, end);
    uint32_t kFirst = first >> shift;
    uint32_t kLast = (end - 1) >> shift;
    if (kFirst == kLast)
        return bitAt(bits, kFirst) && marks.anyDifference(first, end);
    // A block cut by either end says only that it holds a difference somewhere.
    uint64_t mask = (uint64_t(1) << shift) - 1;
    if ((first & mask) != 0) {
        if (bitAt(bits, kFirst) && marks.anyDifference(first, static_cast<uint32_t>((uint64_t(kFirst) + 1) << shift)))
            return true;
        ++kFirst;
    }
    if ((end & mask) != 0 && end != compared) {
        if (bitAt(bits, kLast) && marks.anyDifference(kLast << shift, end))
            return true;
        --kLast;
    }
    return kFirst <= kLast && anyBit(bits, kFirst, kLast);
}
