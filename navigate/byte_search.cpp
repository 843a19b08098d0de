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

bool matchesAt(const unsigned char *data, size_t start, const SearchPattern &pattern)
{
    for (int k = 0; k < pattern.length; ++k) {
        unsigned char c = data[start + static_cast<size_t>(k)];
        if (c != pattern.bytes[k] && c != pattern.other[k])
            return false;
    }
    return true;
}

// The two places of the pattern the scan filters on, and the bytes each may hold there.
struct Filter {
    unsigned char a, b;    // the anchor's byte and its other case
    unsigned char a2, b2;  // the second place's
    size_t anchor;         // the anchor's place in the pattern
    ptrdiff_t distance;    // from the anchor to the second place (0: one place)
};

Filter filterOf(const SearchPattern &pattern, ScanPlaces places)
{
    return {pattern.bytes[places.anchor],
            pattern.other[places.anchor],
            pattern.bytes[places.second],
            pattern.other[places.second],
            static_cast<size_t>(places.anchor),
            static_cast<ptrdiff_t>(places.second) - places.anchor};
}

// Whether the pattern matches with its anchor at `c`: the filter's two places first.
bool matchesWithAnchorAt(const unsigned char *data, size_t c, const Filter &f, const SearchPattern &pattern)
{
    unsigned char x = data[c];
    unsigned char y = data[static_cast<ptrdiff_t>(c) + f.distance];
    return (x == f.a || x == f.b) && (y == f.a2 || y == f.b2) && matchesAt(data, c - f.anchor, pattern);
}

#if defined(__SSE2__)
// The places of the 64 bytes at `at` that pass the filter, one bit each: the anchor's bytes
// compared at `at`, the second place's at `at + distance`, the two masks ANDed. The four
// blocks' results are joined before any is looked at, so that a block with none costs one test.
inline uint64_t passing(const unsigned char *at, ptrdiff_t distance, __m128i a, __m128i b, __m128i a2, __m128i b2)
{
    __m128i both[4];
    for (int k = 0; k < 4; ++k) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * k));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + distance + 16 * k));
        both[k] = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b)),
                                _mm_or_si128(_mm_cmpeq_epi8(y, a2), _mm_cmpeq_epi8(y, b2)));
    }
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(both[0], both[1]), _mm_or_si128(both[2], both[3]))) == 0)
        return 0;
    uint64_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(both[k]))) << (16 * k);
    return bits;
}
#endif

// The first anchor place in [from, to) where the whole pattern matches; `to` where none does.
// Sixteen bytes a compare, 64 a step; only the places that pass the filter are checked whole.
size_t scanUp(const unsigned char *data, size_t from, size_t to, const Filter &f, const SearchPattern &pattern)
{
    size_t i = from;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(static_cast<char>(f.a)), b = _mm_set1_epi8(static_cast<char>(f.b));
    const __m128i a2 = _mm_set1_epi8(static_cast<char>(f.a2)), b2 = _mm_set1_epi8(static_cast<char>(f.b2));
    for (; i + 64 <= to; i += 64) {
        for (uint64_t bits = passing(data + i, f.distance, a, b, a2, b2); bits != 0; bits &= bits - 1) {
            size_t c = i + static_cast<size_t>(__builtin_ctzll(bits));
            if (matchesAt(data, c - f.anchor, pattern))
                return c;
        }
    }
#endif
    for (; i < to; ++i)
        if (matchesWithAnchorAt(data, i, f, pattern))
            return i;
    return to;
}

