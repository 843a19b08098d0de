// Fonts by point size or pixels, and pane measuring from the fonts the display creates.
#include "tests/win32/display_harness.h"

#include <math.h>

#include "view/drawing.h"

namespace {

LOGFONTA logFontOf(HFONT font)
{
    LOGFONTA described = {};
    GetObjectA(font, sizeof(described), &described);
    return described;
}

TEST(FontTest, PointSizesBecomeCharacterHeightsAtTheSurfacesPhysicalResolution)
{
    HDC surface = CreateCompatibleDC(NULL);
    double ppi = GetDeviceCaps(surface, VERTRES) * 25.4 / GetDeviceCaps(surface, VERTSIZE);
    // The test command runs this at 96 pixels an inch and again at 144 (1024 rows on 181 mm).
    int column = fabs(ppi - 96.0) < 0.3 ? 0 : fabs(ppi - 144.0) < 0.5 ? 1 : -1;
    ASSERT_NE(column, -1) << "a display of " << ppi << " pixels an inch, for which the table has no heights";
    struct Case {
        int size;
        int exact;
        int weight;
        LONG height[2];  // at 96 and at 144 pixels an inch
    };
    const Case cases[] = {
        {90, 0, 0, {-12, -18}}, {100, 0, 900, {-13, -20}}, {120, 0, 0, {-16, -24}}, {-90, 0, 0, {-12, -18}},
        {12, 1, 0, {12, 12}},   {-7, 1, 900, {-7, -7}},    {0, 1, 0, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.exact ? " pixels" : " tenths of a point"));
        HFONT font = createPointFont(surface, "ＭＳ ゴシック", c.size, c.exact, c.weight);
        ASSERT_NE(font, nullptr);
        LOGFONTA made = logFontOf(font);
        EXPECT_EQ(made.lfHeight, c.height[column]);
        EXPECT_EQ(made.lfWidth, 0);
        EXPECT_EQ(made.lfWeight, c.weight);
        EXPECT_EQ(made.lfItalic | made.lfUnderline | made.lfStrikeOut, 0);
        EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(made.lfPitchAndFamily, FIXED_PITCH | FF_DONTCARE);
        EXPECT_STREQ(made.lfFaceName, "ＭＳ ゴシック");
        deleteDrawingObject(font);
    }
    DeleteDC(surface);
}

// Under Wine the logical resolution and the physical height agree (about 96 pixels an inch), so
// stand-ins for the device tell the two apart.
int WINAPI hundredPixelsAnInch(HDC, int index)
{
    return index == VERTRES ? 1000 : index == VERTSIZE ? 254 : index == LOGPIXELSY ? 96 : 0;
}

int WINAPI noPhysicalHeight(HDC, int index)
{
    return index == VERTRES ? 1000 : index == LOGPIXELSY ? 120 : 0;
}

// The display's own values, but twice its rows on the same height: twice its pixels an inch,
// whatever the display.
int WINAPI twiceThePixelsAnInch(HDC surface, int index)
{
    return GetDeviceCaps(surface, index) * (index == VERTRES ? 2 : 1);
}

struct DeviceStandIn {
    explicit DeviceStandIn(int(WINAPI *caps)(HDC, int)) { fontDeviceCaps = caps; }
    ~DeviceStandIn() { fontDeviceCaps = GetDeviceCaps; }
};

TEST(FontTest, PointSizesFollowThePhysicalHeightOfTheDeviceNotItsLogicalResolution)
{
    struct Case {
        const char *device;
        int(WINAPI *caps)(HDC, int);
        int size;
        LONG height;  // at LOGPIXELSY 96 the first two would be -12 and -16
    };
    const Case cases[] = {
        {"1000 pixels on 254 mm, LOGPIXELSY 96", hundredPixelsAnInch, 90, -13},
        {"1000 pixels on 254 mm, LOGPIXELSY 96", hundredPixelsAnInch, 120, -17},
        {"no physical height, LOGPIXELSY 120", noPhysicalHeight, 90, -15},
    };
    HDC surface = CreateCompatibleDC(NULL);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << ", " << c.size << " tenths of a point");
        DeviceStandIn standIn(c.caps);
        HFONT font = createPointFont(surface, "ＭＳ ゴシック", c.size, 0, 0);
        EXPECT_EQ(logFontOf(font).lfHeight, c.height);
        deleteDrawingObject(font);
    }
    DeleteDC(surface);
}

using MeasureTest = DisplayFixture;

