// The search for bytes or text over a pane's loaded bytes: the pattern, either case of its
// letters, and the nearer match in either file.
#ifndef PELMORA_NAVIGATE_BYTE_SEARCH_H
#define PELMORA_NAVIGATE_BYTE_SEARCH_H

#include <stddef.h>
#include <stdint.h>

// The longest value the find box takes, in UTF-16 units; as bytes, two a unit at most.
const int findTextCapacity = 256;
const int patternCapacity = 2 * findTextCapacity;

// The bytes to match: at each place the byte itself, or `other` (its other case) as well.
struct SearchPattern {
    unsigned char bytes[patternCapacity];
    unsigned char other[patternCapacity];  // equal to bytes where only the byte itself matches
    int length;
};

// "50 4B 03 04" or "504B0304": two hex digits a byte, spaces between bytes optional. 0 when the
// text is no byte sequence (a digit alone, a character that is no hex digit, nothing at all).
int hexPattern(const char16_t *text, SearchPattern &out);
// Code page 932 text. Unless the case must match, each single-byte ASCII letter matches either
// case; the second byte of a double-byte character never does.
void shiftJisPattern(const unsigned char *text, int length, bool matchCase, SearchPattern &out);
// UTF-16LE text, two bytes a unit. Unless the case must match, an ASCII letter's low byte
// matches either case.
void utf16Pattern(const char16_t *text, int count, bool matchCase, SearchPattern &out);

// The first match that starts at `from` or after it, -1 for none; a match lies wholly within
// the `size` bytes.
int64_t findForward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from);
// The last match that starts at `from` or before it, -1 for none.
int64_t findBackward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from);

// The two places of the pattern that the scan looks for together before it checks the whole
// pattern: the anchor, whose bytes a few samples of the data hold least often (the latest of
// equals), and a second place, whose bytes the samples hold least often at its distance from the
// anchor's. Both are the one place of a pattern of one byte.
struct ScanPlaces {
    int anchor;
    int second;
};
ScanPlaces scanPlaces(const unsigned char *data, uint32_t size, const SearchPattern &pattern);

struct SearchedBytes {
    const unsigned char *data;
    uint32_t size;
};

// The nearer match in the files searched (bit 0 pane 1, bit 1 pane 2), and the panes that hold
// the match at that offset.
struct PairMatch {
    int found;
    uint32_t position;
    unsigned panes;
};
PairMatch findInPair(const SearchedBytes panes[2], unsigned files, const SearchPattern &pattern, bool forward,
                     int64_t from);

#endif
