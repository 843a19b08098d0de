// The window procedure's messages, the option commands with their menu marks, and the colour
// dialog.
#include "tests/win32/display_harness.h"

#include <colordlg.h>

#include "app/command_ids.h"
#include "app/menu_checks.h"
#include "app/option_commands.h"

namespace {

// Repaint checks work in two halves: a test smears the client area magenta, acts, then asks
// repaintedAll whether any magenta is left. One surviving pixel of the smear fails it, so this
// holds only while the program itself draws nothing in that colour.
struct MenuTest : DisplayFixture {
    // Whether the whole client area was painted again since the smear.
    bool repaintedAll()
    {
        Capture shot = captureClient(appState.mainWindow);
        RECT all = {0, 0, shot.width, shot.height};
        return shot.count(all, magenta) == 0;
    }
};

TEST_F(MenuTest, DefaultsMarkTheirItemsAndLeaveEveryOtherItemPlain)
{
    // The string lists ten items in a fixed order: Gothic, Mincho, small, medium, large, side by
    // side, stacked, scroll link, background, fit to width. A "c" is checked, "g" grayed, "-"
    // neither. Here "cg g g" means the small size is checked while all three sizes are grayed,
    // because fitting is on.
    EXPECT_EQ(optionMarks(), "c - cg g g c - c c c");
    for (int item : {IDM_OPEN_PANE1, IDM_OPEN_PANE2, IDM_EXIT, IDM_REPORT, IDM_RELOAD, IDM_DIFF_COLOUR,
                     IDM_SAME_COLOUR, IDM_ABOUT, IDM_NEXT_DIFFERENCE, IDM_PREVIOUS_DIFFERENCE,
                     IDM_DIFFERENCE_LIST, IDM_GO_TO, IDM_FIND, IDM_FIND_NEXT, IDM_FIND_PREVIOUS})
        EXPECT_EQ(menuStateOf(item), 0u) << item;
    // The map and the two columns are stored as "hidden" flags, so a zero field shows as a check.
    // They are not part of the optionMarks string and need their own look at the menu.
    EXPECT_EQ(menuStateOf(IDM_DIFFERENCE_MAP), static_cast<UINT>(MFS_CHECKED)) << "the map is on by default";
    EXPECT_EQ(menuStateOf(IDM_SHOW_OFFSETS), static_cast<UINT>(MFS_CHECKED)) << "the offsets are on by default";
    EXPECT_EQ(menuStateOf(IDM_SHOW_TEXT), static_cast<UINT>(MFS_CHECKED)) << "the text is on by default";
}

TEST_F(MenuTest, TheColumnsItemsTurnThemOffAndOnAndAreCheckedWhileOn)
{
    struct Item {
        int command;
        int *field;
        int *other;
        int otherCommand;
    };
    // Each item is paired with the other column's field and command, so every step also proves
    // that one toggle leaves the other column and its mark alone.
    const Item items[] = {{IDM_SHOW_OFFSETS, &appState.offsetsHidden, &appState.textHidden, IDM_SHOW_TEXT},
                          {IDM_SHOW_TEXT, &appState.textHidden, &appState.offsetsHidden, IDM_SHOW_OFFSETS}};
    struct Step {
        int before, after;
        UINT state;
    };
    for (const Item &item : items)
        // A value only a settings file brings turns the column on.
        for (const Step &step : {Step{0, 1, 0}, Step{1, 0, MFS_CHECKED}, Step{5, 0, MFS_CHECKED}}) {
            SCOPED_TRACE(testing::Message() << item.command << " from " << step.before);
            *item.field = step.before;
            *item.other = 0;
            // The fields were written behind the menu's back. Without this the step from 5 would
            // start with the check left by the step before it, and would pass even if the command
            // never touched the mark.
            appState.syncMenuChecks();
            smear(magenta);
            sendCommand(item.command);
            EXPECT_EQ(*item.field, step.after);
            EXPECT_EQ(*item.other, 0) << "the other column stays";
            EXPECT_EQ(menuStateOf(item.command), step.state);
            EXPECT_EQ(menuStateOf(item.otherCommand), static_cast<UINT>(MFS_CHECKED));
            EXPECT_EQ(optionMarks(), "c - cg g g c - c c c") << "the other marks stay";
            EXPECT_TRUE(repaintedAll());
        }
    // Two different nonzero values, set together and with no command sent: the sync alone must
    // take both marks away.
    appState.offsetsHidden = 1;
    appState.textHidden = 7;
    appState.syncMenuChecks();
    EXPECT_EQ(menuStateOf(IDM_SHOW_OFFSETS), 0u);
    EXPECT_EQ(menuStateOf(IDM_SHOW_TEXT), 0u);
}

TEST_F(MenuTest, ItemOperationsSetOrKeepTheCheckMarkAndGrayedState)
{
    // Medium starts out grayed and unmarked under the defaults. The calls below fix a rule the
    // menu code depends on: checking and unchecking overwrite the whole state, while graying and
    // enabling keep the mark. Sizes must therefore be marked first and grayed afterwards; the
    // other order would lose the gray.
    const int item = IDM_SIZE_MEDIUM;
    grayItem(item);
    EXPECT_EQ(menuStateOf(item), static_cast<UINT>(MFS_GRAYED)) << "grayed without a mark";
    checkItem(item);
    EXPECT_EQ(menuStateOf(item), static_cast<UINT>(MFS_CHECKED)) << "check replaces the grayed state";
    grayItem(item);
    EXPECT_EQ(menuStateOf(item), static_cast<UINT>(MFS_CHECKED | MFS_GRAYED));
    enableItem(item);
    EXPECT_EQ(menuStateOf(item), static_cast<UINT>(MFS_CHECKED)) << "enable keeps the mark";
    grayItem(item);
    uncheckItem(item);
    EXPECT_EQ(menuStateOf(item), 0u) << "uncheck replaces the grayed state";
    enableItem(item);
    EXPECT_EQ(menuStateOf(item), 0u);
}

TEST_F(MenuTest, MarksFollowTheOptionsAndValuesOutsideTheirSetsChangeNothing)
{
    struct Case {
        const char *what;
        int fontFace, fontSize, layout, scrollUnlinked, drawBackground, fitToWidth;
        const char *marks;
    };
    // The rows build on each other, because the menu is not reset between them and a value outside
    // its set leaves the mark from the row before. Size 110 in the second row keeps the check on
    // large that 120 set in the first. In the last row size 0 touches no size item, so with the
    // odd fit of 2 the gray from the defaults stays too. Reordering rows changes what they expect.
    const Case cases[] = {
        {"all others", 1, 120, 1, 1, 0, 0, "- c - - c - c - - -"},
        {"odd values keep those marks", 7, 110, 2, 5, 5, 5, "- c - - c - c - - -"},
        {"fitting grays the sizes, marks stay", 7, 110, 2, 5, 5, 1, "- c g g cg - c - - c"},
        {"medium while fitting", 0, 100, 0, 0, 1, 1, "c - g cg g c - c c c"},
        // The size step's check and uncheck enable all three; an odd fit leaves them so.
        {"odd fit after a size change", 0, 90, 0, 0, 1, -1, "c - c - - c - c c c"},
        {"no fit enables them", 0, 90, 0, 0, 1, 0, "c - c - - c - c c -"},
        {"defaults", 0, 90, 0, 0, 1, 1, "c - cg g g c - c c c"},
        {"odd values keep these marks", -1, 0, 5, 2, -1, 2, "c - cg g g c - c c c"},
    };
    for (const Case &c : cases) {
        appState.fontFace = c.fontFace;
        appState.fontSize = c.fontSize;
        appState.layout = c.layout;
        appState.scrollUnlinked = c.scrollUnlinked;
        appState.drawBackground = c.drawBackground;
        appState.fitToWidth = c.fitToWidth;
        appState.syncMenuChecks();
        EXPECT_EQ(optionMarks(), c.marks) << c.what;
    }
}

TEST_F(MenuTest, OptionCommandsStoreTheirValueMarkItAndRepaintBothPanes)
{
    struct Step {
        int command;
        int *field;
        int before;  // set first
        int after;
        const char *marks;
    };
    // One field is set per row and the rest carry over, so the marks are cumulative. Choosing the
    // stacked layout when it is already chosen still stores, marks and repaints. The last row
    // sends a size command while fitting is on: 110 becomes 90, and "cg" shows that the gray must
    // survive the check, which on its own would clear it.
    const Step steps[] = {
        {IDM_FIT_TO_WIDTH, &appState.fitToWidth, 1, 0, "c - c - - c - c c -"},
        {IDM_SIZE_LARGE, &appState.fontSize, 90, 120, "c - - - c c - c c -"},
        {IDM_SIZE_MEDIUM, &appState.fontSize, 120, 100, "c - - c - c - c c -"},
        {IDM_SIZE_SMALL, &appState.fontSize, 100, 90, "c - c - - c - c c -"},
        {IDM_FIT_TO_WIDTH, &appState.fitToWidth, 0, 1, "c - cg g g c - c c c"},
        {IDM_LAYOUT_STACKED, &appState.layout, 0, 1, "c - cg g g - c c c c"},
        {IDM_LAYOUT_STACKED, &appState.layout, 1, 1, "c - cg g g - c c c c"},
        {IDM_LAYOUT_SIDE_BY_SIDE, &appState.layout, 1, 0, "c - cg g g c - c c c"},
        {IDM_FACE_MINCHO, &appState.fontFace, 0, 1, "- c cg g g c - c c c"},
        {IDM_FACE_GOTHIC, &appState.fontFace, 1, 0, "c - cg g g c - c c c"},
        {IDM_BACKGROUND, &appState.drawBackground, 1, 0, "c - cg g g c - c - c"},
        {IDM_BACKGROUND, &appState.drawBackground, 0, 1, "c - cg g g c - c c c"},
        {IDM_SCROLL_LINK, &appState.scrollUnlinked, 0, 1, "c - cg g g c - - c c"},
        {IDM_SCROLL_LINK, &appState.scrollUnlinked, 1, 0, "c - cg g g c - c c c"},
        // Values only a settings file can bring: the toggles turn them into 1, 1 and 0.
        {IDM_BACKGROUND, &appState.drawBackground, 5, 1, "c - cg g g c - c c c"},
        {IDM_FIT_TO_WIDTH, &appState.fitToWidth, 5, 1, "c - cg g g c - c c c"},
        {IDM_SCROLL_LINK, &appState.scrollUnlinked, 5, 0, "c - cg g g c - c c c"},
        {IDM_SIZE_SMALL, &appState.fontSize, 110, 90, "c - cg g g c - c c c"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.command);
        *step.field = step.before;
        smear(magenta);
        sendCommand(step.command);
        EXPECT_EQ(*step.field, step.after);
        EXPECT_EQ(optionMarks(), step.marks);
        EXPECT_TRUE(repaintedAll());
    }
}

// The field is inverted like those of the columns: 0 goes to 1 and loses the check, and both 1 and
// 5 go to 0 and gain it.
TEST_F(MenuTest, TheMapsItemTurnsItOffAndOnAndIsCheckedWhileItIsOn)
{
    struct Step {
        int before, after;
        UINT state;
    };
    // A value only a settings file brings turns the map on.
    for (const Step &step : {Step{0, 1, 0}, Step{1, 0, MFS_CHECKED}, Step{5, 0, MFS_CHECKED}}) {
        SCOPED_TRACE(step.before);
        appState.diffMapHidden = step.before;
        smear(magenta);
        sendCommand(IDM_DIFFERENCE_MAP);
        EXPECT_EQ(appState.diffMapHidden, step.after);
        EXPECT_EQ(menuStateOf(IDM_DIFFERENCE_MAP), step.state);
        EXPECT_EQ(optionMarks(), "c - cg g g c - c c c") << "the other marks stay";
        EXPECT_TRUE(repaintedAll());
    }
    appState.diffMapHidden = 1;
    appState.syncMenuChecks();
    EXPECT_EQ(menuStateOf(IDM_DIFFERENCE_MAP), 0u);
}

// Off, each pane stays where it is; on, both show the leading (larger) pane's first row, as far
// as each bar's range lets it.
TEST_F(MenuTest, TogglingTheLinkKeepsTheView)
{
    // At 16 bytes a row, 20000 bytes make 1250 rows and 30000 make 1875, so pane 2 is the larger
    // one and leads.
    loadPane(0, "a.bin", patternBytes(20000, 1));
    loadPane(1, "b.bin", patternBytes(30000, 2));
    repaint();
    HWND bar1 = appState.panes[0].scroll.hwnd, bar2 = appState.panes[1].scroll.hwnd;
    // The message names the bar of pane 1, which does not lead, yet both panes must move by the
    // same page while linked.
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(bar1));
    int page = firstRow(1);
    ASSERT_GT(page, 0);
    ASSERT_EQ(firstRow(0), page);
    sendCommand(IDM_SCROLL_LINK);
    ASSERT_EQ(appState.scrollUnlinked, 1);
    EXPECT_EQ(firstRow(0), page) << "unlinked, each pane where it was";
    EXPECT_EQ(firstRow(1), page);
    // Apart: pane 2 pages down alone, pane 1 goes to its last rows.
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(bar2));
    // Enough pages to run into the end of pane 1; the assertion on last1 fails if the window is
    // too short for forty to get there.
    for (int i = 0; i < 40; ++i)
        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(bar1));
    // The first row when the last of the 1250 rows sits at the bottom: with 30 visible rows it
    // would be 1220.
    int last1 = 1250 - appState.panes[0].visibleRows;
    ASSERT_EQ(firstRow(0), last1);
    ASSERT_EQ(firstRow(1), 2 * page);
    sendCommand(IDM_SCROLL_LINK);
    ASSERT_EQ(appState.scrollUnlinked, 0);
    EXPECT_EQ(firstRow(1), 2 * page) << "linked, the leader stays";
    // Pane 1 comes back from its end. It can match exactly only because 2 * page lies within its
    // own range, which stops at last1.
    EXPECT_EQ(firstRow(0), 2 * page) << "and the other pane takes its first row";
    // Unlinking once more shows that pane 1 took the row as its own position and does not fall
    // back to where it stood before.
    sendCommand(IDM_SCROLL_LINK);
    EXPECT_EQ(firstRow(0), 2 * page);
    EXPECT_EQ(firstRow(1), 2 * page);
}

