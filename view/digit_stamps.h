// The grid's digits drawn by copying what the grid font's text output draws of each digit on
// each background, where that gives the very pixels the text output would.
#ifndef PELMORA_VIEW_DIGIT_STAMPS_H
#define PELMORA_VIEW_DIGIT_STAMPS_H

#include <windows.h>
#include <stdint.h>

#include "view/drawing.h"
#include "view/grid_face.h"
#include "view/stamp_scratch.h"

// The pixels one digit leaves over its reach, drawn in one colour on one background with one font.
struct DigitStamp {
    int fontSerial;
    COLORREF text;
    uint32_t background;
    int digit;
    uint32_t *pixels;  // owned
};

// The stamps the renderer keeps from paint to paint, keyed by everything their pixels follow:
// enough for every digit on a few backgrounds in both panes; when full, all are dropped.
struct DigitStamps {
    static const int capacity = 256;
    DigitStamp stamps[capacity];
    int count = 0;
    int made = 0;      // stamps made so far, for the tests
    int releases = 0;  // changes whenever stamps are dropped, so that no pointer to one outlives it

    const DigitStamp *find(int fontSerial, COLORREF text, uint32_t background, int digit) const;
    // Takes the stamp, and its pixels, in.
    const DigitStamp *add(const DigitStamp &stamp);
    void release();
};

// One grid paint's use of the kept stamps, row by row. Its scratch image, made when a stamp is
// first needed, goes with it.
struct DigitStamper {
    DigitStamps &kept;
    const GridFace &face;
    HDC surface;
    HFONT font;
    COLORREF text;
    // The picture's pixels, taken afresh for each row.
    SurfacePixels target = {nullptr, 0, 0};
    // The stamps this paint used for each digit, most recent first: rows repeat their backgrounds.
    static const int recentCount = 4;
    const DigitStamp *recent[16][recentCount] = {};
    int releasesSeen;
    StampScratch scratch;
    bool scratchTried = false;

    DigitStamper(DigitStamps &stamps, const GridFace &gridFace, HDC paintSurface, HFONT gridFont, COLORREF textColour);

    // Whether digits with these origins along one row touch no pixel in common, so that the
    // order in which they are drawn cannot matter.
    bool apart(const unsigned char digit[], const int x[], int count) const;
    // Draws the digit with its origin at (x, y) from its stamp for the background it lands on:
    // false, with nothing drawn, where that background is not one plain colour all over the
    // digit's reach, or no stamp can be had for it.
    bool stamp(int digit, int x, int y);
    // The same where the caller has just filled `box` with `colour` and nothing has been drawn
    // over it since: a reach inside it needs no reading of its background.
    bool stampOver(int digit, int x, int y, const Rect &box, uint32_t colour);

    bool place(int digit, const Rect &block, uint32_t background);
    // Forgets the recent stamps once the kept ones were dropped.
    void followReleases();
};

#endif
