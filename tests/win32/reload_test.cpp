// Reading both files again: changed files, deleted files with their messages, empty panes.
#include "tests/win32/display_harness.h"

#include "app/command_ids.h"

namespace {

// The caption that tells a reload message from the load's own failure box, which these tests
// expect under errorCaption with MB_ICONERROR.
const char reloadCaption[] = "更新失敗";

// The path is repeated exactly as given, so callers pass the same short path they handed to
// loadPath.
std::string reloadMessage(const std::string &path)
{
    return path + " は、\n削除されたか、移動された可能性があります。";
}

// The fields are taken as UTC, as SystemTimeToFileTime reads them. The third initialiser is the
// day of the week, which that call ignores, so 0 does for every date.
FILETIME fileTimeOf(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME fields = {year, month, 0, day, hour, minute, second, 0};
    FILETIME time;
    SystemTimeToFileTime(&fields, &time);
    return time;
}

struct ReloadTest : DisplayFixture {
    std::string make(const std::string &name, const std::string &bytes)
    {
        return shortPathOf(folder.file(name, bytes));
    }
    // Built from pointer and length, so zero bytes in the content don't cut the comparison short.
    std::string bytesOf(int which) const
    {
        const Pane &pane = appState.panes[which];
        return std::string(reinterpret_cast<const char *>(pane.data), pane.size);
    }
};

TEST_F(ReloadTest, AChangedFileIsReadAgainComparedAndShownWhereItWas)
{
    std::string one = patternBytes(20000, 1), two = patternBytes(20000, 2);
    std::string a = make("A.BIN", one), b = make("B.BIN", two);
    loadPath(0, a);
    loadPath(1, b);
    scrollBothDown();
    int top = firstRow(0);
    // At row 0, a reload that jumped back to the start would look the same as one that kept its
    // place.
    ASSERT_GT(top, 0);
    ASSERT_EQ(firstRow(1), top);

    // B becomes a longer copy of A with two bytes changed, written at a known time.
    std::string changed = one + "tail";
    // Offset 19999 is the last byte both files have, and the tail fills 20000 to 20003. A count of
    // 2 therefore shows that the four extra bytes are not counted as differences.
    changed[10] ^= 1;
    changed[19999] ^= 1;
    writeFile(folder.path + "\\B.BIN", changed);
    FILETIME written = fileTimeOf(2021, 3, 4, 5, 6, 7);
    // The time is set after the content, since writing would stamp the file anew.
    // FILE_WRITE_ATTRIBUTES is all SetFileTime needs, and the NULLs leave the creation and access
    // times alone.
    HANDLE file = CreateFileA(b.c_str(), FILE_WRITE_ATTRIBUTES, 0, NULL, OPEN_EXISTING, 0, NULL);
    SetFileTime(file, NULL, NULL, &written);
    CloseHandle(file);

    // Any area the reload fails to repaint keeps this colour, which the count at the end looks
    // for.
    smear(magenta);
    sendCommand(IDM_RELOAD);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(bytesOf(1), changed);
    EXPECT_EQ(bytesOf(0), one);
    char *writtenText = formatFileTime(written);
    EXPECT_STREQ(appState.panes[1].modifiedText, writtenText);
    // formatFileTime hands its text over to the caller.
    free(writtenText);
    EXPECT_EQ(appState.diffCount, 2u);
    EXPECT_EQ(appState.panes[1].marks.markAt(20000), 0) << "beyond the shorter file";
    EXPECT_EQ(firstRow(0), top) << "each pane keeps its first row";
    EXPECT_EQ(firstRow(1), top);
    ASSERT_EQ(appState.recent.used, 0) << "the recent list is not touched";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "both panes repainted";
}

TEST_F(ReloadTest, AGoneFileGivesTheLoadsMessageThenTheReloadMessageAndEmptiesItsPane)
{
    struct Case {
        bool deleteFirst, deleteSecond;
    };
    for (const Case &c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        // Both files are written anew on each pass, because the pass before deleted or overwrote
        // them.
        std::string a = make("A.BIN", patternBytes(300, 1)), b = make("B.BIN", patternBytes(300, 2));
        loadPath(0, a);
        loadPath(1, b);
        // A pane that stays is read again even after the other failed.
        c.deleteFirst ? (void)DeleteFileA(a.c_str()) : writeFile(a, "new first");
        c.deleteSecond ? (void)DeleteFileA(b.c_str()) : writeFile(b, "new second");
        // One entry per box, taken as it opens: a digit stands for an empty pane, a dash for one
        // with content. "1-" means the first pane is empty and the second still filled.
        std::vector<std::string> emptyWhenShown;
        watch.onOpen = [&emptyWhenShown](HWND) {
            emptyWhenShown.push_back(std::string(appState.panes[0].hasContent() ? "-" : "1") +
                                     (appState.panes[1].hasContent() ? "-" : "2"));
        };
        sendCommand(IDM_RELOAD);

        // Both loads come first, then one reload message per pane in pane order.
        std::vector<ExpectedBox> expected;
        for (bool gone : {c.deleteFirst, c.deleteSecond})
            if (gone)
                expected.push_back({errorCaption, openFailureText, MB_ICONERROR});
        if (c.deleteFirst)
            expected.push_back({reloadCaption, reloadMessage(a), MB_OK});
        if (c.deleteSecond)
            expected.push_back({reloadCaption, reloadMessage(b), MB_OK});
        std::vector<BoxRecord> boxes = watch.take();
        EXPECT_TRUE(sameBoxes(boxes, expected));
        for (const BoxRecord &box : boxes)
            EXPECT_TRUE(box.ownerVisible);
        // Each reload message comes after its pane was emptied.
        std::vector<std::string> expectedEmpty;
        // With both gone, the two load failures appear while the old content is still in place.
        // Then the first pane is emptied and reported, then the second, so the last box finds
        // "12".
        if (c.deleteFirst && c.deleteSecond)
            expectedEmpty = {"--", "--", "1-", "12"};
        else if (c.deleteFirst)
            expectedEmpty = {"--", "1-"};
        else
            expectedEmpty = {"--", "-2"};
        EXPECT_EQ(emptyWhenShown, expectedEmpty);
        EXPECT_EQ(appState.panes[0].hasContent(), !c.deleteFirst);
        EXPECT_EQ(appState.panes[1].hasContent(), !c.deleteSecond);
        if (!c.deleteFirst) {
            EXPECT_EQ(bytesOf(0), "new first");
        }
        if (!c.deleteSecond) {
            EXPECT_EQ(bytesOf(1), "new second");
        }
        // Each case leaves at least one pane empty, so the marks of the 300-byte comparison must
        // not outlive the reload.
        for (int which = 0; which < 2; ++which)
            for (uint32_t i = 0; i < appState.panes[which].size; ++i)
                ASSERT_EQ(appState.panes[which].marks.markAt(i), 0) << "nothing to compare against";
    }
}

TEST_F(ReloadTest, AnEmptyPaneIsSkippedWithoutAMessage)
{
    std::string b = make("B.BIN", "before");
    loadPath(1, b);
    writeFile(folder.path + "\\B.BIN", "after!!");
    sendCommand(IDM_RELOAD);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_FALSE(appState.panes[0].hasContent());
    EXPECT_EQ(bytesOf(1), "after!!");

    appState.panes[1].clear();
    sendCommand(IDM_RELOAD);
    EXPECT_TRUE(watch.takeExactly({})) << "both empty: nothing to read, nothing to say";
}

}  // namespace

