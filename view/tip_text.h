// The texts of the tooltip that names what the pointer is over: a byte of a grid, a map's pixel row.
#ifndef PELMORA_VIEW_TIP_TEXT_H
#define PELMORA_VIEW_TIP_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "view/map_math.h"

// A byte's two lines: its offset in hex and grouped decimal, then both files' bytes there, each
// two hex digits, "--" for a file that has none (a byte is -1).
void byteTipText(char *out, size_t size, uint32_t position, int byte1, int byte2);

// A map pixel row's two lines: the offsets of the first and last of its rows, then where a
// click on it goes.
void mapTipText(char *out, size_t size, uint32_t firstOffset, uint32_t lastOffset, const MapTarget &target);

#endif
