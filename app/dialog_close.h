// Closing a modal dialog by its OK or Cancel command.
#ifndef PELMORA_APP_DIALOG_CLOSE_H
#define PELMORA_APP_DIALOG_CLOSE_H

#include <windows.h>

// Ends the dialog with the command as its result when the command is OK or Cancel: the button,
// Enter, Escape and the close box all arrive as one of the two. TRUE when it did.
inline INT_PTR endOnOkOrCancel(HWND dialog, WPARAM wParam)
{
    int command = LOWORD(wParam);
    if (command != IDOK && command != IDCANCEL)
        return FALSE;
    EndDialog(dialog, command);
    return TRUE;
}

#endif
