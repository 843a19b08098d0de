// The map beside each scroll bar: what its column shows pixel row by pixel row, the room it takes
// from the text area, and where a click on it takes the view.
#include "tests/win32/display_harness.h"

#include <stdio.h>

#include <algorithm>
#include <functional>

#include "app/command_ids.h"

namespace {

// The map's column and track as the test works them out from the pane's measured header and
// the system's metrics.
struct ColumnPlace {
    RECT column;
    int trackTop;
    int trackHeight;
};

ColumnPlace columnOf(int which)
{
    const Pane &pane = appState.panes[which];
    RECT r = paneRectOf(which);
    int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    int arrow = GetSystemMetrics(SM_CYVSCROLL);
    ColumnPlace place;
    place.column = {r.right - barWidth - barWidth / 2, r.top + pane.headerHeight, r.right - barWidth, r.bottom};
    place.trackTop = place.column.top + arrow;
    place.trackHeight = place.column.bottom - place.column.top - 2 * arrow;
    return place;
}

// The rows a pane's map stands for, from the sizes: the leader's while linked bars follow it (both
// panes loaded and one of them overflowing), else the pane's own; never fewer than its rows in
// view, so that a pair that fits has its rows where they sit.
uint32_t mapRowsFor(int which)
{
    const Pane *panes = appState.panes;
    uint32_t size = panes[which].size;
    bool follows = appState.scrollUnlinked == 0 && panes[0].hasContent() && panes[1].hasContent() &&
                   (panes[0].overflows || panes[1].overflows);
    if (follows)
        size = panes[0].size > panes[1].size ? panes[0].size : panes[1].size;
    uint32_t rows = static_cast<uint32_t>((uint64_t(size) + 15) / 16);
    int inView = panes[which].visibleRows;
    return inView > 0 && rows < static_cast<uint32_t>(inView) ? static_cast<uint32_t>(inView) : rows;
}

struct PixelRows {
    uint64_t first, last;
};

PixelRows pixelRows(uint64_t rows, uint64_t height, uint64_t p)
{
    uint64_t first = p * rows / height;
    uint64_t ceiling = ((p + 1) * rows + height - 1) / height;
    return {first, ceiling - 1 > first ? ceiling - 1 : first};
}

// The marks as drawn: a run of one 'D' gains one above and one below, a run of two one below,
// the three kept inside the track.
std::string drawnWide(const std::string &exact)
{
    std::string drawn = exact;
    int height = static_cast<int>(exact.size());
    for (int p = 0; p < height;) {
        int end = p;
        while (end < height && exact[static_cast<size_t>(end)] == 'D')
            ++end;
        if (end == p) {
            ++p;
            continue;
        }
        if (end - p <= 2) {
            int first = std::max(0, std::min(end - p == 1 ? p - 1 : p, height - 3));
            for (int q = first; q < first + 3 && q < height; ++q)
                drawn[static_cast<size_t>(q)] = 'D';
        }
        p = end;
    }
    return drawn;
}

// What the track should show: 'D' where one of the pixel row's rows holds a difference, '.' where
// its rows are compared and equal, ' ' where no comparison stands for them; short marks widened.
std::string expectedTrack(uint32_t rows, int height, uint32_t compared, const std::vector<uint32_t> &diffs)
{
    std::string shown;
    for (int p = 0; p < height; ++p) {
        PixelRows span = pixelRows(rows, static_cast<uint64_t>(height), static_cast<uint64_t>(p));
        char c = rows == 0 || span.first * 16 >= compared ? ' ' : '.';
        for (uint32_t d : diffs)
            if (c != ' ' && d < compared && d / 16 >= span.first && d / 16 <= span.last)
                c = 'D';
        shown += c;
    }
    return drawnWide(shown);
}

// What the picture shows in a pane's column: each track pixel row as 'D', '.' or ' ' (the
// differing, track and window colours; '?' for any other or a pixel row not of one colour), and
// beside the buttons, which must be the window colour but for the closing rule of a pane with bytes.
struct ColumnSeen {
    std::string track;
    int besideButtonsWrong;
};

ColumnSeen columnSeen(const Capture &shot, int which)
{
    ColumnPlace place = columnOf(which);
    const RECT &c = place.column;
    COLORREF window = shownColour(GetSysColor(COLOR_WINDOW));
    COLORREF face = shownColour(GetSysColor(COLOR_BTNFACE));
    COLORREF diff = shownColour(appState.diffColour);
    COLORREF rule = shownColour(GetSysColor(COLOR_BTNHIGHLIGHT));
    ColumnSeen seen = {"", 0};
    for (int y = place.trackTop; y < place.trackTop + place.trackHeight; ++y) {
        COLORREF colour = shot.at(c.left, y);
        char mark = colour == diff ? 'D' : colour == face ? '.' : colour == window ? ' ' : '?';
        if (shot.countOther({c.left, y, c.right, y + 1}, colour) != 0)
            mark = '?';
        seen.track += mark;
    }
    int ruleRows = appState.panes[which].size > 0 ? 1 : 0;
    seen.besideButtonsWrong = shot.countOther({c.left, c.top, c.right, place.trackTop}, window) +
                              shot.countOther({c.left, place.trackTop + place.trackHeight, c.right, c.bottom - ruleRows},
                                              window) +
                              shot.countOther({c.left, c.bottom - ruleRows, c.right, c.bottom}, rule);
    return seen;
}

// A pair's bytes: a pattern whose rows differ, and the second file flipped at each difference.
std::string pairBytes(uint32_t size, const std::vector<uint32_t> &diffs, bool second)
{
    std::string bytes(size, '\0');
    for (uint32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + (i >> 4)) & 0xFF);
    if (second)
        for (uint32_t d : diffs)
            if (d < size)
                bytes[d] = static_cast<char>(bytes[d] ^ 0x5A);
    return bytes;
}

