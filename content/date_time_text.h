// The date-time text shown for a file's times: "Y年M月D日 h:m:s", no leading zeros.
#ifndef PELMORA_CONTENT_DATE_TIME_TEXT_H
#define PELMORA_CONTENT_DATE_TIME_TEXT_H

struct CalendarTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// A new owned text (malloc) of exactly the formatted length, or null when memory is short.
char *newDateTimeText(const CalendarTime &time);

#endif
