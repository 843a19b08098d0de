// What the go-to and find dialogs share: the list window held still while one is open, the wide
// text of an edit box, and a box that refuses what was typed.
#ifndef PELMORA_NAVIGATE_SEEK_DIALOG_H
#define PELMORA_NAVIGATE_SEEK_DIALOG_H

#include <windows.h>

// Runs a modal dialog over the main window; the list of differences' window, which the dialog
// does not disable as it does its owner, takes no input meanwhile.
INT_PTR runSeekDialog(HINSTANCE instance, int dialogId, HWND owner, HWND list, DLGPROC procedure, LPARAM context);

// An edit box's text as typed, in UTF-16, cut to `capacity` units.
void readBoxText(HWND dialog, int control, char16_t *out, int capacity);
void showBoxText(HWND dialog, int control, const char16_t *text);

// The edit box focused and its whole text selected, for the user to type over.
void selectText(HWND dialog, int control);
// The box that says why the text will not do, owned by the dialog; then the text is selected.
void refuseText(HWND dialog, int control, const char *text, const char *caption);

#endif
