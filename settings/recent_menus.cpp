// The recent-file items of both content submenus, and reopening a file from them.
#include "app/app_state.h"

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "app/command_ids.h"
#include "app/wait_cursor.h"
#include "settings/settings_text.h"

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

std::vector<std::string> itemTexts(const RecentFiles &recent)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(recent.used));
    for (int i = 0; i < recent.used; ++i)
        texts.push_back(recentItemText(i, recent.entries[static_cast<size_t>(i)].path));
    return texts;
}

// Replaces the recent items of both submenus; allocates nothing.
void showItems(AppState &app, const std::vector<std::string> &texts)
{
    for (int i = 0; i < app.recent.capacity; ++i) {
        DeleteMenu(app.recentMenu1, 2, MF_BYPOSITION);
        DeleteMenu(app.recentMenu2, 2, MF_BYPOSITION);
    }
    for (int i = 0; i < app.recent.used; ++i) {
        RecentEntry &entry = app.recent.entries[static_cast<size_t>(i)];
        const std::string &text = texts[static_cast<size_t>(i)];
        entry.commandId1 = IDM_RECENT1_FIRST + i;
        appendItem(app.recentMenu1, app.recent.capacity + 2, entry.commandId1, text);
        entry.commandId2 = IDM_RECENT2_FIRST + i;
        appendItem(app.recentMenu2, app.recent.capacity + 2, entry.commandId2, text);
    }
}

}  // namespace

void AppState::rememberPane(int which)
{
    const Pane &pane = panes[which];
    if (!pane.hasContent())
        return;
    // The list, its items and the settings file hold code-page text: a file held by its UTF-16
    // name is not kept, and the list stays as it was.
    if (const char *path = pane.name.rememberedPath()) {
        // The new list and its item texts are made aside; only when every allocation has been
        // had do they take the place of the old ones, so the list and both submenus always agree.
        RecentFiles next = recent;
        next.add(path);
        std::vector<std::string> texts = itemTexts(next);
        recent = std::move(next);
        showItems(*this, texts);
    }
    panes[0].scroll.reset();
    panes[1].scroll.reset();
}

void AppState::rebuildRecentMenus()
{
    showItems(*this, itemTexts(recent));
}

void AppState::showLoaded(int which, bool hadContent, int loaded)
{
    if (loaded) {
        rememberPane(which);
        compare();
        requestRepaint(2, 1);
    } else if (hadContent && !panes[which].hasContent()) {
        // The load gave up the pane's old bytes for want of memory: show it empty.
        compare();
        requestRepaint(2, 1);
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
        // Every path in the list came from a pane or a settings line, so it fits the buffer.
        char path[settingsLineLength + 1];
        if (entry.path.size() >= sizeof(path))
            return;
        memcpy(path, entry.path.c_str(), entry.path.size() + 1);
        WaitCursor wait;
        bool hadContent = panes[which].hasContent();
        showLoaded(which, hadContent, panes[which].load(mainWindow, path));
        return;
    }
}
