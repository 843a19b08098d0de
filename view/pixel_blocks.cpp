// Blocks of an image's pixels: whether one is all one colour, where pixels differ from a
// background, and copies in and out.
#include "view/pixel_blocks.h"

#include <string.h>
#if defined(_M_X64) || defined(_M_IX86) || defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
// Tests, scans and copies rectangles of 32-bit pixels stored row after row without padding, so
// that a row begins at y times the image width. The routines keep no state between calls and share
// only that addressing. With SSE2, the one-colour test and the copy into an image take four pixels
// at a time and finish the remainder singly; other builds get the same results from a plain loop
// or memcpy.
#define PELMORA_SSE2 1
#endif

namespace {

inline const uint32_t *rowOf(const PixelImage &image, int y)
{
    return image.bits + static_cast<size_t>(y) * static_cast<size_t>(image.width);
}

}  // namespace

bool isPlainBlock(const PixelImage &image, const Rect &block, uint32_t *colour)
{
    // Tested before any pixel is read. An empty or outlying block gives false and leaves colour
    // unwritten.
    if (image.bits == nullptr || block.left < 0 || block.top < 0 || block.right > image.width ||
        block.bottom > image.height || block.left >= block.right || block.top >= block.bottom)
        return false;
    uint32_t first = rowOf(image, block.top)[block.left];
#ifdef PELMORA_SSE2
    __m128i four = _mm_set1_epi32(static_cast<int>(first));
#endif
    for (int y = block.top; y < block.bottom; ++y) {
        const uint32_t *row = rowOf(image, y);
        int x = block.left;
#ifdef PELMORA_SSE2
        // Blocks are a glyph wide: four pixels a compare.
        for (; x + 4 <= block.right; x += 4) {
            __m128i got = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
            // The mask has one bit for each of the 16 bytes, so 0xFFFF means that all four pixels
            // equal the first.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(got, four)) != 0xFFFF)
                return false;
        }
#endif
        // Takes what the fours leave: in a block 10 wide, the last 2 pixels. Without SSE2 it takes
        // the whole row.
        uint32_t differ = 0;
        for (; x < block.right; ++x)
            differ |= row[x] ^ first;
        if (differ != 0)
            return false;
    }
    *colour = first;
    return true;
}

Rect differingBlock(const PixelImage &image, uint32_t background)
{
    // Starts inside out, so the first differing pixel sets all four edges. Differing pixels at
    // (3,2) and (7,5) end as {3, 2, 8, 6}.
    Rect found = {image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        const uint32_t *row = rowOf(image, y);
        for (int x = 0; x < image.width; ++x) {
            if (row[x] == background)
                continue;
            if (x < found.left)
                found.left = x;
            if (x >= found.right)
                found.right = x + 1;
            if (y < found.top)
                found.top = y;
            // Rows are visited downwards, so the latest one is the lowest and needs no comparison.
            found.bottom = y + 1;
        }
    }
    if (found.right <= found.left)
        return Rect{0, 0, 0, 0};
    return found;
}

Rect unionOfBlocks(const Rect &a, const Rect &b)
{
    // An empty block must stay out of the minimum and maximum: {0, 0, 0, 0} would drag the left
    // and top edges to 0.
    if (a.right <= a.left || a.bottom <= a.top)
        return b;
    if (b.right <= b.left || b.bottom <= b.top)
        return a;
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

void copyBlockOut(const PixelImage &image, int x, int y, int w, int h, uint32_t *block)
{
    for (int k = 0; k < h; ++k)
        memcpy(block + static_cast<size_t>(k) * w, rowOf(image, y + k) + x, static_cast<size_t>(w) * sizeof(uint32_t));
}

void copyBlockIn(const PixelImage &image, int x, int y, int w, int h, const uint32_t *block)
{
    for (int k = 0; k < h; ++k) {
        uint32_t *to = image.bits + static_cast<size_t>(y + k) * image.width + x;
        const uint32_t *from = block + static_cast<size_t>(k) * w;
        int i = 0;
#ifdef PELMORA_SSE2
        // A glyph's width a row: a library call for each row would cost more than the copy.
        for (; i + 4 <= w; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)));
        for (; i < w; ++i)
            to[i] = from[i];
#else
        memcpy(to, from, static_cast<size_t>(w) * sizeof(uint32_t));
#endif
    }
}