struct MapTest : DisplayFixture {
    void SetUp() override
    {
        DisplayFixture::SetUp();
        appState.diffMapHidden = 0;
        appState.syncMenuChecks();
    }

    // Loads pane which with a file of that size, or empties it for size 0 with no name.
    void loadSized(int which, const std::string &name, uint32_t size, const std::vector<uint32_t> &diffs)
    {
        loadPane(which, name, pairBytes(size, diffs, which == 1));
    }

    std::string caption() const
    {
        char text[64] = "";
        GetWindowTextA(appState.mainWindow, text, sizeof(text));
        return text;
    }

    void click(int x, int y)
    {
        EXPECT_EQ(SendMessageA(appState.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)), 0);
        SendMessageA(appState.mainWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // The middle of pane which's column at pixel row p of its track.
    void clickTrack(int which, int p)
    {
        ColumnPlace place = columnOf(which);
        click((place.column.left + place.column.right) / 2, place.trackTop + p);
    }
};

const uint32_t mib64 = 64u << 20;

TEST_F(MapTest, EachPixelRowShowsWhetherItsRowsHoldADifference)
{
    struct Case {
        const char *what;
        uint32_t size1, size2;  // 0: the pane stays empty
        // The differences, from the track's height where the case needs it.
        std::function<std::vector<uint32_t>(int trackHeight)> diffs;
    };
    auto fixed = [](std::vector<uint32_t> at) { return [at](int) { return at; }; };
    const Case cases[] = {
        {"one difference in the first row", 20000, 20000, fixed({5})},
        {"one in the last row", 20000, 20000, fixed({19999})},
        {"one byte in a 64 MiB pair", mib64, mib64, fixed({mib64 / 2 + 7})},
        {"two differences on neighbouring pixel rows", 20000, 20000,
         [](int height) {
             uint64_t p = static_cast<uint64_t>(height) / 2;
             PixelRows here = pixelRows(1250, static_cast<uint64_t>(height), p);
             PixelRows next = pixelRows(1250, static_cast<uint64_t>(height), p + 1);
             return std::vector<uint32_t>{static_cast<uint32_t>(here.first * 16 + 3),
                                          static_cast<uint32_t>(next.last * 16 + 9)};
         }},
        {"equal throughout", 20000, 20000, fixed({})},
        {"unequal lengths", 20000, 8000, fixed({100, 7999})},
        {"one pane empty", 20000, 0, fixed({})},
        {"fewer rows than pixels", 1600, 1600, fixed({700})},
        {"a pair of one row that differs in one byte: the top of the track", 16, 16, fixed({5})},
        {"a pair that fits, differing in its last row", 200, 200, fixed({199})},
    };
    // The closing rule, drawn over the map, apart from the window colour.
    setSysColour(COLOR_BTNHIGHLIGHT, magenta);
    // The large pair's files are written once; the others are small enough to write each time.
    std::string big1 = folder.file("big1.bin", pairBytes(mib64, {}, false));
    std::string big2 = folder.file("big2.bin", pairBytes(mib64, {mib64 / 2 + 7}, true));
    for (int unlinked : {0, 1}) {
        for (int layout : {0, 1}) {
            for (int fit : {1, 0}) {
                std::string config = std::string(unlinked ? "unlinked" : "linked") + (layout ? ", stacked" : ", side by side") +
                                     (fit ? ", fitted" : ", 9 points");
                SCOPED_TRACE(config);
                appState.scrollUnlinked = unlinked;
                appState.layout = layout;
                appState.fitToWidth = fit;
                repaint();
                for (const Case &c : cases) {
                    SCOPED_TRACE(c.what);
                    std::vector<uint32_t> diffs = c.diffs(columnOf(0).trackHeight);
                    appState.panes[0].clear();
                    appState.panes[1].clear();
                    if (c.size1 == mib64) {
                        loadPath(0, big1);
                        loadPath(1, big2);
                    } else {
                        loadSized(0, "one.bin", c.size1, diffs);
                        if (c.size2 != 0)
                            loadSized(1, "two.bin", c.size2, diffs);
                    }
                    repaint();
                    Capture shot = captureClient(appState.mainWindow);
                    uint32_t compared = c.size2 == 0 ? 0 : (c.size1 < c.size2 ? c.size1 : c.size2);
                    std::string tracks[2];
                    for (int which = 0; which < 2; ++which) {
                        SCOPED_TRACE(which == 0 ? "pane 1" : "pane 2");
                        ColumnPlace place = columnOf(which);
                        ColumnSeen seen = columnSeen(shot, which);
                        EXPECT_EQ(seen.track, expectedTrack(mapRowsFor(which), place.trackHeight, compared, diffs));
                        EXPECT_EQ(seen.besideButtonsWrong, 0) << "beside the buttons: the window colour";
                        tracks[which] = seen.track;
                    }
                    if (unlinked == 0 && compared != 0 && layout == 0) {
                        EXPECT_EQ(tracks[0], tracks[1]) << "linked maps stand for the same rows";
                    }
                    if (c.size1 == mib64) {
                        EXPECT_EQ(std::count(tracks[0].begin(), tracks[0].end(), 'D'), 3)
                            << "one pixel row, drawn three high";
                    }
                    if (c.size1 == 16) {
                        EXPECT_EQ(tracks[0][0], 'D');
                        EXPECT_EQ(tracks[0].back(), ' ') << "the rows below the pair stand for nothing";
                    }
                }
            }
        }
    }
}

TEST_F(MapTest, TheTextAreaGivesTheMapItsWidthAndNothingElseMoves)
{
    loadSized(0, "one.bin", 20000, {});
    loadSized(1, "two.bin", 20000, {40, 9000});
    for (int layout : {0, 1}) {
        for (int fit : {0, 1}) {
            SCOPED_TRACE(std::string(layout ? "stacked" : "side by side") + (fit ? ", fitted" : ", 9 points"));
            appState.layout = layout;
            appState.fitToWidth = fit;
            appState.diffMapHidden = 1;
            repaint();
            Capture without = captureClient(appState.mainWindow);
            Pane before[2] = {appState.panes[0], appState.panes[1]};
            sendCommand(IDM_DIFFERENCE_MAP);
            ASSERT_EQ(appState.diffMapHidden, 0);
            Capture with = captureClient(appState.mainWindow);
            for (int which = 0; which < 2; ++which) {
                SCOPED_TRACE(which == 0 ? "pane 1" : "pane 2");
                const Pane &now = appState.panes[which];
                const Pane &then = before[which];
                EXPECT_EQ(now.textArea.right, then.textArea.right - now.scroll.width / 2);
                EXPECT_EQ(now.textArea.left, then.textArea.left);
                EXPECT_EQ(now.textArea.top, then.textArea.top);
                EXPECT_EQ(now.textArea.bottom, then.textArea.bottom);
                EXPECT_EQ(now.headerHeight, then.headerHeight);
                EXPECT_EQ(now.scroll.left, then.scroll.left);
                EXPECT_EQ(now.scroll.right, then.scroll.right);
                EXPECT_EQ(now.scroll.top, then.scroll.top);
                EXPECT_EQ(now.scroll.bottom, then.scroll.bottom);
                // The grid's font follows the narrower area while fitted; its cells are where the
                // test draws them from it, those the map leaves whole.
                Grid g = gridOf(which);
                const std::string firstRowBytes = pairBytes(16, {}, false);
                for (int column : {0, 15}) {
                    if (g.x0 + column * g.pitch + g.cx > now.textArea.right)
                        continue;
                    EXPECT_EQ(cellMismatches(with, g, 0, column, static_cast<unsigned char>(firstRowBytes[column]), boxOf(2)), 0)
                        << "cell " << column;
                }
                if (fit == 0) {
                    EXPECT_EQ(now.visibleRows, then.visibleRows);
                    // Nothing but the column changed.
                    RECT c = columnOf(which).column;
                    RECT pane = paneRectOf(which);
                    int changed = 0;
                    for (int y = pane.top; y < pane.bottom; ++y)
                        for (int x = pane.left; x < pane.right; ++x)
                            if ((x < c.left || x >= c.right || y < c.top) && with.at(x, y) != without.at(x, y))
                                ++changed;
                    EXPECT_EQ(changed, 0);
                }
            }
            // Off again: the picture without the map, pixel for pixel.
            sendCommand(IDM_DIFFERENCE_MAP);
            ASSERT_EQ(appState.diffMapHidden, 1);
            Capture again = captureClient(appState.mainWindow);
            EXPECT_EQ(again.pixels == without.pixels, true) << "the map off gives the picture without it";
            for (int which = 0; which < 2; ++which)
                EXPECT_EQ(appState.panes[which].textArea.right, before[which].textArea.right);
        }
    }
}

// The caption a jump to that position leaves.
std::string captionFor(uint32_t position)
{
    char text[64];
    snprintf(text, sizeof(text), "Pelmora - 相違点 0x%08X", position);
    return text;
}

TEST_F(MapTest, AClickGoesToTheDifferenceOrTheRowItsPixelRowStandsForAndF8GoesOnFromThere)
{
    // Differences in the first rows, the middle and the last row: a pair of 40 000 bytes, whose
    // marks take two summary blocks, and one of 40 MiB, whose summary the map passes over.
    const uint32_t sizes[] = {40000, 40u << 20};
    std::vector<uint32_t> diffs;
    for (uint32_t size : sizes) {
        diffs = {40, size / 2 + 3, size - 10};
        std::string one = folder.file("click1.bin", pairBytes(size, diffs, false));
        std::string two = folder.file("click2.bin", pairBytes(size, diffs, true));
        uint32_t rows = size / 16;
        const uint32_t firstRowOf[3] = {diffs[0] / 16, diffs[1] / 16, diffs[2] / 16};
        for (int unlinked : {0, 1}) {
            SCOPED_TRACE(std::to_string(size) + (unlinked ? " bytes, unlinked" : " bytes, linked"));
            appState.scrollUnlinked = unlinked;
            loadPath(0, one);
            loadPath(1, two);
            repaint();
            int height = columnOf(0).trackHeight;
            auto pixelOfRow = [height, rows](uint32_t row) {
                for (int p = 0; p < height; ++p)
                    if (pixelRows(rows, static_cast<uint64_t>(height), static_cast<uint64_t>(p)).last >= row)
                        return p;
                return -1;
            };
            int bottomRow = static_cast<int>(rows) - appState.panes[0].visibleRows;
            int middleRow = static_cast<int>(firstRowOf[1]);

            // On the middle difference's mark, in pane 2's map: both panes show its row at the top.
            clickTrack(1, pixelOfRow(firstRowOf[1]));
            EXPECT_EQ(firstRow(0), middleRow);
            EXPECT_EQ(firstRow(1), middleRow);
            EXPECT_EQ(caption(), captionFor(diffs[1]));
            sendCommand(IDM_NEXT_DIFFERENCE);
            EXPECT_EQ(firstRow(0), bottomRow) << "F8 goes on from the clicked row";
            EXPECT_EQ(firstRow(1), bottomRow);
            EXPECT_EQ(caption(), captionFor(diffs[2]));

            // On an unmarked height: its first row at the top; the current row, out of view now,
            // ends as with a scroll, and the caption is the window title again.
            int quiet = height / 4;
            uint32_t quietRow =
                static_cast<uint32_t>(pixelRows(rows, static_cast<uint64_t>(height), static_cast<uint64_t>(quiet)).first);
            ASSERT_LT(quietRow, firstRowOf[1]);
            ASSERT_GT(quietRow, firstRowOf[0]);
            clickTrack(0, quiet);
            EXPECT_EQ(firstRow(0), static_cast<int>(quietRow));
            EXPECT_EQ(firstRow(1), static_cast<int>(quietRow));
            EXPECT_EQ(caption(), "Pelmora");
            sendCommand(IDM_NEXT_DIFFERENCE);
            EXPECT_EQ(firstRow(0), middleRow) << "F8 goes on from the row the click brought up";
            EXPECT_EQ(caption(), captionFor(diffs[1]));

            // On the last difference's mark, then on the first's.
            clickTrack(0, pixelOfRow(firstRowOf[2]));
            EXPECT_EQ(firstRow(0), bottomRow);
            EXPECT_EQ(caption(), captionFor(diffs[2]));
            clickTrack(0, pixelOfRow(firstRowOf[0]));
            EXPECT_EQ(firstRow(0), static_cast<int>(firstRowOf[0]));
            EXPECT_EQ(firstRow(1), static_cast<int>(firstRowOf[0]));
            EXPECT_EQ(caption(), captionFor(diffs[0]));

            // Beside the upper and the lower button, and left of the column: nothing moves.
            ColumnPlace place = columnOf(0);
            int middle = (place.column.left + place.column.right) / 2;
            for (POINT at : {POINT{middle, place.column.top + 1}, POINT{middle, place.trackTop + height},
                             POINT{place.column.left - 1, place.trackTop + pixelOfRow(firstRowOf[1])}}) {
                click(at.x, at.y);
                EXPECT_EQ(firstRow(0), static_cast<int>(firstRowOf[0]));
                EXPECT_EQ(firstRow(1), static_cast<int>(firstRowOf[0]));
                EXPECT_EQ(caption(), captionFor(diffs[0]));
            }
        }
    }

    // Where no comparison stands (pane 2 empty), a click does nothing.
    appState.panes[1].clear();
    appState.compare();
    repaint();
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                 reinterpret_cast<LPARAM>(appState.panes[0].scroll.hwnd));
    int top = firstRow(0);
    ASSERT_GT(top, 0);
    clickTrack(0, 5);
    EXPECT_EQ(firstRow(0), top);
    EXPECT_EQ(caption(), "Pelmora");
    // And with the map off, a click where its column was does nothing either.
    loadSized(1, "two.bin", 40000, {40});
    sendCommand(IDM_DIFFERENCE_MAP);
    repaint();
    top = firstRow(0);
    clickTrack(0, 5);
    EXPECT_EQ(firstRow(0), top);
    EXPECT_TRUE(watch.takeExactly({}));
}

