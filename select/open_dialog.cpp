// Choosing a pane's file with the open dialog.
#include "content/pane.h"

#include <cderr.h>
#include <commdlg.h>
#include <wchar.h>

#include "app/wait_cursor.h"
#include "content/ansi_path.h"
#include "content/load_messages.h"
#include "select/open_dialog_answer.h"

int Pane::chooseAndLoad(HWND owner)
{
    // The wide dialog: the ANSI one gives the chosen name converted by best fit, which can name
    // another file. Its title is the program's own text, widened from the ANSI code page.
    wchar_t title[64];
    widen("比較するファイルを選択してください", title);
    wchar_t fileName[ansiPathSize] = {};
    OPENFILENAMEW dialog = {};
    // The record without the later extension fields, as every system version takes it.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    dialog.hwndOwner = owner;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = sizeof(fileName) / sizeof(fileName[0]);
    dialog.lpstrTitle = title;
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    BOOL returned = GetOpenFileNameW(&dialog);
    int bufferTooSmall = !returned && CommDlgExtendedError() == FNERR_BUFFERTOOSMALL;
    DialogAnswer answer = readDialogAnswer(returned, bufferTooSmall, fileName, dialog.nMaxFile);
    if (answer == DialogAnswer::cancelled)
        return 0;
    // A name too long for the buffer cannot be opened by this program: refused as such a
    // dropped name is, the pane as it was.
    NameBuffer chosen = answer == DialogAnswer::nameTooLong ? NameBuffer{NameKind::none, "", L""}
                                                          : nameOfWide(fileName, wcslen(fileName));
    if (chosen.kind == NameKind::none) {
        showOpenFailure(owner);
        return 0;
    }
    WaitCursor wait;
    load(owner, chosen.name());
    return 1;
}
