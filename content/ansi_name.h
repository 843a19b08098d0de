// The ANSI name of a file named in UTF-16: the name itself where it converts exactly and fits,
// else its short form where that does, else none; and the name a pane opens such a file by.
#ifndef PELMORA_CONTENT_ANSI_NAME_H
#define PELMORA_CONTENT_ANSI_NAME_H

#include <stddef.h>

// A path buffer of the platform's path limit, terminator included. A wide name of as many units
// or more has no ANSI name that fits it, and no short form either: the system gives short forms
// only of paths below that limit.
const size_t ansiPathSize = 260;

// The system's conversions: the ANSI code page's own tables in the program, stand-ins in tests.
// None allocates; each returns the count it wrote, 0 when it has no answer or no room for it.
struct CodePageCalls {
    // The code page's bytes of `n` wide characters, with none replaced by a default or by a
    // look-alike ("best fit").
    size_t (*toAnsi)(const wchar_t *wide, size_t n, char *ansi, size_t room);
    // The wide characters of `n` bytes, refusing bytes that are not text of the code page.
    size_t (*toWide)(const char *ansi, size_t n, wchar_t *wide, size_t room);
    // The short form of an existing NUL-terminated path, NUL-terminated; where the volume keeps
    // no short names, the path itself.
    size_t (*shortForm)(const wchar_t *path, wchar_t *shortPath, size_t room);
};

enum class AnsiName {
    exact,      // the name's own bytes
    shortForm,  // the bytes of its short form
    tooLong,    // the name or its short form converts exactly, but does not fit: refused, never cut
    none,       // neither the name nor its short form converts exactly
};

// Fills `path` with the ANSI name of the `n` wide characters at `wide`, or with an empty text
// where the result is tooLong or none. A conversion counts as exact only when its bytes convert
// back to the very same characters: a best-fit conversion would name another file (é read as e,
// the yen sign U+00A5 as the path separator 0x5C). A name whose exact bytes do not fit (two bytes
// a kanji) is taken by its short form where that converts exactly and fits. A name holding a NUL
// has no ANSI name.
AnsiName ansiNameOf(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&path)[ansiPathSize]);

// How a file named in UTF-16 is opened.
enum class NameWidth {
    ansi,     // by its ANSI name (exact or short form), as ansiNameOf gives it
    wide,     // by a UTF-16 name: no ANSI name exists that fits
    refused,  // by none: a name of ansiPathSize units or more, or one holding a NUL
};

// Fills `ansi` where the file is opened by its ANSI name, else `name` where by a UTF-16 one:
// its short form where the volume gives one that fits, else the name itself. The other buffer,
// and both for a refusal, hold an empty text. A UTF-16 name is never cut, nor converted by best
// fit: it is the system's own.
NameWidth chooseName(const wchar_t *wide, size_t n, const CodePageCalls &calls, char (&ansi)[ansiPathSize],
                     wchar_t (&name)[ansiPathSize]);

#endif
