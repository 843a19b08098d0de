// The hex grids: every byte in its cell on the box of its mark, cut rows, wide files, linked panes.
#include "tests/win32/display_harness.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "view/drawing.h"

namespace {

using GridTest = DisplayFixture;

TEST_F(GridTest, EveryByteSitsInItsCellOnTheBoxOfItsMark)
{
    appState.drawBackground = 0;
    std::string a = patternBytes(40, 1);
    a[3] = '\x0A';
    a[4] = '\xFF';
    std::string b = a.substr(0, 35);
    for (int at : {0, 5, 17, 33})
        b[at] = static_cast<char>(b[at] ^ 0x5A);
    loadPane(0, "a.bin", a);
    loadPane(1, "b.bin", b);
    repaint();
    Capture shot = captureClient(appState.mainWindow);

    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "pane 1" : "pane 2");
        const Pane &pane = appState.panes[which];
        Grid g = gridOf(which);
        ASSERT_GT(g.pitch, g.cx);
        for (uint32_t i = 0; i < pane.size; ++i) {
            int row = static_cast<int>(i / 16), column = static_cast<int>(i % 16);
            EXPECT_EQ(cellMismatches(shot, g, row, column, pane.data[i], boxOf(pane.marks.markAt(i))), 0)
                << "byte " << i << " mark " << int(pane.marks.markAt(i));
            // Between this cell and the next only the pane's background shows.
            RECT gap = {g.x0 + column * g.pitch + g.cx, g.y0 + row * g.rowHeight, g.x0 + (column + 1) * g.pitch,
                        g.y0 + row * g.rowHeight + g.rowHeight};
            EXPECT_EQ(shot.countOther(gap, GetSysColor(COLOR_WINDOW)), 0) << "after byte " << i;
        }
        // Nothing after the last byte.
        RECT rest = {g.x0 + static_cast<int>(pane.size % 16) * g.pitch, g.y0 + static_cast<int>(pane.size / 16) * g.rowHeight,
                     pane.textArea.right, pane.textArea.bottom - 1};
        EXPECT_EQ(shot.countOther(rest, GetSysColor(COLOR_WINDOW)), 0);
    }
    EXPECT_EQ(appState.panes[0].marks.markAt(36), 0) << "the longer file's tail is not compared";
}

TEST_F(GridTest, OnePaneAloneShowsItsDigitsWithoutBoxes)
{
    appState.drawBackground = 0;
    loadPane(0, "alone.bin", patternBytes(17, 2));
    repaint();
    Capture shot = captureClient(appState.mainWindow);
    Grid g = gridOf(0);
    const Pane &pane = appState.panes[0];
    for (uint32_t i = 0; i < 17; ++i)
        EXPECT_EQ(cellMismatches(shot, g, static_cast<int>(i / 16), static_cast<int>(i % 16), pane.data[i],
                                 GetSysColor(COLOR_WINDOW)),
                  0)
            << "byte " << i;
    EXPECT_EQ(shot.count(pane.textArea, appState.diffColour) + shot.count(pane.textArea, appState.sameColour), 0);
}

TEST_F(GridTest, TheExtraRowIsCutAtTheTextAreaBottom)
{
    // Stacked: what pane 1 drew below its bottom would land on pane 2's header band.
    appState.layout = 1;
    appState.drawBackground = 0;
    loadPane(0, "top.bin", std::string(4096, 'a'));
    loadPane(1, "bottom.bin", std::string(4096, 'b'));
    int cut = -1;
    Grid g = {};
    for (int height = 600; height < 660 && cut < 0; ++height) {
        setClientSize(801, height);
        repaint();
        g = gridOf(0);
        int extraTop = g.y0 + appState.panes[0].visibleRows * g.rowHeight;
        int bottom = appState.panes[0].textArea.bottom;
        if (bottom - extraTop >= 4 && bottom - extraTop < g.cy - 2)
            cut = extraTop;
    }
    ASSERT_GE(cut, 0) << "no height cuts the extra row";
    EXPECT_NE(appState.renderer.ways & wayCutRow, 0u) << "the cut row is drawn cell by cell";
    Capture shot = captureClient(appState.mainWindow);
    int bottom = appState.panes[0].textArea.bottom;
    RECT shown = {g.x0, cut, g.x0 + g.cx, bottom - 1};
    EXPECT_GT(shot.count(shown, appState.diffColour), 0) << "the extra row shows its top";
    RECT spill = {g.x0, bottom, g.x0 + g.cx, bottom + g.cy};
    EXPECT_EQ(shot.count(spill, appState.diffColour), 0) << "nothing below the text area";
}

