// Choosing a pane's file with the open dialog.
#include "content/pane.h"

#include <cderr.h>
#include <commdlg.h>

#include "app/wait_cursor.h"
#include "content/load_messages.h"
#include "select/open_dialog_answer.h"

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
    BOOL returned = GetOpenFileNameA(&dialog);
    int bufferTooSmall = !returned && CommDlgExtendedError() == FNERR_BUFFERTOOSMALL;
    switch (readDialogAnswer(returned, bufferTooSmall, fileName, sizeof(fileName))) {
    case DialogAnswer::cancelled:
        return 0;
    case DialogAnswer::nameTooLong:
        // Refused as a dropped name of that length is; the pane stays as it was.
        showOpenFailure(owner);
        return 0;
    case DialogAnswer::chosen:
        break;
    }
    WaitCursor wait;
    load(owner, fileName);
    return 1;
}
