// The texts and the layout of the comparison report, and the reload failure message.
#ifndef PELMORA_CONTENT_REPORT_TEXT_H
#define PELMORA_CONTENT_REPORT_TEXT_H

#include <stdint.h>

#include <string>

#include "view/rect.h"

// A name between the texts put before and after it, in the name's own width: the program's
// texts are given widened for a UTF-16 name. Made for char and wchar_t.
template <typename Char>
std::basic_string<Char> textAround(const Char *before, const Char *name, const Char *after);

// What the report puts before a pane's name: "①ファイル名 : " for pane 0, "②ファイル名 : " for pane 1.
const char *reportNameLead(int which);
// What the message after a pane's file could not be read again puts after the name.
extern const char reloadFailureTail[];

// The four detail lines: size, creation, modification and last access. Sizes of 2 GiB and more
// stay positive.
std::string reportDetailsText(uint32_t size, const char *created, const char *modified, const char *accessed);
std::string reportCountText(uint32_t diffCount);

// Where the report dialog draws, from its client rectangle: rows of a twelfth of the height,
// columns of a tenth of the width.
struct ReportLayout {
    Rect name1;
    Rect name2;
    Rect details1;
    Rect details2;
    Rect count;
    int iconX;
    int iconY1;
    int iconY2;
};
ReportLayout reportLayout(const Rect &client);

#endif
