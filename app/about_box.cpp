// The About box: closed by its button, Enter, Escape or the close box.
#include "app/about_box.h"

#include "app/command_ids.h"
#include "app/dialog_close.h"

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        return endOnOkOrCancel(dialog, wParam);
    default:
        return FALSE;
    }
}

void showAboutBox(HINSTANCE instance, HWND owner)
{
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ABOUT), owner, aboutDialogProc, 0);
}
