// Drawing helpers: font creation, solid fills, and the count of drawing objects alive.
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
// The surface's resolution read once, and every font of that surface made until the release
// sized from it: for the paint surface, which is made again when the display changes.
void holdResolutionOf(HDC surface);
void releaseResolution();

// The fonts of the pane display, one of each use in each pane (pane 0 or 1), kept by the
// display from one paint to the next: made as createPointFont makes them, and made again (the
// old one deleted) only when the request comes out at another face, height or weight. The
// caller selects it for one step and selects the previous font back, but never deletes it.
enum FontUse : int { headerFontUse, gridFontUse, numeralFontUse, fontUses };
HFONT keptFontFor(HDC surface, int pane, FontUse use, const FontRequest &request);
// Changes each time keptFontFor makes that pane's font of that use again.
int keptFontSerial(int pane, FontUse use);

void fillSolid(HDC surface, const RECT &rect, COLORREF colour);

// The pixels of the paint surface's image, 32 bits each, rows top down, 0x00RRGGBB; null bits
// for any other surface, or where the image could not be made as such. GDI's pending drawing
// on the surface is flushed first, so that what is written here lands after it.
struct SurfacePixels {
    DWORD *bits;
    int width;
    int height;
};
SurfacePixels pixelsOf(HDC surface);

// The same pixels as the portable pixel code takes them.
inline PixelImage imageOf(const SurfacePixels &pixels)
{
    return {reinterpret_cast<uint32_t *>(pixels.bits), pixels.width, pixels.height};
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
// A 32-bit top-down DIB section and its pixels; where none can be made, an image as
// createImageLike makes it and null pixels.
HBITMAP createPixelImage(HDC surface, int width, int height, DWORD **bits);
HRGN createRegion(const RECT &rect);
void deleteSurface(HDC surface);
void deleteDrawingObject(HGDIOBJ object);
int liveDrawingObjects();

// The off-screen surface for a paint of width x height pixels: made at the first paint and again
// when the size changes or after releasePaintSurface (the display changed), else the one of the
// previous paint. Its image holds that paint's picture, and every paint covers all of it again.
HDC paintSurfaceFor(HDC window, int width, int height);
void releasePaintSurface();
// Everything the display keeps from one paint to the next; for the window's destruction.
void releaseKeptDrawingObjects();

inline Rect toRect(const RECT &r)
{
    return {r.left, r.top, r.right, r.bottom};
}

inline RECT toRECT(const Rect &r)
{
    return {r.left, r.top, r.right, r.bottom};
}

#endif
