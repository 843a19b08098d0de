// The recent-file items of both content submenus, and reopening a file from them.
#include "app/app_state.h"

#include "app/command_ids.h"

namespace {

void appendItem(HMENU menu, int position, int commandId, const std::string &text)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_ID | MIIM_TYPE;
    item.fType = MFT_STRING;
    item.wID = static_cast<UINT>(commandId);
    // The menu copies the text; the call never writes to it.
    item.dwTypeData = const_cast<char *>(text.c_str());
    item.cch = static_cast<UINT>(text.size() + 1);
    InsertMenuItemA(menu, static_cast<UINT>(position), TRUE, &item);
}

}  // namespace

void AppState::rememberPane(int which)
{
    const Pane &pane = panes[which];
    if (pane.path[0] == '\0')
        return;
    recent.add(pane.path);
    rebuildRecentMenus();
    panes[0].scroll.reset();
    panes[1].scroll.reset();
}

void AppState::rebuildRecentMenus()
{
    for (int i = 0; i < recent.capacity; ++i) {
        DeleteMenu(recentMenu1, 2, MF_BYPOSITION);
        DeleteMenu(recentMenu2, 2, MF_BYPOSITION);
    }
    for (int i = 0; i < recent.used; ++i) {
        RecentEntry &entry = recent.entries[static_cast<size_t>(i)];
        std::string text = recentItemText(i, entry.path);
        entry.commandId1 = IDM_RECENT1_FIRST + i;
        appendItem(recentMenu1, recent.capacity + 2, entry.commandId1, text);
        entry.commandId2 = IDM_RECENT2_FIRST + i;
        appendItem(recentMenu2, recent.capacity + 2, entry.commandId2, text);
    }
}

void AppState::openRecent(int commandId)
{
    for (int i = 0; i < recent.used; ++i) {
        const RecentEntry &entry = recent.entries[static_cast<size_t>(i)];
        int which = commandId == entry.commandId1 ? 0 : commandId == entry.commandId2 ? 1 : -1;
        if (which < 0)
            continue;
        // The load may show a message box whose loop paints; it reads its own copy of the path.
        std::string path = entry.path;
        if (panes[which].load(mainWindow, path.c_str())) {
            rememberPane(which);
            compare();
            requestRepaint(2, 1);
        }
        return;
    }
}