// Cells wider than the bar, next to an empty pane 2: whatever pane 1 drew past its text area's
// edge would show on pane 2's plain background. Pane 1 is sized so that its third cell starts
// exactly at that edge, or one pixel left of it, and its rows end in one cut at the bottom.
TEST_F(GridTest, CellsFromTheTextAreaEdgeOnAreNotDrawn)
{
    appState.drawBackground = 0;
    appState.fitToWidth = 0;
    appState.fontSize = 360;
    loadPane(0, "wide.bin", patternBytes(400, 4));
    repaint();
    Grid g = gridOf(0);
    int bar = paneRect(0).right - appState.panes[0].textArea.right;
    ASSERT_GT(g.cx, bar + 4) << "the font is too small for a cell to pass the bar";
    struct Case {
        const char *what;
        int startsLeftOfTheEdge;  // pixels between the third cell's left edge and the text area's edge
    };
    const Case cases[] = {{"the third cell starts at the edge", 0}, {"the third cell starts a pixel left of it", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int paneWidth = g.x0 + 2 * g.pitch + c.startsLeftOfTheEdge + bar;
        // Three whole rows, and a height whose extra row shows at least half its digits' height.
        int cutTop = -1;
        for (int height = g.y0 + 3 * g.rowHeight; height < g.y0 + 4 * g.rowHeight && cutTop < 0; ++height) {
            setClientSize(2 * paneWidth, height);
            repaint();
            const Pane &one = appState.panes[0];
            int extraTop = g.y0 + one.visibleRows * g.rowHeight;
            if (one.textArea.bottom - extraTop >= g.cy / 2 && one.textArea.bottom - extraTop < g.cy - 2)
                cutTop = extraTop;
        }
        ASSERT_GE(cutTop, 0) << "no height cuts the extra row";
        const Pane &one = appState.panes[0];
        ASSERT_EQ(paneRect(0).right, paneWidth);
        ASSERT_EQ(one.textArea.right, g.x0 + 2 * g.pitch + c.startsLeftOfTheEdge);
        ASSERT_EQ(one.visibleRows, 3);
        ASSERT_GT(one.size, 16u * (one.visibleRows + 1)) << "the cut row holds bytes";
        const Pane &two = appState.panes[1];
        RECT whole = {paneWidth, two.textArea.top, two.textArea.right, cutTop};
        RECT cut = {paneWidth, cutTop, two.textArea.right, two.textArea.bottom};
        for (int column = 0; column < policyColumnCount; ++column) {
            SCOPED_TRACE(policyColumns[column].what);
            usePolicy(policyColumns[column]);
            repaint();
            Capture shot = captureClient(appState.mainWindow);
            // A cell that starts left of the edge is drawn whole in the full rows and cut at the
            // edge in the extra row; one from the edge on is drawn in neither.
            int inWholeRows = shot.countOther(whole, GetSysColor(COLOR_WINDOW));
            if (c.startsLeftOfTheEdge == 0)
                EXPECT_EQ(inWholeRows, 0) << "pane 2 below its header, in pane 1's full rows";
            else
                EXPECT_GT(inWholeRows, 10 * one.visibleRows) << "the third cells reach into pane 2";
            EXPECT_EQ(shot.countOther(cut, GetSysColor(COLOR_WINDOW)), 0) << "pane 2 beside pane 1's cut row";
            // Each row still starts with the byte sixteen further on.
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(cellMismatches(shot, g, row, 0, one.data[row * 16], GetSysColor(COLOR_WINDOW)), 0)
                    << "row " << row;
        }
    }
}

TEST_F(GridTest, AViewPastTwoGiBPaintsTheLastBytes)
{
    // Sparse but for its last 4096 bytes; indices of the rows in view pass 2^31.
    const uint32_t size = 0x80000000u + 1000;
    const uint32_t tailStart = size - 4096;
    std::string tail = patternBytes(4096, 9);
    std::string path = folder.path + "\\big.bin";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER at;
    at.QuadPart = tailStart;
    SetFilePointerEx(file, at, NULL, FILE_BEGIN);
    DWORD written = 0;
    WriteFile(file, tail.data(), 4096, &written, NULL);
    CloseHandle(file);
    ASSERT_EQ(written, 4096u);

    appState.drawBackground = 0;
    loadPath(0, path);
    repaint();
    HWND bar = appState.panes[0].scroll.hwnd;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = 0x7FFFFFFF;  // the control holds it at the last view
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    repaint();

    const Pane &pane = appState.panes[0];
    const int rows = pane.visibleRows;
    const int64_t rowCount = (static_cast<int64_t>(size) + 15) / 16;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "at the end" : "one line up");
        int first = pane.scroll.firstVisibleRow(rows);
        ASSERT_EQ(first, rowCount - rows - step);
        Capture shot = captureClient(appState.mainWindow);
        Grid g = gridOf(0);
        for (int row : {0, rows / 2, rows - 1}) {
            for (int column = 0; column < 16; ++column) {
                int64_t index = (static_cast<int64_t>(first) + row) * 16 + column;
                if (index >= size)
                    continue;
                unsigned char byte = static_cast<unsigned char>(tail[static_cast<size_t>(index - tailStart)]);
                EXPECT_EQ(cellMismatches(shot, g, row, column, byte, GetSysColor(COLOR_WINDOW)), 0)
                    << "byte " << index;
            }
        }
        SendMessageA(appState.mainWindow, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(bar));
    }
    appState.panes[0].clear();
    DeleteFileA(path.c_str());
}

