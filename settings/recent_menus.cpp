// The recent-file items of both content submenus.
#include "app/app_state.h"

void AppState::rememberPane(int)
{
    // Remembering a loaded file comes with the recent-files menus.
}

void AppState::rebuildRecentMenus()
{
}

void AppState::openRecent(int)
{
}