TEST_F(MenuTest, MessagesReturnWhatTheWindowProcedureSays)
{
    HWND window = appState.mainWindow;
    // A result of 1 tells Windows that the background needs no further erasing.
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(GetDC(window)), 0), 1);
    EXPECT_EQ(SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200)), 0);
    EXPECT_EQ(SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50)), 0);
    EXPECT_EQ(SendMessageA(window, WM_PAINT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                           reinterpret_cast<LPARAM>(appState.panes[0].scroll.hwnd)),
              0);
    // The 1 in the high word with a zero lParam is the form an accelerator key gives a command.
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, MAKEWPARAM(40000, 1), 0), 0) << "an unknown command";
    EXPECT_TRUE(watch.takeExactly({}));
    // The default processing of an activation would move the focus to the window.
    SetFocus(NULL);
    EXPECT_EQ(SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0), 0);
    EXPECT_NE(GetFocus(), window);
    // Left to the default processing: the window's title.
    char title[32] = "";
    // WM_GETTEXT returns the characters copied without the terminator, 7 for this title.
    EXPECT_EQ(SendMessageA(window, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title)), 7);
    EXPECT_STREQ(title, "Pelmora");
}

// Types a colour into the dialog's red, green and blue fields.
void enterColour(HWND dialog, COLORREF colour)
{
    // Setting the text of an edit field notifies its dialog, which is how these numbers become the
    // colour that OK returns. The final FALSE writes them as unsigned.
    SetDlgItemInt(dialog, COLOR_RED, GetRValue(colour), FALSE);
    SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(colour), FALSE);
    SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(colour), FALSE);
}