// Linked panes of unequal halves: the follower carries the leader's range, and both grids start
// at the row the shared position names, also right after a resize.
TEST_F(GridTest, LinkedPanesShowTheSameRowsWhateverTheirRowsInView)
{
    appState.layout = 1;
    appState.drawBackground = 0;
    loadPane(0, "top.bin", patternBytes(16000, 10));
    loadPane(1, "bottom.bin", patternBytes(16000, 11));  // equal sizes: pane 2 leads
    int height = 0;
    for (int h = 401; h < 481 && height == 0; h += 2) {
        setClientSize(801, h);
        if (appState.panes[1].visibleRows > appState.panes[0].visibleRows)
            height = h;
    }
    ASSERT_NE(height, 0) << "no height gives the lower pane more rows";
    const Pane &one = appState.panes[0], &two = appState.panes[1];
    HWND bar1 = one.scroll.hwnd, bar2 = two.scroll.hwnd;
    EXPECT_EQ(barState(bar1).nMin, two.visibleRows) << "pane 2's bar is the source";
    EXPECT_EQ(barState(bar2).nMin, two.visibleRows);

    auto expectRow = [&](int row, const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(one.scroll.firstVisibleRow(one.visibleRows), row);
        EXPECT_EQ(two.scroll.firstVisibleRow(two.visibleRows), row);
        Capture shot = captureClient(appState.mainWindow);
        for (int which = 0; which < 2; ++which) {
            const Pane &pane = appState.panes[which];
            Grid g = gridOf(which);
            for (int column : {0, 15}) {
                int i = row * 16 + column;
                EXPECT_EQ(cellMismatches(shot, g, 0, column, pane.data[i], boxOf(pane.marks.markAt(i))), 0)
                    << "pane " << which + 1 << " column " << column;
            }
        }
    };
    repaint();
    expectRow(0, "at the top");
    SendMessageA(appState.mainWindow, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar1));
    expectRow(two.visibleRows, "a page down");
    SendMessageA(appState.mainWindow, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(bar1));
    expectRow(two.visibleRows - 1, "a line up");
    // At the last view a smaller font must show earlier rows: the grids follow the bars as the
    // same paint ranges them.
    appState.fitToWidth = 0;
    appState.fontSize = 120;
    repaint();
    for (HWND bar : {bar1, bar2}) {
        SCROLLINFO info = barState(bar);
        info.fMask = SIF_POS;
        info.nPos = info.nMax;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    }
    repaint();
    expectRow(1000 - two.visibleRows, "at the last view");
    int rowsBefore = two.visibleRows;
    appState.fontSize = 90;
    repaint();
    ASSERT_GT(two.visibleRows, rowsBefore);
    expectRow(1000 - two.visibleRows, "at the last view in a smaller font");
}

