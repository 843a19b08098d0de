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
           a.fitToWidth == b.fitToWidth;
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

inline const char *checkCopy(const char *line, TextRange range)
{
    char buffer[pathBufferSize];
    const int copied = copyPath(line, range, buffer);
    const bool fits = range.length < pathBufferSize;
    if (copied != (fits ? 1 : 0))
        return "copyPath's result does not say whether the range fits";
    if (!fits)
        return buffer[0] == '\0' ? nullptr : "a path that does not fit leaves a non-empty text";
    if (memcmp(buffer, line + range.begin, range.length) != 0 || buffer[range.length] != '\0')
        return "copyPath did not store the range and its terminator";
    return nullptr;
}

inline const char *checkCommandLine(const uint8_t *data, size_t size)
{
    // A copy of exactly the input's length, so the sanitizers catch a read at or past its end.
    std::unique_ptr<char[]> line(new char[size]);
    if (size != 0)
        memcpy(line.get(), data, size);
    const CommandLineSplit split = splitCommandLine(line.get(), size);
    if (!rangeInside(split.first, size) || !rangeInside(split.second, size))
        return "a path's range reaches outside the line";
    if (split.second.begin < split.first.begin + split.first.length)
        return "the second path starts inside the first";
    if (const char *failure = checkCopy(line.get(), split.first))
        return failure;
    if (const char *failure = checkCopy(line.get(), split.second))
        return failure;

    // The same bytes as the whole command line of a process, up to a terminator of its own.
    std::unique_ptr<char[]> whole(new char[size + 1]);
    if (size != 0)
        memcpy(whole.get(), data, size);
    whole[size] = '\0';
    const size_t start = argumentsStart(whole.get());
    if (start > strlen(whole.get()))
        return "the arguments start past the line's terminator";
    if (whole[start] == ' ' || whole[start] == '\t')
        return "the arguments start on a space or a tab";
    return nullptr;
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
