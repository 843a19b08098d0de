// Which blocks of positions hold a difference: worked out once from a comparison's marks, so that
// a look over a whole pair (the map beside the bars) need not read every mark.
#ifndef PELMORA_CONTENT_DIFFERENCE_BLOCKS_H
#define PELMORA_CONTENT_DIFFERENCE_BLOCKS_H

#include <stdint.h>

#include "content/mark_bits.h"

// Bytes a content of `size` bytes takes for its blocks' bits: one page where that is at most a
// thousandth of the size, else none (its marks are few enough to read whole).
uint32_t differenceBlockBytes(uint32_t size);

// Bit k set where a position of block k (positions k << shift up to the next block's first, or
// `compared`) differs. Kept for the comparison of one generation; the bits lie in the block the
// shorter content's load took, so that working them out allocates nothing.
struct DifferenceBlocks {
    unsigned char *bits;  // null where the content had no block: the marks are read whole
    uint32_t shift;
    uint32_t compared;
    uint32_t generation;
    bool built;

    // Works the bits out from the marks into `block` (differenceBlockBytes(compared) bytes, or
    // null), for the comparison of that generation.
    void build(const MarkBits &marks, unsigned char *block, uint32_t generation);
    bool heldFor(uint32_t value) const { return built && generation == value; }
    // Forgets them: the block may be freed from here on.
    void drop();
    // Whether any position from `first` up to `end` (exclusive) differs, exactly as the marks say,
    // reading the marks only in the blocks at the span's ends that hold a difference.
    bool anyDifference(const MarkBits &marks, uint32_t first, uint32_t end) const;
};

#endif