// The grid of a pane in the face the options name; the harness's is the Gothic one.
Grid gridInFace(int which)
{
    Grid g = gridOf(which);
    if (appState.fontFace != 1 || strcmp(g.face, "Small Fonts") == 0)
        return g;
    g.face = "ＭＳ 明朝";
    SIZE ff = extentOfPointFont(g.face, g.height, g.exact, 0);
    g.cx = ff.cx;
    g.cy = ff.cy;
    g.x0 = paneRectOf(which).left + ff.cx / 2;
    g.pitch = static_cast<int>(ff.cx * 1.7);
    g.rowHeight = ff.cy + appState.rowGap;
    return g;
}

// Draws the text area as a grid drawn cell by cell shows it: every cell's two digits with one text
// output on the box of its mark, the extra row cut, cells from the edge on left out, and between
// the cells only the background.
void drawCellByCell(Drawing &d, const Pane &pane, const Grid &g, int firstRow)
{
    const RECT &area = pane.textArea;
    HFONT font = createPointFont(d.surface, g.face, g.height, g.exact, 0);
    HGDIOBJ previous = SelectObject(d.surface, font);
    SetTextColor(d.surface, GetSysColor(COLOR_WINDOWTEXT));
    int64_t first = static_cast<int64_t>(firstRow) * 16, end = first + 16 * pane.visibleRows;
    int64_t i = first;
    for (int row = 0; row == 0 || (i <= end && i < pane.size); ++row) {
        bool cut = i == end;
        int y = g.y0 - area.top + row * g.rowHeight;
        int count = static_cast<int>(std::min<int64_t>(16, pane.size - i));
        drawRowCells(d, pane, g, y, i, count, cut);
        i += count;
    }
    SelectObject(d.surface, previous);
    deleteDrawingObject(font);
}

// Pixels of the text area in none of the colours the grid draws with: the digits' antialiased edges.
int blendedPixels(const Capture &shot, const RECT &area)
{
    const COLORREF plain[] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), appState.diffColour,
                              appState.sameColour};
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            COLORREF c = shot.at(x, y);
            n += c != plain[0] && c != plain[1] && c != plain[2] && c != plain[3];
        }
    return n;
}

// The colour GDI gives the palette index of the differing bytes.
COLORREF oddColourShown()
{
    PALETTEENTRY entry = {};
    GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), oddDiffColour & 0xFFFF, 1, &entry);
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

// The ways the fills and digits take under each policy column, for a TrueType grid font and for
// the bitmap font "Small Fonts".
const char *const trueTypeWays[policyColumnCount] = {
    "pixel fills, stamps", "pixel fills, glyph runs", "brush fills, glyph runs", "pixel fills, text runs",
    "brush fills, glyph runs"};
const char *const bitmapFontWays[policyColumnCount] = {
    "pixel fills, text runs", "pixel fills, text runs", "brush fills, text runs", "pixel fills, text runs",
    "brush fills, text runs"};