// The last anchor place in [from, to) where the whole pattern matches; `to` where none does.
size_t scanDown(const unsigned char *data, size_t from, size_t to, const Filter &f, const SearchPattern &pattern)
{
    size_t i = to;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(static_cast<char>(f.a)), b = _mm_set1_epi8(static_cast<char>(f.b));
    const __m128i a2 = _mm_set1_epi8(static_cast<char>(f.a2)), b2 = _mm_set1_epi8(static_cast<char>(f.b2));
    for (; i >= from + 64; i -= 64) {
        uint64_t bits = passing(data + i - 64, f.distance, a, b, a2, b2);
        while (bits != 0) {
            int high = 63 - __builtin_clzll(bits);
            size_t c = i - 64 + static_cast<size_t>(high);
            if (matchesAt(data, c - f.anchor, pattern))
                return c;
            bits &= ~(uint64_t(1) << high);
        }
    }
#endif
    while (i > from) {
        --i;
        if (matchesWithAnchorAt(data, i, f, pattern))
            return i;
    }
    return to;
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

ScanPlaces scanPlaces(const unsigned char *data, uint32_t size, const SearchPattern &pattern)
{
    // Four samples of 4 KiB spread over the data: a byte that recurs everywhere (the zeros of a
    // disk image) shows in them, and the scan looks for rarer ones.
    const uint32_t sample = 4096;
    uint64_t starts[4], ends[4];
    uint32_t counts[256] = {};
    for (int s = 0; s < 4; ++s) {
        starts[s] = size > sample ? (static_cast<uint64_t>(size - sample) * static_cast<uint64_t>(s)) / 3 : 0;
        ends[s] = starts[s] + sample < size ? starts[s] + sample : size;
        for (uint64_t i = starts[s]; i < ends[s]; ++i)
            ++counts[data[i]];
    }
    // The anchor: the place whose bytes the samples hold least often, the latest of equals.
    uint64_t single[patternCapacity];
    ScanPlaces places = {0, 0};
    uint64_t bestCount = UINT64_MAX;
    for (int k = 0; k < pattern.length; ++k) {
        single[k] = counts[pattern.bytes[k]];
        if (pattern.other[k] != pattern.bytes[k])
            single[k] += counts[pattern.other[k]];
        if (single[k] <= bestCount) {
            places.anchor = k;
            bestCount = single[k];
        }
    }
    // The second place: the one whose bytes stand least often at their distance from the
    // anchor's where the samples hold the anchor's (zeros two bytes apart are everywhere in
    // UTF-16LE text, one byte apart nowhere); of equals the rarer alone, then the latest.
    uint32_t together[patternCapacity] = {};
    const unsigned char a = pattern.bytes[places.anchor], b = pattern.other[places.anchor];
    for (int s = 0; s < 4; ++s)
        for (uint64_t i = starts[s]; i < ends[s]; ++i) {
            if (data[i] != a && data[i] != b)
                continue;
            for (int k = 0; k < pattern.length; ++k) {
                int64_t at = static_cast<int64_t>(i) + k - places.anchor;
                if (k == places.anchor || at < 0 || at >= static_cast<int64_t>(size))
                    continue;
                unsigned char c = data[at];
                if (c == pattern.bytes[k] || c == pattern.other[k])
                    ++together[k];
            }
        }
    places.second = places.anchor;
    bool chosen = false;
    for (int k = 0; k < pattern.length; ++k) {
        if (k == places.anchor)
            continue;
        if (!chosen || together[k] < together[places.second] ||
            (together[k] == together[places.second] && single[k] <= single[places.second])) {
            places.second = k;
            chosen = true;
        }
    }
    return places;
}

int64_t findForward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from)
{
    uint64_t last = 0;
    if (from < 0 || !lastStart(size, pattern, last) || static_cast<uint64_t>(from) > last)
        return -1;
    const Filter filter = filterOf(pattern, scanPlaces(data, size, pattern));
    size_t end = static_cast<size_t>(last) + filter.anchor + 1;
    size_t c = scanUp(data, static_cast<size_t>(from) + filter.anchor, end, filter, pattern);
    return c == end ? -1 : static_cast<int64_t>(c - filter.anchor);
}

int64_t findBackward(const unsigned char *data, uint32_t size, const SearchPattern &pattern, int64_t from)
{
    uint64_t last = 0;
    if (from < 0 || !lastStart(size, pattern, last))
        return -1;
    uint64_t first = static_cast<uint64_t>(from) < last ? static_cast<uint64_t>(from) : last;
    const Filter filter = filterOf(pattern, scanPlaces(data, size, pattern));
    size_t top = static_cast<size_t>(first) + filter.anchor + 1;
    size_t c = scanDown(data, filter.anchor, top, filter, pattern);
    return c == top ? -1 : static_cast<int64_t>(c - filter.anchor);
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
