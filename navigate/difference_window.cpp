// The list of differences' window: its controls and their places, rows drawn on demand, the
// choice of a row, and the list kept in step with the comparison.
#include "navigate/difference_list.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "app/app_state.h"
#include "app/callback_guard.h"
#include "app/command_ids.h"
#include "app/wait_cursor.h"
#include "content/span_text.h"

namespace {

// Runs the list as a modeless dialog whose list view holds only a row count; the text of a cell is
// made from the marks and bytes when the control asks for it. Comparisons reach it through dropped
// and compared, which keep, empty or refill the index, and live guards the reading of rows by
// matching the index's key to the comparison's generation. Choosing a row jumps the main view, and
// a jump elsewhere selects a row here; the flags selecting and choosing keep one from setting off
// the other. The window's handles are set during WM_INITDIALOG and cleared during WM_DESTROY.
const char listErrorCaption[] = "エラー";

// Takes pointers and counts, not the bytes themselves, so comparing two results costs the same for
// files of any size.
ComparedContent contentNow(const AppState &app)
{
    const Pane &one = app.panes[0];
    const Pane &two = app.panes[1];
    return {one.data, two.data, one.size, two.size, one.marks.compared, app.diffCount};
}

int dialogUnitsY(HWND dialog, int units)
{
    // MapDialogRect scales top and bottom by the font's height and left and right by its width, so
    // vertical units go in bottom.
    RECT r = {0, 0, 0, units};
    MapDialogRect(dialog, &r);
    return r.bottom;
}

// The line on top, the list below it, the three buttons along the bottom.
void placeControls(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    int margin = listDialogUnitsX(dialog, 7);
    int top = dialogUnitsY(dialog, 7);
    int lineHeight = dialogUnitsY(dialog, 10);
    int buttonWidth = listDialogUnitsX(dialog, 50);
    int buttonHeight = dialogUnitsY(dialog, 14);
    int gap = listDialogUnitsX(dialog, 4);
    int width = client.right - 2 * margin;
    // The buttons are placed up from the bottom and the list gets what remains. At two pixels a
    // vertical unit and a client height of 400, buttonTop is 400 - 14 - 28 = 358, listTop is 14 +
    // 20 + 6 = 40 and listHeight is 358 - 14 - 40 = 304. In a very small window the remainder can
    // be negative, so it is cut to 0 below.
    int buttonTop = client.bottom - top - buttonHeight;
    int listTop = top + lineHeight + dialogUnitsY(dialog, 3);
    int listHeight = buttonTop - dialogUnitsY(dialog, 7) - listTop;
    MoveWindow(GetDlgItem(dialog, IDC_LIST_LINE), margin, top, width > 0 ? width : 0, lineHeight, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_LIST_VIEW), margin, listTop, width > 0 ? width : 0,
               listHeight > 0 ? listHeight : 0, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_LIST_COPY), margin, buttonTop, buttonWidth, buttonHeight, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_LIST_SAVE), margin + buttonWidth + gap, buttonTop, buttonWidth, buttonHeight, TRUE);
    MoveWindow(GetDlgItem(dialog, IDCANCEL), client.right - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight,
               TRUE);
}

int stringWidth(HWND listView, const char *text)
{
    return static_cast<int>(SendMessageA(listView, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
}

// The widest of these one-character texts in the list's font.
char widestOf(HWND listView, const char *characters)
{
    char widest = characters[0];
    int most = -1;
    for (const char *c = characters; *c != '\0'; ++c) {
        char one[2] = {*c, '\0'};
        int width = stringWidth(listView, one);
        // Strictly wider, so the first of equals stays: in a font whose digits are all of one
        // width the answer is '0'.
        if (width > most) {
            most = width;
            widest = *c;
        }
    }
    return widest;
}

// Each column as wide as the widest text it can hold in the list's own font, its title included:
// eight hex digits, ten decimal ones, sixteen bytes and " …".
void addColumns(HWND listView)
{
    char hex = widestOf(listView, "0123456789ABCDEF");
    char decimal = widestOf(listView, "0123456789");
    std::string position(8, hex), length(10, decimal);
    unsigned char sample[spanBytesShown];
    // The digit's value times 0x11 puts it in both halves of the byte: 'D' is 13, and 13 * 0x11 is
    // 0xDD.
    memset(sample, (hex >= 'A' ? hex - 'A' + 10 : hex - '0') * 0x11, sizeof(sample));
    char widestBytes[spanBytesTextSize];
    // One byte more than is shown, so that the text measured includes the mark for a span that
    // goes on.
    formatSpanBytes(sample, spanBytesShown + 1, widestBytes);
    struct Column {
        const char *title;
        const char *widest;
        int format;
    };
    const Column columns[] = {
        {"位置", position.c_str(), LVCFMT_LEFT},
        {"長さ", length.c_str(), LVCFMT_RIGHT},
        {"①", widestBytes, LVCFMT_LEFT},
        {"②", widestBytes, LVCFMT_LEFT},
    };
    for (int k = 0; k < 4; ++k) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = columns[k].format;
        column.pszText = const_cast<char *>(columns[k].title);
        int text = stringWidth(listView, columns[k].widest), title = stringWidth(listView, columns[k].title);
        // The string width is that of the bare text; a column no wider would cut it, since the
        // control pads its cells.
        column.cx = (text > title ? text : title) + 16;
        column.iSubItem = k;
        SendMessageA(listView, LVM_INSERTCOLUMNA, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&column));
    }
}

