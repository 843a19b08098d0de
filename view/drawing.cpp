// Drawing helpers: font creation, solid fills, and the count of drawing objects alive.
#include "view/drawing.h"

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
    HGDIOBJ previous = NULL;
    int width = 0;
    int height = 0;
};

KeptSurface kept;

}  // namespace

HFONT createPointFont(HDC surface, const char *faceName, int size, int exact, int weight)
{
    int height = size;
    if (exact == 0) {
        float ppi = pixelsPerInch(GetDeviceCaps(surface, VERTRES), GetDeviceCaps(surface, VERTSIZE),
                                  GetDeviceCaps(surface, LOGPIXELSY));
        height = pointFontHeight(size, ppi);
    }
    return counted(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, faceName));
}

HFONT createFontFrom(HDC surface, const FontRequest &request)
{
    return createPointFont(surface, request.face, request.size, request.exact, request.weight);
}

void fillSolid(HDC surface, const RECT &rect, COLORREF colour)
{
    HBRUSH brush = counted(CreateSolidBrush(colour));
    FillRect(surface, &rect, brush);
    deleteDrawingObject(brush);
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
    kept.image = createImageLike(window, width, height);
    kept.previous = SelectObject(kept.surface, kept.image);
    kept.width = width;
    kept.height = height;
    return kept.surface;
}

void releasePaintSurface()
{
    if (kept.surface == NULL)
        return;
    SelectObject(kept.surface, kept.previous);
    deleteSurface(kept.surface);
    deleteDrawingObject(kept.image);
    kept = KeptSurface{};
}

void releaseKeptDrawingObjects()
{
    releasePaintSurface();
}

int liveDrawingObjects()
{
    return liveObjects;
}
