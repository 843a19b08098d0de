// Files dropped onto the main window: the pane under the cursor, the first file only, refusals.
#include "tests/win32/display_harness.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

// The pane that holds a path, or -1.
int paneHolding(const std::string &path)
{
    // The match is on the whole string, and the lower index wins: a path held by both panes is
    // reported as 0. Callers clear both panes first if they need to know where a single drop went.
    for (int which = 0; which < 2; ++which)
        if (path == appState.panes[which].name.path)
            return which;
    return -1;
}

// The sizes are measured once per test, so a test that resizes the window must not go on using
// them. Points are counted from the window's outer corner but the sizes are those of the client
// area, so a y inside the panes needs captionAndMenu added.
struct DropTest : DisplayFixture {
    int clientWidth = 0;
    int clientHeight = 0;
    int captionAndMenu = 0;

    void SetUp() override
    {
        DisplayFixture::SetUp();
        RECT client;
        // A client rectangle starts at (0, 0), so its right and bottom are the width and the
        // height.
        GetClientRect(appState.mainWindow, &client);
        clientWidth = client.right;
        clientHeight = client.bottom;
        // SM_CYMENU is the height of a single-line menu bar; a menu wrapped onto two lines would
        // put every y too high.
        captionAndMenu = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    }
    // Drops the names with the cursor at (px, py) from the window's outer top-left corner, and
    // checks that the drop was finished.
    void dropAt(int px, int py, const std::vector<std::string> &names)
    {
        RECT window;
        GetWindowRect(appState.mainWindow, &window);
        SetCursorPos(window.left + px, window.top + py);
        // Windows keeps the cursor on the screen, so the position is read back: a clamped point
        // would test some other spot. A failed ASSERT leaves only this helper, and the calling
        // test goes on without the drop.
        POINT cursor;
        GetCursorPos(&cursor);
        ASSERT_EQ(cursor.x, window.left + px) << "the point is on the screen";
        ASSERT_EQ(cursor.y, window.top + py);
        HDROP drop = makeDrop(names);
        // The names alone go into the drop, so the cursor set above is what carries the point.
        // SendMessage returns once the message is handled, so results can be checked at once.
        SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // GlobalSize gives 0 for a handle whose memory has been freed, which is what DragFinish
        // does.
        EXPECT_EQ(GlobalSize(drop), 0u) << "the drop is finished";
    }
    // With 45 pixels of caption and menu and a client height of 400 this gives 245.
    int middleY() const { return captionAndMenu + clientHeight / 2; }
    void emptyBoth()
    {
        appState.panes[0].clear();
        appState.panes[1].clear();
        // Emptying the list as well lets each row expect exactly 1 entry after a taken drop and 0
        // after a refused one.
        appState.recent.init();
    }
};

TEST_F(DropTest, TheFileGoesToThePaneUnderTheCursorAndNowhereOnAnEdge)
{
    std::string file = patternFile("DROPPED.BIN", 100, 1);
    const int w = clientWidth, h = clientHeight, d = captionAndMenu, bar = GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        int layout;
        int px;
        int py;
        int pane;
        const char *what;
    };
    // For a client 800 wide, x = 399 still belongs to pane 1 and x = 400 to neither. With a bar of
    // 17 pixels the map's point is 800 - 17 - 4 = 779, just left of the bar.
    const Case cases[] = {
        {0, w / 4, d + h / 2, 0, "left half"},
        {0, 3 * w / 4, d + h / 2, 1, "right half"},
        {0, 3 * w / 4, d + 3, 1, "pane 2's header"},
        {0, w - 2, d + h / 2, 1, "pane 2's scroll bar"},
        {0, w - bar - bar / 4, d + h / 2, 1, "pane 2's map"},
        {0, w / 2 - 1, d + h / 2, 0, "just left of the dividing line"},
        {0, w / 2, d + h / 2, -1, "the dividing line"},
        {0, 0, d + h / 2, -1, "the outer left edge"},
        {0, w / 4, d, -1, "the top edge"},
        {0, w / 4, 4, -1, "over the caption"},
        {1, w / 2, d + h / 4, 0, "upper half, stacked"},
        {1, w / 2, d + 3 * h / 4, 1, "lower half, stacked"},
        {1, w / 2, d + h / 2, -1, "the dividing line, stacked"},
    };
    appState.diffMapHidden = 0;  // its column is part of its pane
    for (const Case &c : cases) {
        emptyBoth();
        appState.layout = c.layout;
        repaint();
        dropAt(c.px, c.py, {folder.path + "\\DROPPED.BIN"});
        EXPECT_EQ(paneHolding(file), c.pane) << c.what;
        EXPECT_EQ(appState.recent.used, c.pane >= 0 ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(watch.takeExactly({})) << "a drop outside the panes shows nothing";
}

TEST_F(DropTest, ATakenFileIsRememberedComparedAndBothPanesRepainted)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    dropAt(clientWidth / 4, middleY(), {a});
    // Both views must be away from row 0, or the later check that the bars were reset would pass
    // without any reset.
    scrollBothDown();
    ASSERT_GT(firstRow(0), 0);
    // Another window takes the activation first, so that finding the main window active is the
    // drop's doing.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
    SetActiveWindow(other);
    ASSERT_EQ(GetActiveWindow(), other);
    smear(magenta);
    dropAt(3 * clientWidth / 4, middleY(), {b});
    EXPECT_EQ(GetActiveWindow(), appState.mainWindow) << "the drop makes the main window active";
    // Destroying an active window makes Windows activate another, so this has to follow the check
    // above.
    DestroyWindow(other);
    EXPECT_STREQ(appState.panes[0].name.path, a.c_str());
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str());
    ASSERT_EQ(appState.recent.used, 2);
    EXPECT_EQ(appState.recent.entries[0].path, b);
    EXPECT_EQ(firstRow(0), 0) << "both bars reset";
    EXPECT_GT(appState.diffCount, 0u) << "compared";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
}

