// The next and previous difference commands: the rows they bring to the top, the caption that
// names the offset, the beep where there is none, and the keys as the keyboard sends them.
#include "tests/win32/display_harness.h"

#include <stdio.h>

#include "app/command_ids.h"
#include "content/byte_compare.h"
#include "navigate/jump_state.h"

namespace {

// The sound types asked for, in order. `SetUp` empties it once per test, not once per pair, so a
// check inside a loop must compare the size before and after a step or count over the whole test.
std::vector<UINT> beepsAsked;

// Stands in for `MessageBeep` behind `beepSeam`, with the same signature and calling convention.
// It makes no sound and reports success.
BOOL WINAPI recordBeep(UINT type)
{
    beepsAsked.push_back(type);
    return TRUE;
}

// What the keyboard hook saw of the keys pressed.
struct KeyWatch {
    UINT lastKey = 0;         // the key-up after which the test's loop ends
    UINT f8Message = 0;       // how the F8 press reached the loop
    bool f8Seen = false;
};
// The hook procedure gets no pointer of the test's own, so it shares its findings with `pressF8`
// through this object. `pressF8` resets it before each press.
KeyWatch keyWatch;

// Runs for each message the thread's loop fetches, before that message is translated or
// dispatched, so it sees the F8 press even if an accelerator then consumes it.
LRESULT CALLBACK watchKeys(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *message = reinterpret_cast<const MSG *>(lParam);
    // The hook is also called when a message is merely peeked at and left in the queue. Counting
    // removals alone keeps one key from being taken for two.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        // Both kinds of key message count, since which one arrives is what `pressF8` reports.
        // `f8Seen` keeps the first, so a later repeat cannot overwrite it.
        if ((message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN) && message->wParam == VK_F8 &&
            !keyWatch.f8Seen) {
            keyWatch.f8Seen = true;
            keyWatch.f8Message = message->message;
        }
        // Quitting from here does not lose the key-up in hand: the loop still gets to handle it,
        // and WM_QUIT comes out only on a later fetch.
        if ((message->message == WM_KEYUP || message->message == WM_SYSKEYUP) && message->wParam == keyWatch.lastKey)
            PostQuitMessage(7);  // the loop ends once every key of the press has been handled
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Ends a loop that never saw the last key-up. The exit code 8 differs from the hook's 7, so the
// check in `pressF8` fails instead of the test hanging.
void CALLBACK keysTimedOut(HWND, UINT, UINT_PTR, DWORD)
{
    PostQuitMessage(8);
}

// F8, with Shift or without, pressed and let go on the keyboard while the main window is active
// and no window has the focus; the program's own message loop takes the keys. Returns how the
// F8 press arrived (WM_KEYDOWN or WM_SYSKEYDOWN), 0 when it did not.
UINT pressF8(bool shift)
{
    SetForegroundWindow(appState.mainWindow);
    SetActiveWindow(appState.mainWindow);
    // With no focused window, Windows sends keystrokes to the active window as WM_SYSKEYDOWN
    // instead of WM_KEYDOWN. That is the form `press` expects, so this has to come after the
    // activation, which may set a focus of its own.
    SetFocus(NULL);
    keyWatch = KeyWatch{};
    // The key let go last: Shift is released after F8, so with Shift the loop must run on past the
    // F8 key-up. Ending there would leave the Shift release unhandled for the next press.
    keyWatch.lastKey = shift ? VK_SHIFT : VK_F8;
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, watchKeys, NULL, GetCurrentThreadId());
    // A timer without a window ignores the id passed in and returns a new one, which `KillTimer`
    // needs below. Its callback runs when the loop dispatches WM_TIMER, 5 seconds at the earliest.
    UINT_PTR timer = SetTimer(NULL, 0, 5000, keysTimedOut);
    std::vector<INPUT> keys;
    if (shift)
        keys.push_back(keyInput(VK_SHIFT, false));
    keys.push_back(keyInput(VK_F8, false));
    keys.push_back(keyInput(VK_F8, true));
    if (shift)
        keys.push_back(keyInput(VK_SHIFT, true));
    // The whole press goes in as one batch, so no other input can come between its keys. Shift
    // encloses F8: down, F8 down, F8 up, Shift up.
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    int ended = runMessageLoop(accelerators);
    KillTimer(NULL, timer);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(ended, 7) << "the keys reached the loop";
    // Handling the keys must not have given any window the focus.
    EXPECT_EQ(GetFocus(), static_cast<HWND>(NULL));
    return keyWatch.f8Seen ? keyWatch.f8Message : 0;
}

// Reads the title as bytes in the ANSI code page. The tests compare it with narrow literals, so
// the two match only while the literals are compiled to the same encoding.
std::string captionNow()
{
    char text[100] = "";
    GetWindowTextA(appState.mainWindow, text, sizeof(text));
    return text;
}

// The caption after a jump to this position; -1 for the window title.
std::string captionFor(long long position)
{
    if (position < 0)
        return "Pelmora";
    char text[100];
    // Eight upper-case hexadecimal digits padded with zeros: position 4660 gives 0x00001234.
    snprintf(text, sizeof(text), "Pelmora - 相違点 0x%08X", static_cast<unsigned>(position));
    return text;
}

enum class Op { next, previous, scrollTo, toggleLink, layout, resize };
enum class Way { commands, keys };

// A marker that no real row can equal. It is turned into a row by `lastTopOf` only after the step
// has run, because a resize or another layout changes how many rows are in view.
const int lastTop = -1;  // the last first row the pane's bar allows

// One action and the full state expected after it. The steps of a case build on each other: the
// view and the current row left by one are where the next begins.
struct Step {
    Op op;
    int row;              // scrollTo: the first row brought into view by a scroll request; layout: 1 stacked, 0 side by side;
                          // resize: the client area's height
    int top1, top2;       // each pane's first row afterwards
    long long caption;    // the offset named; -1: the window title
    int beeps;            // asked for by this step
};

// Rows hold 16 bytes, so a difference at position p belongs to row p / 16. Each entry of
// `differing` must be below both sizes: `loadPair` uses it as an index into pane 2's bytes without
// a check, and the steps expect to find it in both panes.
struct PairCase {
    const char *what;
    uint32_t size1, size2;
    std::vector<uint32_t> differing;  // positions where pane 2's bytes differ from pane 1's
    int unlinked;
    std::vector<Step> steps;
};

Step next(int top1, int top2, long long caption, int beeps = 0) { return {Op::next, 0, top1, top2, caption, beeps}; }
Step previous(int top1, int top2, long long caption, int beeps = 0)
{
    return {Op::previous, 0, top1, top2, caption, beeps};
}
// Expects both panes at the same row, so it suits linked panes; an unlinked case uses
// `scrollLeader`.
Step scrollTo(int row, long long caption) { return {Op::scrollTo, row, row, row, caption, 0}; }
// The leading bar alone scrolled, while unlinked: the other pane keeps its first row.
Step scrollLeader(int row, int top1, int top2, long long caption) { return {Op::scrollTo, row, top1, top2, caption, 0}; }
Step toggleLink(int top1, int top2, long long caption) { return {Op::toggleLink, 0, top1, top2, caption, 0}; }
Step layout(int stacked, int top, long long caption) { return {Op::layout, stacked, top, top, caption, 0}; }
// The window made `height` pixels high in its client area, as wide as the cases start.
Step resize(int height, int top, long long caption) { return {Op::resize, height, top, top, caption, 0}; }

// `loadPair` sets this client size before each load, so a case that resizes the window does not
// affect the one after it.
const int startWidth = 801, startHeight = 601;
const int tallHeight = 801;  // where the pair of 40 rows fits whole

// Built on the first call and shared by both rounds of the test, commands and keys. `loadPair`
// does not set the layout, so a case that stacks the panes must put them side by side again before
// it ends.
const std::vector<PairCase> &pairCases()
{
    // In the first case positions 11203 and 11209 both fall in row 700, so one stop serves both
    // and the caption names the lower. The 33333 bytes of the shorter file make 2084 rows; linked,
    // it can still have its last row, 2083, at the top, because the 2500 rows of the longer file
    // set the range. Unlinked, in the second case, the 1250 rows of the shorter file hold it at
    // its own end while the longer one goes to row 1249. Where all rows fit, the steps write 0 and
    // not `lastTop`, which would come out negative.
    static const std::vector<PairCase> cases = {
        {"linked, the longer file first; two in one row, the shorter file's last byte, its tail no stop",
         40000, 33333, {5, 11203, 11209, 24015, 33332}, 0,
         {next(0, 0, 5), next(700, 700, 11203), scrollTo(701, -1), scrollTo(700, -1), next(700, 700, 11203),
          next(1500, 1500, 24015), next(2083, 2083, 33332),
          next(2083, 2083, 33332, 1), previous(1500, 1500, 24015), previous(700, 700, 11203), previous(0, 0, 5),
          previous(0, 0, 5, 1)}},
        {"unlinked, the shorter file first: each bar in its own range, the longer one's top row leads; then linked",
         20000, 50000, {16007, 19999}, 1,
         {next(1000, 1000, 16007), next(lastTop, 1249, 19999), next(lastTop, 1249, 19999, 1),
          previous(1000, 1000, 16007), previous(1000, 1000, 16007, 1), scrollLeader(2000, 1000, 2000, -1),
          previous(lastTop, 1249, 19999), toggleLink(1249, 1249, 19999), next(1249, 1249, 19999, 1),
          previous(1000, 1000, 16007), next(1249, 1249, 19999), next(1249, 1249, 19999, 1)}},
        {"scrolled views: the top row's difference first, then those below and above the top",
         30000, 30000, {3204, 4812}, 0,
         {scrollTo(200, -1), next(200, 200, 3204), previous(200, 200, 3204, 1), scrollTo(250, -1),
          previous(200, 200, 3204), scrollTo(250, -1), next(300, 300, 4812), next(300, 300, 4812, 1)}},
        {"all rows in view: each row in turn with the view still; the link toggled leaves the row current",
         200, 200, {17, 18, 30, 100, 199}, 0,
         {next(0, 0, 17), next(0, 0, 100), next(0, 0, 199), next(0, 0, 199, 1), previous(0, 0, 100), toggleLink(0, 0, 100),
          next(0, 0, 199), previous(0, 0, 100), previous(0, 0, 17), previous(0, 0, 17, 1)}},
        {"equal lengths, the last byte: the bar held at its end, and no second stop there",
         30000, 30000, {161, 29999}, 0,
         {next(10, 10, 161), next(lastTop, lastTop, 29999), next(lastTop, lastTop, 29999, 1), previous(10, 10, 161),
          previous(10, 10, 161, 1)}},
        {"no difference", 5000, 5000, {}, 0, {next(0, 0, -1, 1), previous(0, 0, -1, 1)}},
        {"tens of MiB, linked: two in one row, one far on, one on the shorter file's last byte",
         30u << 20, (40u << 20) + 7, {0x123456, 0x12345A, 0x1000003, (30u << 20) - 1}, 0,
         {next(74565, 74565, 0x123456), next(1048576, 1048576, 0x1000003), next(1966079, 1966079, (30 << 20) - 1),
          next(1966079, 1966079, (30 << 20) - 1, 1), previous(1048576, 1048576, 0x1000003),
          previous(74565, 74565, 0x123456), previous(74565, 74565, 0x123456, 1)}},
        {"tens of MiB, unlinked: both panes follow, the shorter one held at its end",
         30u << 20, (40u << 20) + 7, {0x123456, 0x12345A, 0x1000003, (30u << 20) - 1}, 1,
         {next(74565, 74565, 0x123456), next(1048576, 1048576, 0x1000003), next(lastTop, 1966079, (30 << 20) - 1),
          next(lastTop, 1966079, (30 << 20) - 1, 1), previous(1048576, 1048576, 0x1000003),
          previous(74565, 74565, 0x123456), previous(74565, 74565, 0x123456, 1)}},
        {"another layout keeps the first row in view, and with it the row the last jump went to",
         40000, 36000, {1600, 1610, 8000, 35999}, 0,
         {next(100, 100, 1600), layout(1, 100, 1600), next(500, 500, 8000), layout(0, 500, 8000),
          previous(100, 100, 1600), previous(100, 100, 1600, 1)}},
        {"a jump held at the last screen, then a taller window, which lowers the first row: the next press goes on",
         3216, 3200, {0xBE3, 0xC33, 0xC73}, 0,
         {next(lastTop, lastTop, 0xBE3), next(lastTop, lastTop, 0xC33), resize(tallHeight, lastTop, 0xC33),
          next(lastTop, lastTop, 0xC73), next(lastTop, lastTop, 0xC73, 1)}},
        {"the same, and the press back after the taller window reaches the row before",
         3216, 3200, {0xBE3, 0xC33, 0xC73}, 0,
         {next(lastTop, lastTop, 0xBE3), next(lastTop, lastTop, 0xC33), resize(tallHeight, lastTop, 0xC33),
          previous(lastTop, lastTop, 0xBE3), previous(lastTop, lastTop, 0xBE3, 1)}},
        {"the same after another layout: stacked, two presses, side by side, and the third row in order",
         3216, 3200, {0xBE3, 0xC33, 0xC73}, 0,
         {layout(1, 0, -1), next(190, 190, 0xBE3), next(lastTop, lastTop, 0xC33), layout(0, lastTop, 0xC33),
          next(lastTop, lastTop, 0xC73)}},
        {"40 rows: a window where every row fits keeps row 1 current, and so does the window of before",
         640, 640, {18, 485}, 0,
         {next(1, 1, 18), resize(tallHeight, 0, 18), next(0, 0, 485), previous(0, 0, 18), resize(startHeight, 0, 18),
          next(lastTop, lastTop, 485)}},
        {"a jump far down, then the link toggled off and on: both panes stay, the row stays current, the presses go on from it",
         40000, 40000, {0x100, 0x2000, 0x9000}, 0,
         {next(16, 16, 0x100), next(512, 512, 0x2000), next(2304, 2304, 0x9000), toggleLink(2304, 2304, 0x9000),
          next(2304, 2304, 0x9000, 1), previous(512, 512, 0x2000), toggleLink(512, 512, 0x2000),
          next(2304, 2304, 0x9000)}},
        {"a scroll that keeps the row in view keeps it current; one that takes it out ends it, up or down",
         30000, 30000, {3125, 3204, 4812}, 0,
         {next(195, 195, 3125), next(200, 200, 3204), scrollTo(190, 3204), previous(195, 195, 3125), scrollTo(196, -1),
          next(200, 200, 3204), scrollTo(205, -1), previous(200, 200, 3204), scrollTo(199, 3204),
          next(300, 300, 4812)}},
    };
    return cases;
}

// Adds the beep recorder and the helpers for the table of pairs to the display fixture. The
// helpers read the layout from `appState` at the moment of the call, so they describe the window
// as the last step left it.
struct DifferenceTest : DisplayFixture {
    void SetUp() override
    {
        DisplayFixture::SetUp();
        beepsAsked.clear();
        // Set after the base fixture is up, and undone in `TearDown` before the base goes down, so
        // that the recorder is in place only while a test of this fixture runs.
        beepSeam.messageBeep = recordBeep;
    }
    void TearDown() override
    {
        beepSeam.messageBeep = MessageBeep;
        DisplayFixture::TearDown();
    }
    void loadPair(const PairCase &c)
    {
        // Both panes start from the same pattern arguments, so that the bytes flipped below are
        // the differences within the common length.
        std::string bytes1 = patternBytes(c.size1, 3);
        std::string bytes2 = patternBytes(c.size2, 3);
        // XOR with a value other than zero changes the byte whatever it was. Listing a position
        // twice would restore it.
        for (uint32_t at : c.differing)
            bytes2[at] = static_cast<char>(bytes2[at] ^ 0x5A);
        setClientSize(startWidth, startHeight);
        loadPane(0, "first.bin", bytes1);
        loadPane(1, "second.bin", bytes2);
        // Set anew for each pair, since an earlier case may have left the link toggled. It comes
        // after the loads and before the repaint that shows the result.
        appState.scrollUnlinked = c.unlinked;
        repaint();
    }
    // Sends the same request by either way. Backwards is Shift with F8, hence the negation in the
    // key branch, which also checks that the press came as a system key.
    void press(Way way, bool forward)
    {
        if (way == Way::commands) {
            sendCommand(forward ? IDM_NEXT_DIFFERENCE : IDM_PREVIOUS_DIFFERENCE);
            return;
        }
        EXPECT_EQ(pressF8(!forward), static_cast<UINT>(WM_SYSKEYDOWN)) << "with no window focused";
    }
    // The last first row of a pane: its own content's while unlinked, the leader's while linked
    // (whose rows in view the other pane's first row follows).
    int lastTopOf(int which, const PairCase &c) const
    {
        bool linked = appState.scrollUnlinked == 0;
        // With equal lengths pane 2 is the leader, the same choice as for the bar in the scroll
        // step; the two must stay in agreement.
        int ranged = linked ? (c.size1 > c.size2 ? 0 : 1) : which;
        uint32_t size = ranged == 0 ? c.size1 : c.size2;
        // Rounds a partial last row up and leaves a full screen below the first row: 3216 bytes
        // make 201 rows, so with 30 in view the last first row is 171. The result is not held at
        // 0, so it is of use only where the content is longer than the view.
        return static_cast<int>((size + 15) / 16) - appState.panes[ranged].visibleRows;
    }
    // A pane's rectangle left of its bar's column.
    RECT paneLeftOfBar(int which) const
    {
        RECT r = paneRect(which);
        r.right = appState.panes[which].textArea.right;
        return r;
    }
    // Whether all of a pane and its bar were painted since the smear.
    bool repainted(const Capture &shot, int which) const { return shot.count(paneRect(which), magenta) == 0; }
    bool untouched(const Capture &shot) const { return shot.countOther({0, 0, shot.width, shot.height}, magenta) == 0; }
    // Pixels of the bars that change when both draw themselves again from the state they hold:
    // none where the screen shows their new positions.
    int staleBarPixels(const Capture &shown) const
    {
        // RDW_UPDATENOW makes each bar paint before the call returns, so the capture that follows
        // shows the new drawing.
        for (int which = 0; which < 2; ++which)
            RedrawWindow(appState.panes[which].scroll.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Capture again = captureClient(appState.mainWindow);
        int stale = 0;
        for (int which = 0; which < 2; ++which) {
            RECT r;
            GetWindowRect(appState.panes[which].scroll.hwnd, &r);
            // A count of 2 converts both corners of the rectangle from screen to client
            // coordinates, the ones the captures are indexed by.
            MapWindowPoints(NULL, appState.mainWindow, reinterpret_cast<POINT *>(&r), 2);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    stale += shown.at(x, y) != again.at(x, y);
        }
        return stale;
    }
};

TEST_F(DifferenceTest, EachPressBringsItsRowToTheTopAndNamesItsFirstDifference)
{
    for (Way way : {Way::commands, Way::keys})
        for (const PairCase &c : pairCases()) {
            SCOPED_TRACE(testing::Message() << (way == Way::keys ? "keys: " : "commands: ") << c.what);
            loadPair(c);
            int rows = appState.panes[0].visibleRows;
            // The expected rows rest on these bounds. With at least 20 rows in view, the 201 rows
            // of the 3216-byte file cannot start below row 181, so a jump to row 190 is held at
            // the end; with at most 200, row 1500 of 2500 can still be at the top. A failed ASSERT
            // leaves the whole test, with the remaining cases not run.
            ASSERT_GE(rows, 20) << "the cases' rows need a pane of some height";
            ASSERT_LE(rows, 200);
            ASSERT_EQ(appState.panes[1].visibleRows, rows);
            EXPECT_EQ(captionNow(), "Pelmora") << "a load shows the window title";
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const Step &step = c.steps[i];
                SCOPED_TRACE(testing::Message() << "step " << i);
                // The steps share one list of beeps, so each is judged by how much the list grows.
                size_t beepsBefore = beepsAsked.size();
                // Covers the client area with a colour the later checks look for: what is still
                // magenta in the capture was not painted by the step.
                smear(magenta);
                switch (step.op) {
                case Op::next: press(way, true); break;
                case Op::previous: press(way, false); break;
                case Op::toggleLink: sendCommand(IDM_SCROLL_LINK); break;
                case Op::layout: sendCommand(step.row != 0 ? IDM_LAYOUT_STACKED : IDM_LAYOUT_SIDE_BY_SIDE); break;
                case Op::resize: {
                    // A resize step proves something only if the number of rows in view changes,
                    // as the ASSERT below demands.
                    int rowsBefore = appState.panes[0].visibleRows;
                    setClientSize(startWidth, step.row);
                    ASSERT_NE(appState.panes[0].visibleRows, rowsBefore) << "the rows in view change";
                    break;
                }
                case Op::scrollTo: {
                    // The longer content's bar, which leads in both link states; with equal
                    // lengths it is pane 2's.
                    HWND bar = appState.panes[c.size1 > c.size2 ? 0 : 1].scroll.hwnd;
                    SCROLLINFO info = barState(bar);
                    info.fMask = SIF_POS;
                    // The bar is set one row too far and the line-up request takes that row back:
                    // for row 700 it is put at `nMin` + 701. Moving the bar alone would not notify
                    // the window; the message makes the program read the position and scroll.
                    info.nPos = info.nMin + step.row + 1;
                    SetScrollInfo(bar, SB_CTL, &info, TRUE);
                    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), reinterpret_cast<LPARAM>(bar));
                    break;
                }
                }
                // Taken straight after the step, before `staleBarPixels` and `unframedCapture` get
                // to touch the screen.
                Capture shot = captureClient(appState.mainWindow);
                EXPECT_EQ(firstRow(0), step.top1 == lastTop ? lastTopOf(0, c) : step.top1);
                EXPECT_EQ(firstRow(1), step.top2 == lastTop ? lastTopOf(1, c) : step.top2);
                EXPECT_EQ(captionNow(), captionFor(step.caption));
                EXPECT_EQ(beepsAsked.size() - beepsBefore, static_cast<size_t>(step.beeps));
                if (step.beeps > 0) {
                    EXPECT_EQ(beepsAsked.back(), static_cast<UINT>(MB_OK));
                    EXPECT_TRUE(untouched(shot)) << "nothing moves, nothing is painted";
                } else if (step.op == Op::next || step.op == Op::previous) {
                    EXPECT_TRUE(repainted(shot, 0));
                    EXPECT_TRUE(repainted(shot, 1));
                    EXPECT_EQ(staleBarPixels(shot), 0) << "the bars show where they stand";
                    // Each pane shows the byte named, in its row below the top, on the differing colour,
                    // framed; nothing else is.
                    uint32_t at = static_cast<uint32_t>(step.caption);
                    // A second picture without the frame. The cell's byte and colour are checked
                    // on it, and the frame is checked as the difference between the two pictures.
                    Capture plain = unframedCapture();
                    for (int which = 0; which < 2; ++which) {
                        const Pane &pane = appState.panes[which];
                        // Counted from each pane's own first row, as the two can differ. For
                        // position 19999, in row 1249 of 1250, a pane held at its end shows it in
                        // its last visible row.
                        int row = static_cast<int>(at / 16) - firstRow(which);
                        ASSERT_GE(row, 0);
                        ASSERT_LT(row, pane.visibleRows);
                        EXPECT_EQ(cellMismatches(plain, gridOf(which), row, static_cast<int>(at % 16), pane.data[at],
                                                 boxOf(markDiffers)),
                                  0)
                            << "pane " << which + 1;
                        EXPECT_EQ(frameMismatches(shot, plain, {shownCell(0, at), shownCell(1, at)},
                                                  paneLeftOfBar(which)),
                                  0)
                            << "the frame in pane " << which + 1;
                    }
                }
                // Taking the list also empties it, so a box is reported against the step that
                // raised it.
                EXPECT_TRUE(watch.takeExactly({})) << "no box";
            }
        }
}

