// The large numeral behind each pane's grid, kept from one paint to the next as the pixels it left.
#include "view/kept_numerals.h"

#include "view/drawing.h"
#include "view/ink_runs.h"

namespace {

// keepNumeral fills a pane's slot, writeKeptNumeral replays it while the key still matches, and
// releaseKeptNumerals empties both. Key and ink count only while held is set.
struct KeptNumeral {
    bool held = false;
    NumeralKey key = {};
    InkRuns ink;
};

KeptNumeral keptNumerals[2];

bool sameKey(const NumeralKey &a, const NumeralKey &b)
{
    // A kept font gets a new serial each time it is made, so a remade font fails the match even
    // where area and colours agree.
    return EqualRect(&a.area, &b.area) && a.background == b.background && a.ink == b.ink &&
           a.fontSerial == b.fontSerial;
}

PixelImage imageOf(const SurfacePixels &pixels)
{
    return {reinterpret_cast<uint32_t *>(pixels.bits), pixels.width, pixels.height};
}

uint32_t pixelOf(COLORREF colour)
{
    // COLORREF has red in its low byte, the pixel word has blue there: RGB(255, 128, 0) is
    // 0x000080FF and becomes 0x00FF8000.
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

}  // namespace

static_assert(sizeof(DWORD) == sizeof(uint32_t), "the surface's pixels are 32-bit words");

bool writeKeptNumeral(HDC surface, int pane, const NumeralKey &key)
{
    KeptNumeral &kept = keptNumerals[pane == 0 ? 0 : 1];
    if (!kept.held || !sameKey(kept.key, key))
        return false;
    SurfacePixels pixels = pixelsOf(surface);
    if (pixels.bits == nullptr)
        return false;
    kept.ink.write(imageOf(pixels));
    return true;
}

void keepNumeral(HDC surface, int pane, const NumeralKey &key)
{
    KeptNumeral &kept = keptNumerals[pane == 0 ? 0 : 1];
    // Cleared before the checks, so an early return leaves the slot empty instead of holding ink
    // under an outdated key.
    kept.held = false;
    SurfacePixels pixels = pixelsOf(surface);
    // Only a plain RGB background is filled as that exact pixel.
    if (pixels.bits == nullptr || (key.background >> 24) != 0)
        return;
    Rect area = toRect(key.area);
    kept.held = kept.ink.take(imageOf(pixels), area, pixelOf(key.background));
    kept.key = key;
}

void releaseKeptNumerals()
{
    for (KeptNumeral &kept : keptNumerals) {
        kept.ink.clear();
        kept.held = false;
    }
}
