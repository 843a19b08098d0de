// Scroll requests from the panes' bars.
#include "app/app_state.h"

void AppState::onVScroll(int, HWND)
{
    // Scrolling comes with the hex display.
}