TEST_F(DifferenceTest, WithAPaneEmptyThereIsNoDifference)
{
    // Only pane 1 is loaded; pane 2 stays as the fixture left it.
    loadPane(0, "only.bin", patternBytes(3000, 4));
    repaint();
    for (int command : {IDM_NEXT_DIFFERENCE, IDM_PREVIOUS_DIFFERENCE}) {
        smear(magenta);
        sendCommand(command);
        Capture shot = captureClient(appState.mainWindow);
        EXPECT_EQ(shot.countOther({0, 0, shot.width, shot.height}, magenta), 0) << command;
    }
    // One beep for each command, and no others.
    EXPECT_EQ(beepsAsked, std::vector<UINT>({MB_OK, MB_OK}));
    EXPECT_EQ(captionNow(), "Pelmora");
    EXPECT_TRUE(watch.takeExactly({}));
}

// Minimised, the window has no client area to paint: the caption, which the taskbar shows, names
// the position the moment F8 finds it, and still does once the window is restored.
TEST_F(DifferenceTest, F8WhileTheWindowIsMinimisedNamesThePositionInTheCaptionAtOnce)
{
    // 4660 is 0x1234 and lies in row 291; 8000 is 0x1F40 and lies in row 500. The steps stay empty
    // because this test drives the commands itself.
    PairCase c = {"minimised", 9000, 9000, {4660, 8000}, 0, {}};
    loadPair(c);
    ShowWindow(appState.mainWindow, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(appState.mainWindow));
    sendCommand(IDM_NEXT_DIFFERENCE);
    // Checked with no repaint in between, so the caption cannot depend on the window being
    // painted.
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00001234");
    // The second jump goes on from the first one's row while the window is still minimised.
    sendCommand(IDM_NEXT_DIFFERENCE);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00001F40");
    ShowWindow(appState.mainWindow, SW_RESTORE);
    repaint();
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00001F40");
    EXPECT_EQ(firstRow(0), 8000 / 16 < 9000 / 16 - appState.panes[0].visibleRows ? 8000 / 16
                                                                               : 9000 / 16 - appState.panes[0].visibleRows);
    EXPECT_TRUE(watch.takeExactly({}));
}

