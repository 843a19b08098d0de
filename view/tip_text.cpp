// The texts of the tooltip that names what the pointer is over: a byte of a grid, a map's pixel row.
#include "view/tip_text.h"

#include <stdio.h>

#include "content/grouped_number.h"

namespace {

// Builds the tooltip strings in caller-supplied buffers, putting the small parts into local arrays
// first and joining them in one bounded snprintf. A negative byte value means there is no byte and
// becomes two dashes, so that part stays two characters wide.
void byteText(char (&out)[3], int byte)
{
    if (byte < 0)
        snprintf(out, sizeof(out), "--");
    else
        snprintf(out, sizeof(out), "%02X", static_cast<unsigned>(byte & 0xFF));
}

}  // namespace

void byteTipText(char *out, size_t size, uint32_t position, int byte1, int byte2)
{
    char decimal[groupedNumberSize];
    formatGrouped(position, decimal);
    char first[3];
    char second[3];
    byteText(first, byte1);
    byteText(second, byte2);
    snprintf(out, size, "位置 0x%08X (%s)\r\n① %s  ② %s", static_cast<unsigned>(position), decimal, first, second);
}

void mapTipText(char *out, size_t size, uint32_t firstOffset, uint32_t lastOffset, const MapTarget &target)
{
    // In UTF-8 the longest text below is the one with the offset: 16 characters of 3 bytes, 2
    // spaces and 10 for the number, 61 with the terminator.
    char where[64];
    switch (target.kind) {
    case MapTarget::toDifference:
        snprintf(where, sizeof(where), "クリックすると相違点 0x%08X へ移動します", static_cast<unsigned>(target.position));
        break;
    case MapTarget::toRow:
        snprintf(where, sizeof(where), "クリックするとこの位置へ移動します");
        break;
    // Every kind other than the two above lands here; target.position is read for toDifference
    // alone.
    default:
        snprintf(where, sizeof(where), "比較していません");
        break;
    }
    snprintf(out, size, "0x%08X - 0x%08X\r\n%s", static_cast<unsigned>(firstOffset), static_cast<unsigned>(lastOffset),
             where);
}
