// The ANSI name of a UTF-16 file name: exact, by its short form, or none.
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

}  // namespace

AnsiName ansiNameOf(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&path)[ansiPathSize])
{
    path[0] = '\0';
    if (n >= ansiPathSize)
        return AnsiName::tooLong;
    if (wmemchr(wide, L'\0', n) != nullptr)
        return AnsiName::none;
    if (n == 0)
        return AnsiName::exact;

    char ansi[ansiRoom];
    AnsiName kind = AnsiName::exact;
    size_t bytes = exactBytes(wide, n, calls, ansi);
    if (bytes == 0) {
        wchar_t name[ansiPathSize];
        wmemcpy(name, wide, n);
        name[n] = L'\0';
        wchar_t shortPath[ansiPathSize];
        size_t units = calls.shortForm(name, shortPath, ansiPathSize);
        if (units == 0 || units >= ansiPathSize || wmemchr(shortPath, L'\0', units) != nullptr)
            return AnsiName::none;
        bytes = exactBytes(shortPath, units, calls, ansi);
        if (bytes == 0)
            return AnsiName::none;
        kind = AnsiName::shortForm;
    }
    if (bytes >= ansiPathSize)
        return AnsiName::tooLong;
    memcpy(path, ansi, bytes);
    path[bytes] = '\0';
    return kind;
}
