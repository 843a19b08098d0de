// What the fuzz targets check on one input; the unit tests replay the kept corpus through the same checks.
#ifndef PELMORA_TESTS_FUZZ_FUZZ_CHECKS_H
#define PELMORA_TESTS_FUZZ_FUZZ_CHECKS_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

#include "app/command_line.h"
#include "content/ansi_name.h"
#include "settings/recent_files.h"
#include "settings/settings_text.h"

// Each check returns what went wrong, or nullptr when the input passed.

// The bytes as a read-only file. fmemopen may refuse an empty buffer, so that gets an empty
// temporary file instead.
inline FILE *openBytes(const void *data, size_t size)
{
    return size == 0 ? tmpfile() : fmemopen(const_cast<void *>(data), size, "rb");
}

inline bool sameOptions(const StoredOptions &a, const StoredOptions &b)
{
    return a.layout == b.layout && a.fontFace == b.fontFace && a.fontSize == b.fontSize &&
           a.diffColour == b.diffColour && a.sameColour == b.sameColour &&
           a.scrollUnlinked == b.scrollUnlinked && a.drawBackground == b.drawBackground &&
           a.fitToWidth == b.fitToWidth && a.diffMapHidden == b.diffMapHidden &&
           a.listPlace.known == b.listPlace.known && a.listPlace.left == b.listPlace.left &&
           a.listPlace.top == b.listPlace.top && a.listPlace.width == b.listPlace.width &&
           a.listPlace.height == b.listPlace.height && a.listPlace.widths[0] == b.listPlace.widths[0] &&
           a.listPlace.widths[1] == b.listPlace.widths[1] && a.listPlace.widths[2] == b.listPlace.widths[2] &&
           a.listPlace.widths[3] == b.listPlace.widths[3] && a.offsetsHidden == b.offsetsHidden &&
           a.textHidden == b.textHidden;
}

// Reads settings bytes into a fresh list and options; false when they cannot be opened.
inline bool readBytes(const void *data, size_t size, RecentFiles &recent, StoredOptions &options)
{
    FILE *file = openBytes(data, size);
    if (file == nullptr)
        return false;
    recent.init();
    options = {};
    readSettings(file, recent, options);
    fclose(file);
    return true;
}

inline const char *checkSettings(const uint8_t *data, size_t size)
{
    RecentFiles recent;
    StoredOptions options;
    if (!readBytes(data, size, recent, options))
        return "the input could not be opened as a file";

    if (recent.capacity != 5 || recent.entries.size() != 5)
        return "the list no longer has five slots";
    if (recent.used < 0 || recent.used > recent.capacity)
        return "the used count is outside 0..5";
    for (const RecentEntry &entry : recent.entries) {
        if (entry.path.size() > settingsLineLength)
            return "a path is longer than a settings line";
        if (entry.path.find('\n') != std::string::npos)
            return "a path holds a line feed";
    }
    bool fullLine = false;
    for (size_t i = 0; i < static_cast<size_t>(recent.used); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (recent.entries[i].path == recent.entries[j].path)
                return "a path is listed twice";
        fullLine = fullLine || recent.entries[i].path.size() == settingsLineLength;
    }

    // A path that fills a whole line is written with its CR LF after the reader's limit, so the
    // line end reads back as one more, empty, path. Every shorter path comes back as it was:
    // empty ones, and carriage returns anywhere in one, included.
    if (fullLine)
        return nullptr;
    const std::string text = settingsText(recent, options);
    RecentFiles back;
    StoredOptions backOptions;
    if (!readBytes(text.data(), text.size(), back, backOptions))
        return "the saved text could not be opened as a file";
    if (back.used != recent.used)
        return "the saved text reads back with another count";
    for (size_t i = 0; i < static_cast<size_t>(recent.used); ++i)
        if (back.entries[i].path != recent.entries[i].path)
            return "the saved text reads back with other paths";
    if (!sameOptions(options, backOptions))
        return "the saved text reads back with other options";
    return nullptr;
}

inline bool rangeInside(TextRange range, size_t n)
{
    return range.begin <= n && range.length <= n - range.begin;
}

