// The main window procedure: a switch that forwards each message to its handler.
#include "app/app_state.h"

#include "app/about_box.h"
#include "app/callback_guard.h"
#include "app/command_ids.h"
#include "app/option_commands.h"
#include "app/wait_cursor.h"
#include "content/load_messages.h"

namespace {

void chooseFor(HWND window, int which)
{
    // A false result ends the command here, before the pane is remembered, compared or repainted.
    if (!appState.panes[which].chooseAndLoad(window))
        return;
    // The wait cursor starts only after chooseAndLoad() has returned true. It covers the
    // comparison and goes when this function ends, even if compare() throws.
    WaitCursor wait;
    appState.rememberPane(which);
    appState.compare();
    appState.requestRepaint(2, 1);
}

// The colour is taken by reference, so the choice lands straight in the appState field the caller
// names, and the repaint requested next finds it there.
void chooseColourOf(COLORREF &colour)
{
    colour = chooseColour(colour);
    appState.requestRepaint(2, 1);
}

void onCommand(HWND window, int command)
{
    switch (command) {
    case IDM_OPEN_PANE1: chooseFor(window, 0); break;
    case IDM_OPEN_PANE2: chooseFor(window, 1); break;
    // DestroyWindow sends WM_DESTROY before it returns, so onDestroy() runs nested inside this
    // command.
    case IDM_EXIT: DestroyWindow(window); break;
    case IDM_REPORT: appState.showReport(); break;
    case IDM_RELOAD: appState.reloadBoth(); break;
    case IDM_NEXT_DIFFERENCE: appState.jumpToDifference(true); break;
    case IDM_PREVIOUS_DIFFERENCE: appState.jumpToDifference(false); break;
    case IDM_DIFFERENCE_LIST: appState.differenceList.open(appState); break;
    case IDM_GO_TO: appState.goToPlace(); break;
    case IDM_FIND: appState.find(); break;
    case IDM_FIND_NEXT: appState.findAgain(true); break;
    case IDM_FIND_PREVIOUS: appState.findAgain(false); break;
    case IDM_LAYOUT_STACKED: setLayout(1); break;
    case IDM_LAYOUT_SIDE_BY_SIDE: setLayout(0); break;
    case IDM_BACKGROUND: toggleBackground(); break;
    case IDM_FACE_GOTHIC: setFontFace(0); break;
    case IDM_FACE_MINCHO: setFontFace(1); break;
    case IDM_DIFF_COLOUR: chooseColourOf(appState.diffColour); break;
    case IDM_SAME_COLOUR: chooseColourOf(appState.sameColour); break;
    case IDM_SIZE_LARGE: setFontSize(120); break;
    case IDM_SIZE_MEDIUM: setFontSize(100); break;
    case IDM_SIZE_SMALL: setFontSize(90); break;
    case IDM_FIT_TO_WIDTH: toggleFitToWidth(); break;
    case IDM_SCROLL_LINK: toggleScrollLink(); break;
    case IDM_DIFFERENCE_MAP: toggleDifferenceMap(); break;
    case IDM_SHOW_OFFSETS: toggleOffsets(); break;
    case IDM_SHOW_TEXT: toggleText(); break;
    case IDM_ABOUT: showAboutBox(appState.instance, window); break;
    default: appState.openRecent(command); break;  // the recent items, and anything unknown
    }
}

void onDestroy()
{
    // Saving comes first: if memory runs out in it, the two lines below are skipped, and
    // afterShortage() posts the quit message in their place.
    appState.saveSettings();
    appState.renderer.reset();
    PostQuitMessage(0);
}

LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        onDestroy();
        return 0;
    // Returning 0 keeps these from DefWindowProcA, which on WM_ACTIVATE would give the window the
    // keyboard focus.
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_PAINT:
        appState.paint();
        return 0;
    case WM_ERASEBKGND:
        // A nonzero result tells Windows the background is already erased.
        return 1;  // the paint covers the whole client area
    case WM_COMMAND:
        onCommand(window, LOWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        appState.pointerTip.relay(message, wParam, lParam);
        // The casts to short restore the sign that LOWORD and HIWORD drop: x = -1 arrives as 65535
        // and becomes -1 again.
        appState.onMapClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_MOUSEMOVE:
        appState.followPointer(message, wParam, lParam);
        return 0;
    case WM_VSCROLL:
        // The low word is the scroll request and lParam the bar control that sent it. The 16-bit
        // thumb position in the high word is not passed on.
        appState.onVScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DROPFILES:
        appState.onDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_DISPLAYCHANGE:
    case WM_SETTINGCHANGE:
    case WM_FONTCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        appState.renderer.followSystemChange(message, wParam);  // kept pixels are made afresh
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

const char *shortageText(UINT message, WPARAM wParam)
{
    // This test must stay ahead of the next, which matches every WM_COMMAND and would give a
    // failed reload the text about the recent files.
    if (message == WM_COMMAND && LOWORD(wParam) == IDM_RELOAD)
        return "メモリが不足しているため、情報を更新できませんでした。";
    if (message == WM_COMMAND || message == WM_DROPFILES)
        return "メモリが不足しているため、最近使ったファイルの一覧を更新できませんでした。";
    return "メモリが不足しているため、操作を完了できませんでした。";
}

// After a handler that memory ran out for: the user is told what was left undone, the
// comparison and the picture are made again from whatever the records hold now, and a
// destruction still ends the message loop.
LRESULT afterShortage(HWND window, UINT message, WPARAM wParam)
{
    switch (message) {
    // Windows keeps producing WM_PAINT while part of the window is invalid, so a paint that failed
    // before validating it would be retried without pause.
    case WM_PAINT:
        // The next paint tries again; a box from inside a paint would bring the next one at once.
        ValidateRect(window, NULL);
        return 0;
    case WM_DESTROY:
        // The box comes before PostQuitMessage, because a pending WM_QUIT would close it at once.
        showMemoryShortage(window, "メモリが不足しているため、設定を保存できませんでした。");
        PostQuitMessage(0);
        return 0;
    default:
        showMemoryShortage(window, shortageText(message, wParam));
        appState.compare();
        appState.requestRepaint(2, 1);
        return 0;
    }
}

}  // namespace

// Each message runs inside ranWhole(). When that reports false, the value in result is dropped and
// afterShortage() supplies the answer to Windows.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (ranWhole([&] { result = handleMessage(window, message, wParam, lParam); }))
        return result;
    return afterShortage(window, message, wParam);
}
