// The recent-file items of both content submenus: remembering, rebuilding and reopening.
#include "tests/win32/display_harness.h"

#include "app/command_ids.h"

namespace {

// Checks the recent-file list by comparing both live submenus and the stored entries with a list
// of paths written newest first. A test loads files into panes, calls rememberPane or sends a menu
// command, and hands the expected order to expectRecentMenus. That helper reads the menus back
// through itemsOf, so one call covers texts, command ids, separators and the entries behind them.
// The list lives in the global appState, so within a test each step builds on the order the
// previous one left.
struct MenuItem {
    std::string text;
    UINT id;
    bool operator==(const MenuItem &o) const { return text == o.text && id == o.id; }
};

// Lets a failed EXPECT_EQ on two item vectors print texts and ids instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const MenuItem &item)
{
    return out << '{' << item.text << ", " << item.id << '}';
}

std::vector<MenuItem> itemsOf(HMENU menu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // A text of 400 bytes or more would be cut here and then fail the comparison.
        char text[400] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        bool separator = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0;
        // A separator is normalised to "-" with id 0, so the expected lists can state it without
        // depending on what Windows returns for its text or id.
        items.push_back({separator ? "-" : text, separator ? 0 : GetMenuItemID(menu, i)});
    }
    return items;
}

// What both submenus must hold for a list, newest first.
void expectRecentMenus(const std::vector<std::string> &paths)
{
    // The fixed item and the separator are expected even when paths is empty; recent items start
    // at position 2.
    std::vector<MenuItem> one = {{"ファイルから選択(&S)", IDM_OPEN_PANE1}, {"-", 0}};
    std::vector<MenuItem> two = {{"ファイルから選択(&S)", IDM_OPEN_PANE2}, {"-", 0}};
    for (size_t i = 0; i < paths.size(); ++i) {
        // The visible number counts from 1 while the command ids count from 0: the first path
        // gives "&1 " plus the path, with IDM_RECENT1_FIRST and IDM_RECENT2_FIRST.
        std::string text = "&" + std::to_string(i + 1) + " " + paths[i];
        one.push_back({text, static_cast<UINT>(IDM_RECENT1_FIRST + i)});
        two.push_back({text, static_cast<UINT>(IDM_RECENT2_FIRST + i)});
    }
    EXPECT_EQ(itemsOf(appState.recentMenu1), one);
    EXPECT_EQ(itemsOf(appState.recentMenu2), two);
    // Stops the helper here on a wrong length, so the loop below doesn't index entries that were
    // never filled.
    ASSERT_EQ(appState.recent.used, static_cast<int>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(appState.recent.entries[i].path, paths[i]);
        EXPECT_EQ(appState.recent.entries[i].commandId1, static_cast<int>(IDM_RECENT1_FIRST + i));
        EXPECT_EQ(appState.recent.entries[i].commandId2, static_cast<int>(IDM_RECENT2_FIRST + i));
    }
}

struct RecentTest : DisplayFixture {
    void scrollDown()
    {
        repaint();
        // The bar's handle goes in lParam, as it does when a scroll bar control itself sends
        // WM_VSCROLL.
        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                     reinterpret_cast<LPARAM>(appState.panes[0].scroll.hwnd));
    }
};

