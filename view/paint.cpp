// The paint of the main window's client area.
#include "app/app_state.h"

void AppState::paint()
{
    // Until the panes are drawn, the client area shows the window colour.
    PAINTSTRUCT ps;
    HDC surface = BeginPaint(mainWindow, &ps);
    FillRect(surface, &ps.rcPaint, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EndPaint(mainWindow, &ps);
}
