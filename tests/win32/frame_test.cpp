// The frame on the byte the last jump named: in each pane whose grid shows it, cut with its cell in
// the row at the bottom, and nowhere else, side by side and stacked, linked and unlinked, in every
// way the renderer draws; gone with the caption's position once the leading pane's view leaves it.
#include "tests/win32/display_harness.h"

#include <stdio.h>

#include "app/command_ids.h"

namespace {

// Pane 2 is the longer, so that its bar leads; the pair differs near the top and in the shorter
// pane's last row. Stacked, pane 1's row at its bottom, cut, lies just above pane 2's header.
const uint32_t size1 = 20000, size2 = 30000;
const uint32_t nearTop = 1000;  // row 62
const uint32_t lastRow = 19990;  // row 1249, pane 1's last

// Where each pane should show the named byte after a step.
enum class Shown { whole, cut, none };

struct FrameStep {
    const char *what;
    int command;  // a menu command, or 0 for a scroll request
    int pane;     // whose bar the scroll request goes to
    int code;     // the request
    long long named;  // the position the caption names; -1: the title, and no frame anywhere
    Shown shown1, shown2;
};

struct FrameTest : DisplayFixture {
    void loadPair()
    {
        std::string bytes1 = patternBytes(size1, 8), bytes2 = patternBytes(size2, 8);
        for (uint32_t at : {nearTop, lastRow})
            bytes1[at] = static_cast<char>(bytes1[at] ^ 0x0F);
        loadPane(0, "shorter.bin", bytes1);
        loadPane(1, "longer.bin", bytes2);
    }
    // A client area whose height shows pane 1's row at the bottom cut, some of it in view.
    void showPartOfTheCutRow()
    {
        for (int height = 601; height < 701; ++height) {
            setClientSize(801, height);
            repaint();
            const Pane &pane = appState.panes[0];
            Grid g = gridOf(0);
            int seen = pane.textArea.bottom - (g.y0 + pane.visibleRows * g.rowHeight);
            if (seen >= 2 && seen < g.cy - 1)
                return;
        }
        FAIL() << "no height shows part of the cut row";
    }
    // Frame pixels out of place in both panes, left of their bars.
    int frameMismatchesBesideBars(const Capture &shot, const Capture &plain, const std::vector<ShownCell> &cells)
    {
        int n = 0;
        for (int which = 0; which < 2; ++which) {
            RECT r = paneRect(which);
            r.right = appState.panes[which].textArea.right;
            n += frameMismatches(shot, plain, cells, r);
        }
        return n;
    }
};

std::string captionNow()
{
    char text[100] = "";
    GetWindowTextA(appState.mainWindow, text, sizeof(text));
    return text;
}

Shown shownAs(const ShownCell &cell)
{
    if (cell.visible.right <= cell.visible.left || cell.visible.bottom <= cell.visible.top)
        return Shown::none;
    return cell.visible.bottom < cell.box.bottom || cell.visible.right < cell.box.right ? Shown::cut : Shown::whole;
}

const char *nameOf(Shown shown)
{
    return shown == Shown::whole ? "whole" : shown == Shown::cut ? "cut" : "none";
}

TEST_F(FrameTest, TheNamedByteIsFramedInEachPaneThatShowsItAndNowhereElse)
{
    const FrameStep linkedSteps[] = {
        {"F8 to the row near the top", IDM_NEXT_DIFFERENCE, 0, 0, nearTop, Shown::whole, Shown::whole},
        {"F8 to the shorter pane's last row", IDM_NEXT_DIFFERENCE, 0, 0, lastRow, Shown::whole, Shown::whole},
        {"a line up, the row still in view", 0, 1, SB_LINEUP, lastRow, Shown::whole, Shown::whole},
        {"a page down, which takes it out", 0, 1, SB_PAGEDOWN, -1, Shown::none, Shown::none},
    };
    const FrameStep unlinkedSteps[] = {
        {"F8 to the row near the top", IDM_NEXT_DIFFERENCE, 0, 0, nearTop, Shown::whole, Shown::whole},
        {"F8 to the shorter pane's last row, there on its last screen", IDM_NEXT_DIFFERENCE, 0, 0, lastRow,
         Shown::whole, Shown::whole},
        {"pane 1 a line up: the row in its cut row", 0, 0, SB_LINEUP, lastRow, Shown::cut, Shown::whole},
        {"pane 1 a page up: the row out of its view alone", 0, 0, SB_PAGEUP, lastRow, Shown::none, Shown::whole},
        {"pane 1 a page down: the row in its cut row again", 0, 0, SB_PAGEDOWN, lastRow, Shown::cut, Shown::whole},
        {"the leading pane a line down, which ends it in both, though only that pane is painted", 0, 1,
         SB_LINEDOWN, -1, Shown::none, Shown::none},
    };
    for (int stacked : {0, 1})
        for (int unlinked : {0, 1})
            for (const PolicyColumn &column : policyColumns) {
                SCOPED_TRACE(testing::Message() << (stacked ? "stacked, " : "side by side, ")
                                                << (unlinked ? "unlinked, " : "linked, ") << column.what);
                usePolicy(column);
                appState.layout = stacked;
                appState.scrollUnlinked = unlinked;
                loadPair();
                ASSERT_NO_FATAL_FAILURE(showPartOfTheCutRow());
                const FrameStep *steps = unlinked ? unlinkedSteps : linkedSteps;
                size_t count = unlinked ? sizeof(unlinkedSteps) / sizeof(unlinkedSteps[0])
                                        : sizeof(linkedSteps) / sizeof(linkedSteps[0]);
                for (size_t i = 0; i < count; ++i) {
                    const FrameStep &step = steps[i];
                    SCOPED_TRACE(step.what);
                    if (step.command != 0)
                        sendCommand(step.command);
                    else
                        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(step.code, 0),
                                     reinterpret_cast<LPARAM>(appState.panes[step.pane].scroll.hwnd));
                    Capture shot = captureClient(appState.mainWindow);
                    char caption[100] = "Pelmora";
                    if (step.named >= 0)
                        snprintf(caption, sizeof(caption), "Pelmora - 相違点 0x%08X", static_cast<unsigned>(step.named));
                    EXPECT_EQ(captionNow(), caption);
                    std::vector<ShownCell> cells;
                    if (step.named >= 0) {
                        uint32_t at = static_cast<uint32_t>(step.named);
                        cells = {shownCell(0, at), shownCell(1, at)};
                        ASSERT_STREQ(nameOf(shownAs(cells[0])), nameOf(step.shown1));
                        ASSERT_STREQ(nameOf(shownAs(cells[1])), nameOf(step.shown2));
                    }
                    EXPECT_EQ(frameMismatchesBesideBars(shot, unframedCapture(), cells), 0);
                    EXPECT_TRUE(watch.takeExactly({}));
                }
            }
}

// At the smallest fitted grid font, the frame still lies in the gaps round the byte's box, in the
// view's first row (whose top meets the header band) and in a row below it.
TEST_F(FrameTest, AtTheSmallestGridFontTheFrameLiesInTheGapsAndCoversNoDigit)
{
    appState.fitToWidth = 1;
    loadPair();
    setClientSize(600, 450);
    repaint();
    ASSERT_LT(gridOf(0).height, 10) << "the fitted grid font at its smallest sizes";
    sendCommand(IDM_NEXT_DIFFERENCE);
    ASSERT_EQ(captionNow(), "Pelmora - 相違点 0x000003E8");
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "the first row" : "the second row");
        Capture shot = captureClient(appState.mainWindow);
        std::vector<ShownCell> cells = {shownCell(0, nearTop), shownCell(1, nearTop)};
        ASSERT_STREQ(nameOf(shownAs(cells[0])), "whole");
        EXPECT_EQ(frameMismatchesBesideBars(shot, unframedCapture(), cells), 0);
        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0),
                     reinterpret_cast<LPARAM>(appState.panes[1].scroll.hwnd));
    }
    EXPECT_TRUE(watch.takeExactly({}));
}

}  // namespace
