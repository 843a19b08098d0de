// What a drawing left on a plain background, kept as runs of pixels to be written again over the same background.
#include "view/ink_runs.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Grows the array to hold at least `wanted` items, doubling; false where the memory is short.
template <typename Item>
bool reserve(Item *&items, size_t &capacity, size_t wanted)
{
    if (wanted <= capacity)
        return true;
    // From empty, a need for 600 items doubles 256 to 512 and then 1024, so adding runs one by one
    // seldom reallocates.
    size_t grown = capacity == 0 ? 256 : capacity;
    while (grown < wanted)
        grown *= 2;
    // The result is held apart because a failed realloc leaves the old block alive, still to be
    // freed through items.
    void *moved = realloc(items, grown * sizeof(Item));
    if (moved == nullptr)
        return false;
    items = static_cast<Item *>(moved);
    capacity = grown;
    return true;
}

// An area outside the image comes out with its edges crossed, such as 120 to 100 for an image 100
// wide, and the caller's loops then do nothing.
Rect cut(const Rect &area, int width, int height)
{
    Rect r = area;
    if (r.left < 0)
        r.left = 0;
    if (r.top < 0)
        r.top = 0;
    if (r.right > width)
        r.right = width;
    if (r.bottom > height)
        r.bottom = height;
    return r;
}

}  // namespace

bool InkRuns::take(const PixelImage &image, const Rect &area, uint32_t background)
{
    // Only the counts are reset; the arrays stay for the next taking to reuse.
    runCount = 0;
    pixelCount = 0;
    if (image.bits == nullptr)
        return false;
    Rect r = cut(area, image.width, image.height);
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t *row = image.bits + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        int x = r.left;
        while (x < r.right) {
            while (x < r.right && row[x] == background)
                ++x;
            int start = x;
            while (x < r.right && row[x] != background)
                ++x;
            // The row ended in background, so there is no run to keep.
            if (x == start)
                continue;
            size_t length = static_cast<size_t>(x - start);
            // Room for both is secured before either is written, so a run is never kept without
            // its colours.
            if (!reserve(runs, runCapacity, runCount + 1) || !reserve(pixels, pixelCapacity, pixelCount + length)) {
                clear();
                return false;
            }
            // The run stores an index, not a pointer, so it still holds after realloc moves the
            // pixels.
            runs[runCount++] = InkRun{start, y, x - start, pixelCount};
            memcpy(pixels + pixelCount, row + start, length * sizeof(uint32_t));
            pixelCount += length;
        }
    }
    return true;
}

void InkRuns::write(const PixelImage &image) const
{
    if (image.bits == nullptr)
        return;
    for (size_t k = 0; k < runCount; ++k) {
        const InkRun &run = runs[k];
        if (run.y < 0 || run.y >= image.height)
            continue;
        int left = run.x < 0 ? 0 : run.x;
        int right = run.x + run.length > image.width ? image.width : run.x + run.length;
        if (left >= right)
            continue;
        uint32_t *row = image.bits + static_cast<size_t>(run.y) * static_cast<size_t>(image.width);
        // A run at x -3 of length 8 skips its first 3 kept pixels and writes 5 from column 0.
        memcpy(row + left, pixels + run.first + (left - run.x), static_cast<size_t>(right - left) * sizeof(uint32_t));
    }
}

void InkRuns::clear()
{
    // Resetting the members after the frees leaves an empty object that can be filled or cleared
    // again.
    free(runs);
    free(pixels);
    *this = InkRuns{};
}
