// The rest of the picture: headers, numerals, the closing rule; drawing objects; odd options.
#include "tests/win32/display_harness.h"

#include <functional>
#include <string.h>

#include "view/drawing.h"

namespace {

using PaintTest = DisplayFixture;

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

TEST_F(PaintTest, HeadersShowIconAndShortPathOrThatThePaneIsEmpty)
{
    std::string path = folder.file("a-rather-long-file-name-for-the-header.bin", "abc");
    loadPath(0, path);
    std::string title1 = "①" + shortPathOf(path);
    const char *titles[2] = {title1.c_str(), "②データ未設定"};
    for (int width : {801, 240, 160}) {
        SCOPED_TRACE(width);
        setClientSize(width, 400);
        repaint();
        Capture shot = captureClient(appState.mainWindow);
        for (int which = 0; which < 2; ++which) {
            const Pane &pane = appState.panes[which];
            RECT r = paneRect(which);
            Drawing band(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
            drawExpectedHeader(band, pane, 1, 90, titles[which]);
            EXPECT_EQ(mismatches(shot, r.left, r.top, band), 0) << "pane " << which + 1;
            EXPECT_GT(shot.countOther({r.left, r.top, r.right, r.top + pane.headerHeight}, GetSysColor(COLOR_BTNFACE)), 20)
                << "the band carries a title";
        }
    }
    // At the narrowest both titles were too long for their panes: what shows is neither the whole
    // title cut at the edge nor the title shortened the other kind's way (the path at its end, the
    // empty pane's title in its middle), each drawn with the icon and indent its pane has.
    Capture narrow = captureClient(appState.mainWindow);
    for (int which = 0; which < 2; ++which) {
        const Pane &pane = appState.panes[which];
        RECT r = paneRect(which);
        for (Shortening wrong : {Shortening::none, Shortening::theOtherWay}) {
            Drawing band(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
            drawExpectedHeader(band, pane, 1, 90, titles[which], wrong);
            EXPECT_NE(mismatches(narrow, r.left, r.top, band), 0)
                << "pane " << which + 1 << (wrong == Shortening::none ? ", not shortened" : ", the other way");
        }
    }
}

// The headers' pixels are kept between paints: each change of what they show is seen at once.
TEST_F(PaintTest, TheHeadersFollowTheirFilesColoursAndFontFromPaintToPaint)
{
    std::string first = folder.file("first.bin", "abc");
    std::string second = folder.file("second-and-longer.bin", "abcd");
    struct Step {
        const char *what;
        std::function<void(PaintTest &)> change;
    };
    const Step steps[] = {
        {"both empty", [](PaintTest &) {}},
        {"pane 1 loaded", [&first](PaintTest &t) { t.loadPath(0, first); }},
        {"painted again", [](PaintTest &) {}},
        {"another file", [&second](PaintTest &t) { t.loadPath(0, second); }},
        {"pane 2 loaded too", [&first](PaintTest &t) { t.loadPath(1, first); }},
        {"another band colour", [](PaintTest &t) { t.setSysColour(COLOR_BTNFACE, RGB(180, 200, 230)); }},
        {"another text colour", [](PaintTest &t) { t.setSysColour(COLOR_WINDOWTEXT, RGB(120, 0, 60)); }},
        {"a narrower window", [](PaintTest &t) { t.setClientSize(300, 400); }},
        // The header fonts of both faces have the same size: only the face tells them apart.
        {"the Mincho faces", [](PaintTest &) { appState.fontFace = 1; }},
        {"the Gothic faces again", [](PaintTest &) { appState.fontFace = 0; }},
    };
    const char *const fills[policyColumnCount] = {"pixel fills", "pixel fills", "brush fills", "pixel fills",
                                                  "brush fills"};
    for (int column = 0; column < policyColumnCount; ++column) {
        SCOPED_TRACE(policyColumns[column].what);
        // Each column starts from the empty panes of a fresh start.
        restoreSysColours();
        appState.fontFace = 0;
        appState.panes[0].clear();
        appState.panes[1].clear();
        setClientSize(801, 601);
        usePolicy(policyColumns[column]);
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.change(*this);
            repaint();
            EXPECT_EQ(waysTaken(fillWays), fills[column]);
            Capture shot = captureClient(appState.mainWindow);
            for (int which = 0; which < 2; ++which) {
                const Pane &pane = appState.panes[which];
                RECT r = paneRect(which);
                std::string title = std::string(which == 0 ? "①" : "②") +
                                    (strlen(pane.name.path) != 0 ? std::string(pane.name.path) : std::string("データ未設定"));
                Drawing band(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
                drawExpectedHeader(band, pane, 1, 90, title.c_str());
                EXPECT_EQ(mismatches(shot, r.left, r.top, band), 0) << "pane " << which + 1;
            }
        }
    }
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

// Pixels of a pane's area below the header, left of its bar, that differ from the numeral drawn
// by the test on the window colour.
int numeralMismatches(const Capture &shot, int which, RECT r)
{
    const Pane &pane = appState.panes[which];
    RECT below = {0, 0, r.right - r.left, r.bottom - r.top - pane.headerHeight};
    Drawing expected(below.right, below.bottom, GetSysColor(COLOR_WINDOW));
    drawExpectedNumeral(expected.surface, which, below, pane.textArea.bottom - pane.textArea.top);
    return mismatches(shot, r.left, r.top + pane.headerHeight, expected, pane.textArea.right - pane.textArea.left,
                      below.bottom);
}

// The numeral's pixels are kept between paints: each change of what they follow shows at once.
TEST_F(PaintTest, TheNumeralFollowsItsColoursTheWindowSizeAndTheLayoutFromPaintToPaint)
{
    appState.drawBackground = 1;
    struct Step {
        const char *what;
        void (*change)(PaintTest &);
        bool kept;  // where the policy writes pixels: the numeral's pixels from the paint before
    };
    const Step steps[] = {
        {"first paint", [](PaintTest &) {}, false},
        {"painted again", [](PaintTest &) {}, true},
        // A new system colour repaints every window at once, and that paint draws the numeral.
        {"another numeral colour", [](PaintTest &t) { t.setSysColour(COLOR_BTNFACE, RGB(30, 160, 90)); }, true},
        {"another window colour", [](PaintTest &t) { t.setSysColour(COLOR_WINDOW, RGB(250, 240, 200)); }, true},
        // The resize paints on its own, at the new size.
        {"a smaller window", [](PaintTest &t) { t.setClientSize(520, 380); }, true},
        // The same numeral font: only the area it is centred in moves.
        {"a narrower window as high", [](PaintTest &t) { t.setClientSize(460, 380); }, true},
        {"stacked panes", [](PaintTest &) { appState.layout = 1; }, false},
        {"smeared, then painted", [](PaintTest &t) { t.smear(magenta); }, true},
    };
    const bool keepsPixels[policyColumnCount] = {true, true, false, true, false};
    for (int column = 0; column < policyColumnCount; ++column) {
        SCOPED_TRACE(policyColumns[column].what);
        restoreSysColours();
        appState.layout = 0;
        setClientSize(801, 601);
        usePolicy(policyColumns[column]);
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.change(*this);
            repaint();
            EXPECT_EQ(waysTaken(numeralWays), step.kept && keepsPixels[column] ? "numeral kept" : "numeral drawn");
            EXPECT_EQ(waysTaken(fillWays), keepsPixels[column] ? "pixel fills" : "brush fills");
            Capture shot = captureClient(appState.mainWindow);
            for (int which = 0; which < 2; ++which)
                EXPECT_EQ(numeralMismatches(shot, which, paneRect(which)), 0) << "pane " << which + 1;
        }
    }
}

// What the renderer keeps was drawn with the system's font smoothing, fonts, colours, theme and
// display: a message that any of them changed makes the next paint draw its stamps, numerals
// and fonts afresh, and the picture is as a fresh drawing shows it. Wine reads the smoothing
// only at its start, so the messages are sent as Windows would send them.
TEST_F(PaintTest, AfterTheSystemsFontSettingsChangeTheNextPaintMakesItsKeptPixelsAgain)
{
    appState.drawBackground = 1;
    loadPane(0, "a.bin", patternBytes(3000, 5));
    loadPane(1, "b.bin", patternBytes(2000, 6));
    struct Case {
        const char *what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool drops;
    };
    const Case cases[] = {
        {"font smoothing type", WM_SETTINGCHANGE, SPI_SETFONTSMOOTHINGTYPE, 0, true},
        {"font smoothing on or off", WM_SETTINGCHANGE, SPI_SETFONTSMOOTHING, 0, true},
        {"font smoothing contrast", WM_SETTINGCHANGE, SPI_SETFONTSMOOTHINGCONTRAST, 0, true},
        {"font smoothing orientation", WM_SETTINGCHANGE, SPI_SETFONTSMOOTHINGORIENTATION, 0, true},
        {"non-client metrics", WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0, true},
        {"fonts installed or removed", WM_FONTCHANGE, 0, 0, true},
        {"system colours", WM_SYSCOLORCHANGE, 0, 0, true},
        {"theme", WM_THEMECHANGED, 0, 0, true},
        {"display", WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024), true},
        {"another setting (the wallpaper)", WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, false},
    };
    const Renderer &renderer = appState.renderer;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        repaint();
        repaint();
        ASSERT_EQ(waysTaken(numeralWays), "numeral kept");
        int stamps = renderer.stamps.made, fonts = renderer.fonts.made;
        Capture before = captureClient(appState.mainWindow);
        SendMessageA(appState.mainWindow, c.message, c.wParam, c.lParam);
        repaint();
        EXPECT_EQ(waysTaken(numeralWays), c.drops ? "numeral drawn" : "numeral kept");
        EXPECT_EQ(renderer.stamps.made > stamps, c.drops) << "stamps made";
        EXPECT_EQ(renderer.fonts.made > fonts, c.drops) << "fonts made";
        // The settings themselves stayed: what is drawn afresh is what was kept.
        Capture after = captureClient(appState.mainWindow);
        EXPECT_TRUE(after.pixels == before.pixels);
        for (int which = 0; which < 2; ++which)
            EXPECT_GT(after.count(appState.panes[which].textArea, GetSysColor(COLOR_BTNFACE)), 100) << "the numeral";
    }
}

// Fills written into an image's pixels against the same fills made by GDI in a twin image: each
// rectangle, cut to the image where it reaches past an edge, and each colour byte in its place.
TEST_F(PaintTest, FillsWrittenIntoThePixelsAreWhatASolidBrushPaints)
{
    const int w = 37, h = 23;
    HDC screen = GetDC(NULL);
    DWORD *direct = nullptr, *byBrush = nullptr;
    HBITMAP one = createPixelImage(screen, w, h, &direct);
    HBITMAP two = createPixelImage(screen, w, h, &byBrush);
    ReleaseDC(NULL, screen);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(byBrush, nullptr);
    HDC surface = CreateCompatibleDC(NULL);
    HGDIOBJ previous = SelectObject(surface, two);
    SurfacePixels pixels = {direct, w, h};
    struct Fill {
        RECT rect;
        COLORREF colour;
    } fills[] = {
        {{0, 0, w, h}, RGB(0xFE, 0xFD, 0xFC)}, {{3, 2, 20, 9}, RGB(0x12, 0x34, 0x56)},
        {{-5, -4, 6, 5}, RGB(0xC0, 0x00, 0x01)}, {{30, 18, w + 9, h + 7}, RGB(0x00, 0x80, 0xFF)},
        {{10, 10, 11, 11}, RGB(1, 2, 3)},         {{12, 12, 12, 20}, RGB(9, 9, 9)},
    };
    for (const Fill &f : fills) {
        ASSERT_TRUE(fillPixels(pixels, f.rect, f.colour));
        HBRUSH brush = CreateSolidBrush(f.colour);
        FillRect(surface, &f.rect, brush);
        DeleteObject(brush);
    }
    GdiFlush();
    int differing = 0;
    for (int i = 0; i < w * h; ++i)
        differing += (direct[i] & 0xFFFFFF) != (byBrush[i] & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(direct[10 * w + 10] & 0xFFFFFF, 0x010203u) << "red high, blue low";

    // What a brush would not paint the same way is left to the brush.
    EXPECT_FALSE(fillPixels(pixels, {8, 2, 4, 6}, RGB(1, 2, 3))) << "edges swapped";
    EXPECT_FALSE(fillPixels(pixels, {0, 0, 4, 4}, PALETTEINDEX(1)));
    EXPECT_FALSE(fillPixels({nullptr, w, h}, {0, 0, 4, 4}, RGB(1, 2, 3)));

    SelectObject(surface, previous);
    DeleteDC(surface);
    deleteDrawingObject(one);
    deleteDrawingObject(two);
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

TEST_F(PaintTest, WhatThePaintKeepsGoesWithTheWindow)
{
    loadPane(0, "a.bin", patternBytes(5000, 5));
    for (SIZE client : {SIZE{801, 601}, SIZE{640, 480}}) {
        setClientSize(client.cx, client.cy);
        appState.fitToWidth = 1 - appState.fitToWidth;
        repaint();
    }
    destroyApp();
    EXPECT_EQ(liveDrawingObjects(), 0) << "nothing the display made outlives the window";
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
