// The About box, dialog 103.
#ifndef PELMORA_APP_ABOUT_BOX_H
#define PELMORA_APP_ABOUT_BOX_H

#include <windows.h>

// showAboutBox runs the box modally and returns once aboutDialogProc has ended it.
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void showAboutBox(HINSTANCE instance, HWND owner);

#endif
