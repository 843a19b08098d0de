// The message boxes with which a load refuses a file.
#ifndef PELMORA_CONTENT_LOAD_MESSAGES_H
#define PELMORA_CONTENT_LOAD_MESSAGES_H

#include <windows.h>

void showOpenFailure(HWND owner);
void showTooLarge(HWND owner);
void showOutOfMemory(HWND owner);

#endif
