// Repaint requests reach exactly the areas they name; the paint ranges the bars it must.
#include "tests/win32/display_harness.h"

#include "app/app_state.h"

namespace {

// A bar's window rectangle in the main window's client coordinates.
RECT barPlace(const PaneScrollBar &bar)
{
    RECT r;
    GetWindowRect(bar.hwnd, &r);
    // GetWindowRect gives screen coordinates. A RECT is two points, so the count of 2 converts
    // both corners to the parent's client area.
    MapWindowPoints(NULL, GetParent(bar.hwnd), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

bool placed(const PaneScrollBar &bar)
{
    RECT r = barPlace(bar);
    // A bar stores its right edge and width, so the expected left edge is derived from them.
    return r.left == bar.right - bar.width && r.top == bar.top && r.right == bar.right && r.bottom == bar.bottom;
}

// Moves a bar out of its place, so that the next paint shows whether it ranged it.
void misplace(const PaneScrollBar &bar)
{
    // FALSE keeps the move from causing a repaint of its own, which could put the bar back before
    // the paint under test.
    MoveWindow(bar.hwnd, 0, 0, 1, 1, FALSE);
}

using RepaintTest = DisplayFixture;

TEST_F(RepaintTest, SplitsTheClientAreaForEachLayout)
{
    RECT one, two;
    // The client area is 801 by 601. Side by side, 801 / 2 gives 400 and the second pane takes the
    // odd pixel, ending at 801.
    appState.splitClient(&one, &two);
    EXPECT_EQ(one.left, 0);
    EXPECT_EQ(one.right, 400);
    EXPECT_EQ(one.bottom, 601);
    EXPECT_EQ(two.left, 400);
    EXPECT_EQ(two.right, 801);
    // Layout 1 stacks the panes: 601 / 2 gives 300, and again the second pane gets the extra
    // pixel.
    appState.layout = 1;
    appState.splitClient(&one, &two);
    EXPECT_EQ(one.bottom, 300);
    EXPECT_EQ(one.right, 801);
    EXPECT_EQ(two.top, 300);
    EXPECT_EQ(two.bottom, 601);
}

TEST_F(RepaintTest, RepaintsExactlyTheNamedPanesAndBars)
{
    loadPane(0, "a.bin", patternBytes(3000, 1));
    loadPane(1, "b.bin", patternBytes(2000, 2));
    appState.requestRepaint(2, 1);
    // A link value that ranges no bar while nothing changes: the controls then draw themselves
    // only when a repaint includes their areas.
    appState.scrollUnlinked = 5;
    struct Case {
        int target;
        int bars;
        bool pane1, bar1, pane2, bar2;
    };
    // Target 0 or 1 names one pane and 2 names both. Values outside that, such as 3 and -1, must
    // repaint nothing even when bars are asked for.
    const Case cases[] = {
        {0, 0, true, false, false, false}, {0, 1, true, true, false, false},  {1, 0, false, false, true, false},
        {1, 1, false, false, true, true},  {2, 0, true, false, true, false},   {2, 1, true, true, true, true},
        {3, 1, false, false, false, false}, {-1, 1, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " bars " << c.bars);
        // A full repaint first leaves nothing pending from the previous case; the magenta laid
        // over it then survives wherever the tested request doesn't paint.
        appState.requestRepaint(2, 1);
        smear(magenta);
        appState.requestRepaint(c.target, c.bars);
        // The target is stored as given, even when it names no pane.
        EXPECT_EQ(appState.repaintTarget, c.target);
        Capture shot = captureClient(appState.mainWindow);
        const bool expected[2][2] = {{c.pane1, c.bar1}, {c.pane2, c.bar2}};
        for (int which = 0; which < 2; ++which) {
            RECT pane = paneRect(which);
            RECT bar = barPlace(appState.panes[which].scroll);
            // The pane without its bar: from the pane's left edge to the bar's left edge.
            RECT rest = {pane.left, pane.top, bar.left, pane.bottom};
            int area = (rest.right - rest.left) * (rest.bottom - rest.top);
            int barArea = (bar.right - bar.left) * (bar.bottom - bar.top);
            // Either no magenta is left or every pixel of the area still has it, so a partly
            // painted area fails in both directions.
            EXPECT_EQ(shot.count(rest, magenta), expected[which][0] ? 0 : area) << "pane " << which + 1;
            EXPECT_EQ(shot.count(bar, magenta), expected[which][1] ? 0 : barArea) << "bar " << which + 1;
        }
    }
}

TEST_F(RepaintTest, TheFirstPaintRangesBothBars)
{
    // A second program start: content in both panes before the window is first painted.
    destroyApp();
    // Only the AppFixture part is run again, so that this test creates and shows the window
    // itself, after the panes are loaded.
    AppFixture::TearDown();
    AppFixture::SetUp();
    // appState is global, so what earlier paints remembered is cleared by hand; the next paint
    // then has nothing to compare with, as in a fresh start.
    appState.renderer.memory = PaintMemory{};
    ASSERT_EQ(createApp(""), 1);
    loadPane(0, "long.bin", patternBytes(20000, 3));
    loadPane(1, "short.bin", patternBytes(5000, 4));
    ShowWindow(appState.mainWindow, SW_SHOW);
    UpdateWindow(appState.mainWindow);
    EXPECT_TRUE(placed(appState.panes[0].scroll));
    EXPECT_TRUE(placed(appState.panes[1].scroll));
}

TEST_F(RepaintTest, WhichBarsAPaintRangesAgain)
{
    loadPane(0, "long.bin", patternBytes(20000, 3));
    loadPane(1, "short.bin", patternBytes(5000, 4));
    appState.requestRepaint(2, 1);
    PaneScrollBar &one = appState.panes[0].scroll, &two = appState.panes[1].scroll;
    // The first pane holds 20000 bytes against 5000. The expectations in the table rest on this
    // bar leading.
    ASSERT_EQ(one.leads, 1) << "the larger content leads";
    ASSERT_EQ(two.leads, 0);

    struct Case {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers; the fixture is
        // passed in for those that resize the window.
        void (*change)(DisplayFixture &);
        int scrollUnlinked;
        bool ranged1, ranged2;
    };
    // The order matters, because changes are not undone between cases. Toggles work from the
    // current value, so they take effect whatever came before. The height case leaves the client
    // at 801 by 560, so the last case changes the width alone.
    const Case cases[] = {
        {"nothing changed, linked", [](DisplayFixture &) {}, 0, true, false},
        {"font face alone", [](DisplayFixture &) { appState.fontFace = 1 - appState.fontFace; }, 0, true, false},
        {"colours and numeral", [](DisplayFixture &) {
             appState.diffColour = RGB(1, 2, 3);
             appState.drawBackground = 0;
         }, 0, true, false},
        {"font size", [](DisplayFixture &) { appState.fontSize = appState.fontSize == 90 ? 120 : 90; }, 0, true, true},
        {"fit to width", [](DisplayFixture &) { appState.fitToWidth = 1 - appState.fitToWidth; }, 0, true, true},
        {"layout", [](DisplayFixture &) { appState.layout = 1 - appState.layout; }, 0, true, true},
        {"window height", [](DisplayFixture &f) { f.setClientSize(801, 560); }, 0, true, true},
        {"unlinked, nothing changed", [](DisplayFixture &) {}, 1, true, true},
        {"another link value, nothing changed", [](DisplayFixture &) {}, 5, false, false},
        {"another link value, window width", [](DisplayFixture &f) { f.setClientSize(760, 560); }, 5, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The link value is set before the first repaint, so switching it is already dealt with
        // when the bars are misplaced; the second repaint then answers only to the change under
        // test.
        appState.scrollUnlinked = c.scrollUnlinked;
        appState.requestRepaint(2, 1);
        misplace(one);
        misplace(two);
        c.change(*this);
        appState.requestRepaint(2, 1);
        // A bar that was not ranged still sits at the origin, one pixel in size. In the first case
        // the leader returns to its place and the follower stays there.
        EXPECT_EQ(placed(one), c.ranged1);
        EXPECT_EQ(placed(two), c.ranged2);
        if (c.scrollUnlinked == 0) {
            // While linked the follower takes the leader's range, page and position.
            SCROLLINFO lead = barState(one.hwnd), follow = barState(two.hwnd);
            EXPECT_EQ(follow.nMax, lead.nMax);
            EXPECT_EQ(follow.nPage, lead.nPage);
            EXPECT_EQ(follow.nPos, lead.nPos);
        }
    }
}

TEST_F(RepaintTest, LinkedBarsWithNeitherPaneOverflowingAreBothRangedAtEveryPaint)
{
    loadPane(0, "a.bin", patternBytes(64, 5));
    loadPane(1, "b.bin", patternBytes(32, 6));
    appState.requestRepaint(2, 1);
    // The contents are 64 and 32 bytes, short enough to fit, so neither pane has anything to
    // scroll.
    ASSERT_EQ(appState.panes[0].overflows + appState.panes[1].overflows, 0);
    misplace(appState.panes[0].scroll);
    misplace(appState.panes[1].scroll);
    // Nothing changed since the last paint, yet both bars must come back; with overflowing
    // content, the linked follower would have stayed misplaced.
    appState.requestRepaint(2, 1);
    EXPECT_TRUE(placed(appState.panes[0].scroll));
    EXPECT_TRUE(placed(appState.panes[1].scroll));
}

}  // namespace
