// The list window's place: worked out from the kept one or the first-time rule as it opens, kept as it goes.
#include "navigate/difference_list.h"

#include <commctrl.h>

#include <vector>

#include "app/app_state.h"
#include "view/drawing.h"
#include "view/map_paint.h"

namespace {

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoA(monitor, &info))
        reinterpret_cast<std::vector<Rect> *>(areas)->push_back(toRect(info.rcWork));
    return TRUE;
}

// A window's frame in screen coordinates as the user sees it restored: minimised or maximised,
// the place it is restored to (which its placement gives in the work area's coordinates).
RECT restoredFrame(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    WINDOWPLACEMENT shown = {};
    shown.length = sizeof(shown);
    if ((IsIconic(window) || IsZoomed(window)) && GetWindowPlacement(window, &shown)) {
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
        r = shown.rcNormalPosition;
        OffsetRect(&r, info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top);
    }
    return r;
}

// The main window's frame and client area in screen coordinates; while it is minimised, those it
// is restored to, so that the list is placed beside the window the user will see.
void mainPlace(HWND main, RECT &frame, RECT &client)
{
    if (!IsIconic(main)) {
        GetWindowRect(main, &frame);
        GetClientRect(main, &client);
        MapWindowPoints(main, NULL, reinterpret_cast<POINT *>(&client), 2);
        return;
    }
    frame = restoredFrame(main);
    RECT border = {0, 0, 0, 0};
    AdjustWindowRectEx(&border, static_cast<DWORD>(GetWindowLongA(main, GWL_STYLE)), GetMenu(main) != NULL,
                       static_cast<DWORD>(GetWindowLongA(main, GWL_EXSTYLE)));
    client = {frame.left - border.left, frame.top - border.top, frame.right - border.right,
              frame.bottom - border.bottom};
}

}  // namespace

void DifferenceList::placeWindow(const AppState &app)
{
    SIZE least = listLeastSize(window);
    RECT frame, client, listFrame, listClient;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    GetWindowRect(listView, &listFrame);
    GetClientRect(listView, &listClient);
    // The first width: the columns side by side, the list's border and a vertical bar beside
    // them, the margins and the window's frame around it.
    int columns = 0;
    for (int k = 0; k < 4; ++k)
        columns += ListView_GetColumnWidth(listView, k);
    int listWidth = columns + GetSystemMetrics(SM_CXVSCROLL) + (listFrame.right - listFrame.left) - listClient.right;
    int firstWidth = listWidth + 2 * listDialogUnitsX(window, 7) + (frame.right - frame.left) - client.right;
    int templateWidth = frame.right - frame.left;

    ListPlaceScreen screen = {};
    RECT mainFrame, mainClient;
    mainPlace(app.mainWindow, mainFrame, mainClient);
    screen.mainWindow = toRect(mainFrame);
    screen.mainClient = toRect(mainClient);
    // The right-hand pane's map, or its bar where the map is off: the one further right.
    const Pane &right = app.panes[app.panes[1].scroll.right >= app.panes[0].scroll.right ? 1 : 0];
    MapColumn map = mapColumnOfPane(right);
    int barsLeft = app.diffMapHidden == 0 ? map.column.left : right.scroll.right - right.scroll.width;
    screen.barsLeft = mainClient.left + barsLeft;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoA(MonitorFromWindow(app.mainWindow, MONITOR_DEFAULTTONEAREST), &info);
    screen.mainWork = toRect(info.rcWork);
    std::vector<Rect> areas;
    EnumDisplayMonitors(NULL, NULL, addWorkArea, reinterpret_cast<LPARAM>(&areas));
    screen.workAreas = areas.data();
    screen.workAreaCount = static_cast<int>(areas.size());
    screen.firstWidth = firstWidth > templateWidth ? firstWidth : templateWidth;
    screen.firstHeight = frame.bottom - frame.top;
    screen.leastWidth = least.cx;
    screen.leastHeight = least.cy;

    bool kept = usablePlace(place, screen);
    Rect at = listWindowPlace(place, screen);
    if (kept)
        for (int k = 0; k < 4; ++k)
            ListView_SetColumnWidth(listView, k, place.widths[k]);
    MoveWindow(window, at.left, at.top, at.right - at.left, at.bottom - at.top, FALSE);
}

void DifferenceList::keepPlace()
{
    if (window == NULL)
        return;
    RECT r = restoredFrame(window);
    place.known = 1;
    place.left = r.left;
    place.top = r.top;
    place.width = r.right - r.left;
    place.height = r.bottom - r.top;
    for (int k = 0; k < 4; ++k)
        place.widths[k] = ListView_GetColumnWidth(listView, k);
}
