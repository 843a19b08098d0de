// The name a pane holds, and how a file is opened, asked for its icons and named by it.
#ifndef PELMORA_CONTENT_PANE_NAME_H
#define PELMORA_CONTENT_PANE_NAME_H

#include <windows.h>

#include <string>

#include "content/ansi_name.h"

// The one shared empty text that a pane without content holds as its path.
extern const char emptyPath[];

// Which name a pane holds. A file with no ANSI name that fits (a character the code page lacks,
// or a path past the buffer's bytes) is held by its UTF-16 name; every other by its ANSI short
// path, which alone the recent list and the settings file take.
enum class NameKind { none, ansi, wide };

// The program's own texts around a name, in the name's width, ready to be drawn or shown.
struct NameText {
    NameKind kind;
    std::string ansi;   // with kind ansi (and none)
    std::wstring wide;  // with kind wide

    void draw(HDC surface, RECT *rect, UINT format) const;
    // A message box owned by `owner`, the wait cursor set aside while it is up.
    int showBox(HWND owner, const char *caption, UINT style) const;
};

struct NameBuffer;

struct PaneName {
    NameKind kind;
    const char *path;     // the ANSI short path with kind ansi; emptyPath with any other
    const wchar_t *wide;  // the UTF-16 name with kind wide; nullptr with any other

    static PaneName none();
    static PaneName ofAnsi(const char *ansiPath);
    static PaneName ofWide(const wchar_t *widePath);

    // The name's ANSI text for the recent list, or nullptr: a name of any other kind is not kept.
    const char *rememberedPath() const { return kind == NameKind::ansi ? path : nullptr; }
    // The short form of the name as the file system reports it, in the name's width: 1 when one
    // is had that fits the buffer (the file exists), else 0.
    int shortFormInto(NameBuffer &shortName) const;
    // Opens the file for reading, sharing reads and writes; INVALID_HANDLE_VALUE when it cannot be.
    HANDLE openForReading() const;
    // The shell's icon of the file (SHGFI_ICON with `flags`), or NULL.
    HICON shellIcon(UINT flags) const;
    // The name in a new owned buffer of the path limit (none when memory ran out), and its release.
    PaneName ownedCopy() const;
    void release();
    // The program's own texts before and after the name, which must not be none.
    NameText between(const char *before, const char *after) const;
    // The header's title: `numeral` and the name, drawn with one call in the surface's font.
    // Allocates nothing, for the paint.
    void drawTitle(HDC surface, const char *numeral, RECT *rect, UINT format) const;
};

// A name of either width with room for the longest path the program opens.
struct NameBuffer {
    NameKind kind;
    char ansi[ansiPathSize];
    wchar_t wide[ansiPathSize];

    PaneName name() const;
};

// The name a file named in UTF-16 is opened by, with the system's conversions: its ANSI name
// where one fits, else its UTF-16 name; kind none for a name refused as one that cannot be opened.
NameBuffer nameOfWide(const wchar_t *wide, size_t n);

// The program's own ANSI text in UTF-16, for the wide calls; empty where it converts to nothing.
std::wstring widened(const char *text);

#endif
