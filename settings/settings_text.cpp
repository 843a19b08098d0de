// Reading and composing the settings file's text.
#include "settings/settings_text.h"

#include <limits.h>

#include <type_traits>

int leadingInteger(const char *text)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Past INT_MAX + 1 every further digit only keeps the value saturated.
    const int64_t limit = static_cast<int64_t>(INT_MAX) + 1;
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            value = limit;
    }
    // The limit is 2147483648, one more than an int holds, so "-2147483648" comes back as INT_MIN
    // without a cast out of range, while the same digits unsigned give INT_MAX.
    if (negative)
        return value >= limit ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

char *readSettingsLine(FILE *file, char (&buffer)[settingsLineLength + 1])
{
    size_t length = 0;
    // A line of exactly 260 bytes ends the loop with its line end still unread, so the next call
    // returns an empty line.
    while (length < settingsLineLength) {
        int c = getc(file);
        if (c == EOF || c == '\n')
            break;
        if (c == '\r') {
            // A carriage return not followed by a line feed is part of the line; the byte read to
            // find that out goes back, to be taken by the next round.
            int next = getc(file);
            if (next == '\n')
                break;
            if (next != EOF)
                ungetc(next, file);
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return buffer;
}

namespace {

// One option line of the file, in its order: how its text is read into the options and how it
// is written from them. A later version's line is one more entry at the end; a file of an
// earlier version lacks it and reads it as an empty line.
struct OptionLine {
    void (*read)(const char *text, StoredOptions &options);
    std::string (*write)(const StoredOptions &options);
};

template <auto field>
void readNumber(const char *text, StoredOptions &options)
{
    using Field = std::remove_reference_t<decltype(options.*field)>;
    options.*field = static_cast<Field>(leadingInteger(text));
}

template <auto field>
std::string writeNumber(const StoredOptions &options)
{
    return std::to_string(static_cast<int>(options.*field));
}

template <auto field>
constexpr OptionLine numberLine()
{
    return {readNumber<field>, writeNumber<field>};
}

void readListPlace(const char *text, StoredOptions &options)
{
    options.listPlace = parseListPlace(text);
}

std::string writeListPlace(const StoredOptions &options)
{
    char text[listPlaceTextSize];
    formatListPlace(options.listPlace, text);
    return text;
}

constexpr OptionLine optionLines[] = {
    numberLine<&StoredOptions::layout>(),
    numberLine<&StoredOptions::fontFace>(),
    numberLine<&StoredOptions::fontSize>(),
    numberLine<&StoredOptions::diffColour>(),
    numberLine<&StoredOptions::sameColour>(),
    numberLine<&StoredOptions::scrollUnlinked>(),
    numberLine<&StoredOptions::drawBackground>(),
    numberLine<&StoredOptions::fitToWidth>(),
    numberLine<&StoredOptions::diffMapHidden>(),
    {readListPlace, writeListPlace},
    numberLine<&StoredOptions::offsetsHidden>(),
    numberLine<&StoredOptions::textHidden>(),
};

}  // namespace

void readSettings(FILE *file, RecentFiles &recent, StoredOptions &options)
{
    char line[settingsLineLength + 1];
    int count = leadingInteger(readSettingsLine(file, line));
    for (int i = 0; i < count; ++i) {
        recent.add(readSettingsLine(file, line));
        if (line[0] == '\0' && (feof(file) || ferror(file)))
            break;  // the rest of the count would add this same empty path again
    }
    for (const OptionLine &option : optionLines)
        option.read(readSettingsLine(file, line), options);
}

std::string settingsText(const RecentFiles &recent, const StoredOptions &options)
{
    std::string text = std::to_string(recent.used) + "\r\n";
    for (int i = 0; i < recent.used; ++i)
        text += recent.entries[static_cast<size_t>(recent.used - i - 1)].path + "\r\n";
    for (const OptionLine &option : optionLines)
        text += option.write(options) + "\r\n";
    return text;
}
