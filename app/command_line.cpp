// The command line: the program's name skipped; a plain or quoted first and second path.
#include "app/command_line.h"

#include <string.h>

namespace {

const char quote = '"';
const char blank = ' ';
const char tab = '\t';

// Position of the first quote at or after `from` that a blank follows, or n.
size_t findQuoteBlank(const char *s, size_t n, size_t from)
{
    for (size_t i = from; i + 1 < n; ++i)
        if (s[i] == quote && s[i + 1] == blank)
            return i;
    return n;
}

// The bytes from first to last, both included; empty when last < first.
TextRange inclusive(size_t first, size_t last)
{
    if (last < first || last == static_cast<size_t>(-1))
        return TextRange{first, 0};
    return TextRange{first, last - first + 1};
}

}  // namespace

size_t argumentsStart(const char *line)
{
    // Unsigned bytes: read as signed char, every byte from 0x80 up would be below a space.
    const unsigned char *s = reinterpret_cast<const unsigned char *>(line);
    size_t i = 0;
    if (s[0] == quote) {
        for (i = 1; s[i] != '\0' && s[i] != quote; ++i) {
        }
        if (s[i] == quote)
            ++i;
    } else {
        for (; s[i] != '\0' && s[i] != blank && s[i] != tab; ++i) {
        }
    }
    while (s[i] == blank || s[i] == tab)
        ++i;
    return i;
}

CommandLineSplit splitCommandLine(const char *s, size_t n)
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
        const void *found = memchr(s, blank, n);
        t = found ? static_cast<size_t>(static_cast<const char *>(found) - s) : n;
        split.first = TextRange{0, t};
    }

    if (t + 1 >= n) {  // nothing follows the first token and its separator
        split.second = TextRange{n, 0};
        return split;
    }
    if (memchr(s + t, quote, n - t) != nullptr) {
        size_t m = findQuoteBlank(s, n, t);
        split.second = m < n ? inclusive(t + 2, m - 1) : inclusive(t + 2, n - 2);
    } else {
        const void *found = memchr(s + t + 1, blank, n - t - 1);
        size_t end = found ? static_cast<size_t>(static_cast<const char *>(found) - s) : n;
        split.second = TextRange{t + 1, end - (t + 1)};
    }
    return split;
}

int copyPath(const char *line, TextRange range, char (&buffer)[pathBufferSize])
{
    if (range.length >= pathBufferSize) {
        buffer[0] = '\0';
        return 0;
    }
    memcpy(buffer, line + range.begin, range.length);
    buffer[range.length] = '\0';
    return 1;
}
