// The panes' scroll bars: ranges for the content, scroll requests, and the link between the bars.
#include "tests/win32/display_harness.h"

#include <atomic>
#include <thread>

namespace {

// Moves the panes' scroll bars and checks what follows in positions, ranges, first rows and
// painted pixels. A bar's position is the first row shown plus the number of rows in view, so
// expected values often carry that number as an offset. setPosition places a bar without telling
// the main window, while scroll sends the request that makes the program act. Tests load panes
// into the shared appState, request a repaint to bring the bars up to date, and often smear the
// window with magenta, so that any other colour in the next capture was painted since.
void setPosition(HWND bar, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
}

// Sends what a bar control sends its parent, with the bar's handle in lParam. SendMessageA returns
// after the handler has run, so positions can be read at once.
void scroll(int code, HWND bar)
{
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar));
}

struct ScrollTest : DisplayFixture {
    HWND bar1() const { return appState.panes[0].scroll.hwnd; }
    HWND bar2() const { return appState.panes[1].scroll.hwnd; }
    // Whether a pane's area left of its bar was painted since the smear.
    bool repainted(const Capture &shot, int which) const
    {
        // The bar's own strip is left out, since this asks about the pane's contents.
        RECT pane = paneRect(which);
        RECT rest = {pane.left, pane.top, appState.panes[which].textArea.right, pane.bottom};
        return shot.count(rest, magenta) == 0;
    }
    // Not the opposite of repainted: a pane painted in part fails both, so each test must ask for
    // the one it means.
    bool untouched(const Capture &shot, int which) const
    {
        RECT pane = paneRect(which);
        RECT rest = {pane.left, pane.top, appState.panes[which].textArea.right, pane.bottom};
        return shot.countOther(rest, magenta) == 0;
    }
};

TEST_F(ScrollTest, RangesFollowTheContentAndTheRowsInView)
{
    loadPane(0, "a.bin", "x");
    appState.requestRepaint(2, 1);
    PaneScrollBar &bar = appState.panes[0].scroll;
    struct Case {
        uint32_t size;
        int rows;
        bool empty;
        int nMin, nMax;
        unsigned nPage;
    };
    // The content has size / 16 rows, rounded up, and a bar is empty when they all fit. Otherwise
    // nMin is the rows in view and nMax is content rows + rows in view - 1. 161 bytes make 11
    // rows; with 10 in view that is 10 to 20, and the page of 10 stops the thumb at 11, which
    // shows row 1 first. The largest size makes 268435456 rows, though adding 15 before the
    // division would overflow 32 bits.
    const Case cases[] = {
        {0, 10, true, 0, 0, 0},       {160, 10, true, 0, 0, 0},    {161, 10, false, 10, 20, 10},
        {17, 1, false, 1, 2, 1},      {100, 0, false, 0, 6, 0},    {100, -3, true, 0, 0, 0},
        {10000, 34, false, 34, 658, 34}, {0xFFFFFFFFu, 34, false, 34, 268435489, 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.rows << " rows");
        // Without this the range would try to keep the first row of the case before.
        bar.reset();
        bar.updateRange(c.size, 16, c.rows);
        SCROLLINFO s = barState(bar.hwnd);
        EXPECT_EQ(s.nMin, c.nMin);
        EXPECT_EQ(s.nMax, c.nMax);
        EXPECT_EQ(s.nPage, c.nPage);
        EXPECT_EQ(s.nPos, c.empty ? 0 : c.rows) << "a fresh range starts at the first row";
        EXPECT_EQ(bar.firstVisibleRow(c.rows), 0) << "every fresh range, and an empty bar, start at row 0";
        EXPECT_EQ(IsWindowEnabled(bar.hwnd) != 0, !c.empty) << "an empty bar is shown disabled";
        EXPECT_TRUE(IsWindowVisible(bar.hwnd));
        RECT place;
        GetWindowRect(bar.hwnd, &place);
        // From screen to client coordinates, in which the bar's edges are kept; the rectangle
        // passes as two points.
        MapWindowPoints(NULL, appState.mainWindow, reinterpret_cast<POINT *>(&place), 2);
        EXPECT_EQ(place.left, bar.right - bar.width);
        EXPECT_EQ(place.right, bar.right);
        EXPECT_EQ(place.top, bar.top);
        EXPECT_EQ(place.bottom, bar.bottom);
    }
    // With no rows in view the first row painted is the position itself.
    bar.reset();
    bar.updateRange(100, 16, 0);
    setPosition(bar.hwnd, 4);
    EXPECT_EQ(bar.firstVisibleRow(0), 4);
    // Positions 1 and 2 of 17 bytes with one row in view show rows 0 and 1.
    bar.reset();
    bar.updateRange(17, 16, 1);
    setPosition(bar.hwnd, 2);
    EXPECT_EQ(bar.firstVisibleRow(1), 1);
}