TEST_F(MenuTest, ColourCommandsStoreTheDialogsColourAndRepaintEvenAfterCancel)
{
    struct Case {
        int command;
        COLORREF *field;
        int close;
        COLORREF typed;
        COLORREF after;
    };
    // The order matters: the second row expects the colour the first one stored, and the third
    // expects the default, since the fourth has not yet replaced it.
    const Case cases[] = {
        {IDM_DIFF_COLOUR, &appState.diffColour, IDOK, RGB(10, 20, 30), RGB(10, 20, 30)},
        {IDM_DIFF_COLOUR, &appState.diffColour, IDCANCEL, RGB(1, 2, 3), RGB(10, 20, 30)},
        {IDM_SAME_COLOUR, &appState.sameColour, IDCANCEL, RGB(1, 2, 3), RGB(160, 160, 160)},
        {IDM_SAME_COLOUR, &appState.sameColour, IDOK, RGB(200, 100, 50), RGB(200, 100, 50)},
    };
    std::vector<COLORREF> shown;
    std::vector<bool> fullyOpen;
    watch.onOpen = [&](HWND dialog) {
        // The dialog opens fully, its colour fields inside it, on the field's colour.
        RECT whole, field;
        GetWindowRect(dialog, &whole);
        GetWindowRect(GetDlgItem(dialog, COLOR_RED), &field);
        // A colour dialog that opens only partly keeps these fields beyond its right edge, so the
        // red field's position tells the two forms apart.
        fullyOpen.push_back(field.right <= whole.right);
        // Read before enterColour overwrites the fields. The push also comes first because the
        // next line uses the new size minus one as the index of the current case.
        shown.push_back(RGB(GetDlgItemInt(dialog, COLOR_RED, NULL, FALSE), GetDlgItemInt(dialog, COLOR_GREEN, NULL, FALSE),
                            GetDlgItemInt(dialog, COLOR_BLUE, NULL, FALSE)));
        enterColour(dialog, watch.closeCommand == IDOK ? cases[shown.size() - 1].typed : RGB(1, 2, 3));
    };
    // Taken once, before the loop: the rows for the difference colour run before the one that
    // changes this field.
    COLORREF other = appState.sameColour;
    std::vector<BoxRecord> colourDialogs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.close);
        COLORREF before = *c.field;
        // Must be set before the command, which returns only once the dialog has closed.
        watch.closeCommand = c.close;
        smear(magenta);
        sendCommand(c.command);
        std::vector<BoxRecord> boxes = watch.take();
        ASSERT_EQ(boxes.size(), 1u);
        colourDialogs.push_back(boxes[0]);
        EXPECT_EQ(shown.back(), before);
        EXPECT_EQ(*c.field, c.after);
        EXPECT_TRUE(repaintedAll());
        if (c.field == &appState.diffColour) {
            EXPECT_EQ(appState.sameColour, other);
        }
    }
    // The dialog is owned by the main window and shows every part at once.
    ASSERT_EQ(colourDialogs.size(), shown.size());
    EXPECT_TRUE(colourDialogs[0].ownerVisible);
    EXPECT_EQ(fullyOpen, std::vector<bool>(colourDialogs.size(), true));
}

