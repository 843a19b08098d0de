// Formatting of calendar fields into the date-time text.
#include "content/date_time_text.h"

#include <stdio.h>
#include <stdlib.h>

// Formats twice with the same arguments: the first pass writes nothing and only measures, the
// second fills a buffer of that size. The caller frees the text.
char *newDateTimeText(const CalendarTime &time)
{
    static const char format[] = "%d年%d月%d日 %d:%d:%d";
    int length = snprintf(nullptr, 0, format, time.year, time.month, time.day, time.hour, time.minute,
                          time.second);
    if (length < 0)
        return nullptr;
    // The measured length leaves out the terminator, hence the extra byte.
    char *text = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
    if (text != nullptr)
        snprintf(text, static_cast<size_t>(length) + 1, format, time.year, time.month, time.day, time.hour,
                 time.minute, time.second);
    return text;
}
