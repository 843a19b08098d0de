// Files dropped onto a pane.
#include "app/app_state.h"

void AppState::onDropFiles(HDROP drop)
{
    // Loading dropped files comes with the open dialog; the drop is always finished.
    DragFinish(drop);
}
