// The paint's off-screen picture: its surface, its image and pixels, and the resolution fonts are sized with.
#ifndef PELMORA_VIEW_BACK_BUFFER_H
#define PELMORA_VIEW_BACK_BUFFER_H

#include <windows.h>

#include "view/drawing.h"

struct BackBuffer {
    HDC surface = NULL;
    HBITMAP image = NULL;
    HGDIOBJ previous = NULL;
    DWORD *bits = nullptr;  // the DIB section's pixels; null where the image is not one
    int width = 0;
    int height = 0;
    float ppi = 0;  // read once, when the surface is made

    bool holds(int w, int h) const { return surface != NULL && width == w && height == h; }
    // A surface like the window's holding a w x h image: a 32-bit top-down DIB section whatever
    // the display's depth (the copy to the window converts), or, where none can be made or
    // `withPixels` is false, a compatible bitmap whose pixels are reached only through GDI.
    void make(HDC window, int w, int h, bool withPixels);
    void release();
    // The pixels, once GDI's pending drawing on the surface has landed, so that what is read
    // follows it and what is written lands after it: the one way to the bits.
    SurfacePixels pixels() const;
};

#endif
