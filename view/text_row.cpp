// A row's bytes as the text column shows them: code page 932 characters, "." for the others.
#include "view/text_row.h"

namespace {

const uint16_t dot = '.';

// The character of a single byte, or 0 where it has none of its own.
uint16_t singleCharacter(unsigned char byte)
{
    if (byte >= 0x20 && byte <= 0x7E)
        return byte;
    if (byte >= 0xA1 && byte <= 0xDF)
        return static_cast<uint16_t>(0xFF61 + (byte - 0xA1));  // half-width katakana
    return 0;
}

}  // namespace

bool leadCapable(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool rowStartsWithTrail(const unsigned char *data, uint32_t rowStart, PairCharacter pair)
{
    uint32_t runStart = rowStart;
    while (runStart > 0 && rowStart - runStart < static_cast<uint32_t>(textLookBack) && leadCapable(data[runStart - 1]))
        --runStart;
    if (rowStart - runStart == static_cast<uint32_t>(textLookBack) && runStart > 0 && leadCapable(data[runStart - 1]))
        return false;
    // The byte before the run cannot lead, so a character begins at the run's first byte; read
    // on as the rows are read, up to the row's start.
    for (uint32_t i = runStart; i < rowStart;) {
        if (pair(data[i], data[i + 1]) != 0) {
            if (i + 1 == rowStart)
                return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}

int rowText(const unsigned char *row, int count, bool startsWithTrail, PairCharacter pair, TextCharacter out[])
{
    int n = 0;
    int k = 0;
    if (startsWithTrail && count > 0)
        out[n++] = {dot, k++, 1};
    while (k < count) {
        unsigned char byte = row[k];
        uint16_t both = leadCapable(byte) && k + 1 < count ? pair(byte, row[k + 1]) : 0;
        if (both != 0) {
            out[n++] = {both, k, 2};
            k += 2;
            continue;
        }
        uint16_t single = singleCharacter(byte);
        out[n++] = {single != 0 ? single : dot, k++, 1};
    }
    return n;
}
