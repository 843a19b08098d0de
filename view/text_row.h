// A row's bytes as the text column shows them: code page 932 characters, "." for the others.
#ifndef PELMORA_VIEW_TEXT_ROW_H
#define PELMORA_VIEW_TEXT_ROW_H

#include <stdint.h>

// The UTF-16 character a lead and a trail byte form together in code page 932, or 0 where
// they form none. The platform's table answers: the code page has gaps a range test misses.
typedef uint16_t (*PairCharacter)(unsigned char lead, unsigned char trail);

// Bytes that can begin a double-byte character: 0x81 to 0x9F and 0xE0 to 0xFC.
bool leadCapable(unsigned char byte);

// How far back a row's start looks for the character it may continue.
const int textLookBack = 64;

// Whether the row's first byte (at `rowStart` of `data`) is the trail of a character that began
// in the row before: read from the run of lead-capable bytes just before it, at most
// textLookBack of them; a longer run is taken as ending where the row starts.
bool rowStartsWithTrail(const unsigned char *data, uint32_t rowStart, PairCharacter pair);

// One character of the row: the UTF-16 character and the places (1 or 2) it covers from byte
// `place` of the row.
struct TextCharacter {
    uint16_t character;
    int place;
    int width;
};

// The row's `count` bytes as characters, at most `count` of them: 0x20 to 0x7E and 0xA1 to 0xDF
// as themselves (the half-width katakana), a lead and a trail byte of the row that form a
// character over their two places, every other byte ".", among them the first where
// `startsWithTrail` and a lead whose trail lies beyond the row. Returns how many.
int rowText(const unsigned char *row, int count, bool startsWithTrail, PairCharacter pair, TextCharacter out[]);

#endif
