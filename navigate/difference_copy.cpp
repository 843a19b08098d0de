// The list's copy: a title line, then the chosen rows (or all), tab-separated, in UTF-16 and code page 932.
#include "navigate/difference_list.h"

#include <commctrl.h>
#include <string.h>

#include "app/app_state.h"
#include "app/wait_cursor.h"
#include "content/span_text.h"

namespace {

const uint32_t mostCopiedRows = 100000;

// The next row to copy: the next selected one, or every row in turn when none is selected.
int nextRow(HWND listView, bool selectedOnly, int row, uint32_t rows)
{
    if (selectedOnly)
        return static_cast<int>(SendMessageA(listView, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED));
    return static_cast<uint32_t>(row + 1) < rows ? row + 1 : -1;
}

// A block the clipboard did not take: it is still the program's own.
void releaseUntaken(HGLOBAL block, bool taken)
{
    if (!taken)
        GlobalFree(block);
}

// Puts both texts on the clipboard, which then owns them; frees them where it cannot take them.
void putOnClipboard(HWND owner, HGLOBAL ansi, HGLOBAL wide)
{
    bool opened = OpenClipboard(owner) != 0;
    if (opened)
        EmptyClipboard();
    bool wideTaken = opened && SetClipboardData(CF_UNICODETEXT, wide) != NULL;
    bool ansiTaken = opened && SetClipboardData(CF_TEXT, ansi) != NULL;
    if (opened)
        CloseClipboard();
    releaseUntaken(wide, wideTaken);
    releaseUntaken(ansi, ansiTaken);
}

}  // namespace

void DifferenceList::copy(AppState &app)
{
    if (!live(app) || rows == 0)
        return;  // no span: the clipboard keeps what it holds
    uint32_t selected = static_cast<uint32_t>(SendMessageA(listView, LVM_GETSELECTEDCOUNT, 0, 0));
    uint32_t count = selected != 0 ? selected : rows;
    if (count > mostCopiedRows) {
        messageBoxOutsideWait(window, "クリップボードにコピーできるのは 100,000 区間までです。保存をお使いください。", "エラー",
                              MB_ICONERROR);
        return;
    }
    const size_t headerLength = strlen(spanCopyHeader);
    HGLOBAL ansi = listSeam.globalAlloc(GMEM_MOVEABLE, headerLength + size_t(count) * (spanRowTextSize - 1) + 1);
    char *text = ansi != NULL ? static_cast<char *>(GlobalLock(ansi)) : nullptr;
    if (text == nullptr) {
        if (ansi != NULL)
            GlobalFree(ansi);
        showListMemoryShortage(window);
        return;
    }
    memcpy(text, spanCopyHeader, headerLength);
    size_t length = headerLength;
    const Pane *panes = app.panes;
    uint32_t copied = 0;
    for (int row = nextRow(listView, selected != 0, -1, rows); row >= 0 && copied < count;
         row = nextRow(listView, selected != 0, row, rows), ++copied) {
        if (static_cast<uint32_t>(row) >= rows)
            break;
        Span span = index.spanAt(panes[0].marks, static_cast<uint32_t>(row));
        length += formatSpanRow(span, panes[0].data, panes[1].data, text + length);
    }
    text[length] = '\0';
    // The code page 932 text as it is, and exactly its UTF-16 form: no best fit either way.
    int wideLength = length == 0 ? 0 : MultiByteToWideChar(932, 0, text, static_cast<int>(length), NULL, 0);
    HGLOBAL wide = listSeam.globalAlloc(GMEM_MOVEABLE, (size_t(wideLength) + 1) * sizeof(wchar_t));
    wchar_t *wideText = wide != NULL ? static_cast<wchar_t *>(GlobalLock(wide)) : nullptr;
    if (wideText == nullptr) {
        GlobalUnlock(ansi);
        GlobalFree(ansi);
        if (wide != NULL)
            GlobalFree(wide);
        showListMemoryShortage(window);
        return;
    }
    if (wideLength > 0)
        MultiByteToWideChar(932, 0, text, static_cast<int>(length), wideText, wideLength);
    wideText[wideLength] = L'\0';
    GlobalUnlock(wide);
    GlobalUnlock(ansi);
    putOnClipboard(window, ansi, wide);
}