TEST_F(ScrollTest, TheFirstRowStaysFirstAcrossANewNumberOfRows)
{
    loadPane(0, "a.bin", "x");
    appState.requestRepaint(2, 1);
    PaneScrollBar &bar = appState.panes[0].scroll;
    bar.reset();
    bar.updateRange(10000, 16, 34);
    // Row 40 first with 34 rows in view is position 74.
    setPosition(bar.hwnd, 40 + 34);
    ASSERT_EQ(bar.firstVisibleRow(34), 40);
    // The position must become 60 for row 40 to stay first, now that 20 rows are in view.
    bar.updateRange(10000, 16, 20);
    EXPECT_EQ(bar.firstVisibleRow(20), 40);
    bar.updateRange(12000, 16, 50);
    EXPECT_EQ(bar.firstVisibleRow(50), 40) << "more content keeps the row too";
    bar.updateRange(10000, 16, 600);
    // 10000 bytes make 625 rows, so with 600 in view row 25 is the last that can be first.
    EXPECT_EQ(bar.firstVisibleRow(600), 625 - 600) << "row 40 cannot be first: the last rows show";
}

TEST_F(ScrollTest, ResizingOrANewFontSizeKeepsTheFirstRowOfLinkedPanes)
{
    loadPane(0, "a.bin", patternBytes(20000, 1));
    loadPane(1, "b.bin", patternBytes(16000, 2));
    appState.requestRepaint(2, 1);
    // This places bar 1 alone. The line down and up that follow end at the same row, but go
    // through the main window, which brings bar 2 along.
    setPosition(bar1(), 40 + appState.panes[0].visibleRows);
    scroll(SB_LINEDOWN, bar1());
    scroll(SB_LINEUP, bar1());
    ASSERT_EQ(firstRow(0), 40);
    ASSERT_EQ(firstRow(1), 40);
    // The new height changes the rows in view, so the positions have to change for the rows to
    // stay.
    setClientSize(700, 430);
    EXPECT_EQ(firstRow(0), 40);
    EXPECT_EQ(firstRow(1), 40);
    appState.fitToWidth = 0;
    appState.fontSize = 120;
    appState.requestRepaint(2, 1);
    EXPECT_EQ(firstRow(0), 40);
    EXPECT_EQ(firstRow(1), 40);
}