TEST(RecentStart, CommandLineFilesAreRememberedNewestFirstInBothSubmenus)
{
    // A local fixture lets this one test start and end the program three times, each with its own
    // command line. TestBody is overridden only so that the object can be created.
    struct Fixture : AppFixture {
        void TestBody() override {}
    } app;
    app.SetUp();
    TestFolder folder("recent-start");
    std::string a = shortPathOf(folder.file("OLD.BIN", "old")), b = shortPathOf(folder.file("NEW.BIN", "new"));
    ASSERT_EQ(app.createApp(a + " " + b), 1);
    // The file named last on the command line ends up at the head.
    expectRecentMenus({b, a});
    app.TearDown();

    // A missing file adds nothing; the same file twice is one entry.
    app.SetUp();
    ASSERT_EQ(app.createApp(a + " " + folder.path + "\\MISSING.BIN"), 1);
    EXPECT_TRUE(app.watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
    expectRecentMenus({a});
    app.TearDown();
    app.SetUp();
    ASSERT_EQ(app.createApp(a + " " + a), 1);
    expectRecentMenus({a});
    app.TearDown();
}

TEST_F(RecentTest, RememberingAddsThePanesPathRebuildsBothMenusAndResetsBothBars)
{
    std::vector<std::string> paths;
    // Six files against a list that keeps five, so the oldest, paths[0], must have dropped out by
    // the end.
    for (int i = 0; i < 6; ++i)
        paths.push_back(patternFile("F" + std::to_string(i) + ".BIN", 20000 + 100 * i, i));
    loadPath(0, paths[0]);
    appState.rememberPane(0);
    for (int i = 1; i < 6; ++i) {
        // Files 1, 3 and 5 go to the second pane, 2 and 4 to the first, so remembering is tried
        // from both.
        loadPath(i % 2, paths[i]);
        scrollDown();
        // Without a real scroll first, the checks for row 0 below would pass even if nothing reset
        // the bars.
        ASSERT_GT(firstRow(0), 0);
        appState.rememberPane(i % 2);
        EXPECT_EQ(firstRow(0), 0) << i;
        EXPECT_EQ(firstRow(1), 0) << i;
    }
    expectRecentMenus({paths[5], paths[4], paths[3], paths[2], paths[1]});

    // The same file in the other pane moves its entry to the head.
    loadPath(0, paths[2]);
    appState.rememberPane(0);
    // paths[2] moves from fourth place to first; the others keep their order and none drops out,
    // as the count stays at five.
    expectRecentMenus({paths[2], paths[5], paths[4], paths[3], paths[1]});

    // An empty pane adds nothing and leaves the bars where they are.
    appState.panes[1].clear();
    appState.compare();
    scrollDown();
    // The row is kept because this time it must survive the call, unlike in the loop above.
    int row = firstRow(0);
    ASSERT_GT(row, 0);
    appState.rememberPane(1);
    EXPECT_EQ(firstRow(0), row);
    expectRecentMenus({paths[2], paths[5], paths[4], paths[3], paths[1]});
}

TEST_F(RecentTest, ItemsShowThePathAsItIsAmpersandsIncluded)
{
    std::string sub = folder.sub("R&D");
    std::string path = shortPathOf(folder.file("R&D\\A&B.BIN", "x"));
    // Makes sure the short form of the path still holds an ampersand; without one the test would
    // prove nothing. The menu text is expected with the path's ampersands single, not doubled.
    ASSERT_NE(path.find('&'), std::string::npos);
    loadPath(0, path);
    appState.rememberPane(0);
    expectRecentMenus({path});
}

TEST_F(RecentTest, ARecentItemReloadsItsFileIntoItsMenusPane)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2),
                c = patternFile("C.BIN", 20000, 3);
    for (const std::string &path : {a, b, c}) {
        loadPath(0, path);
        appState.rememberPane(0);
    }
    expectRecentMenus({c, b, a});
    scrollDown();

    // Entry 3 (a) of the second submenu: pane 2 gets it, it moves to the head.
    smear(magenta);
    // Offset 2 is the third entry. The list is {c, b, a}, so this is a, and choosing it gives {a,
    // c, b}.
    sendCommand(IDM_RECENT2_FIRST + 2);
    EXPECT_STREQ(appState.panes[1].name.path, a.c_str());
    EXPECT_STREQ(appState.panes[0].name.path, c.c_str());
    expectRecentMenus({a, c, b});
    EXPECT_EQ(firstRow(0), 0);
    EXPECT_GT(appState.diffCount, 0u) << "compared again";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";

    // Entry 3 (b) of the first submenu: pane 1.
    sendCommand(IDM_RECENT1_FIRST + 2);
    EXPECT_STREQ(appState.panes[0].name.path, b.c_str());
    expectRecentMenus({b, a, c});
    EXPECT_TRUE(watch.takeExactly({}));
}

TEST_F(RecentTest, AFailedReopenOrAnUnusedIdentifierChangesNothing)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    loadPath(0, a);
    appState.rememberPane(0);
    loadPath(1, b);
    appState.rememberPane(1);
    scrollDown();
    int row = firstRow(0);
    uint32_t count = appState.diffCount;
    // The file goes only after it was loaded and remembered, so both the pane and the list still
    // refer to it.
    ASSERT_TRUE(DeleteFileA(a.c_str()));

    sendCommand(IDM_RECENT1_FIRST + 1);  // a, gone
    EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
    // The list holds two entries, so offsets 2 and 4 lie past its end; the last two numbers must
    // have no effect either.
    for (int id : {IDM_RECENT1_FIRST + 2, IDM_RECENT2_FIRST + 2, IDM_RECENT2_FIRST + 4, 32795, 40000})
        sendCommand(id);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_STREQ(appState.panes[0].name.path, a.c_str()) << "the pane keeps its file";
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str());
    EXPECT_EQ(firstRow(0), row);
    EXPECT_EQ(appState.diffCount, count);
    // The entry whose file could not be opened stays in the list, and in its old place.
    expectRecentMenus({b, a});
}

}  // namespace