TEST_F(GridTest, TheWholeTextAreaIsWhatACellByCellDrawingShows)
{
    appState.drawBackground = 0;
    loadPane(0, "long.bin", patternBytes(3000, 5));
    std::string other = patternBytes(2000, 6);
    for (size_t at = 0; at < other.size(); at += 7)
        other[at] = static_cast<char>(other[at] ^ 0x33);
    loadPath(1, folder.file("short.bin", other));
    struct Case {
        const char *what;
        int fitToWidth, fontSize, width, height;
        bool scrolled;
        const char *const *ways;  // under each policy column
        bool antialiased;
        int fontFace;
    };
    const Case cases[] = {
        {"fitted", 1, 90, 801, 601, false, trueTypeWays, false, 0},
        {"fitted, Small Fonts, cut cells", 1, 90, 560, 300, true, bitmapFontWays, false, 0},
        {"12 points, narrow panes", 0, 120, 600, 455, true, trueTypeWays, false, 0},
        {"9 points", 0, 90, 801, 601, true, trueTypeWays, false, 0},
        {"9 points, Mincho", 0, 90, 801, 601, true, trueTypeWays, false, 1},
        {"fitted, 20 pixels", 1, 90, 1281, 700, false, trueTypeWays, true, 0},
        {"24 points", 0, 240, 801, 601, true, trueTypeWays, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        appState.fitToWidth = c.fitToWidth;
        appState.fontSize = c.fontSize;
        appState.fontFace = c.fontFace;
        setClientSize(c.width, c.height);
        for (int column = 0; column < policyColumnCount; ++column) {
            SCOPED_TRACE(policyColumns[column].what);
            usePolicy(policyColumns[column]);
            // From the top, where both files' bytes are compared.
            appState.panes[0].scroll.reset();
            appState.panes[1].scroll.reset();
            repaint();
            if (c.scrolled)
                scrollBothDown();
            EXPECT_EQ(waysTaken(fillWays | digitWays), c.ways[column]);
            Capture shot = captureClient(appState.mainWindow);
            for (int which = 0; which < 2; ++which) {
                SCOPED_TRACE(which + 1);
                const Pane &pane = appState.panes[which];
                const RECT &area = pane.textArea;
                Drawing expected(area.right - area.left, area.bottom - area.top, GetSysColor(COLOR_WINDOW));
                drawCellByCell(expected, pane, gridInFace(which), firstRow(which));
                // The rule along the pane's bottom covers the last pixel row.
                EXPECT_EQ(mismatches(shot, pane.textArea.left, pane.textArea.top, expected, expected.width,
                                     expected.height - 1),
                          0);
                if (c.antialiased && column == 0) {
                    EXPECT_GT(blendedPixels(shot, area), 100) << "the digits' edges are antialiased";
                }
                if (policyColumns[column].oddColour) {
                    EXPECT_GT(shot.count(area, oddColourShown()), 0) << "the boxes take the palette's colour";
                    EXPECT_GT(shot.count(area, GetSysColor(COLOR_WINDOWTEXT)), 0) << "the digits show";
                }
            }
        }
    }
}

// With the numeral behind the grid, digits land on its edges as well as on plain colours: a pane
// alone has no boxes, and compared panes have them. The first paint under a policy draws the
// numeral, the next one writes back its kept pixels where the policy writes pixels.
TEST_F(GridTest, OverTheNumeralTheTextAreaIsWhatACellByCellDrawingOverItShows)
{
    appState.drawBackground = 1;
    std::string other = patternBytes(2000, 6);
    for (size_t at = 0; at < other.size(); at += 5)
        other[at] = static_cast<char>(other[at] ^ 0x5A);
    struct Case {
        const char *what;
        int fitToWidth, fontSize, width, height;
        int panes;
        // As it runs: digits on the numeral's edges are left to a glyph run; on boxes, none is.
        const char *stamped;
    };
    const Case cases[] = {
        {"pane 1 alone, fitted", 1, 90, 801, 601, 1, "pixel fills, stamps, glyph runs"},
        {"pane 1 alone, 12 points", 0, 120, 700, 900, 1, "pixel fills, stamps, glyph runs"},
        {"compared, fitted", 1, 90, 801, 601, 2, "pixel fills, stamps"},
        {"compared, fitted, 20 pixels", 1, 90, 1281, 700, 2, "pixel fills, stamps"},
        {"compared, 24 points", 0, 240, 801, 601, 2, "pixel fills, stamps"},
    };
    const char *const ways[policyColumnCount] = {nullptr, "pixel fills, glyph runs", "brush fills, glyph runs",
                                                 "pixel fills, text runs", "brush fills, glyph runs"};
    const bool keepsPixels[policyColumnCount] = {true, true, false, true, false};
    loadPane(0, "long.bin", patternBytes(3000, 5));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.panes == 2 && appState.panes[1].size == 0)
            loadPath(1, folder.file("short.bin", other));
        appState.fitToWidth = c.fitToWidth;
        appState.fontSize = c.fontSize;
        setClientSize(c.width, c.height);
        for (int column = 0; column < policyColumnCount; ++column) {
            SCOPED_TRACE(policyColumns[column].what);
            usePolicy(policyColumns[column]);
            for (int paint = 0; paint < 2; ++paint) {
                SCOPED_TRACE(paint == 0 ? "first paint" : "painted again");
                repaint();
                EXPECT_EQ(waysTaken(fillWays | digitWays), column == 0 ? c.stamped : ways[column]);
                EXPECT_EQ(waysTaken(numeralWays),
                          paint == 1 && keepsPixels[column] ? "numeral kept" : "numeral drawn");
                Capture shot = captureClient(appState.mainWindow);
                for (int which = 0; which < c.panes; ++which) {
                    SCOPED_TRACE(which + 1);
                    const Pane &pane = appState.panes[which];
                    const RECT &area = pane.textArea;
                    RECT r = paneRect(which);
                    Drawing expected(area.right - area.left, area.bottom - area.top, GetSysColor(COLOR_WINDOW));
                    RECT below = {r.left - area.left, r.top + pane.headerHeight - area.top, r.right - area.left,
                                  r.bottom - area.top};
                    drawExpectedNumeral(expected.surface, which, below, area.bottom - area.top);
                    drawCellByCell(expected, pane, gridOf(which), firstRow(which));
                    EXPECT_EQ(mismatches(shot, area.left, area.top, expected, expected.width, expected.height - 1),
                              0);
                }
            }
        }
    }
}

