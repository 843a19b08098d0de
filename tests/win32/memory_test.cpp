// Running out of memory: no exception leaves a window or dialog procedure, the user is told, no
// record is left half-changed, and a load needs room for one copy of its file only.
#include "tests/win32/display_harness.h"

#include "app/command_ids.h"
#include "content/byte_block.h"
#include "content/mark_bits.h"
#include "tests/win32/alloc_seam.h"

namespace {

const char recentShortage[] = "メモリが不足しているため、最近使ったファイルの一覧を更新できませんでした。";
const char reloadShortage[] = "メモリが不足しているため、情報を更新できませんでした。";
const char reportShortage[] = "メモリが不足しているため、比較結果を表示できませんでした。";
const char saveShortage[] = "メモリが不足しているため、設定を保存できませんでした。";
const char startShortage[] = "メモリが不足しているため、起動できませんでした。";

std::vector<std::string> itemsOf(HMENU menu)
{
    std::vector<std::string> texts;
    for (int i = 2; i < GetMenuItemCount(menu); ++i) {
        char text[400] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        texts.push_back(text + std::to_string(GetMenuItemID(menu, i)));
    }
    return texts;
}

struct MemoryTest : DisplayFixture {
    void TearDown() override
    {
        stopFailingAllocations();
        byteBlockSeam.budget = UINT64_MAX;
        DisplayFixture::TearDown();
    }
    // Drops one file onto the middle of a pane, the allocation after `skip` others failing when
    // one is given, and checks that the drop was finished.
    void dropOnto(int which, const std::string &name, int skip = -1)
    {
        pointAtPane(which);
        HDROP drop = makeDrop({name});
        if (skip >= 0)
            failAllocations(skip, 1);
        SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        EXPECT_EQ(GlobalSize(drop), 0u) << "the drop is finished";
    }
};

// Each allocation on the way from a recent item or a drop into the list and its menus fails in
// turn: the file is loaded, but the list and both submenus stay exactly as they were, and the
// comparison and the picture follow the new content.
TEST_F(MemoryTest, WhenTheRecentListCannotTakeAPathItAndItsMenusStayAsTheyWere)
{
    std::string a = patternFile("A.BIN", 3000, 1), b = patternFile("B.BIN", 3000, 2);
    for (bool byDrop : {false, true}) {
        SCOPED_TRACE(byDrop ? "drop" : "recent item");
        appState.recent.init();
        loadPath(0, a);
        appState.rememberPane(0);
        loadPath(1, b);
        appState.rememberPane(1);
        const std::vector<std::string> recent = recentNow(), items1 = itemsOf(appState.recentMenu1),
                                       items2 = itemsOf(appState.recentMenu2);
        ASSERT_EQ(recent, (std::vector<std::string>{b, a}));
        int failures = 0;
        for (int skip = 0;; ++skip) {
            ASSERT_LT(skip, 100);
            loadPath(1, b);
            smear(magenta);
            if (byDrop) {
                dropOnto(1, a, skip);
            } else {
                failAllocations(skip, 1);
                sendCommand(IDM_RECENT2_FIRST + 1);  // A, into pane 2
            }
            bool failed = allocationsSinceArmed() > skip;
            stopFailingAllocations();
            EXPECT_STREQ(appState.panes[1].name.path, a.c_str());
            EXPECT_EQ(appState.diffCount, 0u) << "A compared with itself";
            Capture shot = captureClient(appState.mainWindow);
            EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
            if (!failed) {
                EXPECT_TRUE(watch.takeExactly({}));
                EXPECT_EQ(recentNow(), (std::vector<std::string>{a, b}));
                break;
            }
            ++failures;
            EXPECT_TRUE(watch.takeExactly({{errorCaption, recentShortage, MB_ICONERROR}}));
            EXPECT_EQ(recentNow(), recent);
            EXPECT_EQ(itemsOf(appState.recentMenu1), items1);
            EXPECT_EQ(itemsOf(appState.recentMenu2), items2);
        }
        EXPECT_GT(failures, 0);
    }
}

TEST_F(MemoryTest, AReportThatCannotBeFormattedSaysSoAndCloses)
{
    loadPath(0, patternFile("A.BIN", 100, 1));
    loadPath(1, patternFile("B.BIN", 100, 2));
    watch.closeBy = CloseBy::byHook;
    bool painted = false;
    watch.onOpen = [&painted](HWND box) {
        if (GetDlgItem(box, 0xFFFF) != NULL) {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        whenShown(box, [&painted](HWND dialog) {
            failAllocations(0, 1);
            InvalidateRect(dialog, NULL, TRUE);
            UpdateWindow(dialog);
            painted = allocationsSinceArmed() > 0;
            stopFailingAllocations();
            // The report closed itself: a second close would reach nothing.
        });
    };
    EXPECT_EQ(appState.showReport(), 1);
    EXPECT_TRUE(painted);
    EXPECT_TRUE(watch.takeExactly({{"比較結果", "", MB_OK}, {errorCaption, reportShortage, MB_ICONERROR}}));
    EXPECT_TRUE(IsWindowEnabled(appState.mainWindow)) << "the report is gone";
}

TEST_F(MemoryTest, AReloadNeedsRoomForOneCopyAndAPaneEmptiedForMemoryGetsThatMessage)
{
    const size_t size = 65536;
    std::string a = patternFile("A.BIN", size, 1), b = patternFile("B.BIN", size, 2);
    struct Case {
        const char *what;
        uint64_t room;  // beyond what the other blocks hold, in file sizes
        bool kept;
    };
    for (const Case &c : {Case{"room for one copy beside the other pane", 5, true}, Case{"no room", 0, false}}) {
        SCOPED_TRACE(c.what);
        loadPath(0, a);
        loadPath(1, b);
        // Each pane holds its bytes and its bits with their summary, in whole pages.
        const uint64_t pane = size + (markBitBytes(size) + markSummaryBytes(size) + 4095) / 4096 * 4096;
        byteBlockSeam.budget = byteBlockSeam.inUse - 2 * pane + c.room * size;
        sendCommand(IDM_RELOAD);
        byteBlockSeam.budget = UINT64_MAX;
        EXPECT_EQ(appState.panes[0].hasContent(), c.kept);
        EXPECT_EQ(appState.panes[1].hasContent(), c.kept);
        if (c.kept) {
            EXPECT_TRUE(watch.takeExactly({}));
            EXPECT_EQ(appState.panes[0].size, size);
            EXPECT_EQ(appState.panes[1].size, size);
            EXPECT_GT(appState.diffCount, 0u);
        } else {
            EXPECT_TRUE(watch.takeExactly(
                {{errorCaption, outOfMemoryText, MB_ICONERROR}, {errorCaption, outOfMemoryText, MB_ICONERROR}}))
                << "no box says the files were deleted or moved";
        }
    }
}

// Pane 1's reload, short of room, sets aside the pair's bits that its block held; pane 2's file
// has grown meanwhile, and its load finds room only once those bits go as well.
TEST_F(MemoryTest, AReloadShortOfRoomGivesPaneTwoThePairsBitsThatPaneOneSetAside)
{
    const size_t size = 65536, grown = size + 4096;
    std::string a = patternFile("A.BIN", size, 1), b = patternFile("B.BIN", size, 2);
    loadPath(0, a);
    loadPath(1, b);
    ASSERT_EQ(appState.panes[0].bitsShared, 1) << "equal sizes: pane 1's block holds the pair's bits";
    writeFile(b, patternBytes(grown, 2));
    // Room for one more block of bits beside what both panes hold.
    const uint64_t bitsBlock = (markBitBytes(size) + markSummaryBytes(size) + 4095) / 4096 * 4096;
    byteBlockSeam.budget = byteBlockSeam.inUse + bitsBlock;
    sendCommand(IDM_RELOAD);
    byteBlockSeam.budget = UINT64_MAX;
    EXPECT_TRUE(watch.takeExactly({})) << "both load";
    EXPECT_EQ(appState.panes[0].size, size);
    EXPECT_EQ(appState.panes[1].size, grown);
    EXPECT_GT(appState.diffCount, 0u);
}

TEST_F(MemoryTest, ADropOrRecentItemWhoseLoadEmptiedItsPaneShowsItEmpty)
{
    std::string a = patternFile("A.BIN", 3000, 1), b = patternFile("B.BIN", 3000, 2);
    for (bool byDrop : {false, true}) {
        SCOPED_TRACE(byDrop ? "drop" : "recent item");
        appState.recent.init();
        loadPath(1, b);
        appState.rememberPane(1);
        loadPath(0, a);
        ASSERT_GT(appState.diffCount, 0u);
        smear(magenta);
        byteBlockSeam.budget = 0;
        if (byDrop)
            dropOnto(1, b);
        else
            sendCommand(IDM_RECENT2_FIRST);  // B again, into pane 2
        byteBlockSeam.budget = UINT64_MAX;
        EXPECT_TRUE(watch.takeExactly({{errorCaption, outOfMemoryText, MB_ICONERROR}}));
        EXPECT_FALSE(appState.panes[1].hasContent());
        for (uint32_t i = 0; i < appState.panes[0].size; ++i)
            ASSERT_EQ(appState.panes[0].marks.markAt(i), 0) << "compared with an empty pane";
        Capture shot = captureClient(appState.mainWindow);
        EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
        EXPECT_EQ(recentNow(), std::vector<std::string>{b}) << "the list keeps what it had";
    }
}

TEST_F(MemoryTest, AReloadMessageThatCannotBeFormattedLeavesThePaneAndSaysSo)
{
    std::string a = patternFile("A.BIN", 100, 1), b = patternFile("B.BIN", 100, 2);
    loadPath(0, a);
    loadPath(1, b);
    DeleteFileA(b.c_str());
    writeFile(a, "changed");
    smear(magenta);
    failAllocations(0, 1);
    sendCommand(IDM_RELOAD);
    stopFailingAllocations();
    EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}, {errorCaption, reloadShortage, MB_ICONERROR}}));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(appState.panes[0].data), appState.panes[0].size), "changed");
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str()) << "pane 2 kept what it held";
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(appState.panes[0].marks.markAt(i), 0) << "compared again";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
}

}  // namespace

