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
    UINT files = DragQueryFileW(drop, 0xFFFFFFFF, NULL, 0);
    UINT length = files == 0 ? 0 : DragQueryFileW(drop, 0, NULL, 0);
    if (length == 0)
        return;
    SetActiveWindow(mainWindow);
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    RECT window = {0, 0, 0, 0};
    GetWindowRect(mainWindow, &window);
    RECT client = {0, 0, 0, 0};
    GetClientRect(mainWindow, &client);

    // Only the first file of the drop is taken, in UTF-16 as the shell gives it: the ANSI call
    // would convert it by best fit. A name as long as the buffer is not opened at all.
    wchar_t wide[ansiPathSize] = L"";
    bool whole = length < ansiPathSize && DragQueryFileW(drop, 0, wide, ansiPathSize) == length;

    int d = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    int which = dropTargetPane(layout, toRect(client), cursor.x - window.left, cursor.y - window.top, d);
    if (which < 0)
        return;
    WaitCursor wait;
    bool hadContent = panes[which].hasContent();
    // A name too long for the path buffer even in UTF-16 is refused whole: a cut name could be
    // some other file's.
    NameBuffer name = whole ? nameOfWide(wide, length) : NameBuffer{NameKind::none, "", L""};
    if (name.kind == NameKind::none)
        showOpenFailure(mainWindow);
    else
        showLoaded(which, hadContent, panes[which].load(mainWindow, name.name()));
}
