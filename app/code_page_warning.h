// The start-up warning on a system whose ANSI code page is not the Japanese one.
#ifndef PELMORA_APP_CODE_PAGE_WARNING_H
#define PELMORA_APP_CODE_PAGE_WARNING_H

#include <windows.h>

// Every text of the program is code page 932 bytes handed to the ANSI calls: on a system with
// another code page (a non-Japanese Windows, or a Japanese one with the UTF-8 beta setting,
// 65001) menus and messages come out garbled and the fonts asked for by name are not found.
// When `codePage` (the system's, GetACP) is not 932, one box made with the wide calls says so in
// Japanese and English, naming the code page found; the program then goes on as usual.
void warnUnlessJapaneseCodePage(UINT codePage);

#endif
