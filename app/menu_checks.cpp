// Check marks and grayed states of the option items, kept in step with the options.
#include "app/menu_checks.h"

#include "app/app_state.h"
#include "app/command_ids.h"

namespace {

// Turns the option values in appState into check marks and grayed states on the main window's
// menu. Items are found by command identifier, which reaches into submenus. Marking an item
// overwrites its whole state, while graying or enabling reads the state first and changes only
// those bits. For that reason syncMenuChecks sets the marks before it grays the font sizes.
MENUITEMINFOA stateRecord()
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STATE;
    return item;
}

// Replaces the whole state, so a grayed item comes back enabled.
void writeState(int commandId, UINT state)
{
    MENUITEMINFOA item = stateRecord();
    item.fState = state;
    SetMenuItemInfoA(GetMenu(appState.mainWindow), static_cast<UINT>(commandId), FALSE, &item);
}

void changeGrayed(int commandId, bool grayed)
{
    HMENU menu = GetMenu(appState.mainWindow);
    MENUITEMINFOA item = stateRecord();
    GetMenuItemInfoA(menu, static_cast<UINT>(commandId), FALSE, &item);
    // MFS_GRAYED is two bits, 3, and both are set or cleared together: a checked item goes from 8
    // to 11 and back to 8.
    item.fState = grayed ? (item.fState | MFS_GRAYED) : (item.fState & ~static_cast<UINT>(MFS_GRAYED));
    SetMenuItemInfoA(menu, static_cast<UINT>(commandId), FALSE, &item);
}

// Marks the item of `value` among a set of choices; a value outside the set changes nothing.
template <int N>
void markChoice(int value, const int (&values)[N], const int (&items)[N])
{
    // For a font size of 100 this becomes 1, so the medium item is checked and the other two are
    // unchecked; 110 leaves it at -1 and the old marks stand.
    int chosen = -1;
    for (int i = 0; i < N; ++i)
        if (values[i] == value)
            chosen = i;
    if (chosen < 0)
        return;
    for (int i = 0; i < N; ++i) {
        if (i == chosen)
            checkItem(items[i]);
        else
            uncheckItem(items[i]);
    }
}

}  // namespace

void checkItem(int commandId)
{
    writeState(commandId, MFS_CHECKED);
}

void uncheckItem(int commandId)
{
    writeState(commandId, 0);
}

void enableItem(int commandId)
{
    changeGrayed(commandId, false);
}

void grayItem(int commandId)
{
    changeGrayed(commandId, true);
}

void AppState::syncMenuChecks()
{
    markChoice(fontFace, {0, 1}, {IDM_FACE_GOTHIC, IDM_FACE_MINCHO});
    markChoice(fontSize, {90, 100, 120}, {IDM_SIZE_SMALL, IDM_SIZE_MEDIUM, IDM_SIZE_LARGE});
    markChoice(layout, {0, 1}, {IDM_LAYOUT_SIDE_BY_SIDE, IDM_LAYOUT_STACKED});
    // The option is stored inverted, so 0 puts the mark on. A value other than 0 or 1 leaves the
    // mark as it was.
    if (scrollUnlinked == 0)
        checkItem(IDM_SCROLL_LINK);
    else if (scrollUnlinked == 1)
        uncheckItem(IDM_SCROLL_LINK);
    if (drawBackground == 0)
        uncheckItem(IDM_BACKGROUND);
    else if (drawBackground == 1)
        checkItem(IDM_BACKGROUND);
    // Unlike the two options above, any nonzero value counts as hidden here, in line with the
    // toggle, which shows the map again from such a value.
    if (diffMapHidden == 0)
        checkItem(IDM_DIFFERENCE_MAP);
    else
        uncheckItem(IDM_DIFFERENCE_MAP);
    if (offsetsHidden == 0)
        checkItem(IDM_SHOW_OFFSETS);
    else
        uncheckItem(IDM_SHOW_OFFSETS);
    if (textHidden == 0)
        checkItem(IDM_SHOW_TEXT);
    else
        uncheckItem(IDM_SHOW_TEXT);

    // Must come after the marks: checkItem and uncheckItem would enable the sizes again.
    const int sizeItems[] = {IDM_SIZE_SMALL, IDM_SIZE_MEDIUM, IDM_SIZE_LARGE};
    if (fitToWidth == 0) {
        uncheckItem(IDM_FIT_TO_WIDTH);
        // Needed when the font size is none of the three: markChoice then writes nothing, and
        // items grayed earlier would stay so.
        for (int item : sizeItems)
            enableItem(item);
    } else if (fitToWidth == 1) {
        checkItem(IDM_FIT_TO_WIDTH);
        for (int item : sizeItems)
            grayItem(item);
    }
}
