// UTF-16 names made into ANSI paths by the ANSI code page's exact conversion, or their short form.
#include "content/ansi_path.h"

#include <limits.h>
#include <wchar.h>

ShortNameSeam shortNameSeam = {GetShortPathNameW};

namespace {

// Code pages such as UTF-8 take neither the conversion flags nor the default-character report:
// for them the round trip alone tells whether a conversion was exact.
bool flagsRefused()
{
    DWORD error = GetLastError();
    return error == ERROR_INVALID_FLAGS || error == ERROR_INVALID_PARAMETER;
}

size_t toAnsi(const wchar_t *wide, size_t n, char *ansi, size_t room)
{
    if (n == 0 || n > INT_MAX || room > INT_MAX)
        return 0;
    BOOL usedDefault = FALSE;
    int written = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, static_cast<int>(n), ansi,
                                      static_cast<int>(room), NULL, &usedDefault);
    if (written == 0 && flagsRefused())
        written = WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(n), ansi, static_cast<int>(room), NULL, NULL);
    return written > 0 && !usedDefault ? static_cast<size_t>(written) : 0;
}

size_t toWide(const char *ansi, size_t n, wchar_t *wide, size_t room)
{
    if (n == 0 || n > INT_MAX || room > INT_MAX)
        return 0;
    int written = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi, static_cast<int>(n), wide,
                                      static_cast<int>(room));
    if (written == 0 && flagsRefused())
        written = MultiByteToWideChar(CP_ACP, 0, ansi, static_cast<int>(n), wide, static_cast<int>(room));
    return written > 0 ? static_cast<size_t>(written) : 0;
}

size_t shortForm(const wchar_t *path, wchar_t *shortPath, size_t room)
{
    if (room > MAXDWORD)
        return 0;
    // A result that does not fit returns the room it needs, which is never below `room`.
    DWORD length = shortNameSeam.shortPathName(path, shortPath, static_cast<DWORD>(room));
    return length < room ? length : 0;
}

}  // namespace

const CodePageCalls systemCodePage = {toAnsi, toWide, shortForm};

int ansiPathOf(const wchar_t *wide, size_t n, char (&path)[ansiPathSize])
{
    AnsiName kind = ansiNameOf(wide, n, systemCodePage, path);
    return kind == AnsiName::exact || kind == AnsiName::shortForm;
}

int ansiPathOf(const wchar_t *wide, char (&path)[ansiPathSize])
{
    return ansiPathOf(wide, wcslen(wide), path);
}
