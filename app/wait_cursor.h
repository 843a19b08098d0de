// The wait cursor over a long load, reload or comparison, and message boxes shown without it.
#ifndef PELMORA_APP_WAIT_CURSOR_H
#define PELMORA_APP_WAIT_CURSOR_H

#include <windows.h>

// Shows IDC_WAIT from its creation to its end, and puts back the cursor it replaced on every
// way out, an early return or an exception included. The window takes no messages meanwhile,
// so nothing else changes the cursor.
struct WaitCursor {
    HCURSOR previous;
    const WaitCursor *outer;

    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// MessageBoxA with the cursor of before the wait while the box asks for the user, and the wait
// cursor again afterwards while the work goes on.
int messageBoxOutsideWait(HWND owner, const char *text, const char *caption, UINT style);
// The same with MessageBoxW, for a text that names a file by its UTF-16 name.
int messageBoxOutsideWait(HWND owner, const wchar_t *text, const wchar_t *caption, UINT style);

#endif
