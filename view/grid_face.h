// What a grid font gives its digits, found once when the renderer makes the font.
#ifndef PELMORA_VIEW_GRID_FACE_H
#define PELMORA_VIEW_GRID_FACE_H

#include <windows.h>

#include "view/rect.h"

struct GridFace {
    int fontSerial = 0;  // the kept grid font these facts are of; 0 for none
    SIZE ff = {0, 0};    // the extent of "FF"
    // The advance of each digit, and the height of the box an opaque text output fills behind them.
    int advance[16] = {};
    int widestAdvance = 0;
    int boxHeight = 0;
    // Each digit's glyph, where a TrueType font has all sixteen: text output by glyph skips the
    // language processing that digits never need.
    WORD glyph[16] = {};
    bool byGlyph = false;
    // The pixels each digit's glyph can touch around its origin (the top left of its cell), where
    // that was found; the least left edge of them; whether any was found.
    Rect reach[16] = {};
    bool stampable[16] = {};
    int leastLeft = 0;
    bool reachKnown = false;
};

// Of the font, measured on the surface (which holds the font's resolution).
GridFace findGridFace(HDC surface, HFONT font, int fontSerial);

// What the text column's font gives its characters: the advance of a half-width one (a
// full-width one takes two), and the height of the box behind them.
struct TextFace {
    int fontSerial = 0;
    int advance = 0;
    int boxHeight = 0;
};

TextFace findTextFace(HDC surface, HFONT font, int fontSerial);

#endif
