// The picture the paint leaves in the window: grids, boxes by mark, headers, numerals, the rule.
#include "tests/win32/display_harness.h"

#include <stdio.h>

#include "view/drawing.h"

namespace {

// The grid of a pane as the test works it out from the pane's measured text area.
struct Grid {
    const char *face;
    int height;  // pixels, as CreateFontA takes it
    int exact;
    int x0, y0, cx, cy, pitch, rowHeight;
};

struct PaintTest : DisplayFixture {
    Grid gridOf(int which)
    {
        const Pane &pane = appState.panes[which];
        RECT r = paneRect(which);
        Grid g = {};
        if (appState.fitToWidth) {
            FittedFont f = fittedFontFor(pane.textArea.right - pane.textArea.left);
            g.face = f.face;
            g.height = f.height;
            g.exact = 1;
        } else {
            g.face = "ＭＳ ゴシック";
            g.height = appState.fontSize;
            g.exact = 0;
        }
        SIZE ff = extentOfPointFont(g.face, g.height, g.exact, 0);
        g.cx = ff.cx;
        g.cy = ff.cy;
        g.x0 = r.left + ff.cx / 2;
        g.y0 = r.top + pane.headerHeight;
        g.pitch = static_cast<int>(ff.cx * 1.7);
        g.rowHeight = ff.cy + appState.rowGap;
        return g;
    }

    // Pixels of one cell that differ from two digits drawn by the test on the expected box.
    int cellMismatches(const Capture &shot, const Grid &g, int row, int column, unsigned char byte, COLORREF box)
    {
        Drawing cell(g.cx, g.cy, box);
        HFONT font = createPointFont(cell.surface, g.face, g.height, g.exact, 0);
        HGDIOBJ previous = SelectObject(cell.surface, font);
        SetTextColor(cell.surface, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(cell.surface, TRANSPARENT);
        char digits[4];
        snprintf(digits, sizeof(digits), "%02X", byte);
        RECT all = {0, 0, g.cx, g.cy};
        DrawTextA(cell.surface, digits, 2, &all, DT_NOCLIP);
        SelectObject(cell.surface, previous);
        deleteDrawingObject(font);
        return mismatches(shot, g.x0 + column * g.pitch, g.y0 + row * g.rowHeight, cell);
    }

    COLORREF boxOf(unsigned char mark) const
    {
        return mark == 1 ? appState.diffColour : mark == 2 ? appState.sameColour : GetSysColor(COLOR_WINDOW);
    }

    void repaint() { appState.requestRepaint(2, 1); }
};

TEST_F(PaintTest, EveryByteSitsInItsCellOnTheBoxOfItsMark)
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
            EXPECT_EQ(cellMismatches(shot, g, row, column, pane.data[i], boxOf(pane.marks[i])), 0)
                << "byte " << i << " mark " << int(pane.marks[i]);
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
    EXPECT_EQ(appState.panes[0].marks[36], 0) << "the longer file's tail is not compared";
}

TEST_F(PaintTest, OnePaneAloneShowsItsDigitsWithoutBoxes)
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

TEST_F(PaintTest, TheRuleClosesAPaneOnlyWhenItHoldsBytes)
{
    setSysColour(COLOR_BTNHIGHLIGHT, magenta);
    loadPane(0, "bytes.bin", patternBytes(100, 3));
    loadPane(1, "empty.bin", "");
    repaint();
    Capture shot = captureClient(appState.mainWindow);
    const Pane &one = appState.panes[0];
    RECT r1 = paneRect(0);
    RECT rule = {r1.left, r1.bottom - 1, one.textArea.right, r1.bottom};
    EXPECT_EQ(shot.countOther(rule, magenta), 0) << "a one-pixel rule along the bottom";
    RECT above = {r1.left, r1.bottom - 2, one.textArea.right, r1.bottom - 1};
    EXPECT_EQ(shot.count(above, magenta), 0);
    RECT r2 = paneRect(1);
    RECT bottom2 = {r2.left, r2.bottom - 1, appState.panes[1].textArea.right, r2.bottom};
    EXPECT_EQ(shot.count(bottom2, magenta), 0) << "a 0-byte file has no rule";

    appState.panes[1].clear();
    repaint();
    shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count(bottom2, magenta), 0) << "an empty pane has no rule";
}

