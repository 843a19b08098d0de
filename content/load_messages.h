// The message boxes with which a load refuses a file, and those of other shortages of memory.
#ifndef PELMORA_CONTENT_LOAD_MESSAGES_H
#define PELMORA_CONTENT_LOAD_MESSAGES_H

#include <windows.h>

void showOpenFailure(HWND owner);
void showTooLarge(HWND owner);
void showOutOfMemory(HWND owner);
// The box for a step other than a load that memory ran out for: the text says which.
void showMemoryShortage(HWND owner, const char *text);

#endif
