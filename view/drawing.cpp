// Drawing helpers: font creation, solid fills, and the count of drawing objects alive.
#include "view/drawing.h"

#include "view/banded_body.h"
#include "view/digit_stamps.h"
#include "view/kept_ink.h"

#include <string.h>
#if defined(_M_X64) || defined(_M_IX86) || defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define PELMORA_SSE2 1
#endif

namespace {

int liveObjects = 0;

template <typename Handle>
Handle counted(Handle made)
{
    if (made != NULL)
        ++liveObjects;
    return made;
}

// The main window's off-screen surface and its image, kept while the client size stays.
struct KeptSurface {
    HDC surface = NULL;
    HBITMAP image = NULL;
    DWORD *bits = nullptr;
    HGDIOBJ previous = NULL;
    int width = 0;
    int height = 0;
};

KeptSurface kept;

// The font of one use in one pane, with what it was made from.
struct KeptFont {
    HFONT font = NULL;
    const char *face = nullptr;
    int height = 0;
    int weight = 0;
    int serial = 0;
};

KeptFont keptFonts[2][fontUses];
int fontsMade = 0;

// The resolution of a paint's surface, read once at the start of the paint.
struct HeldResolution {
    HDC surface = NULL;
    float ppi = 0;
};

HeldResolution held;

float ppiOf(HDC surface)
{
    if (surface == held.surface)
        return held.ppi;
    return pixelsPerInch(fontDeviceCaps(surface, VERTRES), fontDeviceCaps(surface, VERTSIZE),
                         fontDeviceCaps(surface, LOGPIXELSY));
}

int fontHeightFor(HDC surface, int size, int exact)
{
    if (exact != 0)
        return size;
    return pointFontHeight(size, ppiOf(surface));
}

HFONT fontOfHeight(int height, int weight, const char *faceName)
{
    return counted(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, faceName));
}


}  // namespace

int(WINAPI *fontDeviceCaps)(HDC, int) = GetDeviceCaps;

void holdResolutionOf(HDC surface)
{
    held = HeldResolution{};
    held.ppi = ppiOf(surface);
    held.surface = surface;
}

void releaseResolution()
{
    held = HeldResolution{};
}

HFONT createPointFont(HDC surface, const char *faceName, int size, int exact, int weight)
{
    return fontOfHeight(fontHeightFor(surface, size, exact), weight, faceName);
}

HFONT keptFontFor(HDC surface, int pane, FontUse use, const FontRequest &request)
{
    KeptFont &slot = keptFonts[pane == 0 ? 0 : 1][use];
    int height = fontHeightFor(surface, request.size, request.exact);
    if (slot.font != NULL && slot.height == height && slot.weight == request.weight &&
        strcmp(slot.face, request.face) == 0)
        return slot.font;
    deleteDrawingObject(slot.font);
    slot.font = fontOfHeight(height, request.weight, request.face);
    slot.face = request.face;
    slot.height = height;
    slot.weight = request.weight;
    slot.serial = ++fontsMade;
    return slot.font;
}

int keptFontSerial(int pane, FontUse use)
{
    return keptFonts[pane == 0 ? 0 : 1][use].serial;
}

void fillSolid(HDC surface, const RECT &rect, COLORREF colour)
{
    if (fillPixels(pixelsOf(surface), rect, colour))
        return;
    HBRUSH brush = counted(CreateSolidBrush(colour));
    FillRect(surface, &rect, brush);
    deleteDrawingObject(brush);
}

SurfacePixels pixelsOf(HDC surface)
{
    if (surface == NULL || surface != kept.surface || kept.bits == nullptr)
        return {nullptr, 0, 0};
    GdiFlush();
    return {kept.bits, kept.width, kept.height};
}

bool fillPixels(const SurfacePixels &pixels, const RECT &rect, COLORREF colour)
{
    if (pixels.bits == nullptr || (colour >> 24) != 0 || rect.left > rect.right || rect.top > rect.bottom)
        return false;
    LONG left = rect.left < 0 ? 0 : rect.left;
    LONG top = rect.top < 0 ? 0 : rect.top;
    LONG right = rect.right > pixels.width ? pixels.width : rect.right;
    LONG bottom = rect.bottom > pixels.height ? pixels.height : rect.bottom;
    DWORD pixel = pixelOf(colour);
    if (left >= right)
        return true;
    for (LONG y = top; y < bottom; ++y) {
        DWORD *row = pixels.bits + static_cast<size_t>(y) * static_cast<size_t>(pixels.width);
        LONG x = left;
#ifdef PELMORA_SSE2
        // Four pixels a store, through the cache: the boxes and glyphs drawn next read them.
        __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
        for (; x + 4 <= right; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + x), four);
#endif
        for (; x < right; ++x)
            row[x] = pixel;
    }
    return true;
}

SIZE extentOfFF(HDC surface)
{
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(surface, "FF", 2, &extent);
    return extent;
}

HDC createSurfaceLike(HDC surface)
{
    return counted(CreateCompatibleDC(surface));
}

HBITMAP createImageLike(HDC surface, int width, int height)
{
    return counted(CreateCompatibleBitmap(surface, width, height));
}

HBITMAP createPixelImage(HDC surface, int width, int height, DWORD **bits)
{
    *bits = nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *memory = nullptr;
    HBITMAP image = width > 0 && height > 0 ? CreateDIBSection(surface, &info, DIB_RGB_COLORS, &memory, NULL, 0) : NULL;
    if (image == NULL || memory == nullptr)
        return createImageLike(surface, width, height);
    *bits = static_cast<DWORD *>(memory);
    return counted(image);
}

HRGN createRegion(const RECT &rect)
{
    return counted(CreateRectRgnIndirect(&rect));
}

void deleteSurface(HDC surface)
{
    if (surface != NULL && DeleteDC(surface))
        --liveObjects;
}

void deleteDrawingObject(HGDIOBJ object)
{
    if (object != NULL && DeleteObject(object))
        --liveObjects;
}

HDC paintSurfaceFor(HDC window, int width, int height)
{
    if (kept.surface != NULL && kept.width == width && kept.height == height)
        return kept.surface;
    releasePaintSurface();
    kept.surface = createSurfaceLike(window);
    // Composed at 32 bits a pixel whatever the display's depth; the copy to the window converts.
    kept.image = createPixelImage(window, width, height, &kept.bits);
    kept.previous = SelectObject(kept.surface, kept.image);
    kept.width = width;
    kept.height = height;
    holdResolutionOf(kept.surface);
    return kept.surface;
}

void releasePaintSurface()
{
    if (kept.surface == NULL)
        return;
    releaseResolution();
    releaseKeptInk();
    releaseDigitStamps();
    releaseBandedBodies();
    SelectObject(kept.surface, kept.previous);
    deleteSurface(kept.surface);
    deleteDrawingObject(kept.image);
    kept = KeptSurface{};
}

void releaseKeptDrawingObjects()
{
    releasePaintSurface();
    for (auto &pane : keptFonts)
        for (KeptFont &slot : pane) {
            deleteDrawingObject(slot.font);
            slot = KeptFont{};
        }
}

int liveDrawingObjects()
{
    return liveObjects;
}
