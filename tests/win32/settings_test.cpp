// The settings file: written at exit, read at start-up, and kept per user while the system
// directory refuses it.
#include "tests/win32/harness.h"

#include <commctrl.h>

#include "app/command_ids.h"

namespace {

std::vector<int> optionsNow()
{
    return {appState.layout,         appState.fontFace,       appState.fontSize,
            static_cast<int>(appState.diffColour), static_cast<int>(appState.sameColour),
            appState.scrollUnlinked, appState.drawBackground, appState.fitToWidth, appState.diffMapHidden,
            appState.offsetsHidden, appState.textHidden};
}

std::vector<std::string> recentItemsOf(HMENU menu)
{
    std::vector<std::string> texts;
    // Starts at position 2, past the open command at the head of the submenu, so a menu without
    // recent paths gives an empty vector.
    for (int i = 2; i < GetMenuItemCount(menu); ++i) {
        char text[400] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

// Ends the run as the exit command does; returns the quit code that the destruction posted.
int exitByCommand()
{
    sendCommand(IDM_EXIT);
    EXPECT_FALSE(IsWindow(appState.mainWindow));
    MSG message;
    // Takes only WM_QUIT and removes it, so that it cannot end a later message loop on this
    // thread. With no quit waiting the result is -1, which no test can mistake for the expected 0.
    if (!PeekMessageA(&message, NULL, WM_QUIT, WM_QUIT, PM_REMOVE))
        return -1;
    return static_cast<int>(message.wParam);
}

// Lets one test play several runs in one process: exitByCommand() ends a run with its save, and
// restart() begins the next with the files still in place.
struct SettingsTest : AppFixture {
    TestFolder folder{"settings"};
    std::string systemFile = systemSettingsFile();
    std::string userFile = userSettingsFile();
    // Starts again as the next run would: a fresh record, the settings read anew.
    void restart()
    {
        // SetUpKeepingSettings() instead of SetUp(), because the files the last run left are what
        // the new one has to read. The empty command line loads no file, so the state comes from
        // the settings alone.
        TearDown();
        AppFixture::SetUpKeepingSettings();
        ASSERT_EQ(createApp(""), 1);
    }
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsStayAndExitWritesTheFile)
{
    // Short paths need no quotes on the command line, and a pane keeps its path in that form, so
    // the same strings can be expected in the saved file.
    std::string oldFile = shortPathOf(folder.file("OLD.BIN", "old")), newFile = shortPathOf(folder.file("NEW.BIN", "new"));
    ASSERT_EQ(contentsOf(systemFile), "<missing>");
    ASSERT_EQ(createApp(oldFile + " " + newFile), 1);
    EXPECT_EQ(std::string(appState.settingsPath), systemFile);
    EXPECT_EQ(optionsNow(), (std::vector<int>{0, 0, 90, 65280, 10526880, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), "2\r\n" + oldFile + "\r\n" + newFile +
                                          "\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n");
    EXPECT_EQ(contentsOf(userFile), "<missing>");
    EXPECT_EQ(contentsOf(systemFile + ".new"), "<missing>");
}

TEST_F(SettingsTest, StartUpTakesEveryLineAsItStandsAndShowsItInTheMenus)
{
    struct Case {
        const char *what;
        std::string bytes;
        std::vector<int> options;
        std::vector<std::string> recent;
        const char *marks;
    };
    // Values are not forced into range: the 5 for scrollUnlinked stays 5. Missing lines read as 0,
    // which differs from having no file: the empty file gives font size 0, where a missing one
    // leaves 90. Paths are stored oldest first and listed newest first, so C:\C leads the first
    // case. The marks follow the values: size 120 puts a c on the fifth mark, while fitToWidth 1
    // turns the third to fifth into g.
    const Case cases[] = {
        {"odd values", "3\r\nC:\\A\r\nC:\\R&D\\B\r\nC:\\C\r\n1\r\n1\r\n110\r\n255\r\n0\r\n5\r\n0\r\n1\r\n",
         {1, 1, 110, 255, 0, 5, 0, 1, 0, 0, 0}, {"C:\\C", "C:\\R&D\\B", "C:\\A"}, "- c g g g - c - - c"},
        {"bare LF", "1\nC:\\A\n0\n0\n120\n1\n2\n1\n1\n0\n", {0, 0, 120, 1, 2, 1, 1, 0, 0, 0, 0}, {"C:\\A"},
         "c - - - c c - - c -"},
        {"empty file", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, "c - - - - c - c - -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(systemFile, c.bytes);
        ASSERT_EQ(createApp(""), 1);
        EXPECT_EQ(optionsNow(), c.options);
        EXPECT_EQ(recentNow(), c.recent);
        std::vector<std::string> items;
        // An entry is its number as the access key, then the path, such as "&1 C:\C". An & inside
        // a path is expected unchanged.
        for (size_t i = 0; i < c.recent.size(); ++i)
            items.push_back("&" + std::to_string(i + 1) + " " + c.recent[i]);
        EXPECT_EQ(recentItemsOf(appState.recentMenu1), items);
        EXPECT_EQ(recentItemsOf(appState.recentMenu2), items);
        EXPECT_EQ(optionMarks(), c.marks);
        TearDown();
        SetUp();
    }
}

// Moves the options except offsetsHidden off their defaults, takes a snapshot, starts anew and
// expects the same again. restart() ends the first run without the exit command, so the save has
// to come from its teardown.
TEST_F(SettingsTest, WhatOneRunLeavesTheNextRunFindsAgain)
{
    ASSERT_EQ(createApp(""), 1);
    for (int id : {IDM_LAYOUT_STACKED, IDM_FACE_MINCHO, IDM_FIT_TO_WIDTH, IDM_SIZE_LARGE, IDM_BACKGROUND,
                   IDM_SCROLL_LINK, IDM_DIFFERENCE_MAP, IDM_SHOW_TEXT})
        sendCommand(id);
    appState.diffColour = RGB(1, 2, 3);
    appState.sameColour = RGB(250, 251, 252);
    // ONE.BIN is loaded and remembered twice but must take one place only, which leaves three
    // entries and not four.
    for (const char *name : {"ONE.BIN", "TWO.BIN", "THREE.BIN", "ONE.BIN"}) {
        ASSERT_EQ(appState.panes[0].load(appState.mainWindow, folder.file(name, name).c_str()), 1);
        appState.rememberPane(0);
    }
    std::vector<int> options = optionsNow();
    std::vector<std::string> recent = recentNow();
    std::string marks = optionMarks();
    ASSERT_EQ(recent.size(), 3u);
    ASSERT_EQ(appState.diffMapHidden, 1);
    ASSERT_EQ(appState.offsetsHidden, 0);
    ASSERT_EQ(appState.textHidden, 1);

    restart();
    EXPECT_EQ(optionsNow(), options);
    EXPECT_EQ(recentNow(), recent);
    EXPECT_EQ(optionMarks(), marks);
    EXPECT_EQ(recentItemsOf(appState.recentMenu2).size(), 3u);
    EXPECT_EQ(menuStateOf(IDM_DIFFERENCE_MAP), 0u) << "the map stays off";
}

// Lines 11 and 12 hold 0 while the offsets and the text are shown: a file without them shows both,
// any other value hides its column, and the exit writes them back after line 10, the list
// window's place as it was read (empty where there was none).
TEST_F(SettingsTest, LinesElevenAndTwelveHoldTheColumnsAfterTheListWindowsPlace)
{
    const std::string nine = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n";
    struct Case {
        const char *what;
        std::string tail;
        int offsetsHidden, textHidden;
        std::string placeWritten;
    };
    // Numbers are written back as they were read: the 2 for the text stays 2 and does not become
    // 1. In the last case the place survives a run that never opens the list.
    const Case cases[] = {
        {"absent: an earlier version's file", "", 0, 0, ""},
        {"0 and 0", "\r\n0\r\n0\r\n", 0, 0, ""},
        {"1 and 0", "\r\n1\r\n0\r\n", 1, 0, ""},
        {"0 and 2", "\r\n0\r\n2\r\n", 0, 2, ""},
        {"a place on line 10", "5 6 700 500 90 80 120 160\r\n2\r\n1\r\n", 2, 1, "5 6 700 500 90 80 120 160"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(systemFile, nine + c.tail);
        ASSERT_EQ(createApp(""), 1);
        EXPECT_EQ(appState.offsetsHidden, c.offsetsHidden);
        EXPECT_EQ(appState.textHidden, c.textHidden);
        EXPECT_EQ(menuStateOf(IDM_SHOW_OFFSETS), c.offsetsHidden == 0 ? static_cast<UINT>(MFS_CHECKED) : 0u);
        EXPECT_EQ(menuStateOf(IDM_SHOW_TEXT), c.textHidden == 0 ? static_cast<UINT>(MFS_CHECKED) : 0u);
        EXPECT_EQ(exitByCommand(), 0);
        EXPECT_EQ(contentsOf(systemFile), nine + c.placeWritten + "\r\n" + std::to_string(c.offsetsHidden) +
                                              "\r\n" + std::to_string(c.textHidden) + "\r\n");
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, TheNinthOptionLineTurnsTheMapOffAndAnythingElseThereLeavesItOn)
{
    const std::string eight = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n";
    struct Case {
        const char *what;
        std::string tail;
        int hidden;
        UINT state;
    };
    // The map goes off only for a line that reads as a non-zero number. An absent line, an empty
    // one and the text "no" all read as 0.
    const Case cases[] = {
        {"1: off", "1\r\n", 1, 0},
        {"0: on", "0\r\n", 0, MFS_CHECKED},
        {"a file of an earlier version", "", 0, MFS_CHECKED},
        {"an empty line", "\r\n", 0, MFS_CHECKED},
        {"not a number", "no\r\n", 0, MFS_CHECKED},
        {"2: off, as any value but 0", "2\r\n", 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(systemFile, eight + c.tail);
        ASSERT_EQ(createApp(""), 1);
        EXPECT_EQ(appState.diffMapHidden, c.hidden);
        EXPECT_EQ(menuStateOf(IDM_DIFFERENCE_MAP), c.state);
        // The paint gives the map its column, or none.
        ShowWindow(appState.mainWindow, SW_SHOW);
        appState.requestRepaint(2, 1);
        EXPECT_EQ(appState.renderer.map.shown, c.hidden == 0);
        // The text area ends where the scroll bar begins, less half a bar's width while the map is
        // shown. For a bar 17 wide ending at 617, that is 600 without the map and 617 - 17 - 8 =
        // 592 with it.
        EXPECT_EQ(appState.panes[0].textArea.right, appState.panes[0].scroll.right - appState.panes[0].scroll.width -
                                                       (c.hidden == 0 ? appState.panes[0].scroll.width / 2 : 0));
        EXPECT_EQ(exitByCommand(), 0);
        EXPECT_EQ(contentsOf(systemFile), eight + std::to_string(c.hidden) + "\r\n\r\n0\r\n0\r\n")
            << "written as the ninth line, the list's empty place and the columns' lines after it";
        TearDown();
        SetUp();
    }
}

RECT listRect()
{
    RECT r = {0, 0, 0, 0};
    GetWindowRect(appState.differenceList.window, &r);
    return r;
}

std::vector<int> listColumns()
{
    std::vector<int> widths;
    for (int k = 0; k < 4; ++k)
        widths.push_back(static_cast<int>(
            SendMessageA(appState.differenceList.listView, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(k), 0)));
    return widths;
}

std::vector<int> sidesOf(const RECT &r)
{
    // These are edges, while the settings line holds left, top, width and height: 60 70 650 420
    // there is 60, 70, 710, 490 here.
    return {r.left, r.top, r.right, r.bottom};
}

// The main window where the list's first place is beside it, at (300, 0), and the list opened.
void openListBesideNarrowMain()
{
    MoveWindow(appState.mainWindow, 0, 0, 300, 500, TRUE);
    sendCommand(IDM_DIFFERENCE_LIST);
    // A fatal failure leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to end the test as well.
    ASSERT_NE(appState.differenceList.window, static_cast<HWND>(NULL));
}

// The list's last place and columns go to the tenth option line as the window closes; the next
// run opens the list there. A line that holds no usable place opens it as the first time.
TEST_F(SettingsTest, TheListsPlaceIsTheTenthOptionLineAndTheNextRunOpensItThere)
{
    const std::string nine = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n";
    ASSERT_EQ(createApp(""), 1);
    ASSERT_NO_FATAL_FAILURE(openListBesideNarrowMain());
    EXPECT_EQ(listRect().left, 300) << "the first time, beside the main window";
    MoveWindow(appState.differenceList.window, 60, 70, 650, 420, TRUE);
    const std::vector<int> widths = {81, 64, 250, 240};
    for (int k = 0; k < 4; ++k)
        SendMessageA(appState.differenceList.listView, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(k),
                     MAKELPARAM(widths[static_cast<size_t>(k)], 0));
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), nine + "60 70 650 420 81 64 250 240\r\n0\r\n0\r\n") << "taken as the list went with the window";

    restart();
    ASSERT_NO_FATAL_FAILURE(openListBesideNarrowMain());
    EXPECT_EQ(sidesOf(listRect()), (std::vector<int>{60, 70, 710, 490}));
    EXPECT_EQ(listColumns(), widths);
    // This time the list closes before the program does, and the run after it never opens the
    // list. Both exits must still write the place that the first run saved.
    DestroyWindow(appState.differenceList.window);
    EXPECT_EQ(exitByCommand(), 0);
    restart();
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), nine + "60 70 650 420 81 64 250 240\r\n0\r\n0\r\n") << "a run without the list keeps its place";

    RECT work;
    // The expected edges depend on the screen in use. With a work area of 1920 by 1040 at the
    // origin, the place at 5000, -3000 moves to left 1920 - 650 = 1270 and top 0, its size
    // unchanged.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    struct Case {
        const char *what;
        std::string line;
        std::vector<int> sides;  // {}: the first time's place, beside the main window
    };
    // A place is used whole or not at all: a single word, a missing eighth number or a size of 40
    // by 30 discards the column widths along with the position.
    const Case cases[] = {
        {"off the screen: moved inside it", "5000 -3000 650 420 81 64 250 240\r\n",
         {work.right - 650, work.top, work.right, work.top + 420}},
        {"an earlier version's file", "", {}},
        {"an empty line", "\r\n", {}},
        {"garbled", "60 70 six 420 81 64 250 240\r\n", {}},
        {"short of eight numbers", "60 70 650 420 81 64 250\r\n", {}},
        {"below the least size", "60 70 40 30 81 64 250 240\r\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous run has to end before the file is written, because the destruction of its
        // window saves the settings and would replace the line under test.
        TearDown();
        AppFixture::SetUpKeepingSettings();
        writeFile(systemFile, nine + c.line);
        ASSERT_EQ(createApp(""), 1);
        ASSERT_NO_FATAL_FAILURE(openListBesideNarrowMain());
        RECT r = listRect();
        if (c.sides.empty()) {
            EXPECT_EQ(r.left, 300);
            EXPECT_EQ(r.top, 0);
            EXPECT_NE(listColumns(), widths);
        } else {
            EXPECT_EQ(sidesOf(r), c.sides);
            EXPECT_EQ(listColumns(), widths);
        }
    }
}

TEST_F(SettingsTest, WhileTheSystemFileCannotBeReplacedTheSettingsLiveInThePerUserFile)
{
    const std::string previous = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n";
    writeFile(systemFile, previous);
    ASSERT_TRUE(SetFileAttributesA(systemFile.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(createApp(""), 1);
    appState.layout = 1;
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), previous) << "the read-only file is left whole";
    EXPECT_EQ(contentsOf(userFile), "0\r\n1\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n");
    EXPECT_EQ(contentsOf(systemFile + ".new"), "<missing>");

    // The per-user file is the newer one: the next run reads it.
    restart();
    // The system file still holds layout 0, so the 1 can only come from the per-user file.
    // settingsPath names the system file all the same, and the next save goes there again once it
    // can.
    EXPECT_EQ(appState.layout, 1);
    EXPECT_EQ(std::string(appState.settingsPath), systemFile);

    // Once the system file can be written again it takes the save and the per-user file goes,
    // read-only or not.
    ASSERT_TRUE(SetFileAttributesA(systemFile.c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_TRUE(SetFileAttributesA(userFile.c_str(), FILE_ATTRIBUTE_READONLY));
    appState.fontFace = 1;
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), "0\r\n1\r\n1\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n");
    EXPECT_EQ(contentsOf(userFile), "<missing>");
    restart();
    EXPECT_EQ(appState.fontFace, 1);
}

TEST_F(SettingsTest, AFailedWriteKeepsThePreviousSettings)
{
    const std::string previous = "1\r\nC:\\KEEP\r\n1\r\n1\r\n100\r\n1\r\n2\r\n0\r\n0\r\n0\r\n";
    writeFile(systemFile, previous);
    // Something in the way of the new text beside the file.
    ASSERT_TRUE(CreateDirectoryA((systemFile + ".new").c_str(), NULL));
    ASSERT_EQ(createApp(""), 1);
    appState.fontSize = 120;
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), previous);
    EXPECT_EQ(contentsOf(userFile), "1\r\nC:\\KEEP\r\n1\r\n1\r\n120\r\n1\r\n2\r\n0\r\n0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
    // The directory stands beside the system settings file, outside the test's own folder. Left
    // behind, it would block the saves of later tests too.
    RemoveDirectoryA((systemFile + ".new").c_str());
}

}  // namespace

namespace {

// An empty recent list and these option lines; past the ninth, line 10 (the list window's
// place) is empty.
std::string textOf(const std::vector<int> &options)
{
    // The first line is the recent count, then comes one line per option, with an empty line put
    // in before index 9. Eleven options give 1 + 9 + 1 + 2 = 13 lines; eight give 9 lines and no
    // place.
    std::string text = "0\r\n";
    for (size_t i = 0; i < options.size(); ++i)
        text += std::string(i == 9 ? "\r\n" : "") + std::to_string(options[i]) + "\r\n";
    return text;
}

// A save's text: every option line, the list's place empty where the list was never open, and
// the options not given as they start.
std::string savedTextOf(std::vector<int> options)
{
    // Pads with 0, the start value of the map, offsets and text options, so eight given values
    // grow to eleven. A vector that already holds eleven stays as it is.
    options.resize(11, 0);
    return textOf(options);
}

// The danger is a leftover per-user file being read in place of a newer system file. Four runs
// cover it: the first saves per user, the second saves to the system file while the other is held
// open, and the last two must each start from the newest save.
TEST_F(SettingsTest, APerUserFileThatCannotBeRemovedDoesNotHideTheLaterSaves)
{
    // One run saves per user while the system file is read-only.
    writeFile(systemFile, textOf({0, 0, 90, 65280, 10526880, 0, 1, 1}));
    ASSERT_TRUE(SetFileAttributesA(systemFile.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(createApp(""), 1);
    sendCommand(IDM_LAYOUT_STACKED);
    EXPECT_EQ(exitByCommand(), 0);
    ASSERT_EQ(contentsOf(userFile), textOf({1, 0, 90, 65280, 10526880, 0, 1, 1, 0, 0, 0}));
    ASSERT_TRUE(SetFileAttributesA(systemFile.c_str(), FILE_ATTRIBUTE_NORMAL));

    // Another program keeps the per-user file open without delete sharing from now on.
    HANDLE holder = CreateFileA(userFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                OPEN_EXISTING, 0, NULL);
    // Without FILE_SHARE_DELETE in the share mode, deleting the file fails for as long as this
    // handle is open; others can still open it to read or write.
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    restart();
    EXPECT_EQ(appState.layout, 1);
    sendCommand(IDM_FACE_MINCHO);
    EXPECT_EQ(exitByCommand(), 0);
    EXPECT_EQ(contentsOf(systemFile), textOf({1, 1, 90, 65280, 10526880, 0, 1, 1, 0, 0, 0}));
    ASSERT_NE(contentsOf(userFile), "<missing>") << "the per-user file could not be removed";

    // Every later run finds the last save, however many there are.
    restart();
    EXPECT_EQ(optionsNow(), (std::vector<int>{1, 1, 90, 65280, 10526880, 0, 1, 1, 0, 0, 0}));
    sendCommand(IDM_LAYOUT_SIDE_BY_SIDE);
    EXPECT_EQ(exitByCommand(), 0);
    restart();
    // Layout 0 with face 1 is a pair that no earlier save held: the first had 1 and 0, the second
    // 1 and 1. So an older file cannot pass for the last one.
    EXPECT_EQ(optionsNow(), (std::vector<int>{0, 1, 90, 65280, 10526880, 0, 1, 1, 0, 0, 0}));
    CloseHandle(holder);
}

TEST_F(SettingsTest, OptionCommandsLeaveTheFileAloneAndOnlyTheWindowsDestructionWritesIt)
{
    const std::string previous = textOf({0, 0, 90, 65280, 10526880, 0, 1, 1});
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "a file from before" : "no file yet");
        if (existing)
            writeFile(systemFile, previous);
        const std::string untouched = existing ? previous : "<missing>";
        ASSERT_EQ(createApp(""), 1);
        // The sequence ends at layout 1, face 1 and size 100, since stacked is the last layout
        // sent and medium follows large. Fit to width, background and linked scrolling are each
        // toggled once, away from their defaults.
        for (int id : {IDM_LAYOUT_STACKED, IDM_LAYOUT_SIDE_BY_SIDE, IDM_LAYOUT_STACKED, IDM_FACE_MINCHO,
                       IDM_FIT_TO_WIDTH, IDM_SIZE_LARGE, IDM_SIZE_MEDIUM, IDM_BACKGROUND, IDM_SCROLL_LINK,
                       IDM_DIFF_COLOUR, IDM_SAME_COLOUR}) {
            SCOPED_TRACE(id);
            sendCommand(id);
            EXPECT_EQ(contentsOf(systemFile), untouched);
            EXPECT_EQ(contentsOf(userFile), "<missing>");
        }
        EXPECT_EQ(watch.take().size(), 2u) << "the two colour dialogs and nothing else";
        std::vector<int> options = optionsNow();
        ASSERT_EQ(options, (std::vector<int>{1, 1, 100, 65280, 10526880, 1, 0, 0, 0, 0, 0}));
        // Destroys the window directly instead of sending IDM_EXIT, which shows that the save
        // belongs to the destruction and not to the command.
        DestroyWindow(appState.mainWindow);
        EXPECT_EQ(contentsOf(systemFile), savedTextOf(options));
        TearDown();
        SetUp();
    }
}

}  // namespace
