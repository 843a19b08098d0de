// A pane's comparison marks, one bit a position, and the only way to read them.
#ifndef PELMORA_CONTENT_MARK_BITS_H
#define PELMORA_CONTENT_MARK_BITS_H

#include <stdint.h>

enum : unsigned char { markNone = 0, markDiffers = 1, markEqual = 2 };

// A position, when there is one.
struct DiffFound {
    bool found;
    uint32_t position;
};

// Positions a bit of the summary stands for: 4 KiB of bits.
const uint32_t summaryBlockPositions = 32768;

// Bytes of bits a content of `size` bytes needs: bit i of the block is bit i % 8 of byte i / 8.
inline uint32_t markBitBytes(uint32_t size)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(size) + 7) / 8);
}

// Bytes of summary: bit j set where positions j * summaryBlockPositions on (up to the next
// summary bit's) hold a difference, so that the scans pass over 4 KiB of bits without one
// in a single step.
inline uint32_t markSummaryBytes(uint32_t size)
{
    return static_cast<uint32_t>(((static_cast<uint64_t>(size) + summaryBlockPositions - 1) / summaryBlockPositions + 7) / 8);
}

// Bit i set where position i differs from the other content, for the positions below
// `compared`; every position from `compared` on is not compared (mark 0). Both panes of a
// compared pair carry the same bits, summary and length.
struct MarkBits {
    unsigned char *bits;     // markBitBytes(compared) bytes at least: in the pane's own block
    unsigned char *summary;  // markSummaryBytes(compared) bytes at least, in the same block
    uint32_t compared;

    // 0 not compared, 1 differs, 2 equal.
    unsigned char markAt(uint32_t position) const;
    // The marks of positions first to first + count - 1, as markAt gives them.
    void marksOf(uint32_t first, uint32_t count, unsigned char *out) const;
    // The first differing position at or after `from`.
    DiffFound firstDifferenceFrom(uint32_t from) const;
    // The last differing position before `end`.
    DiffFound lastDifferenceBefore(uint32_t end) const;
    // The first compared, equal position at or after `from`: where a run of differences ends.
    // None where every compared position from `from` on differs.
    DiffFound firstEqualFrom(uint32_t from) const;
    // Whether any position from `first` up to `end` (exclusive) differs.
    bool anyDifference(uint32_t first, uint32_t end) const;
    // The spans (runs of differing positions, each as long as it goes) that start from `first`
    // up to `end`, and the differing positions there: counted a word at a time.
    uint32_t spanStartsIn(uint32_t first, uint32_t end) const;
    uint32_t differencesIn(uint32_t first, uint32_t end) const;
    // Bit k set where position first + k differs, for k from 0 to 63; clear past the length.
    uint64_t differencesAt(uint32_t first) const;
};

#endif