// A code page of one byte per character below 0x100, and no short names: enough to see that a
// range of any length converts into the path buffer whole, or leaves it empty, never overrun.
inline size_t latin1ToAnsi(const wchar_t *wide, size_t n, char *ansi, size_t room)
{
    if (n > room)
        return 0;
    for (size_t i = 0; i < n; ++i) {
        if (static_cast<unsigned long>(wide[i]) > 0xFF)
            return 0;
        ansi[i] = static_cast<char>(wide[i]);
    }
    return n;
}

inline size_t latin1ToWide(const char *ansi, size_t n, wchar_t *wide, size_t room)
{
    if (n > room)
        return 0;
    for (size_t i = 0; i < n; ++i)
        wide[i] = static_cast<unsigned char>(ansi[i]);
    return n;
}

inline size_t noShortForm(const wchar_t *, wchar_t *, size_t)
{
    return 0;
}

inline const char *checkConversion(const wchar_t *line, TextRange range)
{
    const CodePageCalls latin1 = {latin1ToAnsi, latin1ToWide, noShortForm};
    char bytes[ansiPathSize + 1];
    bytes[ansiPathSize] = '#';
    char(&path)[ansiPathSize] = *reinterpret_cast<char(*)[ansiPathSize]>(bytes);
    const AnsiName kind = ansiNameOf(line + range.begin, range.length, latin1, path);
    if (bytes[ansiPathSize] != '#')
        return "the conversion wrote past the path buffer";
    bool convertible = true;
    for (size_t i = 0; i < range.length; ++i)
        convertible = convertible && line[range.begin + i] != 0 && line[range.begin + i] <= 0xFF;
    const AnsiName expected = range.length >= ansiPathSize ? AnsiName::tooLong
                              : convertible                ? AnsiName::exact
                                                           : AnsiName::none;
    if (kind != expected)
        return "the conversion's answer does not say whether the path converts and fits";
    if (kind != AnsiName::exact)
        return path[0] == '\0' ? nullptr : "a path with no ANSI name that fits leaves a non-empty text";
    for (size_t i = 0; i < range.length; ++i)
        if (static_cast<unsigned char>(path[i]) != static_cast<unsigned long>(line[range.begin + i]))
            return "the conversion did not store the range's characters";
    return path[range.length] == '\0' ? nullptr : "the converted path is not terminated";
}

inline const char *convertPaths(const char *, const CommandLineSplit &)
{
    return nullptr;
}

inline const char *convertPaths(const wchar_t *line, const CommandLineSplit &split)
{
    if (const char *failure = checkConversion(line, split.first))
        return failure;
    return checkConversion(line, split.second);
}

// The split of a line of `size` characters, and where the arguments of the same characters
// start as the whole command line of a process, up to a terminator of its own. The paths of a
// wide line are converted as the program converts them.
template <typename Char>
const char *checkSplit(const Char *data, size_t size)
{
    // A copy of exactly the input's length, so the sanitizers catch a read at or past its end.
    std::unique_ptr<Char[]> line(new Char[size]);
    if (size != 0)
        memcpy(line.get(), data, size * sizeof(Char));
    const CommandLineSplit split = splitCommandLine(line.get(), size);
    if (!rangeInside(split.first, size) || !rangeInside(split.second, size))
        return "a path's range reaches outside the line";
    if (split.second.begin < split.first.begin + split.first.length)
        return "the second path starts inside the first";
    if (const char *failure = convertPaths(line.get(), split))
        return failure;

    std::unique_ptr<Char[]> whole(new Char[size + 1]);
    size_t length = 0;
    for (; length < size && data[length] != 0; ++length)
        whole[length] = data[length];
    whole[length] = 0;
    const size_t start = argumentsStart(whole.get());
    if (start > length)
        return "the arguments start past the line's terminator";
    if (whole[start] == ' ' || whole[start] == '\t')
        return "the arguments start on a space or a tab";
    return nullptr;
}

// The bytes as a code page 932 line, and as the wide line the program splits (pairs of bytes,
// low first, as UTF-16 units; an odd last byte left out).
inline const char *checkCommandLine(const uint8_t *data, size_t size)
{
    if (const char *failure = checkSplit(reinterpret_cast<const char *>(data), size))
        return failure;
    std::wstring units(size / 2, L'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return checkSplit(units.data(), units.size());
}

// The fuzz targets stop on the first failed check, saying which.
inline void stopOnFailure(const char *target, const char *failure)
{
    if (failure == nullptr)
        return;
    fprintf(stderr, "%s: %s\n", target, failure);
    abort();
}

#endif
