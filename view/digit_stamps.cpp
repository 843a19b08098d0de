// The grid's digits drawn by copying what the grid font's text output draws of each digit on
// each background, where that gives the very pixels the text output would.
#include "view/digit_stamps.h"

#include <stdlib.h>

#include "view/pixel_blocks.h"

namespace {

Rect moved(const Rect &r, int x, int y)
{
    return {r.left + x, r.top + y, r.right + x, r.bottom + y};
}

}  // namespace

// The pointer returned aims into the array itself, so it holds only until the next release, which
// `add` can also trigger.
const DigitStamp *DigitStamps::find(int fontSerial, COLORREF text, uint32_t background, int digit) const
{
    for (int k = 0; k < count; ++k) {
        const DigitStamp &s = stamps[k];
        if (s.digit == digit && s.background == background && s.text == text && s.fontSerial == fontSerial)
            return &s;
    }
    return nullptr;
}

const DigitStamp *DigitStamps::add(const DigitStamp &stamp)
{
    // A full array is emptied before the new stamp goes into slot 0, so one `add` can invalidate
    // every pointer handed out earlier.
    if (count == capacity)
        release();
    stamps[count] = stamp;
    ++made;
    return &stamps[count++];
}

void DigitStamps::release()
{
    for (int k = 0; k < count; ++k)
        free(stamps[k].pixels);
    count = 0;
    ++releases;
}

// The stamps and the face are held by reference and must outlive the stamper.
DigitStamper::DigitStamper(DigitStamps &stamps, const GridFace &gridFace, HDC paintSurface, HFONT gridFont,
                           COLORREF textColour)
    : kept(stamps), face(gridFace), surface(paintSurface), font(gridFont), text(textColour),
      releasesSeen(stamps.releases)
{
}

void DigitStamper::followReleases()
{
    if (releasesSeen == kept.releases)
        return;
    // A slot is refilled after a release, so an old entry could show another digit's stamp or
    // pixels already freed.
    for (auto &list : recent)
        for (const DigitStamp *&entry : list)
            entry = nullptr;
    releasesSeen = kept.releases;
}

bool DigitStamper::apart(const unsigned char digit[], const int x[], int count) const
{
    for (int j = 0; j < count; ++j) {
        if (!face.stampable[digit[j]])
            return false;
        int right = x[j] + face.reach[digit[j]].right;
        // Stopping early needs `x` in ascending order and `leastLeft` no greater than any digit's
        // left reach. Right edges are exclusive: with `right` at 18, a digit starting at 18 is
        // clear and one starting at 17 overlaps.
        for (int k = j + 1; k < count && x[k] + face.leastLeft < right; ++k)
            if (x[k] + face.reach[digit[k]].left < right)
                return false;
    }
    return true;
}

bool DigitStamper::stamp(int digit, int x, int y)
{
    if (!face.stampable[digit])
        return false;
    Rect block = moved(face.reach[digit], x, y);
    uint32_t background = 0;
    if (!isPlainBlock(imageOf(target), block, &background))
        return false;
    return place(digit, block, background);
}

bool DigitStamper::stampOver(int digit, int x, int y, const Rect &box, uint32_t colour)
{
    if (!face.stampable[digit])
        return false;
    Rect block = moved(face.reach[digit], x, y);
    // Outside the box the background is unknown, so `stamp` reads it from the picture.
    if (block.left < box.left || block.top < box.top || block.right > box.right || block.bottom > box.bottom)
        return stamp(digit, x, y);
    // No pixels are read on this path, so the block's bounds are checked here before the copy
    // writes to it.
    if (target.bits == nullptr || block.left < 0 || block.top < 0 || block.right > target.width ||
        block.bottom > target.height || block.left >= block.right || block.top >= block.bottom)
        return false;
    return place(digit, block, colour);
}

// Copies the digit's stamp on that background into the block, making the stamp first where it
// is new.
bool DigitStamper::place(int digit, const Rect &block, uint32_t background)
{
    followReleases();
    const DigitStamp *found = nullptr;
    const DigitStamp **seen = recent[digit];
    for (int k = 0; k < recentCount && seen[k] != nullptr && found == nullptr; ++k)
        if (seen[k]->background == background)
            found = seen[k];
    if (found == nullptr)
        found = kept.find(face.fontSerial, text, background, digit);
    int w = block.right - block.left;
    int h = block.bottom - block.top;
    if (found == nullptr) {
        if (!scratchTried) {
            // Set before the attempt, so a scratch image that can't be made is tried once per
            // stamper, not for each digit.
            scratchTried = true;
            scratch.make(surface, font, face.widestAdvance, face.boxHeight);
        }
        if (scratch.bits == nullptr)
            return false;
        uint32_t *copy = static_cast<uint32_t *>(malloc(static_cast<size_t>(w) * h * sizeof(uint32_t)));
        if (copy == nullptr)
            return false;
        PixelImage drawn = scratch.draw(face.glyph[digit], background, text);
        copyBlockOut(drawn, scratch.originX + face.reach[digit].left, scratch.originY + face.reach[digit].top, w, h,
                     copy);
        found = kept.add(DigitStamp{face.fontSerial, text, background, digit, copy});
        // `add` may have dropped the stamps that `recent` points to; `found` was stored after that
        // and stays good.
        followReleases();
    }
    if (seen[0] != found) {
        // Moves `found` to the front: from A B C D, using C gives C A B D, while a new E gives E A
        // B C and D stays only in `kept`.
        int k = 1;
        while (k < recentCount - 1 && seen[k] != nullptr && seen[k] != found)
            ++k;
        for (; k > 0; --k)
            seen[k] = seen[k - 1];
        seen[0] = found;
    }
    // A stamp doesn't record its size: `w` and `h` fit because one font serial must mean one reach
    // per digit.
    copyBlockIn(imageOf(target), block.left, block.top, w, h, found->pixels);
    return true;
}
