// The go-to text: an offset in hex or decimal, or a step from the current position, and its range.
#ifndef PELMORA_NAVIGATE_GO_TO_TEXT_H
#define PELMORA_NAVIGATE_GO_TO_TEXT_H

#include <stddef.h>
#include <stdint.h>

// The longest text the go-to box takes, in UTF-16 units.
const int goToTextCapacity = 64;

// What the user last gave the go-to dialog in this run: the text and the base it was read in.
struct GoToRequest {
    char16_t text[goToTextCapacity + 1];
    int decimal;  // 0 reads digits without a mark as hex (the default), 1 as decimal
};

struct GoToNumber {
    int number;         // 0: the text is no number of its base
    int hex;            // the base the text was read in: the radio's, or hex by "0x" or "h"
    int step;           // 0 an offset, +1 or -1 a step forward or back from the current position
    uint64_t value;     // the magnitude, held at 2^62 where it is larger
};

// Spaces around the text and "," or "_" between two digits are ignored; "+" or "-" first makes
// it a step; "0x" before the digits or "h" after them makes it hex whatever `hex` says.
GoToNumber parseGoToText(const char16_t *text, int hex);

struct GoToTarget {
    int within;         // 0: below 0, or past the last byte of the longer file
    uint32_t position;
};

// The offset the number names, a step counted from `current`, within a longer file of
// `longerSize` bytes (one at least).
GoToTarget goToTarget(const GoToNumber &number, uint32_t current, uint32_t longerSize);

// The box text for an offset out of range: the longer file's last offset and both sizes.
void goToRangeText(char *out, size_t size, uint32_t size1, uint32_t size2);

#endif
