// What a drawing left on a plain background, kept as runs of pixels to be written again over the same background.
#ifndef PELMORA_VIEW_INK_RUNS_H
#define PELMORA_VIEW_INK_RUNS_H

#include <stddef.h>
#include <stdint.h>

#include "view/rect.h"

// An image of 32-bit pixels, rows top down, `width` pixels a row.
struct PixelImage {
    uint32_t *bits;
    int width;
    int height;
};

// One run of pixels along a row, its colours at `first` onwards in the kept pixels.
struct InkRun {
    int x;
    int y;
    int length;
    size_t first;
};

// The pixels of an area that differ from its background, row by row. Owns its memory.
struct InkRuns {
    InkRun *runs = nullptr;
    size_t runCount = 0;
    size_t runCapacity = 0;
    uint32_t *pixels = nullptr;
    size_t pixelCount = 0;
    size_t pixelCapacity = 0;

    // Keeps every pixel of the area (cut to the image) that is not the background; false, with
    // nothing kept, where the memory for it could not be had.
    bool take(const PixelImage &image, const Rect &area, uint32_t background);
    // Writes the kept pixels back in their places, cut to the image.
    void write(const PixelImage &image) const;
    void clear();
};

#endif
