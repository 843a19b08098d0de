// The paint's off-screen picture: its surface, its image and pixels, and the resolution fonts are sized with.
#include "view/back_buffer.h"

void BackBuffer::make(HDC window, int w, int h, bool withPixels)
{
    release();
    surface = createSurfaceLike(window);
    image = withPixels ? createPixelImage(window, w, h, &bits) : NULL;
    if (image == NULL)
        image = createImageLike(window, w, h);
    previous = SelectObject(surface, image);
    width = w;
    height = h;
    ppi = pixelsPerInchOf(surface);
}

void BackBuffer::release()
{
    if (surface != NULL) {
        SelectObject(surface, previous);
        deleteSurface(surface);
    }
    deleteDrawingObject(image);
    *this = BackBuffer{};
}

SurfacePixels BackBuffer::pixels() const
{
    if (bits == nullptr)
        return {nullptr, 0, 0};
    // GDI may batch calls on a surface; direct access to a DIB section's bits must come after them.
    GdiFlush();
    return {bits, width, height};
}
