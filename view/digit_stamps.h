// The grid's digits drawn by copying what the grid font's text output draws of each digit on
// each background, where that gives the very pixels the text output would.
#ifndef PELMORA_VIEW_DIGIT_STAMPS_H
#define PELMORA_VIEW_DIGIT_STAMPS_H

#include <windows.h>
#include <stdint.h>

#include "view/drawing.h"

// The pixels one digit leaves over its reach, drawn in one colour on one background.
struct DigitStamp;

// One grid paint's use of the stamps kept from paint to paint: begin before the rows, end after.
struct DigitStamper {
    HDC surface = NULL;
    HFONT font = NULL;
    int fontSerial = 0;
    COLORREF text = 0;
    const WORD *glyphs = nullptr;
    SurfacePixels pixels = {};
    bool usable = false;
    // Where stamps are written: the surface's pixels, or a band of rows composed apart whose top
    // left pixel stands at (targetLeft, targetTop) of the picture.
    SurfacePixels target = {};
    int targetLeft = 0;
    int targetTop = 0;
    // The pixels each digit's glyph can touch, around its origin (the top left of its cell), and
    // whether that was found; the least left edge of them all.
    Rect reach[16] = {};
    bool stampable[16] = {};
    int leastLeft = 0;
    // The stamps this paint used for each digit, most recent first: rows repeat their backgrounds.
    static const int recentCount = 4;
    const DigitStamp *recent[16][recentCount] = {};
    // A small image that single digits are drawn in, made when a stamp is first needed.
    HDC scratch = NULL;
    HBITMAP scratchImage = NULL;
    HGDIOBJ scratchPrevious = NULL;
    DWORD *scratchBits = nullptr;
    int scratchWidth = 0;
    int scratchHeight = 0;
    int originX = 0;
    int originY = 0;

    // Usable only on the paint surface's own pixels, with a font whose digits go out by glyph.
    void begin(HDC paintSurface, HFONT gridFont, int serial, const WORD digitGlyphs[16], int widestAdvance,
               int boxHeight);
    // Whether digits with these origins along one row touch no pixel in common, so that the
    // order in which they are drawn cannot matter.
    bool apart(const unsigned char digit[], const int x[], int count) const;
    // Draws the digit with its origin at (x, y) from its stamp for the background it lands on:
    // false, with nothing drawn, where that background is not one plain colour all over the
    // digit's reach, or no stamp can be had for it.
    bool stamp(int digit, int x, int y);
    // The same where the caller has just filled `box` (in the picture) with `colour` and nothing
    // has been drawn over it since: a reach inside it needs no reading of its background.
    bool stampOver(int digit, int x, int y, const Rect &box, uint32_t colour);
    // Stamps from now on go into the band; (x, y) stay positions in the picture, and a digit
    // whose reach leaves the band is not stamped.
    void drawOn(const SurfacePixels &band, int left, int top);
    void end();

    bool place(int digit, const Rect &block, uint32_t background);
    bool makeScratch();
    void drawInScratch(int digit, DWORD background, COLORREF colour);
};

// The stamps kept, for the window's destruction and a change of display.
void releaseDigitStamps();

#endif
