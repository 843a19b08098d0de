// What the go-to and find dialogs share: the list window held still while one is open, the wide
// text of an edit box, and a box that refuses what was typed.
#include "navigate/seek_dialog.h"

INT_PTR runSeekDialog(HINSTANCE instance, int dialogId, HWND owner, HWND list, DLGPROC procedure, LPARAM context)
{
    bool held = list != NULL && IsWindowEnabled(list);
    if (held)
        EnableWindow(list, FALSE);
    // The wide call makes the dialog's edit boxes Unicode windows: on Windows an ANSI one keeps
    // its text in code page 932, best-fitted as it is typed, and counts its limit in bytes.
    INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(dialogId), owner, procedure, context);
    if (held && IsWindow(list))
        EnableWindow(list, TRUE);
    return result;
}

void readBoxText(HWND dialog, int control, char16_t *out, int capacity)
{
    wchar_t wide[512];
    int count = capacity + 1 < 512 ? capacity + 1 : 512;
    int length = static_cast<int>(GetDlgItemTextW(dialog, control, wide, count));
    int k = 0;
    for (; k < length && k < capacity; ++k)
        out[k] = static_cast<char16_t>(wide[k]);
    out[k] = 0;
}

void showBoxText(HWND dialog, int control, const char16_t *text)
{
    wchar_t wide[512];
    int k = 0;
    for (; k < 511 && text[k] != 0; ++k)
        wide[k] = static_cast<wchar_t>(text[k]);
    wide[k] = 0;
    SetDlgItemTextW(dialog, control, wide);
}

void selectText(HWND dialog, int control)
{
    HWND edit = GetDlgItem(dialog, control);
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    SendMessageA(edit, EM_SETSEL, 0, -1);
}

void refuseText(HWND dialog, int control, const char *text, const char *caption)
{
    MessageBoxA(dialog, text, caption, MB_ICONEXCLAMATION);
    selectText(dialog, control);
}
