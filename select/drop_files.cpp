// Files dropped onto a pane.
#include "app/app_state.h"

#include "app/wait_cursor.h"
#include "content/load_messages.h"
#include "select/drop_target.h"
#include "view/drawing.h"

namespace {

// Finishes the drop on every way out of its handling.
struct DropFinish {
    HDROP drop;
    ~DropFinish() { DragFinish(drop); }
};

}  // namespace

void AppState::onDropFiles(HDROP drop)
{
    DropFinish finish = {drop};
    // Wine counts an empty list as one file with an empty name: that holds no file either.
    UINT files = DragQueryFileA(drop, 0xFFFFFFFF, NULL, 0);
    UINT length = files == 0 ? 0 : DragQueryFileA(drop, 0, NULL, 0);
    if (length == 0)
        return;
    SetActiveWindow(mainWindow);
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    RECT window = {0, 0, 0, 0};
    GetWindowRect(mainWindow, &window);
    RECT client = {0, 0, 0, 0};
    GetClientRect(mainWindow, &client);

    // Only the first file of the drop is taken. A longer name than the buffer holds cannot be
    // opened by the ANSI calls, and a cut one could name some other file: it is refused whole.
    char name[260] = "";
    bool fits = length < sizeof(name) && DragQueryFileA(drop, 0, name, sizeof(name)) == length;

    int d = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    int which = dropTargetPane(layout, toRect(client), cursor.x - window.left, cursor.y - window.top, d);
    if (which < 0)
        return;
    WaitCursor wait;
    bool hadContent = panes[which].hasContent();
    if (!fits)
        showOpenFailure(mainWindow);
    else
        showLoaded(which, hadContent, panes[which].load(mainWindow, name));
}