// A sparse file of `length` zero bytes but for these, one byte each.
std::string sparseWith(const TestFolder &folder, const std::string &name, uint64_t length,
                       const std::vector<uint32_t> &ones)
{
    std::string path = sparseFile(folder, name, length, "");
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    for (uint32_t at : ones) {
        LARGE_INTEGER where;
        where.QuadPart = at;
        SetFilePointerEx(file, where, NULL, FILE_BEGIN);
        DWORD written = 0;
        WriteFile(file, "\x01", 1, &written, NULL);
    }
    CloseHandle(file);
    return path;
}

// One differing byte in a GiB is one pixel row's mark, drawn three high, and a click up to two
// pixel rows off it goes there; of two marks four rows apart, the click between goes to the upper.
TEST_F(MapTest, AMarkOfOnePixelRowInAGibibyteIsDrawnThreeHighAndAClickTwoRowsOffStillHitsIt)
{
    const uint64_t gib = uint64_t(1) << 30;
    const uint32_t rows = static_cast<uint32_t>(gib / 16);
    repaint();
    int height = columnOf(0).trackHeight;
    ASSERT_GT(height, 40);
    int p0 = height / 2;
    uint32_t first = static_cast<uint32_t>(pixelRows(rows, height, p0).first + 7) * 16 + 5;
    // The second difference four pixel rows below; each inside its pixel row's rows, not on the
    // row a pixel row shares with its neighbour.
    uint32_t second = static_cast<uint32_t>(pixelRows(rows, height, p0 + 4).first + 9) * 16;
    std::string one = sparseFile(folder, "gib1.bin", gib, "");
    std::string two = sparseWith(folder, "gib2.bin", gib, {first, second});
    loadPath(0, one);
    loadPath(1, two);
    repaint();
    ASSERT_EQ(appState.diffCount, 2u);
    ColumnSeen seen = columnSeen(captureClient(appState.mainWindow), 0);
    std::string around = seen.track.substr(static_cast<size_t>(p0 - 3), 11);
    EXPECT_EQ(around, "..DDD.DDD..") << "each drawn over the pixel rows either side of it";
    struct Click {
        int offset;  // from p0
        long long named;  // -1: no difference, the row of that height at the top
    };
    const Click clicks[] = {
        {0, first},  {-1, first}, {-2, first}, {1, first},  {2, first}, {3, second},
        {4, second}, {5, second}, {6, second}, {-3, -1},    {7, -1},
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.offset);
        clickTrack(0, p0 + c.offset);
        if (c.named >= 0) {
            EXPECT_EQ(caption(), captionFor(static_cast<uint32_t>(c.named)));
            EXPECT_EQ(firstRow(0), static_cast<int>(c.named / 16));
        } else {
            EXPECT_EQ(caption(), "Pelmora");
            EXPECT_EQ(firstRow(0), static_cast<int>(pixelRows(rows, height, p0 + c.offset).first));
        }
    }
    EXPECT_TRUE(watch.takeExactly({}));
}

// Unlinked, the shorter pane's map stands for its own rows: a click on its mark goes there.
TEST_F(MapTest, UnlinkedAClickOnTheShorterPanesMapGoesToItsMark)
{
    appState.scrollUnlinked = 1;
    loadSized(0, "longer.bin", 40000, {15000});
    loadSized(1, "shorter.bin", 20000, {15000});
    repaint();
    int height = columnOf(1).trackHeight;
    uint32_t rows = 20000 / 16;
    int p = -1;
    for (int q = 0; q < height && p < 0; ++q)
        if (pixelRows(rows, height, q).last >= 15000 / 16)
            p = q;
    ASSERT_GE(p, 0);
    clickTrack(1, p);
    EXPECT_EQ(caption(), captionFor(15000));
    EXPECT_EQ(firstRow(0), 15000 / 16);
    EXPECT_EQ(firstRow(1), 15000 / 16);
    EXPECT_TRUE(watch.takeExactly({}));
}

}  // namespace