// A row's text of one column, in code page 932.
void cellText(AppState &app, int row, int column, char *out)
{
    // The caller has checked that the list is live and the row is below rows, and gives a buffer
    // of spanBytesTextSize.
    DifferenceList &list = app.differenceList;
    Span span = list.index.spanAt(app.panes[0].marks, static_cast<uint32_t>(row));
    switch (column) {
    case 0: formatPosition(span.start, out); break;
    // Ten digits and the terminator: the longest value is 4294967295.
    case 1: snprintf(out, 11, "%u", span.length); break;
    // Column 2 reads pane 1 and column 3 pane 2, both from the same offset.
    default: formatSpanBytes(app.panes[column == 2 ? 0 : 1].data + span.start, span.length, out); break;
    }
}

// The control may ask in either character set, so both forms are answered; the wide one is
// converted from the same code page 932 text.
void giveCellText(AppState &app, NMHDR *header)
{
    if (header->code == LVN_GETDISPINFOA) {
        LVITEMA &item = reinterpret_cast<NMLVDISPINFOA *>(header)->item;
        if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0)
            return;
        // Emptied before the checks, so that a row the list can no longer read is drawn blank.
        item.pszText[0] = '\0';
        if (!app.differenceList.live(app) || item.iItem < 0 || static_cast<uint32_t>(item.iItem) >= app.differenceList.rows)
            return;
        char text[spanBytesTextSize];
        cellText(app, item.iItem, item.iSubItem, text);
        lstrcpynA(item.pszText, text, item.cchTextMax);
        return;
    }
    LVITEMW &item = reinterpret_cast<NMLVDISPINFOW *>(header)->item;
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0)
        return;
    item.pszText[0] = L'\0';
    if (!app.differenceList.live(app) || item.iItem < 0 || static_cast<uint32_t>(item.iItem) >= app.differenceList.rows)
        return;
    char text[spanBytesTextSize];
    cellText(app, item.iItem, item.iSubItem, text);
    // The length -1 converts the terminator too. A buffer too small gives 0 and may be left
    // without one, so the cell is emptied.
    if (MultiByteToWideChar(932, 0, text, -1, item.pszText, item.cchTextMax) == 0)
        item.pszText[0] = L'\0';
}

