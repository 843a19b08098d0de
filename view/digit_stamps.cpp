// The grid's digits drawn by copying what the grid font's text output draws of each digit on
// each background, where that gives the very pixels the text output would.
#include "view/digit_stamps.h"

#include <stdlib.h>

#include "view/pixel_blocks.h"

struct DigitStamp {
    int fontSerial;
    COLORREF text;
    DWORD background;
    int digit;
    uint32_t *pixels;
};

namespace {

// What one font's digits can touch, found once for the font.
struct KeptReach {
    int fontSerial = 0;
    bool found[16] = {};
    Rect reach[16] = {};
};


// Two fonts: one for each pane.
KeptReach keptReach[2];
int nextReach = 0;

// Enough for every digit on a few backgrounds in both panes; when full, all are dropped.
const int stampCapacity = 256;
DigitStamp stamps[stampCapacity];
int stampCount = 0;

void dropStamps()
{
    for (int k = 0; k < stampCount; ++k)
        free(stamps[k].pixels);
    stampCount = 0;
}

Rect moved(const Rect &r, int x, int y)
{
    return {r.left + x, r.top + y, r.right + x, r.bottom + y};
}

}  // namespace

void DigitStamper::begin(HDC paintSurface, HFONT gridFont, int serial, const WORD digitGlyphs[16], int widestAdvance,
                         int boxHeight)
{
    *this = DigitStamper{};
    surface = paintSurface;
    font = gridFont;
    fontSerial = serial;
    glyphs = digitGlyphs;
    text = GetTextColor(paintSurface);
    pixels = pixelsOf(paintSurface);
    target = pixels;
    if (pixels.bits == nullptr || widestAdvance <= 0 || boxHeight <= 0)
        return;
    // Room for any glyph reaching a box's height past its cell on each side.
    originX = boxHeight;
    originY = boxHeight;
    scratchWidth = widestAdvance + 2 * boxHeight;
    scratchHeight = 3 * boxHeight;

    KeptReach *kept = nullptr;
    for (KeptReach &k : keptReach)
        if (k.fontSerial == serial)
            kept = &k;
    if (kept == nullptr) {
        if (!makeScratch())
            return;
        kept = &keptReach[nextReach];
        nextReach = (nextReach + 1) % 2;
        *kept = KeptReach{};
        // A pixel the glyph touches at all changes under white on black or under black on white.
        for (int d = 0; d < 16; ++d) {
            PixelImage image = imageOf(SurfacePixels{scratchBits, scratchWidth, scratchHeight});
            drawInScratch(d, 0x00000000, RGB(255, 255, 255));
            Rect onBlack = differingBlock(image, 0x00000000);
            drawInScratch(d, 0x00FFFFFF, RGB(0, 0, 0));
            Rect onWhite = differingBlock(image, 0x00FFFFFF);
            Rect r = unionOfBlocks(onBlack, onWhite);
            // A glyph reaching the scratch's edge may reach further: left to the text output.
            bool inside = r.right > r.left && r.left > 0 && r.top > 0 && r.right < scratchWidth &&
                          r.bottom < scratchHeight;
            kept->found[d] = inside;
            kept->reach[d] = inside ? moved(r, -originX, -originY) : Rect{0, 0, 0, 0};
        }
        kept->fontSerial = serial;
    }
    leastLeft = 0;
    bool first = true;
    for (int d = 0; d < 16; ++d) {
        stampable[d] = kept->found[d];
        reach[d] = kept->reach[d];
        if (stampable[d] && (first || reach[d].left < leastLeft)) {
            leastLeft = reach[d].left;
            first = false;
        }
    }
    usable = !first;
}

bool DigitStamper::apart(const unsigned char digit[], const int x[], int count) const
{
    for (int j = 0; j < count; ++j) {
        if (!stampable[digit[j]])
            return false;
        int right = x[j] + reach[digit[j]].right;
        for (int k = j + 1; k < count && x[k] + leastLeft < right; ++k)
            if (x[k] + reach[digit[k]].left < right)
                return false;
    }
    return true;
}

bool DigitStamper::stamp(int digit, int x, int y)
{
    if (!usable || !stampable[digit])
        return false;
    Rect block = moved(reach[digit], x - targetLeft, y - targetTop);
    uint32_t background = 0;
    if (!isPlainBlock(imageOf(target), block, &background))
        return false;
    return place(digit, block, background);
}