TEST_F(ScrollTest, EachRequestCodeMovesOrLeavesTheLinkedBars)
{
    loadPane(0, "long.bin", patternBytes(16000, 3));  // 1000 rows: pane 1 leads
    loadPane(1, "short.bin", patternBytes(8000, 4));
    appState.requestRepaint(2, 1);
    int rows = appState.panes[0].visibleRows;
    ASSERT_GT(rows, 2);
    // 16000 bytes make 1000 rows. The last view starts at row 1000 - rows, which is position 1000.
    const int top = rows, last = 1000;  // positions of the first and the last view
    struct Case {
        int code;
        int from;
        int to;  // -1: the request does not act
    };
    // The ends differ: a line up at the top does nothing, while a line down at the end repaints
    // without moving. A page is the rows in view: with 34 of them, page down goes from 34 to 68,
    // and page up from 71 to 37.
    const Case cases[] = {
        {SB_LINEUP, top, -1},
        {SB_LINEUP, top + 5, top + 4},
        {SB_LINEDOWN, top, top + 1},
        {SB_LINEDOWN, last, last},  // acts, the clamp holds the bar
        {SB_PAGEUP, top + 10, top},
        {SB_PAGEUP, top + rows + 3, top + 3},
        {SB_PAGEUP, top, -1},
        {SB_PAGEDOWN, top, top + rows},
        {SB_PAGEDOWN, last - 1, last},
        {SB_THUMBPOSITION, top + 7, -1},
        {SB_THUMBTRACK, top + 7, -1},  // the track position is the position outside a drag
        {SB_TOP, top + 7, -1},
        {SB_BOTTOM, top + 7, -1},
        {SB_ENDSCROLL, top + 7, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.from);
        setPosition(bar1(), c.from);
        // The second file has just 500 rows, but its linked bar carries the leader's range and so
        // can hold positions up to 1000.
        setPosition(bar2(), c.from);
        // After the positions are set, because setting them redraws the bars, and that would count
        // as painting.
        smear(magenta);
        scroll(c.code, bar1());
        Capture shot = captureClient(appState.mainWindow);
        if (c.to < 0) {
            EXPECT_EQ(barState(bar1()).nPos, c.from);
            // The whole client area is compared, bars included, so even a redrawn bar would show.
            EXPECT_EQ(shot.countOther({0, 0, shot.width, shot.height}, magenta), 0) << "nothing repainted";
        } else {
            EXPECT_EQ(barState(bar1()).nPos, c.to);
            EXPECT_EQ(barState(bar2()).nPos, c.to) << "the other bar follows";
            EXPECT_TRUE(repainted(shot, 0));
            EXPECT_TRUE(repainted(shot, 1));
            EXPECT_EQ(firstRow(0), c.to - rows);
        }
    }
}

TEST_F(ScrollTest, TheShorterFilesBarMovesTheLongerOnesToo)
{
    loadPane(0, "long.bin", patternBytes(16000, 3));
    loadPane(1, "short.bin", patternBytes(400, 4));  // fits in view: only pane 1 overflows
    appState.requestRepaint(2, 1);
    ASSERT_EQ(appState.panes[1].overflows, 0);
    SCROLLINFO copied = barState(bar2());
    EXPECT_EQ(copied.nMax, barState(bar1()).nMax) << "pane 2's bar carries the leader's range";
    // The request comes from the bar of the pane that fits whole, and still has to move the longer
    // file off row 0.
    scroll(SB_PAGEDOWN, bar2());
    EXPECT_EQ(barState(bar1()).nPos, barState(bar2()).nPos);
    EXPECT_GT(firstRow(0), 0);
}

TEST_F(ScrollTest, WithOnePaneLoadedOrUnlinkedBarsABarMovesItsPaneAlone)
{
    loadPane(0, "long.bin", patternBytes(16000, 5));
    appState.requestRepaint(2, 1);
    smear(magenta);
    // Bar 2 has no file behind it, so nothing is linked yet.
    scroll(SB_LINEDOWN, bar1());
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(firstRow(0), 1);
    EXPECT_TRUE(repainted(shot, 0));
    EXPECT_TRUE(untouched(shot, 1));
    SCROLLINFO other = barState(bar2());
    EXPECT_EQ(other.nMax, 0) << "pane 2's bar is not touched";
    EXPECT_EQ(other.nPos, 0);

    loadPane(1, "other.bin", patternBytes(12000, 6));
    appState.scrollUnlinked = 1;
    // Needed after the change of link, so that each bar gets the range of its own content: 1000
    // rows against 750.
    appState.requestRepaint(2, 1);
    smear(magenta);
    scroll(SB_LINEDOWN, bar2());
    shot = captureClient(appState.mainWindow);
    EXPECT_EQ(firstRow(1), 1);
    // Pane 1 stood at row 1 earlier; by now it is back at row 0, and bar 2's request leaves it
    // there.
    EXPECT_EQ(firstRow(0), 0);
    EXPECT_TRUE(untouched(shot, 0));
    EXPECT_TRUE(repainted(shot, 1));
    EXPECT_NE(barState(bar2()).nMax, barState(bar1()).nMax) << "each bar has its own range";
}

