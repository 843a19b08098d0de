// The search for bytes or text over a pane's loaded bytes: the pattern, either case of its
// letters, and the nearer match in either file.
#include "navigate/byte_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isShiftJisLead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

void place(SearchPattern &out, unsigned char byte, bool eitherCase)
{
    out.bytes[out.length] = byte;
    out.other[out.length] = eitherCase && isAsciiLetter(byte) ? static_cast<unsigned char>(byte ^ 0x20) : byte;
    ++out.length;
}

#if defined(__SSE2__)
// Whether the 64 bytes at `at` hold either byte, sixteen a compare.
inline bool holdsEither(const unsigned char *at, __m128i wantA, __m128i wantB)
{
    const __m128i *words = reinterpret_cast<const __m128i *>(at);
    __m128i w0 = _mm_loadu_si128(words), w1 = _mm_loadu_si128(words + 1);
    __m128i w2 = _mm_loadu_si128(words + 2), w3 = _mm_loadu_si128(words + 3);
    // Two independent halves, joined last, so that the compares need not wait on each other.
    __m128i low = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w0, wantA), _mm_cmpeq_epi8(w0, wantB)),
                               _mm_or_si128(_mm_cmpeq_epi8(w1, wantA), _mm_cmpeq_epi8(w1, wantB)));
    __m128i high = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w2, wantA), _mm_cmpeq_epi8(w2, wantB)),
                                _mm_or_si128(_mm_cmpeq_epi8(w3, wantA), _mm_cmpeq_epi8(w3, wantB)));
    return _mm_movemask_epi8(_mm_or_si128(low, high)) != 0;
}
#endif

// The first place in [from, to) that holds a or b; `to` where none does. Sixteen bytes a
// compare: the scan reads memory as fast as a plain memchr.
size_t scanUp(const unsigned char *data, size_t from, size_t to, unsigned char a, unsigned char b)
{
    size_t i = from;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(static_cast<char>(a));
    const __m128i wantB = _mm_set1_epi8(static_cast<char>(b));
    for (; i + 64 <= to && !holdsEither(data + i, wantA, wantB); i += 64) {
    }
#endif
    for (; i < to; ++i)
        if (data[i] == a || data[i] == b)
            return i;
    return to;
}

// The last place in [from, to) that holds a or b; `to` where none does.
size_t scanDown(const unsigned char *data, size_t from, size_t to, unsigned char a, unsigned char b)
{
    size_t i = to;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(static_cast<char>(a));
    const __m128i wantB = _mm_set1_epi8(static_cast<char>(b));
    for (; i >= from + 64 && !holdsEither(data + i - 64, wantA, wantB); i -= 64) {
    }
#endif
    while (i > from) {
        --i;
        if (data[i] == a || data[i] == b)
            return i;
    }
    return to;
}

bool matchesAt(const unsigned char *data, size_t start, const SearchPattern &pattern)
{
    for (int k = 0; k < pattern.length; ++k) {
        unsigned char c = data[start + static_cast<size_t>(k)];
        if (c != pattern.bytes[k] && c != pattern.other[k])
            return false;
    }
    return true;
}

// Where matches may start: 0 up to `last`; false when the pattern cannot fit at all.
bool lastStart(uint32_t size, const SearchPattern &pattern, uint64_t &last)
{
    if (pattern.length <= 0 || static_cast<uint64_t>(pattern.length) > size)
        return false;
    last = static_cast<uint64_t>(size) - static_cast<uint64_t>(pattern.length);
    return true;
}

}  // namespace

int hexPattern(const char16_t *text, SearchPattern &out)
{
    out.length = 0;
    int high = -1;  // the first digit of a byte begun
    for (const char16_t *c = text; *c != 0; ++c) {
        if (*c == u' ' || *c == u'\t') {
            if (high >= 0)
                return 0;  // a byte's two digits stand together
            continue;
        }
        int digit = hexDigit(*c);
        if (digit < 0)
            return 0;
        if (high < 0) {
            high = digit;
            continue;
        }
        if (out.length == patternCapacity)
            return 0;
        place(out, static_cast<unsigned char>(high * 16 + digit), false);
        high = -1;
    }
    return high < 0 && out.length > 0;
}