bool DigitStamper::stampOver(int digit, int x, int y, const Rect &box, uint32_t colour)
{
    if (!usable || !stampable[digit])
        return false;
    Rect r = moved(reach[digit], x, y);
    if (r.left < box.left || r.top < box.top || r.right > box.right || r.bottom > box.bottom)
        return stamp(digit, x, y);
    Rect block = moved(r, -targetLeft, -targetTop);
    if (target.bits == nullptr || block.left < 0 || block.top < 0 || block.right > target.width ||
        block.bottom > target.height || block.left >= block.right || block.top >= block.bottom)
        return false;
    return place(digit, block, colour);
}

// Copies the digit's stamp on that background into the target's block, making the stamp first
// where it is new.
bool DigitStamper::place(int digit, const Rect &block, uint32_t background)
{
    PixelImage image = imageOf(target);
    const DigitStamp *found = nullptr;
    const DigitStamp **seen = recent[digit];
    for (int k = 0; k < recentCount && seen[k] != nullptr && found == nullptr; ++k)
        if (seen[k]->background == background)
            found = seen[k];
    for (int k = 0; k < stampCount && found == nullptr; ++k) {
        const DigitStamp &s = stamps[k];
        if (s.digit == digit && s.background == background && s.text == text && s.fontSerial == fontSerial)
            found = &s;
    }
    int w = block.right - block.left;
    int h = block.bottom - block.top;
    if (found == nullptr) {
        if (!makeScratch())
            return false;
        uint32_t *copy = static_cast<uint32_t *>(malloc(static_cast<size_t>(w) * h * sizeof(uint32_t)));
        if (copy == nullptr)
            return false;
        drawInScratch(digit, background, text);
        copyBlockOut(imageOf(SurfacePixels{scratchBits, scratchWidth, scratchHeight}), originX + reach[digit].left,
                     originY + reach[digit].top, w, h, copy);
        if (stampCount == stampCapacity) {
            dropStamps();
            for (auto &list : recent)
                for (const DigitStamp *&entry : list)
                    entry = nullptr;
        }
        stamps[stampCount] = DigitStamp{fontSerial, text, background, digit, copy};
        found = &stamps[stampCount++];
    }
    if (seen[0] != found) {
        int k = 1;
        while (k < recentCount - 1 && seen[k] != nullptr && seen[k] != found)
            ++k;
        for (; k > 0; --k)
            seen[k] = seen[k - 1];
        seen[0] = found;
    }
    copyBlockIn(image, block.left, block.top, w, h, found->pixels);
    return true;
}

void DigitStamper::drawOn(const SurfacePixels &band, int left, int top)
{
    target = band;
    targetLeft = left;
    targetTop = top;
}

void DigitStamper::end()
{
    if (scratch != NULL) {
        SelectObject(scratch, scratchPrevious);
        deleteSurface(scratch);
        deleteDrawingObject(scratchImage);
    }
    *this = DigitStamper{};
}

bool DigitStamper::makeScratch()
{
    if (scratch != NULL)
        return scratchBits != nullptr;
    scratch = createSurfaceLike(surface);
    if (scratch == NULL)
        return false;
    scratchImage = createPixelImage(surface, scratchWidth, scratchHeight, &scratchBits);
    scratchPrevious = SelectObject(scratch, scratchImage);
    SelectObject(scratch, font);
    SetBkMode(scratch, TRANSPARENT);
    SetTextAlign(scratch, GetTextAlign(surface));
    return scratchBits != nullptr;
}

void DigitStamper::drawInScratch(int digit, DWORD background, COLORREF colour)
{
    GdiFlush();
    DWORD *end = scratchBits + static_cast<size_t>(scratchWidth) * scratchHeight;
    for (DWORD *p = scratchBits; p < end; ++p)
        *p = background;
    SetTextColor(scratch, colour);
    ExtTextOutW(scratch, originX, originY, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(&glyphs[digit]), 1, NULL);
    GdiFlush();
}

void releaseDigitStamps()
{
    dropStamps();
    for (KeptReach &k : keptReach)
        k = KeptReach{};
    nextReach = 0;
}