TEST_F(ScrollTest, AScrollRepaintsThePaneButLeavesTheBarsArea)
{
    // With this link value and one pane loaded the paint ranges no bar, so the bar's area shows
    // only what the repaint request itself reaches.
    loadPane(0, "long.bin", patternBytes(16000, 5));
    appState.requestRepaint(2, 1);
    // Set after the repaint, which has thus ranged bar 1 under the link value in force before.
    appState.scrollUnlinked = 5;
    smear(magenta);
    scroll(SB_LINEDOWN, bar1());
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_TRUE(repainted(shot, 0));
    RECT bar;
    GetWindowRect(bar1(), &bar);
    MapWindowPoints(NULL, appState.mainWindow, reinterpret_cast<POINT *>(&bar), 2);
    // The bar's strip is still all magenta, although the request was for this very bar.
    EXPECT_EQ(shot.countOther(bar, magenta), 0);
}

TEST_F(ScrollTest, AnotherLinkValueCopiesPositionsButNotRanges)
{
    loadPane(0, "long.bin", patternBytes(16000, 5));
    loadPane(1, "other.bin", patternBytes(12000, 6));
    appState.scrollUnlinked = 5;
    // Both bars start without a range, so what is read below comes from the resize.
    appState.panes[0].scroll.reset();
    appState.panes[1].scroll.reset();
    setClientSize(801, 500);  // a change: both bars ranged, each for its own content
    EXPECT_NE(barState(bar2()).nMax, barState(bar1()).nMax);
    // One page from the start lies within both ranges, so equal positions come from copying and
    // not from a limit.
    scroll(SB_PAGEDOWN, bar1());
    EXPECT_EQ(barState(bar2()).nPos, barState(bar1()).nPos);
}

TEST_F(ScrollTest, LeadingBarAndBarOwnership)
{
    struct Case {
        uint32_t size1, size2;  // 0 with no file: empty pane
        bool load1, load2;
        int leads1, leads2;
    };
    // With no files both bars lead, and with one file its bar does. With two, pane 1 leads only
    // when its file is larger: 300 against 300 goes to pane 2, and so do two files of no bytes.
    const Case cases[] = {
        {0, 0, false, false, 1, 1}, {300, 0, true, false, 1, 0}, {0, 300, false, true, 0, 1},
        {300, 200, true, true, 1, 0}, {300, 300, true, true, 0, 1}, {0, 0, true, true, 0, 1},
    };
    for (const Case &c : cases) {
        // Files of the case before would otherwise stay loaded where this case loads none.
        appState.panes[0].clear();
        appState.panes[1].clear();
        if (c.load1)
            loadPane(0, "one.bin", std::string(c.size1, 'a'));
        if (c.load2)
            loadPane(1, "two.bin", std::string(c.size2, 'b'));
        appState.chooseLeadingBar();
        EXPECT_EQ(appState.panes[0].scroll.leads, c.leads1) << c.size1 << " " << c.size2;
        EXPECT_EQ(appState.panes[1].scroll.leads, c.leads2) << c.size1 << " " << c.size2;
    }
    EXPECT_EQ(appState.paneOfScrollBar(bar1()), 0);
    EXPECT_EQ(appState.paneOfScrollBar(bar2()), 1);
    // A handle that is neither bar's gives the second pane, as the null handle and the main window
    // show.
    EXPECT_EQ(appState.paneOfScrollBar(NULL), 1);
    EXPECT_EQ(appState.paneOfScrollBar(appState.mainWindow), 1);
}

