// The list's window as a user meets it: where it opens and stays, columns that show whole, the
// focus and the current row's span, every jump's word to it, the copy's limit, the save's folder.
#include "tests/win32/display_harness.h"

#include <commctrl.h>
#include <dlgs.h>
#include <stdio.h>

#include <algorithm>

#include "app/command_ids.h"
#include "tests/win32/list_harness.h"
#include "view/map_paint.h"

namespace {

RECT windowRect(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

RECT workArea()
{
    RECT r;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

bool inside(const RECT &outer, const RECT &r)
{
    return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right && r.bottom <= outer.bottom;
}

std::string describe(const RECT &r)
{
    char text[80];
    snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

std::vector<int> columnWidths()
{
    std::vector<int> widths;
    for (int k = 0; k < 4; ++k)
        widths.push_back(ListView_GetColumnWidth(list().listView, k));
    return widths;
}

std::string captionNow()
{
    char text[100] = "";
    GetWindowTextA(appState.mainWindow, text, sizeof(text));
    return text;
}

struct ListWindowTest : DisplayFixture {
    // A pair of pattern bytes, the second flipped at each of `differing`.
    void loadPair(uint32_t size, const std::vector<uint32_t> &differing)
    {
        std::string bytes1 = patternBytes(size, 3), bytes2 = bytes1;
        for (uint32_t at : differing)
            bytes2[at] = static_cast<char>(bytes2[at] ^ 0x3C);
        loadPane(0, "first.bin", bytes1);
        loadPane(1, "second.bin", bytes2);
        repaint();
    }
    void openList()
    {
        sendCommand(IDM_DIFFERENCE_LIST);
        ASSERT_NE(list().window, static_cast<HWND>(NULL));
        ASSERT_TRUE(IsWindowVisible(list().window));
    }
    void closeList()
    {
        DestroyWindow(list().window);
        ASSERT_EQ(list().window, static_cast<HWND>(NULL));
    }
};

// The first time beside the main window, right where it fits, else left; inside a maximised
// window at the lower left of its client area, clear of the top rows and the right-hand bar and map.
TEST_F(ListWindowTest, TheFirstTimeTheListOpensBesideTheMainWindowOrInsideItClearOfTheTopAndTheBars)
{
    loadPair(3000, {5});
    const RECT work = workArea();
    HWND main = appState.mainWindow;

    SCOPED_TRACE("room to the right");
    // A main window narrow enough to leave the list's whole width beside it.
    MoveWindow(main, work.left + 10, work.top + 20, 300, 500, TRUE);
    openList();
    RECT m = windowRect(main), l = windowRect(list().window);
    EXPECT_EQ(l.left, m.right) << describe(l);
    EXPECT_EQ(l.top, m.top);
    EXPECT_TRUE(inside(work, l)) << describe(l);
    closeList();

    SCOPED_TRACE("room on the left only");
    list().place = ListPlace{};
    MoveWindow(main, work.right - 310, work.top + 30, 300, 500, TRUE);
    openList();
    m = windowRect(main);
    l = windowRect(list().window);
    EXPECT_EQ(l.right, m.left) << describe(l);
    EXPECT_EQ(l.top, m.top);
    EXPECT_TRUE(inside(work, l)) << describe(l);
    closeList();

    SCOPED_TRACE("opened while the main window is minimised: beside it as it is restored");
    list().place = ListPlace{};
    MoveWindow(main, work.left + 10, work.top + 20, 300, 500, TRUE);
    RECT restored = windowRect(main);
    ShowWindow(main, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(main));
    openList();
    l = windowRect(list().window);
    EXPECT_EQ(l.left, restored.right) << describe(l);
    EXPECT_EQ(l.top, restored.top);
    EXPECT_TRUE(inside(work, l)) << describe(l);
    ShowWindow(main, SW_RESTORE);
    closeList();

    SCOPED_TRACE("maximised: inside");
    list().place = ListPlace{};
    appState.diffMapHidden = 0;
    ShowWindow(main, SW_MAXIMIZE);
    repaint();
    openList();
    RECT client;
    GetClientRect(main, &client);
    MapWindowPoints(main, NULL, reinterpret_cast<POINT *>(&client), 2);
    l = windowRect(list().window);
    int mapLeft = client.left + mapColumnOfPane(appState.panes[1]).column.left;
    EXPECT_EQ(l.left, client.left) << describe(l);
    EXPECT_EQ(l.bottom, client.bottom);
    EXPECT_LE(l.right, mapLeft) << "the right-hand pane's map and bar stay in view";
    EXPECT_GE(l.top, client.top + (client.bottom - client.top) / 2) << "and the top rows";
    closeList();
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(watch.takeExactly({}));
}

// After that, where and as large as it was left, with its columns' widths; a place partly off
// the screen is moved inside it.
TEST_F(ListWindowTest, ClosedAndOpenedAgainTheListIsWhereTheUserLeftItWithItsColumns)
{
    loadPair(3000, {5, 6, 100});
    const RECT work = workArea();
    openList();
    MoveWindow(list().window, work.left + 100, work.top + 150, 700, 450, TRUE);
    const int widths[4] = {71, 0, 203, 187};
    for (int k = 0; k < 4; ++k)
        ListView_SetColumnWidth(list().listView, k, widths[k]);
    closeList();
    openList();
    RECT l = windowRect(list().window);
    EXPECT_EQ(describe(l), describe({work.left + 100, work.top + 150, work.left + 800, work.top + 600}));
    EXPECT_EQ(columnWidths(), std::vector<int>(widths, widths + 4));

    SCOPED_TRACE("left partly off the screen's right edge");
    MoveWindow(list().window, work.right - 200, work.top + 40, 700, 450, TRUE);
    closeList();
    openList();
    l = windowRect(list().window);
    EXPECT_EQ(describe(l), describe({work.right - 700, work.top + 40, work.right, work.top + 490}));
    EXPECT_EQ(columnWidths(), std::vector<int>(widths, widths + 4));
    EXPECT_TRUE(watch.takeExactly({}));
}

// At its first size every column shows its widest text whole, and no horizontal bar stands
// under the list, with rows or without.
TEST_F(ListWindowTest, AtItsFirstSizeEveryColumnShowsWholeWithoutAHorizontalBar)
{
    for (bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "a long span far in" : "nothing compared");
        if (rows) {
            std::vector<uint32_t> span;
            for (uint32_t k = 0; k < 40; ++k)
                span.push_back(0xDDDD00 + k);
            loadPair(0xDDDD00 + 64, span);
        }
        list().place = ListPlace{};
        const RECT work = workArea();
        MoveWindow(appState.mainWindow, work.left, work.top, 300, 500, TRUE);  // room beside it
        openList();
        EXPECT_EQ(GetWindowLongA(list().listView, GWL_STYLE) & WS_HSCROLL, 0) << "no horizontal bar";
        RECT client;
        GetClientRect(list().listView, &client);
        std::vector<int> widths = columnWidths();
        int total = 0;
        for (int k = 0; k < 4; ++k) {
            total += widths[static_cast<size_t>(k)];
            if (rows) {
                int text = static_cast<int>(SendMessageA(list().listView, LVM_GETSTRINGWIDTHA, 0,
                                                         reinterpret_cast<LPARAM>(cell(0, k).c_str())));
                EXPECT_GE(widths[static_cast<size_t>(k)], text + 12) << "column " << k << ": " << cell(0, k);
            }
        }
        EXPECT_LE(total, client.right - GetSystemMetrics(SM_CXVSCROLL)) << "room beside them for the vertical bar";
        closeList();
    }
    EXPECT_TRUE(watch.takeExactly({}));
}

// Opened, or brought to the front, the list takes the focus and shows the current row's span
// selected; with no row current, nothing is selected.
TEST_F(ListWindowTest, OpeningTheListSelectsTheCurrentRowsSpanAndGivesTheListTheFocus)
{
    loadPair(40000, {100, 20000, 20001, 39000});
    openList();
    EXPECT_TRUE(selectedRows().empty()) << "no row current";
    EXPECT_EQ(GetFocus(), list().listView);
    closeList();

    SetForegroundWindow(appState.mainWindow);
    sendCommand(IDM_NEXT_DIFFERENCE);
    sendCommand(IDM_NEXT_DIFFERENCE);
    ASSERT_EQ(captionNow(), "Pelmora - 相違点 0x00004E20");
    openList();
    EXPECT_EQ(selectedRows(), std::vector<int>{1}) << "the span of 20000";
    EXPECT_EQ(nextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_TRUE(rowInView(1));
    EXPECT_EQ(GetFocus(), list().listView);

    SCOPED_TRACE("brought to the front again, with the focus on a button meanwhile");
    SetFocus(GetDlgItem(list().window, IDC_LIST_COPY));
    SetForegroundWindow(appState.mainWindow);
    sendCommand(IDM_NEXT_DIFFERENCE);
    sendCommand(IDM_DIFFERENCE_LIST);
    EXPECT_EQ(selectedRows(), std::vector<int>{2});
    EXPECT_EQ(GetFocus(), list().listView);

    SCOPED_TRACE("the row gone from view: nothing current, nothing selected");
    SetForegroundWindow(appState.mainWindow);
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0),
                 reinterpret_cast<LPARAM>(appState.panes[0].scroll.hwnd));
    ASSERT_EQ(captionNow(), "Pelmora");
    sendCommand(IDM_DIFFERENCE_LIST);
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(GetFocus(), list().listView);
    EXPECT_TRUE(watch.takeExactly({}));
}

// Every jump but the list's own choice tells the open list: the span that holds its position where
// that position differs, and nothing where it does not.
TEST_F(ListWindowTest, EveryJumpButTheListsOwnChoiceSelectsTheSpanItLandsInOrNothing)
{
    loadPair(40000, {100, 101, 20000, 39000});
    appState.diffMapHidden = 0;
    repaint();
    openList();
    MapColumn map = mapColumnOfPane(appState.panes[0]);
    int x = (map.column.left + map.column.right) / 2;
    auto clickAt = [&](int p) {
        int y = map.trackTop + p;
        SendMessageA(appState.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(appState.mainWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    };
    // The pixel row of row 1250 (position 20000) of 2500.
    int middle = static_cast<int>(1250LL * map.trackHeight / 2500);

    SCOPED_TRACE("a click on a mark");
    clickAt(middle);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00004E20");
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    EXPECT_TRUE(rowInView(1));

    SCOPED_TRACE("a click on an unmarked height");
    clickAt(map.trackHeight / 4);
    EXPECT_EQ(captionNow(), "Pelmora");
    EXPECT_TRUE(selectedRows().empty());

    SCOPED_TRACE("F8");
    sendCommand(IDM_NEXT_DIFFERENCE);
    EXPECT_EQ(selectedRows(), std::vector<int>{1});

    SCOPED_TRACE("the jump to a position that does not differ");
    appState.goToDifference(2000, 2000 * 16 + 3);
    EXPECT_TRUE(selectedRows().empty());

    SCOPED_TRACE("the list's own choice keeps a selection of several rows");
    chooseRow(0);
    selectRows({2});
    LVITEMA item = {};
    item.stateMask = LVIS_FOCUSED;
    item.state = LVIS_FOCUSED;
    SendMessageA(list().listView, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&item));  // Ctrl+click on row 2
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00009858");
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(watch.takeExactly({}));
}

// The copy takes up to 100,000 rows; one more, and the box says to save them instead.
TEST_F(ListWindowTest, TheCopyTakesExactlyAHundredThousandRowsAndNoMore)
{
    const ExpectedBox limit = {"エラー", "クリップボードにコピーできるのは 100,000 区間までです。保存をお使いください。",
                               MB_ICONERROR};
    for (uint32_t spans : {100000u, 100001u}) {
        SCOPED_TRACE(spans);
        std::vector<uint32_t> every;
        for (uint32_t k = 0; k < spans; ++k)
            every.push_back(2 * k);
        loadPair(2 * spans, every);
        if (list().window == NULL)
            openList();
        ASSERT_EQ(itemCount(), static_cast<int>(spans));
        markClipboard();
        SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
        std::string text = clipboardBytes(CF_TEXT);
        if (spans == 100000u) {
            EXPECT_TRUE(watch.takeExactly({}));
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100001) << "the titles and every row";
            EXPECT_EQ(text.substr(text.size() - 20), "0x00030D3E\t1\t24\t18\r\n") << "ends with the last span";
        } else {
            EXPECT_TRUE(watch.takeExactly({limit}));
            EXPECT_TRUE(text == clipboardMarker) << "the clipboard as it was, not " << text.size() << " bytes";
        }
    }
}

// The save dialog opens in the folder of pane 1's file: a name typed there, without its
// extension, is saved beside the files with ".txt".
TEST_F(ListWindowTest, TheSaveDialogOpensBesideTheFilesAndATypedNameGetsItsExtension)
{
    loadPair(3000, {7, 8, 2999});
    openList();
    TestFolder elsewhere("elsewhere");
    SetCurrentDirectoryA(elsewhere.path.c_str());
    watch.closeBy = CloseBy::byHook;
    watch.onOpen = [&](HWND box) {
        whenShown(box, [&](HWND dialog) {
            SetDlgItemTextA(dialog, cmb13, "typed");
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    };
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_SAVE, BN_CLICKED), 0);
    SetCurrentDirectoryA("C:\\");
    EXPECT_EQ(watch.take().size(), 1u) << "the dialog alone";
    EXPECT_EQ(contentsOf(folder.path + "\\typed.txt"), "00000007 24 18\r\n00000008 49 75\r\n00000BB7 9F A3\r\n");
    EXPECT_EQ(contentsOf(folder.path + "\\typed"), "<missing>");
    EXPECT_EQ(contentsOf(elsewhere.path + "\\typed.txt"), "<missing>");
}

}  // namespace