// Without the display fixture: these start and end the program themselves.
namespace {

struct MemoryRunTest : AppFixture {
    void TearDown() override
    {
        stopFailingAllocations();
        AppFixture::TearDown();
    }
};

// Each allocation of the save fails in turn: the old file stays whole, nothing is left beside
// it, the user is told, and the quit still follows the destruction.
TEST_F(MemoryRunTest, ASaveWithoutMemoryKeepsTheOldFileAndStillEndsTheLoop)
{
    const std::string systemFile = systemSettingsFile();
    const std::string previous = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n";
    int failures = 0;
    for (int skip = 0;; ++skip) {
        ASSERT_LT(skip, 100);
        writeFile(systemFile, previous);
        ASSERT_EQ(createApp(""), 1);
        sendCommand(IDM_LAYOUT_STACKED);
        EXPECT_TRUE(watch.takeExactly({}));
        failAllocations(skip, 1);
        DestroyWindow(appState.mainWindow);
        bool failed = allocationsSinceArmed() > skip;
        stopFailingAllocations();
        MSG quit;
        EXPECT_TRUE(PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(contentsOf(systemFile + ".new"), "<missing>");
        if (!failed) {
            EXPECT_TRUE(watch.takeExactly({}));
            EXPECT_EQ(contentsOf(systemFile), "0\r\n1\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n");
            break;
        }
        ++failures;
        EXPECT_TRUE(watch.takeExactly({{errorCaption, saveShortage, MB_ICONERROR}}));
        EXPECT_EQ(contentsOf(systemFile), previous);
        TearDown();
        SetUpKeepingSettings();
    }
    EXPECT_GT(failures, 0);
}

// Each allocation of the start-up fails in turn: the program says so and ends, as any failed
// start-up does, without showing its window.
TEST_F(MemoryRunTest, AStartUpWithoutMemorySaysSoAndEnds)
{
    TestFolder folder("memory start");
    std::string a = shortPathOf(folder.file("A.BIN", "aaaa"));
    writeFile(systemSettingsFile(), "1\r\n" + a + "\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n");
    const std::wstring commandLine = wideOf(a + " " + a);
    int failures = 0;
    for (int skip = 0;; ++skip) {
        ASSERT_LT(skip, 200);
        failAllocations(skip, 1);
        int started = initInstance(GetModuleHandleA(NULL), commandLine.c_str(), SW_SHOWNORMAL);
        bool failed = allocationsSinceArmed() > skip;
        stopFailingAllocations();
        if (!failed) {
            EXPECT_EQ(started, 1);
            EXPECT_TRUE(watch.takeExactly({}));
            break;
        }
        ++failures;
        EXPECT_EQ(started, 0);
        EXPECT_TRUE(watch.takeExactly({{errorCaption, startShortage, MB_ICONERROR}}));
        EXPECT_FALSE(appState.mainWindow != NULL && IsWindowVisible(appState.mainWindow));
        // The real program ends here without destroying its window; the test's teardown would
        // save settings from a half-made start: take the window away without its procedure.
        if (appState.mainWindow != NULL) {
            SetWindowLongPtrA(appState.mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
            DestroyWindow(appState.mainWindow);
        }
        TearDown();
        SetUpKeepingSettings();
    }
    EXPECT_GT(failures, 0);
}

}  // namespace