void shiftJisPattern(const unsigned char *text, int length, bool matchCase, SearchPattern &out)
{
    out.length = 0;
    for (int i = 0; i < length && out.length < patternCapacity; ++i) {
        if (isShiftJisLead(text[i]) && i + 1 < length && out.length + 1 < patternCapacity) {
            place(out, text[i], false);
            place(out, text[++i], false);
            continue;
        }
        place(out, text[i], !matchCase);
    }
}

void utf16Pattern(const char16_t *text, int count, bool matchCase, SearchPattern &out)
{
    out.length = 0;
    for (int i = 0; i < count && out.length + 1 < patternCapacity; ++i) {
        unsigned unit = text[i];
        place(out, static_cast<unsigned char>(unit & 0xFF), !matchCase && unit < 0x80);
        place(out, static_cast<unsigned char>(unit >> 8), false);
    }
}

int scanAnchor(const unsigned char *data, uint32_t size, const SearchPattern &pattern)
{
    // Four samples of 4 KiB spread over the data: a byte that recurs everywhere (the zeros of a
    // disk image) shows in them, and the scan looks for a rarer one.
    uint32_t counts[256] = {};
    const uint32_t sample = 4096;
    for (int s = 0; s < 4; ++s) {
        uint64_t start = size > sample ? (static_cast<uint64_t>(size - sample) * static_cast<uint64_t>(s)) / 3 : 0;
        uint64_t end = start + sample < size ? start + sample : size;
        for (uint64_t i = start; i < end; ++i)
            ++counts[data[i]];
    }
    int best = 0;
    uint64_t bestCount = UINT64_MAX;
    for (int k = 0; k < pattern.length; ++k) {
        uint64_t count = counts[pattern.bytes[k]];
        if (pattern.other[k] != pattern.bytes[k])
            count += counts[pattern.other[k]];
        if (count <= bestCount) {
            best = k;
            bestCount = count;
        }
    }
    return best;
}

int64_t findForward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from)
{
    uint64_t last = 0;
    if (from < 0 || !lastStart(size, pattern, last) || static_cast<uint64_t>(from) > last)
        return -1;
    size_t anchor = static_cast<size_t>(scanAnchor(data, size, pattern));
    unsigned char a = pattern.bytes[anchor];
    unsigned char b = pattern.other[anchor];
    size_t end = static_cast<size_t>(last) + anchor + 1;
    for (size_t c = static_cast<size_t>(from) + anchor; c < end; ++c) {
        c = scanUp(data, c, end, a, b);
        if (c == end)
            break;
        if (matchesAt(data, c - anchor, pattern))
            return static_cast<int64_t>(c - anchor);
    }
    return -1;
}

int64_t findBackward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from)
{
    uint64_t last = 0;
    if (from < 0 || !lastStart(size, pattern, last))
        return -1;
    uint64_t first = static_cast<uint64_t>(from) < last ? static_cast<uint64_t>(from) : last;
    size_t anchor = static_cast<size_t>(scanAnchor(data, size, pattern));
    unsigned char a = pattern.bytes[anchor];
    unsigned char b = pattern.other[anchor];
    size_t top = static_cast<size_t>(first) + anchor + 1;
    while (top > anchor) {
        size_t c = scanDown(data, anchor, top, a, b);
        if (c == top)
            break;
        if (matchesAt(data, c - anchor, pattern))
            return static_cast<int64_t>(c - anchor);
        top = c;
    }
    return -1;
}

PairMatch findInPair(const SearchedBytes panes[2], unsigned files, const SearchPattern &pattern, bool forward,
                     int64_t from)
{
    int64_t at[2] = {-1, -1};
    for (int i = 0; i < 2; ++i)
        if (files & (1u << i))
            at[i] = forward ? findForward(panes[i].data, panes[i].size, pattern, from)
                            : findBackward(panes[i].data, panes[i].size, pattern, from);
    int64_t nearest = -1;
    for (int64_t position : at)
        if (position >= 0 && (nearest < 0 || (forward ? position < nearest : position > nearest)))
            nearest = position;
    if (nearest < 0)
        return {0, 0, 0};
    unsigned holding = (at[0] == nearest ? 1u : 0u) | (at[1] == nearest ? 2u : 0u);
    return {1, static_cast<uint32_t>(nearest), holding};
}
