// A small DIB section that single digits are drawn in: for their stamps, and to find where their glyphs reach.
#include "view/stamp_scratch.h"

#include "view/drawing.h"

// Prepares a memory surface with its own pixel image, draws one glyph at a time into it and hands
// back the pixels. make must succeed before draw, and each draw overwrites the picture that the
// previous one returned.
bool StampScratch::make(HDC like, HFONT font, int widestAdvance, int boxHeight)
{
    release();
    if (widestAdvance <= 0 || boxHeight <= 0)
        return false;
    originX = boxHeight;
    originY = boxHeight;
    // A margin of one box height surrounds the cell: advance 8 and height 16 give a 40 x 48 image
    // with its origin at (16, 16).
    width = widestAdvance + 2 * boxHeight;
    height = 3 * boxHeight;
    surface = createSurfaceLike(like);
    image = createPixelImage(like, width, height, &bits);
    if (surface == NULL || image == NULL) {
        release();
        return false;
    }
    previous = SelectObject(surface, image);
    SelectObject(surface, font);
    SetBkMode(surface, TRANSPARENT);
    SetTextAlign(surface, TA_LEFT | TA_TOP);
    return true;
}

PixelImage StampScratch::draw(WORD glyph, DWORD background, COLORREF colour)
{
    // GDI may batch its drawing, so it is flushed before the pixels are touched directly and again
    // before they are read.
    GdiFlush();
    DWORD *end = bits + static_cast<size_t>(width) * height;
    for (DWORD *p = bits; p < end; ++p)
        *p = background;
    SetTextColor(surface, colour);
    ExtTextOutW(surface, originX, originY, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(&glyph), 1, NULL);
    GdiFlush();
    return {reinterpret_cast<uint32_t *>(bits), width, height};
}

void StampScratch::release()
{
    if (surface != NULL) {
        // GDI cannot delete a bitmap that is still selected into a surface, so the earlier one
        // goes back first.
        if (previous != NULL)
            SelectObject(surface, previous);
        deleteSurface(surface);
    }
    deleteDrawingObject(image);
    surface = NULL;
    image = NULL;
    previous = NULL;
    bits = nullptr;
}
