// Choosing a pane's file with the open dialog.
#include "content/pane.h"

#include <commdlg.h>

#include "app/wait_cursor.h"

int Pane::chooseAndLoad(HWND owner)
{
    char fileName[260] = {};
    OPENFILENAMEA dialog = {};
    // The record without the later extension fields, as every system version takes it.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = owner;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = sizeof(fileName);
    dialog.lpstrTitle = "比較するファイルを選択してください";
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&dialog))
        return 0;
    WaitCursor wait;
    load(owner, fileName);
    return 1;
}
