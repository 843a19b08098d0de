// What the list of differences' tests read of its window: its line, rows, selection and the clipboard.
#include "tests/win32/list_harness.h"

#include <commctrl.h>
#include <string.h>

#include <gtest/gtest.h>

#include "app/command_ids.h"

std::string lineNow()
{
    char text[200] = "";
    GetDlgItemTextA(list().window, IDC_LIST_LINE, text, sizeof(text));
    return text;
}

int itemCount()
{
    return static_cast<int>(SendMessageA(list().listView, LVM_GETITEMCOUNT, 0, 0));
}

std::string cell(int row, int column)
{
    // Text past 199 characters is cut to fit, the last byte being kept for the terminator. The row
    // travels in the message's WPARAM, so only the column is set in the item.
    char text[200] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    SendMessageA(list().listView, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::vector<std::string> rowsNow()
{
    std::vector<std::string> rows;
    for (int row = 0; row < itemCount(); ++row)
        rows.push_back(cell(row, 0) + "\t" + cell(row, 1) + "\t" + cell(row, 2) + "\t" + cell(row, 3));
    return rows;
}

bool enabled(int control)
{
    return IsWindowEnabled(GetDlgItem(list().window, control)) != 0;
}

int nextItem(int from, UINT flags)
{
    return static_cast<int>(SendMessageA(list().listView, LVM_GETNEXTITEM, static_cast<WPARAM>(from), flags));
}

std::vector<int> selectedRows()
{
    std::vector<int> rows;
    // Each search starts after the row it is given, so -1 lets row 0 be found and no row comes up
    // twice; -1 coming back ends the loop.
    for (int row = nextItem(-1, LVNI_SELECTED); row >= 0; row = nextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

bool rowInView(int row)
{
    int top = static_cast<int>(SendMessageA(list().listView, LVM_GETTOPINDEX, 0, 0));
    int page = static_cast<int>(SendMessageA(list().listView, LVM_GETCOUNTPERPAGE, 0, 0));
    // The page counts only rows that fit whole: with top 10 and page 20, rows 10 to 29 pass and a
    // partly shown row 30 does not.
    return row >= top && row < top + page;
}

void chooseRow(int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED;
    item.state = 0;
    // Index -1 addresses every row. Without this clearing, the row set below would join the old
    // selection. The focus is outside the mask, so it moves only with the second message.
    SendMessageA(list().listView, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list().listView, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void selectRows(const std::vector<int> &rows)
{
    for (int row : rows) {
        LVITEMA item = {};
        // With the focus left out of the mask, it stays on the row that has it.
        item.stateMask = LVIS_SELECTED;
        item.state = LVIS_SELECTED;
        SendMessageA(list().listView, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
}

const char clipboardMarker[] = "marker left by the test";

void markClipboard()
{
    // A failed assertion returns from this function only; the caller runs on.
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    // The size includes the terminating zero, which CF_TEXT needs to mark its end.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(clipboardMarker));
    memcpy(GlobalLock(block), clipboardMarker, sizeof(clipboardMarker));
    GlobalUnlock(block);
    // From here the system owns the block, so it is not freed.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

std::string clipboardBytes(UINT format)
{
    if (!OpenClipboard(NULL))
        return "<not opened>";
    std::string bytes = "<none>";
    HANDLE data = GetClipboardData(format);
    if (data != NULL) {
        const char *text = static_cast<const char *>(GlobalLock(data));
        // UTF-16 has zero bytes inside its text, so its length is counted in wide characters: "AB"
        // gives the four bytes 41 00 42 00, without the terminator.
        if (format == CF_UNICODETEXT)
            bytes.assign(text, wcslen(reinterpret_cast<const wchar_t *>(text)) * sizeof(wchar_t));
        else
            bytes.assign(text);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