INT_PTR onNotify(HWND dialog, NMHDR *header)
{
    AppState &app = appState;
    DifferenceList &list = app.differenceList;
    if (header->idFrom != IDC_LIST_VIEW)
        return FALSE;
    switch (header->code) {
    case LVN_GETDISPINFOA:
    case LVN_GETDISPINFOW:
        giveCellText(app, header);
        return TRUE;
    case LVN_ITEMCHANGED: {
        const NMLISTVIEW *change = reinterpret_cast<const NMLISTVIEW *>(header);
        // Gaining the focus is what chooses a row, by click or by arrow key. A row that already
        // has it sends no such change, which is why Enter has its own path in onCommand.
        bool focused = (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_FOCUSED) &&
                       !(change->uOldState & LVIS_FOCUSED);
        if (focused && change->iItem >= 0 && !list.selecting)
            list.choose(app, change->iItem);
        return TRUE;
    }
    case LVN_KEYDOWN:
        // A negative key state means that the key is down.
        if (reinterpret_cast<const NMLVKEYDOWN *>(header)->wVKey == 'C' && GetKeyState(VK_CONTROL) < 0)
            list.copy(app);
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR onCommand(HWND dialog, int command)
{
    AppState &app = appState;
    DifferenceList &list = app.differenceList;
    switch (command) {
    case IDC_LIST_COPY:
        list.copy(app);
        return TRUE;
    case IDC_LIST_SAVE:
        list.save(app);
        return TRUE;
    // With no row focused the query gives -1, which choose turns away.
    case IDOK:
        // Enter: the focused row is chosen again, as a click on it would.
        if (GetFocus() == list.listView)
            list.choose(app, static_cast<int>(SendMessageA(list.listView, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                           LVNI_FOCUSED)));
        return TRUE;
    case IDCANCEL:
        // A modeless dialog is ended with DestroyWindow; EndDialog is for modal ones.
        DestroyWindow(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

void onInit(HWND dialog)
{
    DifferenceList &list = appState.differenceList;
    // Set while CreateDialogParamA is still running, so that open can tell from window whether the
    // dialog was made.
    list.window = dialog;
    list.listView = GetDlgItem(dialog, IDC_LIST_VIEW);
    SendMessageA(list.listView, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    addColumns(list.listView);
    placeControls(dialog);
}

INT_PTR handleListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog);
        return TRUE;
    case WM_SIZE:
        placeControls(dialog);
        return TRUE;
    case WM_GETMINMAXINFO: {
        MINMAXINFO *limits = reinterpret_cast<MINMAXINFO *>(lParam);
        SIZE least = listLeastSize(dialog);
        limits->ptMinTrackSize.x = least.cx;
        limits->ptMinTrackSize.y = least.cy;
        return TRUE;
    }
    case WM_NOTIFY:
        return onNotify(dialog, reinterpret_cast<NMHDR *>(lParam));
    case WM_COMMAND:
        return onCommand(dialog, LOWORD(wParam));
    case WM_CLOSE:
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        // The place is kept first: it reads the frame and column widths through the handles that
        // closed clears. The child controls still exist during WM_DESTROY.
        appState.differenceList.keepPlace();
        appState.differenceList.closed();
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK differenceListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = FALSE;
    // The handler's result counts only where ranWhole answers true; otherwise the user gets the
    // memory box and the message is taken as handled.
    if (ranWhole([&] { result = handleListMessage(dialog, message, wParam, lParam); }))
        return result;
    showListMemoryShortage(dialog);
    return TRUE;
}

int listDialogUnitsX(HWND dialog, int units)
{
    RECT r = {0, 0, units, 0};
    MapDialogRect(dialog, &r);
    return r.right;
}

SIZE listLeastSize(HWND dialog)
{
    return {listDialogUnitsX(dialog, 200), dialogUnitsY(dialog, 100)};
}

void showListMemoryShortage(HWND owner)
{
    messageBoxOutsideWait(owner, "メモリが不足しているため、相違点の一覧を作れませんでした。", listErrorCaption, MB_ICONERROR);
}

void DifferenceList::open(AppState &app)
{
    if (window != NULL) {
        if (IsIconic(window))
            ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
    } else {
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        CreateDialogParamA(app.instance, MAKEINTRESOURCEA(IDD_DIFFERENCE_LIST), app.mainWindow, differenceListProc, 0);
        if (window == NULL) {
            showListMemoryShortage(app.mainWindow);
            return;
        }
        // Placed while still hidden, so that it does not appear in one place and jump to another.
        placeWindow(app);
        ShowWindow(window, SW_SHOW);
        fill(app);  // shown first, so that a box for want of memory has its owner on screen
        // A box shown by fill runs a message loop, and the window may be destroyed meanwhile.
        if (window == NULL)
            return;
    }
    // The span of the current row's position, where one is current and differs; else none.
    if (live(app)) {
        const MarkBits &marks = app.panes[0].marks;
        uint32_t position = app.currentRow.position;
        bool named = app.currentRow.held != 0 && marks.markAt(position) == 1;
        // Passing rows selects nothing. A span past the cap does the same: with 100 rows held, row
        // 250 leaves no selection.
        selectRow(named ? index.rowOf(marks, position) : rows);
    }
    // Unlike SetFocus, this message also keeps the dialog's default button in step with the focus.
    SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(listView), TRUE);
}

void DifferenceList::dropped(const AppState &app)
{
    // The generation has already moved on: an index with key 7 under generation 8 is not live
    // until its key follows.
    if (standing && contentNow(app) == content) {
        index.key = app.comparison.value;  // a recount of the same content: the same spans
        return;
    }
    // Cleared before empty, whose showCounts asks live.
    standing = 0;
    empty(app);
}

void DifferenceList::compared(AppState &app, int made)
{
    standing = made;
    if (made)
        content = contentNow(app);
    // A list that dropped carried over is still live and keeps its rows and selection. With `made`
    // 0, fill only empties it.
    if (window != NULL && !live(app))
        fill(app);
}

void DifferenceList::jumpedTo(const AppState &app, uint32_t position)
{
    // During choose the user's selection stands; selecting here would reduce a choice of several
    // rows to one.
    if (!live(app) || choosing != 0)
        return;
    const MarkBits &marks = app.panes[0].marks;
    selectRow(marks.markAt(position) == 1 ? index.rowOf(marks, position) : rows);
}

void DifferenceList::selectRow(uint32_t row)
{
    // Changing the state sends LVN_ITEMCHANGED before the call returns, and without the flag
    // onNotify would take it for the user's choice and jump.
    selecting = 1;
    // One selected row, the focused one, is put down by itself: the list view of the test
    // platform visits every row of the list for a change of all rows' state.
    int focused = ListView_GetNextItem(listView, -1, LVNI_FOCUSED);
    bool alone = ListView_GetSelectedCount(listView) == 1 && focused >= 0 &&
                 ListView_GetItemState(listView, focused, LVIS_SELECTED) != 0;
    if (alone) {
        ListView_SetItemState(listView, focused, 0, LVIS_SELECTED);
    } else if (ListView_GetSelectedCount(listView) != 0) {
        ListView_SetItemState(listView, -1, 0, LVIS_SELECTED);
    }
    if (row < rows) {
        ListView_SetItemState(listView, static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // FALSE asks for the whole row, so one partly in view is scrolled in.
        ListView_EnsureVisible(listView, static_cast<int>(row), FALSE);
    }
    selecting = 0;
}

bool DifferenceList::live(const AppState &app) const
{
    // The key must match because spans are read from the present marks: an index of an earlier
    // generation would name places that are no longer there.
    return window != NULL && standing && index.built() && index.key == app.comparison.value;
}

void DifferenceList::fill(AppState &app)
{
    // Emptied first, so a failed build leaves an empty list and not the old rows.
    empty(app);
    if (!standing)
        return;
    if (!index.build(app.panes[0].marks, app.comparison.value)) {
        showListMemoryShortage(window);
        return;
    }
    selecting = 1;
    uint32_t spans = index.spanCount;
    if (spans > 0) {
        // One row first, to measure the rows' height in this list's font.
        ListView_SetItemCountEx(listView, 1, LVSICF_NOSCROLL);
        // Set before measuring, so that a request for row 0's text is answered.
        rows = 1;
        uint32_t cap = rowCap();
        rows = spans < cap ? spans : cap;
        ListView_SetItemCountEx(listView, static_cast<int>(rows), 0);
        ListView_EnsureVisible(listView, 0, FALSE);
    }
    selecting = 0;
    // The counts that empty wrote were for no rows.
    showCounts(app);
}

uint32_t DifferenceList::rowCap() const
{
    RECT item = {};
    // The message reads from left which part of the row to measure, then overwrites the rectangle.
    // Row 0 must exist.
    item.left = LVIR_BOUNDS;
    SendMessageA(listView, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    // A failed query can leave the rectangle without height; 1 keeps the division below from
    // dividing by zero.
    int height = item.bottom - item.top > 0 ? item.bottom - item.top : 1;
    // The rows in view of the tallest list this screen can show, whatever the window's size.
    int rowsInView = GetSystemMetrics(SM_CYVIRTUALSCREEN) / height + 1;
    // On a screen 1080 high with rows of 17, rowsInView is 63 + 1 = 64, the last one cut.
    return listRowCap(height, rowsInView, capLimit);
}

void DifferenceList::empty(const AppState &app)
{
    // Done even with the window closed. rows is 0 before the control's count changes, so a request
    // on the way gets a blank cell.
    index.release();
    rows = 0;
    if (window == NULL)
        return;
    selecting = 1;
    ListView_SetItemCountEx(listView, 0, 0);
    selecting = 0;
    showCounts(app);
}

void DifferenceList::showCounts(const AppState &app)
{
    bool shown = live(app);
    char line[256];
    formatListLine(shown, ListLineCounts{index.differing, index.spanCount, rows, content.size1, content.size2}, line,
                   sizeof(line));
    SetDlgItemTextA(window, IDC_LIST_LINE, line);
    // With no span there is nothing to copy or save.
    EnableWindow(GetDlgItem(window, IDC_LIST_COPY), shown && rows > 0);
    EnableWindow(GetDlgItem(window, IDC_LIST_SAVE), shown && rows > 0);
}

void DifferenceList::choose(AppState &app, int row)
{
    if (!live(app) || row < 0 || static_cast<uint32_t>(row) >= rows)
        return;
    Span span = index.spanAt(app.panes[0].marks, static_cast<uint32_t>(row));
    choosing = 1;
    // The row is the start divided by the bytes a row: at 16 a row, start 293 goes to row 18.
    app.goToDifference(span.start / static_cast<uint32_t>(app.bytesPerRow), span.start);
    choosing = 0;
}

void DifferenceList::closed()
{
    // standing and content are left as they are, so that opening the window again can refill the
    // list without a new comparison.
    index.release();
    window = NULL;
    listView = NULL;
    rows = 0;
}
