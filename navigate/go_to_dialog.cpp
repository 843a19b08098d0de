// The go-to command: its dialog, the text read as an offset or a step, and the jump there.
#include "app/app_state.h"

#include "app/command_ids.h"
#include "navigate/seek_dialog.h"

namespace {

// Asks for a place and moves the view there. goToPlace lends the dialog a context on its own
// stack, and goToProc keeps the address in DWLP_USER for onOk, which parses the text and resolves
// it against the current position and the longer pane. A failed check leaves the dialog open;
// success stores the position and closes with IDOK, the one result on which goToPlace jumps.
const char goToCaption[] = "指定位置へ移動";

struct GoToDialog {
    AppState *app;
    uint32_t position;  // where OK takes the view
};

void onInit(HWND dialog, const GoToRequest &request)
{
    SendDlgItemMessageA(dialog, IDC_GO_TO_TEXT, EM_LIMITTEXT, goToTextCapacity, 0);
    showBoxText(dialog, IDC_GO_TO_TEXT, request.text);
    CheckRadioButton(dialog, IDC_GO_TO_HEX, IDC_GO_TO_DECIMAL, request.decimal ? IDC_GO_TO_DECIMAL : IDC_GO_TO_HEX);
    selectText(dialog, IDC_GO_TO_TEXT);
}

// OK: the dialog closes only on an offset within the longer file.
void onOk(HWND dialog, GoToDialog &context)
{
    AppState &app = *context.app;
    GoToRequest &request = app.goToRequest;
    // Text and base are stored before the checks, so a refused entry is what the dialog shows next
    // time.
    readBoxText(dialog, IDC_GO_TO_TEXT, request.text, goToTextCapacity);
    request.decimal = IsDlgButtonChecked(dialog, IDC_GO_TO_DECIMAL) == BST_CHECKED;
    const Pane &one = app.panes[0];
    const Pane &two = app.panes[1];
    uint32_t longer = one.size > two.size ? one.size : two.size;
    // goToTarget counts on at least one byte, so two empty panes stop here.
    if (longer == 0) {
        MessageBoxA(dialog, "比較内容が未設定です。", goToCaption, MB_ICONINFORMATION);
        selectText(dialog, IDC_GO_TO_TEXT);
        return;
    }
    GoToNumber number = parseGoToText(request.text, !request.decimal);
    if (number.number == 0) {
        // The message follows the base the text was parsed in, not the radio button: 0xG under
        // decimal asks for hex.
        refuseText(dialog, IDC_GO_TO_TEXT, number.hex ? "位置を 16 進数で入力してください。" : "位置を 10 進数で入力してください。",
                   goToCaption);
        return;
    }
    // A step counts from where a search would start: the current row's position, or the top row's
    // first byte where none is current.
    GoToTarget target = goToTarget(number, app.seekStart().position, longer);
    if (target.within == 0) {
        char text[200];
        goToRangeText(text, sizeof(text), one.size, two.size);
        refuseText(dialog, IDC_GO_TO_TEXT, text, goToCaption);
        return;
    }
    context.position = target.position;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK goToProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        onInit(dialog, reinterpret_cast<GoToDialog *>(lParam)->app->goToRequest);
        return FALSE;  // the focus is on the text, set above
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            onOk(dialog, *reinterpret_cast<GoToDialog *>(GetWindowLongPtrA(dialog, DWLP_USER)));
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

void AppState::goToPlace()
{
    GoToDialog context = {this, 0};
    INT_PTR result = runSeekDialog(instance, IDD_GO_TO, mainWindow, differenceList.window, goToProc,
                                   reinterpret_cast<LPARAM>(&context));
    // After a cancel the position is still the initial 0 and names no place.
    if (result == IDOK)
        goToDifference(context.position / static_cast<uint32_t>(bytesPerRow), context.position, JumpKind::position);
}
