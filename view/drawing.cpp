// Drawing helpers: font creation, solid fills, direct pixel fills, and the count of drawing objects alive.
#include "view/drawing.h"

#if defined(_M_X64) || defined(_M_IX86) || defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#include <intrin.h>
#define PELMORA_SSE2 1
#endif

namespace {

// Drawing objects made and not yet deleted: a count for the leak tests, not a cache.
int liveObjects = 0;

template <typename Handle>
Handle counted(Handle made)
{
    if (made != NULL)
        ++liveObjects;
    return made;
}

HFONT fontOfHeight(int height, int weight, const char *faceName)
{
    return counted(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, faceName));
}

}  // namespace

int(WINAPI *fontDeviceCaps)(HDC, int) = GetDeviceCaps;

float pixelsPerInchOf(HDC surface)
{
    return pixelsPerInch(fontDeviceCaps(surface, VERTRES), fontDeviceCaps(surface, VERTSIZE),
                         fontDeviceCaps(surface, LOGPIXELSY));
}

int fontHeightAt(float ppi, int size, int exact)
{
    return exact != 0 ? size : pointFontHeight(size, ppi);
}

HFONT createFontAt(float ppi, const FontRequest &request)
{
    return fontOfHeight(fontHeightAt(ppi, request.size, request.exact), request.weight, request.face);
}

HFONT createPointFont(HDC surface, const char *faceName, int size, int exact, int weight)
{
    // Pixel sizes need no resolution.
    float ppi = exact != 0 ? 0.0f : pixelsPerInchOf(surface);
    return createFontAt(ppi, FontRequest{faceName, size, exact, weight});
}

void fillSolid(HDC surface, const RECT &rect, COLORREF colour)
{
    HBRUSH brush = counted(CreateSolidBrush(colour));
    FillRect(surface, &rect, brush);
    deleteDrawingObject(brush);
}

bool fillPixels(const SurfacePixels &pixels, const RECT &rect, COLORREF colour)
{
    if (pixels.bits == nullptr || !plainColour(colour) || rect.left > rect.right || rect.top > rect.bottom)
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
        // A long row as one string store: the processor writes whole cache lines of it without
        // reading them first, which a picture no longer in the cache would otherwise cost.
        if (right - left >= 256) {
            __stosd(reinterpret_cast<unsigned long *>(row + left), pixel, static_cast<size_t>(right - left));
            continue;
        }
        // Four pixels a store, through the cache: the glyphs drawn next read them.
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
    if (width <= 0 || height <= 0)
        return NULL;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *memory = nullptr;
    HBITMAP image = counted(CreateDIBSection(surface, &info, DIB_RGB_COLORS, &memory, NULL, 0));
    if (image != NULL && memory == nullptr) {
        deleteDrawingObject(image);
        return NULL;
    }
    *bits = static_cast<DWORD *>(memory);
    return image;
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

int liveDrawingObjects()
{
    return liveObjects;
}
