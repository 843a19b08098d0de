// The main window procedure: a switch that forwards each message to its handler.
#include "app/app_state.h"

#include "app/about_box.h"
#include "app/command_ids.h"
#include "app/option_commands.h"
#include "view/drawing.h"

namespace {

void chooseFor(HWND window, int which)
{
    if (!appState.panes[which].chooseAndLoad(window))
        return;
    appState.rememberPane(which);
    appState.compare();
    appState.requestRepaint(2, 1);
}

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
    case IDM_EXIT: DestroyWindow(window); break;
    case IDM_REPORT: appState.showReport(); break;
    case IDM_RELOAD: appState.reloadBoth(); break;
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
    case IDM_ABOUT: showAboutBox(appState.instance, window); break;
    default: appState.openRecent(command); break;  // the recent items, and anything unknown
    }
}

void onDestroy()
{
    appState.saveSettings();
    releaseKeptDrawingObjects();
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
    case WM_DISPLAYCHANGE:
        releasePaintSurface();  // made again, with the display's new resolution, at the next paint
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