TEST_F(MenuTest, ACustomColourAddedInOneDialogIsOfferedInTheNext)
{
    const COLORREF custom = RGB(12, 34, 56);
    int dialogs = 0;
    watch.onOpen = [&](HWND dialog) {
        if (++dialogs == 1) {
            enterColour(dialog, custom);
            // Adds the typed colour to the custom list, filling the first slot. The dialog is then
            // cancelled, yet the slot must keep it.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, COLOR_ADD)));
            watch.closeCommand = IDCANCEL;
            return;
        }
        // Pick the first of the custom colours, in the top-left of their 8 x 2 box.
        RECT box;
        GetWindowRect(GetDlgItem(dialog, COLOR_CUSTOM1), &box);
        // The clicks below go to the dialog itself, so the box is turned from screen into dialog
        // client coordinates, its two corners as two points.
        MapWindowPoints(NULL, dialog, reinterpret_cast<POINT *>(&box), 2);
        // A sixteenth of the width and a quarter of the height are half a cell each way: in a box
        // of 160 by 40 that is 10 and 10, the centre of the first 20 by 20 cell.
        LPARAM at = MAKELPARAM(box.left + (box.right - box.left) / 16, box.top + (box.bottom - box.top) / 4);
        SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(dialog, WM_LBUTTONUP, 0, at);
        watch.closeCommand = IDOK;
    };
    sendCommand(IDM_DIFF_COLOUR);
    EXPECT_EQ(appState.diffColour, RGB(0, 255, 0)) << "the first dialog was cancelled";
    EXPECT_EQ(customColours[0], custom);
    sendCommand(IDM_SAME_COLOUR);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(watch.take().size(), 2u) << "the two colour dialogs and nothing else";
    // The colour was added under the difference command and picked under the other one, so both
    // dialogs must share one custom list.
    EXPECT_EQ(appState.sameColour, custom);
}

}  // namespace