// The caption keeps the offset until a pane's content changes, by whichever way, or the row leaves
// the view; the report, the options and a scroll within the view leave it.
TEST_F(DifferenceTest, TheOffsetStaysUntilALoadOrAReload)
{
    std::string first = folder.file("first.bin", patternBytes(9000, 5));
    std::string changed = patternBytes(9000, 5);
    // The only difference of the pair, in row 291, so each press of next in the loop below can
    // name no other offset.
    changed[4660] = static_cast<char>(changed[4660] ^ 0x11);
    std::string second = folder.file("second.bin", changed);
    loadPath(0, first);
    // Puts the file in the recent list, where `recentOfPane1` looks for it later.
    appState.rememberPane(0);
    loadPath(1, second);
    appState.rememberPane(1);
    repaint();
    const std::string named = captionFor(4660);
    // The recent item that loads pane 1's own file again.
    auto recentOfPane1 = [] {
        for (int i = 0; i < appState.recent.used; ++i)
            if (appState.recent.entries[static_cast<size_t>(i)].path == appState.panes[0].name.path)
                return appState.recent.entries[static_cast<size_t>(i)].commandId1;
        return 0;
    };
    // `resets` tells whether the caption must be back to the window title after `act`.
    struct Change {
        const char *what;
        std::function<void()> act;
        bool resets;
    };
    // The changes run in this order on one window, each starting from the view the last one left.
    // Where no row is current, next searches from the top row, so a new change must not leave the
    // first row below row 291. The link is toggled twice, which restores it for those that follow.
    const Change changes[] = {
        {"the report", [&] {
             sendCommand(IDM_REPORT);
             // Takes the report's box off the list, so that the check for no boxes at the end of
             // the round holds.
             EXPECT_EQ(watch.take().size(), 1u) << "the report dialog";
         }, false},
        {"a scroll within the view", [] {
             // One line up brings the first row from 291 to 290, which keeps the named row in
             // view.
             SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0),
                          reinterpret_cast<LPARAM>(appState.panes[1].scroll.hwnd));
         }, false},
        {"a scroll out of the view", [] {
             SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0),
                          reinterpret_cast<LPARAM>(appState.panes[1].scroll.hwnd));
         }, true},
        {"an option", [] { sendCommand(IDM_BACKGROUND); }, false},
        {"the link, which keeps the view", [] { sendCommand(IDM_SCROLL_LINK); }, false},
        {"the link again", [] { sendCommand(IDM_SCROLL_LINK); }, false},
        {"a reload", [] { sendCommand(IDM_RELOAD); }, true},
        {"a recent item", [&] { sendCommand(recentOfPane1()); }, true},
        {"a drop", [this, &second] {
             pointAtPane(1);
             SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({second})), 0);
         }, true},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        sendCommand(IDM_NEXT_DIFFERENCE);
        // An ASSERT, because a change can show nothing unless the offset was in the caption before
        // it.
        ASSERT_EQ(captionNow(), named);
        change.act();
        EXPECT_EQ(captionNow(), change.resets ? "Pelmora" : named);
        EXPECT_TRUE(watch.takeExactly({}));
    }
}

