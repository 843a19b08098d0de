// Names the system gives in UTF-16 (command line, drops, the open dialog, shell folders) made
// into the ANSI paths the program works with, by the ANSI code page's exact conversion.
#ifndef PELMORA_CONTENT_ANSI_PATH_H
#define PELMORA_CONTENT_ANSI_PATH_H

#include <windows.h>

#include "content/ansi_name.h"

// What tests can change: the system's short-form calls, wide and ANSI. The program leaves them
// as they start; stand-ins that give back the long path play a volume that keeps no 8.3 names.
struct ShortNameSeam {
    DWORD(WINAPI *shortPathName)(LPCWSTR path, LPWSTR shortPath, DWORD size);
    DWORD(WINAPI *shortPathNameA)(LPCSTR path, LPSTR shortPath, DWORD size);
};
extern ShortNameSeam shortNameSeam;

// The system's conversions in a code page, as ansiNameOf takes them for the ANSI one (CP_ACP):
// no character replaced by a default or a look-alike, no byte that is not text of the code page;
// the count written, or 0. A code page that takes neither the flags nor the default-character
// report (UTF-8) is converted without them, and the round trip alone decides: a system set to
// UTF-8 still opens its files.
size_t toCodePage(UINT codePage, const wchar_t *wide, size_t n, char *bytes, size_t room);
size_t fromCodePage(UINT codePage, const char *bytes, size_t n, wchar_t *wide, size_t room);

// The ANSI code page's exact conversions and the short form through the seam, as ansiNameOf and
// chooseName take them.
extern const CodePageCalls systemCodePage;

// The ANSI path of the `n` wide characters at `wide`: the name's own bytes where they convert
// exactly, else its short form's; 0, with an empty text, when neither converts or the result
// does not fit the buffer. Such a file cannot be opened by this program.
int ansiPathOf(const wchar_t *wide, size_t n, char (&path)[ansiPathSize]);
int ansiPathOf(const wchar_t *wide, char (&path)[ansiPathSize]);

// The program's own ANSI text (code page 932 bytes) in UTF-16 for a wide call; empty where it
// does not fit the buffer.
template <size_t N>
void widen(const char *text, wchar_t (&wide)[N])
{
    wide[0] = L'\0';
    if (MultiByteToWideChar(CP_ACP, 0, text, -1, wide, static_cast<int>(N)) == 0)
        wide[0] = L'\0';
    wide[N - 1] = L'\0';
}

#endif
