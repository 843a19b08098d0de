// The comparison report dialog.
#ifndef PELMORA_CONTENT_REPORT_H
#define PELMORA_CONTENT_REPORT_H

#include <windows.h>

// Paints both panes' facts and the count from the application record on every paint; closed by
// OK, Enter, Escape or the close box.
INT_PTR CALLBACK reportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
