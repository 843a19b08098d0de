// Drawing helpers: font creation, solid fills, direct pixel fills, and the count of drawing objects alive.
#ifndef PELMORA_VIEW_DRAWING_H
#define PELMORA_VIEW_DRAWING_H

#include <windows.h>

#include "view/font_math.h"
#include "view/ink_runs.h"
#include "view/rect.h"

// A new font owned by the caller: size in tenths of a point (exact 0, converted with the
// surface's physical resolution) or in pixels (exact 1).
HFONT createPointFont(HDC surface, const char *faceName, int size, int exact, int weight);

// What point sizes are converted with: the surface's VERTRES, VERTSIZE and LOGPIXELSY as
// GetDeviceCaps gives them, or as a test's stand-in for another device gives them.
extern int(WINAPI *fontDeviceCaps)(HDC, int);
float pixelsPerInchOf(HDC surface);
// The font createPointFont makes for that request at that resolution.
HFONT createFontAt(float ppi, const FontRequest &request);
// The CreateFontA height of a request at that resolution.
int fontHeightAt(float ppi, int size, int exact);

// Fills with a solid brush (FillRect).
void fillSolid(HDC surface, const RECT &rect, COLORREF colour);

// An image's pixels, 32 bits each, rows top down, 0x00RRGGBB; null bits where there are none.
struct SurfacePixels {
    DWORD *bits;
    int width;
    int height;
};

// The same pixels as the portable pixel code takes them.
inline PixelImage imageOf(const SurfacePixels &pixels)
{
    return {reinterpret_cast<uint32_t *>(pixels.bits), pixels.width, pixels.height};
}

// Whether GDI draws the colour as the RGB value it holds (no palette index or other flag).
inline bool plainColour(COLORREF colour)
{
    return (colour >> 24) == 0;
}

// A plain RGB colour as the image's pixel holds it: 0x00BBGGRR becomes 0x00RRGGBB.
inline uint32_t pixelOf(COLORREF colour)
{
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) | (static_cast<uint32_t>(GetGValue(colour)) << 8) |
           GetBValue(colour);
}

// Fills the rectangle (right and bottom exclusive, cut to the image) with the colour as a solid
// brush or an opaque text box would: false, with nothing drawn, where that is not certain (no
// pixels, a colour that is not a plain RGB value, a rectangle with its edges swapped).
bool fillPixels(const SurfacePixels &pixels, const RECT &rect, COLORREF colour);

// The extent of "FF" in the font the surface holds.
SIZE extentOfFF(HDC surface);

// Every drawing object the display makes goes through these, so that a count of the ones not
// yet deleted can show a leak: the platform's own count is not available everywhere.
HDC createSurfaceLike(HDC surface);
HBITMAP createImageLike(HDC surface, int width, int height);
// A 32-bit top-down DIB section and its pixels; null (and null pixels) where none can be made.
HBITMAP createPixelImage(HDC surface, int width, int height, DWORD **bits);
HRGN createRegion(const RECT &rect);
void deleteSurface(HDC surface);
void deleteDrawingObject(HGDIOBJ object);
int liveDrawingObjects();

inline Rect toRect(const RECT &r)
{
    return {r.left, r.top, r.right, r.bottom};
}

inline RECT toRECT(const Rect &r)
{
    return {r.left, r.top, r.right, r.bottom};
}

#endif
