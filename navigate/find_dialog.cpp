// The find dialog: the value, its kind, the case and the files, and the search forward or back.
#include "app/app_state.h"

#include "app/command_ids.h"
#include "navigate/find_command.h"
#include "navigate/seek_dialog.h"

namespace {

// Runs the find dialog around one context that lives on the stack of AppState::find. findProc
// keeps its address in DWLP_USER, onInit fills the controls from findRequest, and onSearch reads
// them back, builds the pattern and searches while the dialog is still open. A match is left in
// the context and closes the dialog, and find then jumps to it. Cancel closes without reading the
// controls, so findRequest stays as the last search attempt left it.
struct FindDialog {
    AppState *app;
    PairMatch match;  // what the search that closed the dialog found
};

// Indexed by the value of FindKind, so the order must follow the enum; fileButtons does the same
// for FindFiles.
const int kindButtons[] = {IDC_FIND_HEX, IDC_FIND_SHIFT_JIS, IDC_FIND_UTF16};
const int fileButtons[] = {IDC_FIND_BOTH, IDC_FIND_FIRST, IDC_FIND_SECOND};

// The case box counts for the two text kinds only; the buttons search only for some value.
void showWhatCounts(HWND dialog)
{
    // Greying the box keeps its tick, so a switch to hex and back loses no choice.
    EnableWindow(GetDlgItem(dialog, IDC_FIND_MATCH_CASE), IsDlgButtonChecked(dialog, IDC_FIND_HEX) != BST_CHECKED);
    bool some = GetWindowTextLengthW(GetDlgItem(dialog, IDC_FIND_TEXT)) > 0;
    EnableWindow(GetDlgItem(dialog, IDOK), some);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_PREVIOUS), some);
}

void onInit(HWND dialog, const FindRequest &request)
{
    // Bounds typing to what FindRequest::text holds beside its terminator.
    SendDlgItemMessageA(dialog, IDC_FIND_TEXT, EM_LIMITTEXT, findTextCapacity, 0);
    showBoxText(dialog, IDC_FIND_TEXT, request.text);
    CheckRadioButton(dialog, IDC_FIND_HEX, IDC_FIND_UTF16, kindButtons[static_cast<int>(request.kind)]);
    CheckDlgButton(dialog, IDC_FIND_MATCH_CASE, request.ignoreCase ? BST_UNCHECKED : BST_CHECKED);
    // The range goes by control identifiers, with the first file at its low end and both at its
    // high end, unlike the order of the enum.
    CheckRadioButton(dialog, IDC_FIND_FIRST, IDC_FIND_BOTH, fileButtons[static_cast<int>(request.files)]);
    showWhatCounts(dialog);
    selectText(dialog, IDC_FIND_TEXT);
}

void readRequest(HWND dialog, FindRequest &request)
{
    readBoxText(dialog, IDC_FIND_TEXT, request.text, findTextCapacity);
    request.kind = IsDlgButtonChecked(dialog, IDC_FIND_SHIFT_JIS) == BST_CHECKED ? FindKind::shiftJis
                   : IsDlgButtonChecked(dialog, IDC_FIND_UTF16) == BST_CHECKED   ? FindKind::utf16
                                                                                 : FindKind::hexBytes;
    request.ignoreCase = IsDlgButtonChecked(dialog, IDC_FIND_MATCH_CASE) != BST_CHECKED;
    request.files = IsDlgButtonChecked(dialog, IDC_FIND_FIRST) == BST_CHECKED    ? FindFiles::first
                    : IsDlgButtonChecked(dialog, IDC_FIND_SECOND) == BST_CHECKED ? FindFiles::second
                                                                                 : FindFiles::both;
}

// A search from the dialog: it closes on a match, and stays open with the box that says why not.
void onSearch(HWND dialog, FindDialog &context, bool forward)
{
    AppState &app = *context.app;
    // Stored before any check, so a refused value is shown again when the dialog is next opened.
    readRequest(dialog, app.findRequest);
    if (!app.panes[0].hasContent() && !app.panes[1].hasContent()) {
        MessageBoxA(dialog, "比較内容が未設定です。", findCaption, MB_ICONINFORMATION);
        selectText(dialog, IDC_FIND_TEXT);
        return;
    }
    SearchPattern pattern;
    if (!patternOf(dialog, app.findRequest, pattern)) {
        selectText(dialog, IDC_FIND_TEXT);
        return;
    }
    // Taken over only now that the value has made a pattern, yet before the search: F3 can repeat
    // a value that was not found, but a value refused above does not replace the last good one.
    app.lastFind = app.findRequest;
    app.lastFind.searched = 1;
    context.match = searchFromHere(app, app.lastFind, pattern, forward);
    if (context.match.found == 0) {
        showNotFound(dialog, app.lastFind.text);
        selectText(dialog, IDC_FIND_TEXT);
        return;
    }
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK findProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Comes before onInit, so that command messages sent while the controls are being filled
        // find the context.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        onInit(dialog, reinterpret_cast<FindDialog *>(lParam)->app->findRequest);
        return FALSE;  // the focus is on the value, set above
    case WM_COMMAND: {
        FindDialog &context = *reinterpret_cast<FindDialog *>(GetWindowLongPtrA(dialog, DWLP_USER));
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDC_FIND_PREVIOUS:
            onSearch(dialog, context, LOWORD(wParam) == IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDC_FIND_TEXT:
            if (HIWORD(wParam) == EN_CHANGE)
                showWhatCounts(dialog);
            return TRUE;
        case IDC_FIND_HEX:
        case IDC_FIND_SHIFT_JIS:
        case IDC_FIND_UTF16:
            showWhatCounts(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

}  // namespace

void AppState::find()
{
    FindDialog context = {this, {0, 0, 0}};
    INT_PTR result = runSeekDialog(instance, IDD_FIND, mainWindow, differenceList.window, findProc,
                                   reinterpret_cast<LPARAM>(&context));
    // The jump waits until the dialog has ended. The row is the position divided by the row
    // length: with 16 bytes to a row, position 40 lies in row 2.
    if (result == IDOK && context.match.found != 0)
        goToDifference(context.match.position / static_cast<uint32_t>(bytesPerRow), context.match.position,
                       JumpKind::found, ~context.match.panes & 3u);
}