// A load or a reload ends the last jump's row though the view stays where it was (every row in
// view, no bar moved): the frame goes, the caption is the title, and the next press starts from
// the top, where the new pair's first difference is.
TEST_F(DifferenceTest, ALoadOrAReloadEndsTheRowOfTheLastJumpWhereTheViewStays)
{
    std::string base = patternBytes(320, 6);  // 20 rows
    auto differingAt = [&base](const std::vector<int> &positions) {
        std::string bytes = base;
        for (int at : positions)
            bytes[static_cast<size_t>(at)] = static_cast<char>(bytes[static_cast<size_t>(at)] ^ 0x33);
        return bytes;
    };
    // Position 40 differs only in `before`, and 5 only in `after`. That is how the checks below
    // tell the old pair from the new one, and a search from the top from one that goes on from row
    // 2.
    const std::string before = differingAt({40, 200});   // rows 2 and 12
    const std::string after = differingAt({5, 100, 300});  // rows 0, 6 and 18
    loadPath(0, folder.file("one.bin", base));
    std::string other = shortPathOf(folder.file("other.bin", after));
    loadPath(1, other);
    appState.rememberPane(1);
    // Read while other.bin is the newest entry; the loop relies on this id still loading that file
    // into pane 2.
    const int recentOther = appState.recent.entries[0].commandId2;
    std::string two = shortPathOf(folder.file("two.bin", before));
    struct Load {
        const char *what;
        std::function<void()> act;
    };
    const Load loads[] = {
        {"a drop", [this, &other] {
             pointAtPane(1);
             SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({other})), 0);
         }},
        {"a recent item", [recentOther] { sendCommand(recentOther); }},
        {"a reload", [&two, &after] {
             // The path stays the same and only the content on disk changes, so the new bytes can
             // reach the pane only by being read again.
             writeFile(two, after);
             sendCommand(IDM_RELOAD);
         }},
    };
    for (const Load &load : loads) {
        SCOPED_TRACE(load.what);
        // Puts the old content back, since the reload entry overwrites this file; the entries can
        // thus run in any order.
        writeFile(two, before);
        loadPath(1, two);
        repaint();
        // With 20 rows of content and at least as many in view, the first row stays 0 and no bar
        // can move.
        ASSERT_GE(appState.panes[0].visibleRows, 20) << "every row in view";
        sendCommand(IDM_NEXT_DIFFERENCE);
        ASSERT_EQ(captionNow(), captionFor(40));
        load.act();
        EXPECT_TRUE(watch.takeExactly({}));
        // Shows that the load really happened: `before` has this byte flipped, `after` has it as
        // in `base`.
        ASSERT_EQ(appState.panes[1].data[40], static_cast<unsigned char>(base[40])) << "the new pair";
        EXPECT_EQ(captionNow(), captionFor(-1));
        Capture shot = captureClient(appState.mainWindow);
        // Row 2, column 8 is position 40, where the last jump stood. The cell must now look like
        // an ordinary equal byte in both panes.
        for (int which = 0; which < 2; ++which)
            EXPECT_EQ(cellMismatches(shot, gridOf(which), 2, 8, appState.panes[which].data[40], boxOf(markEqual)), 0)
                << "no frame left in pane " << which + 1;
        // If row 2 were still current, this press would go on to row 6 and name 100 instead of 5.
        sendCommand(IDM_NEXT_DIFFERENCE);
        EXPECT_EQ(captionNow(), captionFor(5)) << "from the top row";
        // Counts over the rounds so far: both presses in each round find a difference.
        EXPECT_EQ(beepsAsked.size(), 0u);
    }
}

}  // namespace
