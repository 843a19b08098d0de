// The main window procedure: a switch that forwards each message to its handler.
#include "app/app_state.h"

#include "app/about_box.h"
#include "app/command_ids.h"

namespace {

void onCommand(HWND window, int command)
{
    switch (command) {
    case IDM_EXIT:
        DestroyWindow(window);
        break;
    case IDM_ABOUT:
        showAboutBox(appState.instance, window);
        break;
    default:
        appState.openRecent(command);
        break;
    }
}

void onDestroy()
{
    appState.saveSettings();
    PostQuitMessage(0);
}

}  // namespace

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_PAINT:
        appState.paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers the whole client area
    case WM_COMMAND:
        onCommand(window, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        appState.onVScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DROPFILES:
        appState.onDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
