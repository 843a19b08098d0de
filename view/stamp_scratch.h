// A small DIB section that single digits are drawn in: for their stamps, and to find where their glyphs reach.
#ifndef PELMORA_VIEW_STAMP_SCRATCH_H
#define PELMORA_VIEW_STAMP_SCRATCH_H

#include <windows.h>

#include "view/ink_runs.h"

// Released by its owner's scope on every way out.
struct StampScratch {
    HDC surface = NULL;
    HBITMAP image = NULL;
    HGDIOBJ previous = NULL;
    DWORD *bits = nullptr;
    int width = 0;
    int height = 0;
    // Where a digit's origin (the top left of its cell) is drawn.
    int originX = 0;
    int originY = 0;

    StampScratch() = default;
    StampScratch(const StampScratch &) = delete;
    StampScratch &operator=(const StampScratch &) = delete;
    ~StampScratch() { release(); }

    // Room for any glyph reaching a box's height past its cell on each side, in the font given;
    // false where the image or its pixels could not be had.
    bool make(HDC like, HFONT font, int widestAdvance, int boxHeight);
    // Fills the image with the background and draws the glyph at the origin in the colour: its
    // pixels once GDI has drawn them.
    PixelImage draw(WORD glyph, DWORD background, COLORREF colour);
    void release();
};

#endif
