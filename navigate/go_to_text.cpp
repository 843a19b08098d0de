// The go-to text: an offset in hex or decimal, or a step from the current position, and its range.
#include "navigate/go_to_text.h"

#include <stdio.h>

#include "content/grouped_number.h"

namespace {

// Reads typed text into a magnitude, a base and a direction, then resolves these to an offset
// checked against the longer file. parseGoToText strips blanks, then the sign, then a hex mark,
// and reads the rest digit by digit. Overlarge values stop at this constant instead of wrapping,
// which keeps the sums in goToTarget within 64 bits and their results out of range.
const uint64_t heldValue = uint64_t(1) << 62;

// A full-width space is not accepted here and makes the text no number.
bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

int digitOf(char16_t c, int hex)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (hex && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

}  // namespace

GoToNumber parseGoToText(const char16_t *text, int hex)
{
    GoToNumber result = {0, hex != 0, 0, 0};
    size_t begin = 0;
    size_t end = 0;
    while (text[end] != 0)
        ++end;
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        result.step = text[begin] == u'+' ? 1 : -1;
        ++begin;
        while (begin < end && isSpace(text[begin]))
            ++begin;
    }
    // One mark only: after 0x a trailing h stays in the text and fails as a digit. A bare 0x or h
    // leaves no digits and returns as no number, but with hex set, which picks the dialog's
    // message.
    if (end - begin >= 2 && text[begin] == u'0' && (text[begin + 1] == u'x' || text[begin + 1] == u'X')) {
        result.hex = 1;
        begin += 2;
    } else if (end > begin && (text[end - 1] == u'h' || text[end - 1] == u'H')) {
        result.hex = 1;
        --end;
    }
    if (begin == end)
        return result;
    uint64_t value = 0;
    bool afterDigit = false;
    for (size_t i = begin; i < end; ++i) {
        char16_t c = text[i];
        if (c == u',' || c == u'_') {
            // Between two digits only.
            if (!afterDigit || i + 1 == end || digitOf(text[i + 1], result.hex) < 0)
                return result;
            afterDigit = false;
            continue;
        }
        int digit = digitOf(c, result.hex);
        if (digit < 0)
            return result;
        uint64_t base = result.hex ? 16 : 10;
        // Tested before multiplying: in hex the limit is 2^58, and the largest value below it
        // gives at most 2^62 - 1. Once held, the value stays held.
        value = value >= heldValue / base ? heldValue : value * base + static_cast<uint64_t>(digit);
        afterDigit = true;
    }
    result.number = 1;
    result.value = value;
    return result;
}

GoToTarget goToTarget(const GoToNumber &number, uint32_t current, uint32_t longerSize)
{
    // Both at most 2^62, so the sum and the difference hold in 64 bits.
    int64_t value = static_cast<int64_t>(number.value);
    // From 0x100, a step back of 0x20 gives 0xE0, and one of 0x200 gives -0x100, which is refused
    // below.
    int64_t position = number.step > 0 ? current + value : number.step < 0 ? current - value : value;
    if (number.number == 0 || position < 0 || position >= static_cast<int64_t>(longerSize))
        return {0, 0};
    return {1, static_cast<uint32_t>(position)};
}

void goToRangeText(char *out, size_t size, uint32_t size1, uint32_t size2)
{
    uint32_t longer = size1 > size2 ? size1 : size2;
    char one[groupedNumberSize];
    char two[groupedNumberSize];
    formatGrouped(size1, one);
    formatGrouped(size2, two);
    // Sizes 256 and 100 show 0x000000FF. Two empty files show 0, where subtracting 1 would wrap to
    // 0xFFFFFFFF.
    snprintf(out, size, "位置は 0 から 0x%08X までで指定してください(① %s バイト、② %s バイト)。",
             static_cast<unsigned>(longer == 0 ? 0 : longer - 1), one, two);
}