TEST_F(MeasureTest, BandsAreaAndRowsComeFromTheHeaderAndGridFonts)
{
    appState.requestRepaint(2, 1);
    int header = extentOfPointFont("ＭＳ Ｐゴシック", 100, 0, 900).cy;
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which + 1);
        const Pane &pane = appState.panes[which];
        RECT r = paneRect(which);
        EXPECT_EQ(pane.headerHeight, 2 * header);
        EXPECT_EQ(pane.scroll.left, r.left);
        EXPECT_EQ(pane.scroll.top, r.top + 2 * header);
        EXPECT_EQ(pane.scroll.right, r.right);
        EXPECT_EQ(pane.scroll.bottom, r.bottom);
        EXPECT_EQ(pane.textArea.left, r.left);
        EXPECT_EQ(pane.textArea.top, r.top + 2 * header);
        EXPECT_EQ(pane.textArea.right, r.right - pane.scroll.width);
        EXPECT_EQ(pane.textArea.bottom, r.bottom);
        FittedFont fitted = fittedFontFor(pane.textArea.right - pane.textArea.left);
        int cy = extentOfFont(fitted.face, fitted.height).cy;
        int height = pane.textArea.bottom - pane.textArea.top;
        EXPECT_EQ(pane.visibleRows, static_cast<int>(floor((height + 5.0) / (cy + 5))));
        EXPECT_EQ(pane.overflows, 0) << "an empty pane fits";
    }
    // Exactly a screenful of rows fits; one byte more overflows.
    int rows = appState.panes[0].visibleRows;
    loadPane(0, "full.bin", std::string(static_cast<size_t>(rows) * 16, 'f'));
    loadPane(1, "more.bin", std::string(static_cast<size_t>(rows) * 16 + 1, 'm'));
    appState.requestRepaint(2, 1);
    EXPECT_EQ(appState.panes[0].overflows, 0);
    EXPECT_EQ(appState.panes[1].overflows, 1);

    // n rows fit in a text area exactly n x cy + (n - 1) x gap high, the gap below the last row
    // not needed; a pixel less holds one row fewer.
    appState.panes[0].clear();
    appState.panes[1].clear();
    int band = appState.panes[0].headerHeight;
    FittedFont fitted = fittedFontFor(appState.panes[0].textArea.right - appState.panes[0].textArea.left);
    int cy = extentOfFont(fitted.face, fitted.height).cy;
    for (int n : {2, 7, 20}) {
        for (int less : {0, 1}) {
            SCOPED_TRACE(testing::Message() << n << " rows' height, less " << less);
            setClientSize(801, band + n * cy + (n - 1) * 5 - less);
            appState.requestRepaint(2, 1);
            EXPECT_EQ(appState.panes[0].textArea.bottom - appState.panes[0].textArea.top, n * cy + (n - 1) * 5 - less);
            EXPECT_EQ(appState.panes[0].visibleRows, n - less);
        }
    }
}

// The distance between the left edges of the first two boxes of pane 1's first row: where the
// background gives way to a box or its digits.
int measuredPitch(const Capture &shot, const Pane &pane)
{
    int y = pane.textArea.top + 2;
    std::vector<int> starts;
    for (int x = 1; x < pane.textArea.right && starts.size() < 2; ++x)
        if (shot.at(x, y) != GetSysColor(COLOR_WINDOW) && shot.at(x - 1, y) == GetSysColor(COLOR_WINDOW))
            starts.push_back(x);
    return starts.size() == 2 ? starts[1] - starts[0] : -1;
}

TEST_F(MeasureTest, AfterADisplayChangeThePointFontsFollowTheNewResolution)
{
    appState.fitToWidth = 0;
    appState.fontSize = 100;
    appState.requestRepaint(2, 1);
    int before = appState.panes[0].headerHeight;
    DeviceStandIn standIn(twiceThePixelsAnInch);
    SendMessageA(appState.mainWindow, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
    appState.requestRepaint(2, 1);
    EXPECT_EQ(appState.panes[0].headerHeight, 2 * extentOfPointFont("ＭＳ Ｐゴシック", 100, 0, 900).cy);
    EXPECT_GT(appState.panes[0].headerHeight, before);
}

TEST_F(MeasureTest, FittingTakesSmallFontsBelowTenPixels)
{
    loadPane(0, "a.bin", std::string(32, 'a'));
    loadPane(1, "b.bin", std::string(32, 'b'));
    int small = static_cast<int>(extentOfFont("Small Fonts", 9).cx * 1.7);
    int gothic = static_cast<int>(extentOfFont("ＭＳ ゴシック", 10).cx * 1.7);
    ASSERT_NE(small, gothic) << "the two faces must be told apart by their pitch";
    struct Case {
        int clientWidth;
        int textWidth;
        int pitch;
    };
    // The bars are as wide as the system makes them: 17 pixels at 96 pixels an inch, 26 at 144.
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    for (const Case &c : {Case{2 * (297 + bar), 297, small}, Case{2 * (298 + bar), 298, gothic}}) {
        SCOPED_TRACE(c.textWidth);
        setClientSize(c.clientWidth, 400);
        appState.requestRepaint(2, 1);
        const Pane &pane = appState.panes[0];
        ASSERT_EQ(pane.scroll.width, bar);
        ASSERT_EQ(pane.textArea.right - pane.textArea.left, c.textWidth);
        EXPECT_EQ(measuredPitch(captureClient(appState.mainWindow), pane), c.pitch);
    }
}

}  // namespace