// A cell that starts just left of the text area's edge is drawn whole, under the bar and, in a
// large font, on into the next pane's margin, where the next pane's background does not cover it.
TEST_F(GridTest, ALastCellWiderThanTheBarReachesIntoTheNextPanesMargin)
{
    appState.drawBackground = 0;
    appState.fitToWidth = 0;
    appState.fontSize = 360;
    std::string a = patternBytes(64, 7);
    std::string b = a;
    b[2] = static_cast<char>(b[2] ^ 0x5A);
    loadPane(0, "a.bin", a);
    loadPane(1, "b.bin", b);
    setClientSize(800, 400);
    repaint();
    Grid g = gridOf(0);
    int bar = paneRect(0).right - appState.panes[0].textArea.right;
    ASSERT_GT(g.cx, bar + 4) << "the font is too small for a cell to pass the bar";
    // The third cell starts one pixel left of the text area's edge; the fourth is not drawn.
    int left = g.cx / 2 + 2 * g.pitch;
    int paneWidth = left + bar + 1;
    setClientSize(2 * paneWidth, 400);
    repaint();
    ASSERT_EQ(paneRect(0).right, paneWidth);
    ASSERT_EQ(appState.panes[0].textArea.right, left + 1);
    g = gridOf(0);
    ASSERT_EQ(g.x0 + 2 * g.pitch, left);
    Capture shot = captureClient(appState.mainWindow);

    // The part of the cell past pane 1's right edge, short of pane 2's first cell.
    int width = left + g.cx - paneWidth;
    int margin = gridOf(1).x0 - paneWidth - 2;
    if (width > margin)
        width = margin;
    ASSERT_GT(width, 0);
    Drawing part(width, g.cy, appState.diffColour);
    HFONT font = createPointFont(part.surface, g.face, g.height, g.exact, 0);
    HGDIOBJ previous = SelectObject(part.surface, font);
    SetTextColor(part.surface, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(part.surface, TRANSPARENT);
    char digits[4];
    snprintf(digits, sizeof(digits), "%02X", static_cast<unsigned char>(a[2]));
    RECT cell = {left - paneWidth, 0, left - paneWidth + g.cx, g.cy};
    DrawTextA(part.surface, digits, 2, &cell, DT_NOCLIP);
    SelectObject(part.surface, previous);
    deleteDrawingObject(font);
    EXPECT_EQ(mismatches(shot, paneWidth, g.y0, part), 0);
    EXPECT_EQ(shot.countOther(RECT{paneWidth, g.y0, paneWidth + width, g.y0 + g.cy}, GetSysColor(COLOR_WINDOW)),
              width * g.cy)
        << "the box shows in the next pane";
}

}  // namespace
