// Letting the messages of a drop through to an elevated main window.
#ifndef PELMORA_SELECT_DROP_FILTER_H
#define PELMORA_SELECT_DROP_FILTER_H

#include <windows.h>

// ChangeWindowMessageFilterEx, which Windows 7 brought; looked up at run time, so that a system
// without it still starts.
typedef BOOL(WINAPI *MessageFilterChange)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);

// The system's ChangeWindowMessageFilterEx, or none.
MessageFilterChange findMessageFilterChange();

// Run as administrator (so that the settings can be saved in the system directory), the window
// would lose every drop from the unelevated Explorer: User Interface Privilege Isolation
// discards WM_DROPFILES, and the WM_COPYDATA and WM_COPYGLOBALDATA that carry it, unless the
// window lets them through. Does nothing without `change`.
void letDropsThrough(HWND window, MessageFilterChange change);

#endif