TEST_F(DropTest, OnlyTheFirstOfSeveralFilesIsTaken)
{
    std::string x = patternFile("X.BIN", 10, 1), y = patternFile("Y.BIN", 10, 2), z = patternFile("Z.BIN", 10, 3);
    dropAt(3 * clientWidth / 4, middleY(), {x, y, z});
    EXPECT_STREQ(appState.panes[1].name.path, x.c_str());
    EXPECT_FALSE(appState.panes[0].hasContent());
    // One entry shows that the second and third files were not remembered either.
    EXPECT_EQ(appState.recent.used, 1);
}

TEST_F(DropTest, RefusedDropsShowTheLoadsMessageAndChangeNothingElse)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    dropAt(clientWidth / 4, middleY(), {a});
    dropAt(3 * clientWidth / 4, middleY(), {b});
    sparseFile(folder, "HUGE.BIN", uint64_t(1) << 32, "");
    // A name that a 260-character buffer would cut to the name of another file.
    std::string cutName = folder.path + "\\" + std::string(259 - folder.path.size() - 1, 'n');
    writeFile(cutName, "not this one");
    // With the terminating NUL, 259 characters exactly fill a 260-character buffer. The file
    // exists, so loading a cut name would succeed and show up below as a missing message and a
    // changed pane.
    ASSERT_EQ(cutName.size(), 259u);

    struct Case {
        std::vector<std::string> names;
        const char *message;
        UINT style;
        const char *what;
    };
    const Case cases[] = {
        {{folder.sub("FOLDER")}, openFailureText, MB_ICONERROR, "a folder"},
        {{folder.path + "\\HUGE.BIN"}, tooLargeText, MB_OK, "4 GiB"},
        {{cutName + "nnnn.BIN"}, openFailureText, MB_ICONERROR, "a name too long for the buffer"},
        {{}, nullptr, 0, "no file at all"},
    };
    for (const Case &c : cases) {
        // Each row scrolls again and requires a row above 0, so a refused drop that reset the bars
        // would be noticed.
        scrollBothDown();
        int row = firstRow(1);
        ASSERT_GT(row, 0);
        dropAt(3 * clientWidth / 4, middleY(), c.names);
        if (c.message != nullptr) {
            EXPECT_TRUE(watch.takeExactly({{errorCaption, c.message, c.style}})) << c.what;
        } else {
            EXPECT_TRUE(watch.takeExactly({})) << c.what;
        }
        EXPECT_STREQ(appState.panes[1].name.path, b.c_str()) << c.what;
        ASSERT_EQ(appState.recent.used, 2) << c.what;
        EXPECT_EQ(appState.recent.entries[0].path, b) << c.what;
        EXPECT_EQ(firstRow(1), row) << c.what << ": the bars stay";
    }
}

TEST_F(DropTest, ExplorersWideNamesLoadAndOnesPastTheAnsiBufferLoadByTheirShortForm)
{
    std::string japanese = folder.file("日本語の名前.BIN", "wide");
    // 140 kana in a folder and a file: far under 260 UTF-16 characters with the folder, but over
    // 260 bytes in code page 932, which the ANSI calls cannot open: its short form fits. Each name
    // stays below the host's 255 bytes of UTF-8.
    std::wstring longName = wideOf(folder.path) + L"\\" + std::wstring(80, L'\x3042') + L"\\" +
                            std::wstring(60, L'\x3044') + L".BIN";
    writeFile(longName, "past the buffer");
    // The count includes the terminating NUL. The 140 kana alone take 280 bytes at two bytes each.
    ASSERT_GT(WideCharToMultiByte(CP_ACP, 0, longName.c_str(), -1, NULL, 0, NULL, NULL), 260);

    RECT window;
    GetWindowRect(appState.mainWindow, &window);
    SetCursorPos(window.left + clientWidth / 4, window.top + middleY());
    SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeWideDrop({wideOf(japanese)})), 0);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(appState.panes[0].name.path, shortPathOf(japanese));
    EXPECT_EQ(appState.panes[0].size, 4u);

    // The cursor has not moved, so this drop replaces the file in the same pane.
    SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeWideDrop({longName})), 0);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(appState.panes[0].name.path, ansiShortPathOf(longName));
    // The string is built from the pane's size, so the check does not rely on a NUL after the
    // data.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(appState.panes[0].data), appState.panes[0].size), "past the buffer");
    DeleteFileW(longName.c_str());
}

}  // namespace
