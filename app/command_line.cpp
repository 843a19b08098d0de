// The command line: the program's name skipped; a plain or quoted first and second path.
#include "app/command_line.h"

namespace {

// Only equality is asked of a character, so a byte from 0x80 up is never taken for a blank,
// whatever the signedness of char.
const char quote = '"';
const char blank = ' ';
const char tab = '\t';

// Position of the first quote at or after `from` that a blank follows, or n.
template <typename Char>
size_t findQuoteBlank(const Char *s, size_t n, size_t from)
{
    for (size_t i = from; i + 1 < n; ++i)
        if (s[i] == quote && s[i + 1] == blank)
            return i;
    return n;
}

// Position of the first `c` at or after `from`, or n.
template <typename Char>
size_t find(const Char *s, size_t n, size_t from, char c)
{
    for (size_t i = from; i < n; ++i)
        if (s[i] == c)
            return i;
    return n;
}

// The characters from first to last, both included; empty when last < first.
TextRange inclusive(size_t first, size_t last)
{
    if (last < first || last == static_cast<size_t>(-1))
        return TextRange{first, 0};
    return TextRange{first, last - first + 1};
}

}  // namespace

template <typename Char>
size_t argumentsStart(const Char *s)
{
    size_t i = 0;
    if (s[0] == quote) {
        for (i = 1; s[i] != 0 && s[i] != quote; ++i) {
        }
        if (s[i] == quote)
            ++i;
    } else {
        for (; s[i] != 0 && s[i] != blank && s[i] != tab; ++i) {
        }
    }
    while (s[i] == blank || s[i] == tab)
        ++i;
    return i;
}

template <typename Char>
CommandLineSplit splitCommandLine(const Char *s, size_t n)
{
    CommandLineSplit split = {{0, 0}, {0, 0}};
    if (n == 0)
        return split;

    size_t t;  // length of the first token
    if (s[0] == quote) {
        size_t k = findQuoteBlank(s, n, 1);
        if (k < n) {
            t = k + 1;
            split.first = inclusive(1, k - 1);
        } else {
            t = n;
            split.first = n < 3 ? TextRange{1, 0} : TextRange{1, n - 2};
        }
    } else {
        t = find(s, n, 0, blank);
        split.first = TextRange{0, t};
    }

    if (t + 1 >= n) {  // nothing follows the first token and its separator
        split.second = TextRange{n, 0};
        return split;
    }
    if (find(s, n, t, quote) < n) {
        size_t m = findQuoteBlank(s, n, t);
        split.second = m < n ? inclusive(t + 2, m - 1) : inclusive(t + 2, n - 2);
    } else {
        size_t end = find(s, n, t + 1, blank);
        split.second = TextRange{t + 1, end - (t + 1)};
    }
    return split;
}

template size_t argumentsStart(const char *);
template size_t argumentsStart(const wchar_t *);
template CommandLineSplit splitCommandLine(const char *, size_t);
template CommandLineSplit splitCommandLine(const wchar_t *, size_t);
