// What the numerals and headers drew over their plain backgrounds, kept from one paint to the
// next as pixels and written back while what they were drawn from stays the same.
#include "view/kept_ink.h"

#include <string.h>

#include "view/drawing.h"
#include "view/ink_runs.h"

namespace {

struct KeptInk {
    bool held = false;
    InkKey key = {};
    InkRuns ink;
};

KeptInk keptInk[inkSlots];

bool sameKey(const InkKey &a, const InkKey &b)
{
    return EqualRect(&a.area, &b.area) && a.background == b.background && a.ink == b.ink &&
           a.fontSerial == b.fontSerial && a.icon == b.icon && EqualRect(&a.textRect, &b.textRect) && a.format == b.format &&
           strcmp(a.text, b.text) == 0;
}

}  // namespace

static_assert(sizeof(DWORD) == sizeof(uint32_t), "the surface's pixels are 32-bit words");

bool writeKeptInk(HDC surface, InkSlot slot, const InkKey &key)
{
    KeptInk &kept = keptInk[slot];
    if (!kept.held || !sameKey(kept.key, key))
        return false;
    SurfacePixels pixels = pixelsOf(surface);
    if (pixels.bits == nullptr)
        return false;
    kept.ink.write(imageOf(pixels));
    return true;
}

const InkRuns *keptInkRuns(InkSlot slot, const InkKey &key)
{
    const KeptInk &kept = keptInk[slot];
    return kept.held && sameKey(kept.key, key) ? &kept.ink : nullptr;
}

void keepInk(HDC surface, InkSlot slot, const InkKey &key)
{
    KeptInk &kept = keptInk[slot];
    kept.held = false;
    SurfacePixels pixels = pixelsOf(surface);
    // Only a plain RGB background is filled as that exact pixel.
    if (pixels.bits == nullptr || (key.background >> 24) != 0)
        return;
    kept.held = kept.ink.take(imageOf(pixels), toRect(key.area), pixelOf(key.background));
    kept.key = key;
}

void releaseKeptInk()
{
    for (KeptInk &kept : keptInk) {
        kept.ink.clear();
        kept.held = false;
    }
}