// A real drag of pane 1's thumb: the bar sends thumb-track requests while the drag's own loop runs.
TEST_F(ScrollTest, DraggingTheThumbScrollsBothPanesAsItGoes)
{
    loadPane(0, "long.bin", patternBytes(160000, 7));
    loadPane(1, "short.bin", patternBytes(80000, 8));
    appState.requestRepaint(2, 1);
    SetForegroundWindow(appState.mainWindow);
    RECT bar;
    GetWindowRect(bar1(), &bar);
    // At the first row the thumb lies against the upper arrow button, so a point 4 pixels below
    // that button is on it.
    POINT thumb = {(bar.left + bar.right) / 2, bar.top + GetSystemMetrics(SM_CYVSCROLL) + 4};
    DWORD self = GetCurrentThreadId();
    // Written by this thread and read by the mouse thread, hence atomic.
    std::atomic<bool> ended{false};
    // The input needs its own thread: from button down to button up the bar runs a message loop
    // inside DispatchMessageA, and this thread does not come back until the drag ends.
    std::thread mouse([thumb, self, &ended] {
        auto send = [](DWORD flags) {
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flags;
            SendInput(1, &input, sizeof(input));
        };
        Sleep(200);
        SetCursorPos(thumb.x, thumb.y);
        // SetCursorPos places the pointer, and this move of zero distance adds the mouse input to
        // go with it.
        send(MOUSEEVENTF_MOVE);
        Sleep(100);
        send(MOUSEEVENTF_LEFTDOWN);
        // Ten steps of 15 pixels, 150 in all, with pauses so that the drag's loop can handle them
        // one by one.
        for (int step = 1; step <= 10; ++step) {
            Sleep(40);
            SetCursorPos(thumb.x, thumb.y + step * 15);
            send(MOUSEEVENTF_MOVE);
        }
        Sleep(150);
        send(MOUSEEVENTF_LEFTUP);
        // On a loaded machine the drag's own loop may still run when the quit comes, and take
        // it: ask again until the test's loop has ended too.
        for (int tries = 0; tries < 200 && !ended; ++tries) {
            Sleep(150);
            PostThreadMessageA(self, WM_QUIT, 0, 0);
        }
    });
    MSG message;
    // Runs until a quit message arrives, for which GetMessageA returns 0.
    while (GetMessageA(&message, NULL, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // Must come before the join, or the thread would go on posting for up to 200 tries of 150 ms,
    // half a minute. The join in turn keeps `ended` alive while the thread still reads it.
    ended = true;
    mouse.join();
    int rows = appState.panes[0].visibleRows;
    SCROLLINFO s = barState(bar1());
    EXPECT_GT(s.nPos, rows + 100) << "the thumb moved the view";
    EXPECT_EQ(barState(bar2()).nPos, s.nPos);
    // The position counts the rows in view, so they come off to give the first row.
    EXPECT_EQ(firstRow(0), s.nPos - rows);
}

// After a repaint or a scroll each bar shows the state it holds: what it draws when made to paint
// itself again is what was on screen already.
TEST_F(ScrollTest, EachBarShowsWhatItHoldsAfterARepaintOrAScroll)
{
    // Few rows, so that one line moves a thumb by pixels; pane 1 leads.
    loadPane(0, "long.bin", patternBytes(2000, 3));
    loadPane(1, "short.bin", patternBytes(1000, 4));
    appState.requestRepaint(2, 1);
    auto barArea = [](HWND bar) {
        RECT r;
        GetWindowRect(bar, &r);
        MapWindowPoints(NULL, appState.mainWindow, reinterpret_cast<POINT *>(&r), 2);
        return r;
    };
    // Counts differing pixels inside the two bars' rectangles; the panes' text does not enter.
    auto differences = [&](const Capture &a, const Capture &b) {
        int n = 0;
        for (HWND bar : {bar1(), bar2()}) {
            RECT r = barArea(bar);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    n += a.at(x, y) != b.at(x, y);
        }
        return n;
    };
    struct Case {
        const char *what;
        int code;
        bool ofBar1;  // else the full repaint of an option change
    };
    // The cases run in this order from where the last one ended: the page up has room to move
    // because of the page down before it.
    const Case cases[] = {
        {"line down on the leading bar", SB_LINEDOWN, true},
        {"line down on the following bar", SB_LINEDOWN, false},
        {"page down on the leading bar", SB_PAGEDOWN, true},
        {"page up on the following bar", SB_PAGEUP, false},
        {"a full repaint", -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Capture before = captureClient(appState.mainWindow);
        if (c.code < 0)
            appState.requestRepaint(2, 1);
        else
            scroll(c.code, c.ofBar1 ? bar1() : bar2());
        Capture shown = captureClient(appState.mainWindow);
        // A full repaint moves no thumb, so it is not expected to change the bars.
        if (c.code >= 0) {
            EXPECT_GT(differences(before, shown), 0) << "the thumbs moved";
        }
        // Makes each bar draw itself from the position it holds, at once, before the next capture.
        for (HWND bar : {bar1(), bar2()})
            RedrawWindow(bar, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        // A bar that had taken a new position without drawing it would differ here.
        EXPECT_EQ(differences(shown, captureClient(appState.mainWindow)), 0);
    }
}

}  // namespace