// The reload keeps each pane's first row as far as its new length allows, ranges both bars anew
// for the pane that leads now, and ends the current row.
TEST_F(ReloadTest, EachPaneKeepsItsFirstRowAsFarAsItsNewLengthAllows)
{
    // Sizes are in bytes at 16 to a row: 40000 bytes make 2500 rows, 30000 make 1875, and 8000
    // only 500, so row 1800 can't be kept there.
    struct Case {
        const char *what;
        int unlinked;
        uint32_t size1, size2;        // before
        uint32_t newSize1, newSize2;  // after
        int top1, top2;               // each pane's first row after; -1 the last screen of that pane's new rows
    };
    const Case cases[] = {
        {"linked, the leading file got shorter: the last screen of both", 0, 40000, 32000, 8000, 6000, -1, -1},
        {"linked, the other file leads now: its row kept, the first pane follows", 0, 40000, 30000, 8000, 30000,
         1800, 1800},
        {"unlinked: each its own, the shorter one at its last screen", 1, 40000, 30000, 8000, 30000, -1, 1800},
        {"linked, both longer: the row kept", 0, 40000, 30000, 50000, 30000, 1800, 1800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string a = make("A.BIN", patternBytes(c.size1, 1)), b = make("B.BIN", patternBytes(c.size2, 2));
        loadPath(0, a);
        loadPath(1, b);
        appState.scrollUnlinked = c.unlinked;
        repaint();
        // While linked, only the first pane's bar is moved, and the second must follow it.
        // Unlinked, each bar is moved by itself.
        for (int which = 0; which < (c.unlinked ? 2 : 1); ++which) {
            HWND bar = appState.panes[which].scroll.hwnd;
            SCROLLINFO info = barState(bar);
            info.fMask = SIF_POS;
            // One past the target, as the line-up message below steps back to 1800. SetScrollInfo
            // moves just the thumb and tells the parent nothing, so the message is what makes the
            // window scroll.
            info.nPos = info.nMin + 1801;
            SetScrollInfo(bar, SB_CTL, &info, TRUE);
            SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), reinterpret_cast<LPARAM>(bar));
        }
        ASSERT_EQ(firstRow(0), 1800);
        ASSERT_EQ(firstRow(1), 1800);
        sendCommand(IDM_NEXT_DIFFERENCE);
        // Without a held row here, the check for 0 after the reload would prove nothing.
        ASSERT_NE(appState.currentRow.held, 0);

        writeFile(a, patternBytes(c.newSize1, 1));
        writeFile(b, patternBytes(c.newSize2, 2));
        sendCommand(IDM_RELOAD);
        EXPECT_TRUE(watch.takeExactly({}));
        uint32_t lead = c.newSize1 > c.newSize2 ? c.newSize1 : c.newSize2;
        // Rows are rounded up, so a partly filled last row counts. Linked panes share the longer
        // file's range: with 8000 and 6000 bytes both end at 500 rows less the visible ones,
        // though the second file alone has 375.
        auto lastScreen = [&](int which) {
            uint32_t size = c.unlinked ? (which == 0 ? c.newSize1 : c.newSize2) : lead;
            return static_cast<int>((size + 15) / 16) - appState.panes[which].visibleRows;
        };
        EXPECT_EQ(firstRow(0), c.top1 < 0 ? lastScreen(0) : c.top1);
        EXPECT_EQ(firstRow(1), c.top2 < 0 ? lastScreen(1) : c.top2);
        EXPECT_EQ(appState.currentRow.held, 0) << "the content may have changed";
        char caption[64] = "";
        GetWindowTextA(appState.mainWindow, caption, sizeof(caption));
        // The whole title is compared, so any text left over beside the name fails.
        EXPECT_STREQ(caption, "Pelmora");
    }
}
