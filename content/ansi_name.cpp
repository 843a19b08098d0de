// The ANSI name of a UTF-16 file name (exact, by its short form, or none) and the name it opens by.
#include "content/ansi_name.h"

#include <string.h>
#include <wchar.h>

namespace {

// Room for any code page's bytes of a name shorter than ansiPathSize: at most four bytes a
// character (UTF-8 takes three, and four for a surrogate pair).
const size_t ansiRoom = 4 * ansiPathSize;

// The bytes of `n` characters (fewer than ansiPathSize), only when they convert back to the
// very same characters: their count, or 0.
size_t exactBytes(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&ansi)[ansiRoom])
{
    size_t bytes = calls.toAnsi(wide, n, ansi, ansiRoom);
    if (bytes == 0 || bytes > ansiRoom)
        return 0;
    wchar_t back[ansiPathSize];
    size_t units = calls.toWide(ansi, bytes, back, ansiPathSize);
    return units == n && wmemcmp(back, wide, n) == 0 ? bytes : 0;
}

// The short form of `n` characters (fewer than ansiPathSize, no NUL), NUL-terminated: its count,
// or 0 where the volume gives none that fits.
size_t shortFormOf(const wchar_t *wide, size_t n, const CodePageCalls &calls, wchar_t (&shortPath)[ansiPathSize])
{
    wchar_t name[ansiPathSize];
    wmemcpy(name, wide, n);
    name[n] = L'\0';
    size_t units = calls.shortForm(name, shortPath, ansiPathSize);
    if (units == 0 || units >= ansiPathSize || wmemchr(shortPath, L'\0', units) != nullptr)
        return 0;
    shortPath[units] = L'\0';
    return units;
}

// ansiNameOf, keeping the short form where it asked the volume for one: `shortUnits` is its
// count, 0 where it asked for none or the volume gave none that fits.
AnsiName ansiNameKeepingShortForm(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&path)[ansiPathSize],
                                  wchar_t (&shortPath)[ansiPathSize], size_t &shortUnits)
{
    path[0] = '\0';
    shortUnits = 0;
    if (n >= ansiPathSize)
        return AnsiName::tooLong;
    if (wmemchr(wide, L'\0', n) != nullptr)
        return AnsiName::none;
    if (n == 0)
        return AnsiName::exact;

    char ansi[ansiRoom];
    size_t bytes = exactBytes(wide, n, calls, ansi);
    if (bytes != 0 && bytes < ansiPathSize) {
        memcpy(path, ansi, bytes);
        path[bytes] = '\0';
        return AnsiName::exact;
    }
    // Exact but too long, or not exact: the short form may still be both exact and short enough.
    AnsiName without = bytes != 0 ? AnsiName::tooLong : AnsiName::none;
    shortUnits = shortFormOf(wide, n, calls, shortPath);
    if (shortUnits == 0)
        return without;
    bytes = exactBytes(shortPath, shortUnits, calls, ansi);
    if (bytes == 0)
        return without;
    if (bytes >= ansiPathSize)
        return AnsiName::tooLong;
    memcpy(path, ansi, bytes);
    path[bytes] = '\0';
    return AnsiName::shortForm;
}

}  // namespace

AnsiName ansiNameOf(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&path)[ansiPathSize])
{
    wchar_t shortPath[ansiPathSize];
    size_t shortUnits = 0;
    return ansiNameKeepingShortForm(wide, n, calls, path, shortPath, shortUnits);
}

NameWidth chooseName(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&ansi)[ansiPathSize],
                     wchar_t (&name)[ansiPathSize])
{
    name[0] = L'\0';
    wchar_t shortPath[ansiPathSize];
    size_t shortUnits = 0;
    AnsiName kind = ansiNameKeepingShortForm(wide, n, calls, ansi, shortPath, shortUnits);
    if (kind == AnsiName::exact || kind == AnsiName::shortForm)
        return NameWidth::ansi;
    if (n >= ansiPathSize || wmemchr(wide, L'\0', n) != nullptr)
        return NameWidth::refused;
    // The short form where the volume gave one, as an ANSI pane holds its short path; where it
    // gave none (a missing file), the name itself, which the load then refuses as such.
    if (shortUnits != 0) {
        wmemcpy(name, shortPath, shortUnits + 1);
    } else {
        wmemcpy(name, wide, n);
        name[n] = L'\0';
    }
    return NameWidth::wide;
}
