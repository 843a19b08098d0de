// The command line: the program's name skipped; a plain or quoted first and second path.
#include "app/command_line.h"

namespace {

// In the line's own character type, and only compared for equality: a byte from 0x80 up is
// never taken for one of them, whatever the signedness of char.
template <typename Char>
constexpr Char quote = Char('"');
template <typename Char>
constexpr Char blank = Char(' ');
template <typename Char>
constexpr Char tab = Char('\t');

// Position of the first quote at or after `from` that a blank follows, or n.
template <typename Char>
size_t findQuoteBlank(const Char *s, size_t n, size_t from)
{
    for (size_t i = from; i + 1 < n; ++i)
        if (s[i] == quote<Char> && s[i + 1] == blank<Char>)
            return i;
    return n;
}

// Position of the first `c` at or after `from`, or n.
template <typename Char>
size_t find(const Char *s, size_t n, size_t from, Char c)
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
    if (s[0] == quote<Char>) {
        for (i = 1; s[i] != 0 && s[i] != quote<Char>; ++i) {
        }
        if (s[i] == quote<Char>)
            ++i;
    } else {
        for (; s[i] != 0 && s[i] != blank<Char> && s[i] != tab<Char>; ++i) {
        }
    }
    while (s[i] == blank<Char> || s[i] == tab<Char>)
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
    if (s[0] == quote<Char>) {
        size_t k = findQuoteBlank(s, n, 1);
        if (k < n) {
            t = k + 1;
            split.first = inclusive(1, k - 1);
        } else {
            t = n;
            split.first = n < 3 ? TextRange{1, 0} : TextRange{1, n - 2};
        }
    } else {
        t = find(s, n, 0, blank<Char>);
        split.first = TextRange{0, t};
    }

    if (t + 1 >= n) {  // nothing follows the first token and its separator
        split.second = TextRange{n, 0};
        return split;
    }
    if (find(s, n, t, quote<Char>) < n) {
        size_t m = findQuoteBlank(s, n, t);
        split.second = m < n ? inclusive(t + 2, m - 1) : inclusive(t + 2, n - 2);
    } else {
        size_t end = find(s, n, t + 1, blank<Char>);
        split.second = TextRange{t + 1, end - (t + 1)};
    }
    return split;
}

template size_t argumentsStart(const char *);
template size_t argumentsStart(const wchar_t *);
template CommandLineSplit splitCommandLine(const char *, size_t);
template CommandLineSplit splitCommandLine(const wchar_t *, size_t);
