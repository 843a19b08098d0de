// UTF-16 names made into ANSI paths by the ANSI code page's exact conversion, or their short form.
#include "content/ansi_path.h"

#include <limits.h>
#include <wchar.h>

ShortNameSeam shortNameSeam = {GetShortPathNameW, GetShortPathNameA};

namespace {

// The code pages whose conversions take neither the flags nor the default-character report
// (UTF-8 among them, as WideCharToMultiByte's documentation lists them): for them the round trip
// alone tells whether a conversion was exact.
bool takesNoFlags(UINT codePage)
{
    return codePage == 42 || codePage == CP_UTF7 || codePage == CP_UTF8 || codePage == 54936 ||
           (codePage >= 50220 && codePage <= 50229) || (codePage >= 57002 && codePage <= 57011);
}

size_t toAnsi(const wchar_t *wide, size_t n, char *ansi, size_t room)
{
    return toCodePage(CP_ACP, wide, n, ansi, room);
}

size_t toWide(const char *ansi, size_t n, wchar_t *wide, size_t room)
{
    return fromCodePage(CP_ACP, ansi, n, wide, room);
}

size_t systemShortForm(const wchar_t *path, wchar_t *shortPath, size_t room)
{
    if (room > MAXDWORD)
        return 0;
    // A result that does not fit returns the room it needs, which is never below `room`.
    DWORD length = shortNameSeam.shortPathName(path, shortPath, static_cast<DWORD>(room));
    return length < room ? length : 0;
}

}  // namespace

size_t toCodePage(UINT codePage, const wchar_t *wide, size_t n, char *bytes, size_t room)
{
    if (n == 0 || n > INT_MAX || room > INT_MAX)
        return 0;
    if (codePage == CP_ACP)
        codePage = GetACP();
    bool plain = takesNoFlags(codePage);
    BOOL usedDefault = FALSE;
    int written = WideCharToMultiByte(codePage, plain ? 0 : WC_NO_BEST_FIT_CHARS, wide, static_cast<int>(n), bytes,
                                      static_cast<int>(room), NULL, plain ? NULL : &usedDefault);
    return written > 0 && !usedDefault ? static_cast<size_t>(written) : 0;
}

size_t fromCodePage(UINT codePage, const char *bytes, size_t n, wchar_t *wide, size_t room)
{
    if (n == 0 || n > INT_MAX || room > INT_MAX)
        return 0;
    if (codePage == CP_ACP)
        codePage = GetACP();
    // UTF-8 takes this one flag, the others of that list none.
    DWORD flags = takesNoFlags(codePage) && codePage != CP_UTF8 ? 0 : MB_ERR_INVALID_CHARS;
    int written = MultiByteToWideChar(codePage, flags, bytes, static_cast<int>(n), wide, static_cast<int>(room));
    return written > 0 ? static_cast<size_t>(written) : 0;
}

const CodePageCalls systemCodePage = {toAnsi, toWide, systemShortForm};

int ansiPathOf(const wchar_t *wide, size_t n, char (&path)[ansiPathSize])
{
    AnsiName kind = ansiNameOf(wide, n, systemCodePage, path);
    return kind == AnsiName::exact || kind == AnsiName::shortForm;
}

int ansiPathOf(const wchar_t *wide, char (&path)[ansiPathSize])
{
    return ansiPathOf(wide, wcslen(wide), path);
}