// The header band the test expects: the band colour, the icon, and the title in the header font.
void drawExpectedHeader(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const char *title,
                        bool shorten = true)
{
    HDC probe = CreateCompatibleDC(NULL);
    SIZE initial;
    GetTextExtentPoint32A(probe, "FF", 2, &initial);
    DeleteDC(probe);
    int dx = initial.cx / 2, dy = initial.cy / 2;
    RECT text = {dx, dy, band.width, band.height + 200};
    UINT ellipsis = DT_END_ELLIPSIS;
    if (pane.hasContent()) {
        DrawIconEx(band.surface, dx - 2, dy + pane.headerHeight / 2 - 16, pane.smallIcon, 16, 16, 0, NULL, DI_NORMAL);
        text.left += 19;
        ellipsis = DT_PATH_ELLIPSIS;
    }
    if (!shorten)
        ellipsis = 0;
    HFONT font = createPointFont(band.surface, "ＭＳ Ｐゴシック", fitToWidth ? 100 : fontSize, 0, 900);
    HGDIOBJ previous = SelectObject(band.surface, font);
    SetTextColor(band.surface, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(band.surface, TRANSPARENT);
    DrawTextA(band.surface, title, -1, &text, DT_SINGLELINE | ellipsis);
    SelectObject(band.surface, previous);
    deleteDrawingObject(font);
}

TEST_F(PaintTest, HeadersShowIconAndShortPathOrThatThePaneIsEmpty)
{
    std::string path = folder.file("a-rather-long-file-name-for-the-header.bin", "abc");
    loadPath(0, path);
    std::string title1 = "①" + shortPathOf(path);
    for (int width : {801, 240, 160}) {
        SCOPED_TRACE(width);
        setClientSize(width, 400);
        repaint();
        Capture shot = captureClient(appState.mainWindow);
        for (int which = 0; which < 2; ++which) {
            const Pane &pane = appState.panes[which];
            RECT r = paneRect(which);
            Drawing band(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
            drawExpectedHeader(band, pane, 1, 90, which == 0 ? title1.c_str() : "②データ未設定");
            EXPECT_EQ(mismatches(shot, r.left, r.top, band), 0) << "pane " << which + 1;
            EXPECT_GT(shot.countOther({r.left, r.top, r.right, r.top + pane.headerHeight}, GetSysColor(COLOR_BTNFACE)), 20)
                << "the band carries a title";
        }
    }
    // At the narrowest both titles were too long for their panes.
    for (int which = 0; which < 2; ++which) {
        const Pane &pane = appState.panes[which];
        Drawing whole(paneRect(which).right - paneRect(which).left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
        drawExpectedHeader(whole, pane, 1, 90, which == 0 ? title1.c_str() : "②データ未設定", false);
        EXPECT_NE(mismatches(captureClient(appState.mainWindow), paneRect(which).left, 0, whole), 0);
    }
    // The path gives way in its middle, the empty title at its end: the two differ in a narrow pane.
    Drawing asEnd(paneRect(0).right, appState.panes[1].headerHeight, GetSysColor(COLOR_BTNFACE));
    Pane asEmpty = appState.panes[0];
    asEmpty.path = emptyPath;
    drawExpectedHeader(asEnd, asEmpty, 1, 90, title1.c_str());
    EXPECT_NE(mismatches(captureClient(appState.mainWindow), 0, 0, asEnd), 0);
}

TEST_F(PaintTest, HeaderFontFollowsTheSizeOnlyWhileNotFitting)
{
    appState.fontSize = 120;
    repaint();
    int fitted = appState.panes[0].headerHeight;
    appState.fitToWidth = 0;
    repaint();
    int sized = appState.panes[0].headerHeight;
    appState.fontSize = 100;
    repaint();
    EXPECT_EQ(appState.panes[0].headerHeight, fitted) << "fitting uses the 10-point header";
    EXPECT_GT(sized, fitted);
}

TEST_F(PaintTest, TheNumeralSitsCentredBelowTheHeaderWhenAskedFor)
{
    setSysColour(COLOR_BTNFACE, RGB(200, 120, 40));
    for (int draw : {1, 0}) {
        SCOPED_TRACE(draw);
        appState.drawBackground = draw;
        repaint();
        Capture shot = captureClient(appState.mainWindow);
        for (int which = 0; which < 2; ++which) {
            const Pane &pane = appState.panes[which];
            RECT r = paneRect(which);
            RECT below = {0, 0, r.right - r.left, r.bottom - r.top - pane.headerHeight};
            Drawing expected(below.right, below.bottom, GetSysColor(COLOR_WINDOW));
            if (draw) {
                HFONT font = CreateFontA((pane.textArea.bottom - pane.textArea.top) / 3, 0, 0, 0, 0, FALSE, FALSE,
                                         FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                         DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, "ＭＳ ゴシック");
                HGDIOBJ previous = SelectObject(expected.surface, font);
                SetTextColor(expected.surface, GetSysColor(COLOR_BTNFACE));
                SetBkMode(expected.surface, TRANSPARENT);
                DrawTextA(expected.surface, which == 0 ? "①" : "②", -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                SelectObject(expected.surface, previous);
                DeleteObject(font);
            }
            // The bar control covers the right-hand column on screen.
            int width = pane.textArea.right - pane.textArea.left;
            EXPECT_EQ(mismatches(shot, r.left, r.top + pane.headerHeight, expected, width, below.bottom), 0)
                << "pane " << which + 1;
            RECT textArea = pane.textArea;
            int numeralPixels = shot.count(textArea, GetSysColor(COLOR_BTNFACE));
            if (draw)
                EXPECT_GT(numeralPixels, 100);
            else
                EXPECT_EQ(numeralPixels, 0);
        }
    }
}

TEST_F(PaintTest, TheExtraRowIsCutAtTheTextAreaBottom)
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
    Capture shot = captureClient(appState.mainWindow);
    int bottom = appState.panes[0].textArea.bottom;
    RECT shown = {g.x0, cut, g.x0 + g.cx, bottom - 1};
    EXPECT_GT(shot.count(shown, appState.diffColour), 0) << "the extra row shows its top";
    RECT spill = {g.x0, bottom, g.x0 + g.cx, bottom + g.cy};
    EXPECT_EQ(shot.count(spill, appState.diffColour), 0) << "nothing below the text area";
}

TEST_F(PaintTest, CellsFromTheTextAreaEdgeOnAreNotDrawn)
{
    appState.drawBackground = 0;
    appState.fitToWidth = 0;
    appState.fontSize = 120;
    setClientSize(500, 400);
    loadPane(0, "wide.bin", patternBytes(200, 4));
    repaint();
    Capture shot = captureClient(appState.mainWindow);
    Grid g = gridOf(0);
    ASSERT_GT(g.x0 + 15 * g.pitch, appState.panes[0].textArea.right) << "the pane must be too narrow";
    // Pane 2 is empty: any ink below its header came from pane 1's skipped cells.
    const Pane &two = appState.panes[1];
    EXPECT_EQ(shot.countOther(two.textArea, GetSysColor(COLOR_WINDOW)), 0);
    // Each row still starts with the byte sixteen further on.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cellMismatches(shot, g, row, 0, appState.panes[0].data[row * 16], GetSysColor(COLOR_WINDOW)), 0);
}

TEST_F(PaintTest, AViewPastTwoGiBPaintsTheLastBytes)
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
TEST_F(PaintTest, LinkedPanesShowTheSameRowsWhateverTheirRowsInView)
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
                EXPECT_EQ(cellMismatches(shot, g, 0, column, pane.data[i], boxOf(pane.marks[i])), 0)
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

TEST_F(PaintTest, EveryDrawingObjectOfAPaintIsReleasedInThatPaint)
{
    loadPane(0, "a.bin", patternBytes(5000, 5));
    loadPane(1, "b.bin", patternBytes(3000, 6));
    int live = liveDrawingObjects();
    for (int i = 0; i < 300; ++i) {
        appState.drawBackground = i % 2;
        appState.fitToWidth = (i / 2) % 2;
        appState.fontFace = (i / 4) % 2;
        appState.layout = (i / 8) % 2;
        repaint();
        ASSERT_EQ(liveDrawingObjects(), live) << "after paint " << i;
    }
}

TEST_F(PaintTest, OddOptionValuesAndTinyWindowsStillPaint)
{
    loadPane(0, "a.bin", patternBytes(3000, 7));
    loadPane(1, "b.bin", patternBytes(3000, 8));
    repaint();
    int headerHeight = appState.panes[0].headerHeight;
    int rows = appState.panes[0].visibleRows;
    appState.fontFace = 9;
    appState.layout = 7;
    repaint();
    EXPECT_EQ(appState.panes[0].headerHeight, headerHeight) << "an unknown face is drawn with the Gothic faces";
    EXPECT_EQ(appState.panes[0].visibleRows, rows);
    EXPECT_EQ(paneRect(1).left, 400) << "an unknown layout is drawn side by side";
    EXPECT_EQ(paneRect(1).top, 0);

    int live = liveDrawingObjects();
    for (SIZE outer : {SIZE{1, 1}, SIZE{120, 60}, SIZE{160, 120}}) {
        SetWindowPos(appState.mainWindow, NULL, 0, 0, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOMOVE);
        repaint();
        EXPECT_EQ(liveDrawingObjects(), live);
    }
    EXPECT_TRUE(IsWindow(appState.mainWindow));
}

}  // namespace
