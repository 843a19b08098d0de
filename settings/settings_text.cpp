// Reading and composing the settings file's text.
#include "settings/settings_text.h"

#include <limits.h>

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
    if (negative)
        return value >= limit ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

char *readSettingsLine(FILE *file, char (&buffer)[settingsLineLength + 1])
{
    size_t length = 0;
    while (length < settingsLineLength) {
        int c = getc(file);
        if (c == EOF || c == '\n')
            break;
        if (c == '\r') {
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

void readSettings(FILE *file, RecentFiles &recent, StoredOptions &options)
{
    char line[settingsLineLength + 1];
    int count = leadingInteger(readSettingsLine(file, line));
    for (int i = 0; i < count; ++i) {
        recent.add(readSettingsLine(file, line));
        if (line[0] == '\0' && (feof(file) || ferror(file)))
            break;  // the rest of the count would add this same empty path again
    }
    int values[11];
    for (int i = 0; i < 11; ++i) {
        if (i == 9)
            readSettingsLine(file, line);  // option line 10, the list window's place: not read here
        values[i] = leadingInteger(readSettingsLine(file, line));
    }
    options.layout = values[0];
    options.fontFace = values[1];
    options.fontSize = values[2];
    options.diffColour = static_cast<uint32_t>(values[3]);
    options.sameColour = static_cast<uint32_t>(values[4]);
    options.scrollUnlinked = values[5];
    options.drawBackground = values[6];
    options.fitToWidth = values[7];
    options.diffMapHidden = values[8];
    options.offsetsHidden = values[9];
    options.textHidden = values[10];
}

std::string settingsText(const RecentFiles &recent, const StoredOptions &options)
{
    std::string text = std::to_string(recent.used) + "\r\n";
    for (int i = 0; i < recent.used; ++i)
        text += recent.entries[static_cast<size_t>(recent.used - i - 1)].path + "\r\n";
    const int values[] = {options.layout,
                          options.fontFace,
                          options.fontSize,
                          static_cast<int>(options.diffColour),
                          static_cast<int>(options.sameColour),
                          options.scrollUnlinked,
                          options.drawBackground,
                          options.fitToWidth,
                          options.diffMapHidden,
                          options.offsetsHidden,
                          options.textHidden};
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i) {
        if (i == 9)
            text += "\r\n";  // option line 10, the list window's place: empty here
        text += std::to_string(values[i]) + "\r\n";
    }
    return text;
}
