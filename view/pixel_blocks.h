// Blocks of an image's pixels: whether one is all one colour, where pixels differ from a
// background, and copies in and out.
#ifndef PELMORA_VIEW_PIXEL_BLOCKS_H
#define PELMORA_VIEW_PIXEL_BLOCKS_H

#include <stdint.h>

#include "view/ink_runs.h"
#include "view/rect.h"

// True when the block lies wholly inside the image, holds at least one pixel, and every pixel
// in it has one value, which is given back.
bool isPlainBlock(const PixelImage &image, const Rect &block, uint32_t *colour);

// The smallest block holding every pixel of the image that is not the background; an empty
// rectangle (right <= left) where there is none.
Rect differingBlock(const PixelImage &image, uint32_t background);

// The smallest block holding both (either may be empty).
Rect unionOfBlocks(const Rect &a, const Rect &b);

// Copies a w x h block out of the image from (x, y), which the caller keeps inside it.
void copyBlockOut(const PixelImage &image, int x, int y, int w, int h, uint32_t *block);
// Copies a w x h block into the image at (x, y), which the caller keeps inside it.
void copyBlockIn(const PixelImage &image, int x, int y, int w, int h, const uint32_t *block);

#endif
