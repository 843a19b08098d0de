// The columns beside the hex cells: each row's offset before them and its bytes as characters
// after them, read from the picture's pixels against the same rows drawn with plain GDI calls.
#include "tests/win32/display_harness.h"

#include <commctrl.h>
#include <math.h>

#include "app/command_ids.h"
#include "view/map_paint.h"
#include "view/row_columns.h"
#include "view/text_row.h"

namespace {

// The grid with its columns as the test works it out from the pane's measured text area.
struct ColumnsGrid {
    Grid g;
    int widest;      // the widest digit's advance
    int offsetLeft;
    int cellsLeft;
    int textLeft;
    int textHeight;  // the text font's size, as createPointFont takes it with g.exact
    int advance;     // a half-width character's
    int boxHeight;
};

const char *fixedFace()
{
    return appState.fontFace == 1 ? "ＭＳ 明朝" : "ＭＳ ゴシック";
}

ColumnsGrid columnsOf(int which)
{
    const Pane &pane = appState.panes[which];
    bool offsets = appState.offsetsHidden == 0, text = appState.textHidden == 0;
    ColumnsGrid c = {};
    Grid &g = c.g;
    if (appState.fitToWidth) {
        const double perHeight = offsets ? (text ? 43.15 : 34.45) : (text ? 38.45 : 29.75);
        g.height = static_cast<int>(floor((pane.textArea.right - pane.textArea.left) / perHeight));
        g.face = g.height < 10 ? "Small Fonts" : fixedFace();
        g.exact = 1;
    } else {
        g.face = fixedFace();
        g.height = appState.fontSize;
        g.exact = 0;
    }
    HDC surface = CreateCompatibleDC(NULL);
    HFONT grid = createPointFont(surface, g.face, g.height, g.exact, 0);
    HGDIOBJ previous = SelectObject(surface, grid);
    SIZE ff = {};
    GetTextExtentPoint32A(surface, "FF", 2, &ff);
    for (char digit : std::string("0123456789ABCDEF")) {
        SIZE one = {};
        GetTextExtentPoint32A(surface, &digit, 1, &one);
        c.widest = std::max<int>(c.widest, one.cx);
    }
    HFONT textFont = createPointFont(surface, fixedFace(), g.height, g.exact, 0);
    SelectObject(surface, textFont);
    SIZE zero = {};
    GetTextExtentPoint32A(surface, "0", 1, &zero);
    TEXTMETRICA tm = {};
    GetTextMetricsA(surface, &tm);
    SelectObject(surface, previous);
    deleteDrawingObject(grid);
    deleteDrawingObject(textFont);
    DeleteDC(surface);
    RECT r = paneRectOf(which);
    g.cx = ff.cx;
    g.cy = ff.cy;
    g.pitch = static_cast<int>(ff.cx * 1.7);
    g.rowHeight = ff.cy + appState.rowGap;
    g.y0 = r.top + pane.headerHeight;
    c.offsetLeft = r.left + ff.cx / 2;
    c.cellsLeft = c.offsetLeft + (offsets ? 8 * c.widest + g.pitch - g.cx : 0);
    g.x0 = c.cellsLeft;
    c.textLeft = c.cellsLeft + 16 * g.pitch;
    c.textHeight = g.height;
    c.advance = zero.cx;
    c.boxHeight = tm.tmAscent + tm.tmDescent;
    return c;
}

// A row's characters as the text column is to show them: each with the places it covers.
struct Shown {
    WCHAR character;
    int place;
    int width;
};

std::vector<Shown> charactersOf(const Pane &pane, int64_t start, int count)
{
    TextCharacter out[16];
    bool trail = rowStartsWithTrail(pane.data, static_cast<uint32_t>(start), codePageCharacter);
    int n = rowText(pane.data + start, count, trail, codePageCharacter, out);
    std::vector<Shown> shown;
    for (int i = 0; i < n; ++i)
        shown.push_back({static_cast<WCHAR>(out[i].character), out[i].place, out[i].width});
    return shown;
}

// The text area as the grid with its columns shows it, drawn row by row with plain calls: the
// offset's eight digits, each cell's digits on its mark's box, and each character on its own at
// its place over the boxes of its bytes.
void drawExpected(Drawing &d, const Pane &pane, const ColumnsGrid &c, int firstRow)
{
    const RECT &area = pane.textArea;
    const Grid &g = c.g;
    HFONT grid = createPointFont(d.surface, g.face, g.height, g.exact, 0);
    HFONT textFont = createPointFont(d.surface, fixedFace(), c.textHeight, g.exact, 0);
    HGDIOBJ previous = SelectObject(d.surface, grid);
    int64_t first = static_cast<int64_t>(firstRow) * 16, end = first + 16 * pane.visibleRows;
    for (int64_t i = first, row = 0; pane.size > 0 && (row == 0 || (i <= end && i < pane.size)); ++row) {
        bool cut = i == end;
        int y = g.y0 - area.top + static_cast<int>(row) * g.rowHeight;
        int64_t start = i;
        int count = static_cast<int>(std::min<int64_t>(16, pane.size - start));
        SelectObject(d.surface, grid);
        if (appState.offsetsHidden == 0) {
            char offset[9];
            snprintf(offset, sizeof(offset), "%08X", static_cast<unsigned>(start));
            SetTextColor(d.surface, GetSysColor(COLOR_GRAYTEXT));
            SetBkMode(d.surface, TRANSPARENT);
            TextOutA(d.surface, c.offsetLeft - area.left, y, offset, 8);
        }
        SetTextColor(d.surface, GetSysColor(COLOR_WINDOWTEXT));
        drawRowCells(d, pane, g, y, start, count, cut);
        i += count;
        if (appState.textHidden != 0)
            continue;
        int left = c.textLeft - area.left;
        for (int k = 0; k < count; ++k) {
            unsigned char mark = pane.marks.markAt(static_cast<uint32_t>(start + k));
            if (mark == 0)
                continue;
            RECT box = {left + k * c.advance, y, left + (k + 1) * c.advance, y + c.boxHeight};
            HBRUSH brush = CreateSolidBrush(boxOf(mark));
            FillRect(d.surface, &box, brush);
            DeleteObject(brush);
        }
        SelectObject(d.surface, textFont);
        SetBkMode(d.surface, TRANSPARENT);
        for (const Shown &s : charactersOf(pane, start, count))
            TextOutW(d.surface, left + s.place * c.advance, y, &s.character, 1);
    }
    SelectObject(d.surface, previous);
    deleteDrawingObject(grid);
    deleteDrawingObject(textFont);
}

struct ColumnsTest : DisplayFixture {
    void SetUp() override
    {
        DisplayFixture::SetUp();
        appState.offsetsHidden = 0;
        appState.textHidden = 0;
        appState.drawBackground = 0;  // the drawings hold the window colour alone behind the rows
        // Wide enough that both columns fit in the fixed face: Wine's "Small Fonts" has one size,
        // at which a row of a narrower pane runs past its text area.
        setClientSize(1280, 601);
    }
    // Pixels of pane which's text area that differ from the expected drawing.
    int textAreaMismatches(int which)
    {
        const Pane &pane = appState.panes[which];
        const RECT &area = pane.textArea;
        Drawing expected(area.right - area.left, area.bottom - area.top, GetSysColor(COLOR_WINDOW));
        drawExpected(expected, pane, columnsOf(which), firstRow(which));
        return mismatches(captureClient(appState.mainWindow), area.left, area.top, expected);
    }
};

std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

std::string sjis(const char *text)
{
    return text;  // literals reach the binary in code page 932
}

struct PairCase {
    const char *what;
    std::string one, two;
};

// 16 bytes a row.
const std::vector<PairCase> &pairCases()
{
    static const std::string ascii = "Pelmora 1.0.12: compares two files byte by byte.";
    static const std::vector<PairCase> cases = [] {
        std::vector<PairCase> c;
        c.push_back({"equal", ascii, ascii});
        std::string edges = ascii;
        edges[16] = 'X';
        edges[31] = 'Y';
        c.push_back({"differing in the first and the last byte of a row", ascii, edges});
        c.push_back({"the longer file's tail", ascii, ascii + "and a tail"});
        c.push_back({"an empty pane", ascii, ""});
        // 15 ASCII bytes, then a character split across rows 0 and 1 and a row 2 that starts with
        // the trail of a character begun in row 1 (ア: 0x83 0x41, whose trail alone would be "A").
        std::string split = sjis("abcdefghijklmno") + sjis("あ") + sjis("いろはにほへと") + sjis("ア") +
                            sjis("ちり") + sjis("ぬるを");
        std::string splitChanged = split;
        splitChanged[16] = static_cast<char>(0xA2);  // あ's trail: 0x82A2 is い
        c.push_back({"Shift JIS with characters across rows", split, splitChanged});
        std::string kana;
        for (int b = 0xA1; b <= 0xDF; ++b)
            kana += static_cast<char>(b);
        c.push_back({"half-width katakana", kana, kana.substr(0, 40) + "ABC" + kana.substr(43)});
        std::string odd = bytesOf({0x7F, 0x80, 0xA0, 0xFD, 0xFE, 0xFF, 0x00, 0x0A, 0x1F, 0x20, 0x7E, 0x5C, 0x82, 0x20,
                                   0x85, 0x40, 0xFC, 0xFC});
        c.push_back({"bytes 0x7F, 0x80, 0xA0, 0xFD to 0xFF and other bytes that are no character", odd,
                     odd + odd});
        return c;
    }();
    return cases;
}

TEST_F(ColumnsTest, EachOffsetAndCharacterSitsInItsPlaceOnItsMarksBox)
{
    for (const PairCase &c : pairCases()) {
        SCOPED_TRACE(c.what);
        loadPane(0, "one.bin", c.one);
        if (!c.two.empty())
            loadPane(1, "two.bin", c.two);
        else
            appState.panes[1].clear();
        appState.compare();
        for (const PolicyColumn &column : policyColumns) {
            SCOPED_TRACE(column.what);
            usePolicy(column);
            repaint();
            for (int which = 0; which < 2; ++which)
                EXPECT_EQ(textAreaMismatches(which), 0) << "pane " << which + 1;
        }
    }
}

// The first pair alone: the variants of the display (16-bit screen, 144 ppi) run this one.
TEST_F(ColumnsTest, TheFirstPairShowsBothColumns)
{
    const PairCase &c = pairCases()[1];
    loadPane(0, "one.bin", c.one);
    loadPane(1, "two.bin", c.two);
    repaint();
    for (int which = 0; which < 2; ++which)
        EXPECT_EQ(textAreaMismatches(which), 0) << "pane " << which + 1;
}

TEST_F(ColumnsTest, EachCombinationOfTheOptionsOnOnePair)
{
    const PairCase &c = pairCases()[4];
    loadPane(0, "one.bin", c.one);
    loadPane(1, "two.bin", c.two);
    struct Case {
        const char *what;
        int offsetsHidden, textHidden, fitToWidth, layout;
    };
    const Case cases[] = {
        {"offsets alone, fitted", 0, 1, 1, 0}, {"text alone, fitted", 1, 0, 1, 0},
        {"both, fitted", 0, 0, 1, 0},          {"offsets alone, 9 points", 0, 1, 0, 0},
        {"text alone, 9 points", 1, 0, 0, 0},  {"both, 9 points", 0, 0, 0, 0},
        {"both, fitted, stacked", 0, 0, 1, 1}, {"both, 9 points, stacked", 0, 0, 0, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        appState.offsetsHidden = k.offsetsHidden;
        appState.textHidden = k.textHidden;
        appState.fitToWidth = k.fitToWidth;
        appState.layout = k.layout;
        repaint();
        for (int which = 0; which < 2; ++which)
            EXPECT_EQ(textAreaMismatches(which), 0) << "pane " << which + 1;
    }
}

// Fitted to a side-by-side window 800 pixels wide, both columns take the digits down to "Small
// Fonts"; turning either off makes them larger again.
TEST_F(ColumnsTest, TurningAColumnOffMakesTheFittedDigitsLarger)
{
    loadPane(0, "one.bin", pairCases()[0].one);
    loadPane(1, "two.bin", pairCases()[0].two);
    setClientSize(800, 601);
    repaint();
    EXPECT_STREQ(columnsOf(0).g.face, "Small Fonts");
    const int both = appState.renderer.faces[0].ff.cy;
    int rowsBoth = appState.panes[0].visibleRows;
    appState.textHidden = 1;
    repaint();
    EXPECT_EQ(appState.renderer.faces[0].ff.cx, columnsOf(0).g.cx);
    appState.offsetsHidden = 1;
    repaint();
    EXPECT_GT(appState.renderer.faces[0].ff.cy, both) << "the digits alone are larger";
    EXPECT_LT(appState.panes[0].visibleRows, rowsBoth) << "and fewer rows are in view";
}

// The code page's own characters in a Shift JIS text whose characters cross the rows.
TEST(ColumnsText, AShiftJisTextReadsAsItsCharactersRowByRow)
{
    std::string text = sjis("abcdefghijklmno") + sjis("あ") + sjis("いろはにほへと") + sjis("ア") + sjis("ちり") +
                       "\xB1\xDF";
    struct Row {
        int start;
        std::wstring shown;  // each full-width character over two places
    };
    const Row rows[] = {
        {0, L"abcdefghijklmno."},
        {16, L".いろはにほへと."},
        {32, L".ちりｱﾟ"},
    };
    Pane pane = {};
    pane.data = reinterpret_cast<unsigned char *>(&text[0]);
    pane.size = static_cast<uint32_t>(text.size());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.start);
        int count = static_cast<int>(std::min<size_t>(16, text.size() - static_cast<size_t>(row.start)));
        std::wstring got;
        for (const Shown &s : charactersOf(pane, row.start, count))
            got += s.character;
        EXPECT_TRUE(got == row.shown);
    }
}

}  // namespace

namespace {

// What the tooltip control holds for its tool: the text and the place it shows it over.
struct ToolHeld {
    std::string text;
    RECT place;
};

ToolHeld toolHeld()
{
    ToolHeld held = {"", {0, 0, 0, 0}};
    HWND tip = appState.pointerTip.tip;
    if (tip == NULL)
        return held;
    char text[1024] = "";
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = appState.mainWindow;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    held.text = text;
    tool.lpszText = NULL;
    SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool));
    held.place = tool.rect;
    return held;
}

struct TipTest : ColumnsTest {
    void SetUp() override
    {
        ColumnsTest::SetUp();
        appState.diffMapHidden = 0;
    }
    // The pointer moved to (x, y) of the client area; the text the tool holds then.
    std::string moveTo(int x, int y)
    {
        SendMessageA(appState.mainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        ToolHeld held = toolHeld();
        EXPECT_EQ(held.text, appState.pointerTip.text) << "the control holds what the tip was given";
        return held.text;
    }
};

TEST_F(TipTest, OverACellOfEitherPaneItNamesTheOffsetAndBothFilesBytes)
{
    std::string one = patternBytes(100, 1), two = one + patternBytes(50, 2);
    two[40] = static_cast<char>(two[40] ^ 0x5A);
    loadPane(0, "one.bin", one);
    loadPane(1, "two.bin", two);
    repaint();
    ASSERT_NE(appState.pointerTip.tip, static_cast<HWND>(NULL)) << "the tooltip control exists";
    ColumnsGrid c1 = columnsOf(0), c2 = columnsOf(1);
    auto hex = [](const ColumnsGrid &c, int row, int k, int dx) {
        return POINT{c.cellsLeft + k * c.g.pitch + dx, c.g.y0 + row * c.g.rowHeight + 1};
    };
    auto character = [](const ColumnsGrid &c, int row, int k) {
        return POINT{c.textLeft + k * c.advance + c.advance / 2, c.g.y0 + row * c.g.rowHeight + c.g.rowHeight - 1};
    };
    auto named = [&](uint32_t at) {
        char text[128];
        char first[3] = "--", second[3] = "--";
        if (at < one.size())
            snprintf(first, sizeof(first), "%02X", static_cast<unsigned char>(one[at]));
        if (at < two.size())
            snprintf(second, sizeof(second), "%02X", static_cast<unsigned char>(two[at]));
        snprintf(text, sizeof(text), "位置 0x%08X (%u)\r\n① %s  ② %s", at, at, first, second);
        return std::string(text);
    };
    struct Case {
        const char *what;
        POINT at;
        std::string text;
    };
    const Case cases[] = {
        {"a hex cell of pane 1", hex(c1, 2, 5, 1), named(37)},
        {"the gap after it, within its pitch", hex(c1, 2, 5, c1.g.pitch - 1), named(37)},
        {"the differing byte in pane 2", hex(c2, 2, 8, 0), named(40)},
        {"a character of pane 2", character(c2, 3, 15), named(63)},
        {"a character of pane 1", character(c1, 0, 0), named(0)},
        {"the other file's tail", hex(c2, 7, 8, 2), named(120)},
        {"pane 1 past its end", hex(c1, 7, 8, 2), ""},
        {"an offset", POINT{c1.offsetLeft + 2, c1.g.y0 + 1}, ""},
        {"the header", POINT{c1.cellsLeft + 1, 2}, ""},
        {"below the rows", hex(c1, 9, 0, 1), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(moveTo(c.at.x, c.at.y), c.text);
        RECT place = toolHeld().place;
        if (c.text.empty()) {
            EXPECT_TRUE(IsRectEmpty(&place)) << "no place";
        } else {
            EXPECT_TRUE(PtInRect(&place, c.at)) << "the tool follows the pointer";
        }
    }
}

// A jump, a reload or a scroll that moves the view under a resting pointer: the tip names the byte
// that now lies there, as the paint placed it.
TEST_F(TipTest, UnderARestingPointerItFollowsTheView)
{
    std::string one = patternBytes(40000, 3), two = one;
    two[0x5003] = static_cast<char>(two[0x5003] ^ 0x5A);
    loadPane(0, "one.bin", one);
    loadPane(1, "two.bin", two);
    repaint();
    ColumnsGrid c = columnsOf(0);
    POINT at = {c.cellsLeft + 3 * c.g.pitch + 1, c.g.y0 + 1};
    EXPECT_EQ(moveTo(at.x, at.y).substr(0, 15), "位置 0x00000003");
    sendCommand(IDM_NEXT_DIFFERENCE);
    ASSERT_EQ(firstRow(0), 0x500);
    ToolHeld held = toolHeld();
    EXPECT_EQ(held.text.substr(0, 15), "位置 0x00005003") << "the byte the jump put under the pointer";
    EXPECT_EQ(held.text, appState.pointerTip.text);
    EXPECT_TRUE(PtInRect(&held.place, at));
}

TEST_F(TipTest, OverTheMapItNamesTheRowsOfThePixelRowAndWhereAClickGoes)
{
    std::string one = patternBytes(100, 1), two = one + patternBytes(50, 2);
    two[40] = static_cast<char>(two[40] ^ 0x5A);
    loadPane(0, "one.bin", one);
    loadPane(1, "two.bin", two);
    repaint();
    // Pane 2's map: its bar holds no range (every row is in view), so the map stands for the rows
    // in view, its 10 rows at the top.
    const Pane &pane = appState.panes[1];
    MapColumn map = mapColumnOfPane(pane);
    ASSERT_GT(map.trackHeight, 100);
    uint32_t rows = mapRowsOfBar(pane);
    ASSERT_GE(rows, 10u);
    auto pointAt = [&](int p) { return POINT{(map.column.left + map.column.right) / 2, map.trackTop + p}; };
    // The middle pixel row of those that stand for `row` alone, and the last that stands for it.
    auto pixelOf = [&](uint32_t row) {
        int first = -1, last = -1;
        for (int p = 0; p < map.trackHeight; ++p) {
            MapRows r = mapRowsOf(rows, map.trackHeight, p);
            if (r.first == row && r.last == row) {
                first = first < 0 ? p : first;
                last = p;
            }
        }
        return (first + last) / 2;
    };
    int lastOfMark = -1;
    for (int p = 0; p < map.trackHeight; ++p) {
        MapRows r = mapRowsOf(rows, map.trackHeight, p);
        if (r.first <= 2 && r.last >= 2)
            lastOfMark = p;
    }
    // The first line names the rows of the pixel row pointed at; row 3 stands alone below the mark.
    ASSERT_EQ(mapRowsOf(rows, map.trackHeight, lastOfMark + 3).first, 3u);
    ASSERT_EQ(mapRowsOf(rows, map.trackHeight, lastOfMark + 3).last, 3u);
    struct Case {
        const char *what;
        int p;
        const char *text;
    };
    const Case cases[] = {
        {"a marked pixel row", pixelOf(2), "0x00000020 - 0x00000020\r\nクリックすると相違点 0x00000028 へ移動します"},
        {"an unmarked one two pixel rows below the mark, which a click takes to it", lastOfMark + 2,
         "0x00000030 - 0x00000030\r\nクリックすると相違点 0x00000028 へ移動します"},
        {"an unmarked one three below it, out of the click's reach", lastOfMark + 3,
         "0x00000030 - 0x00000030\r\nクリックするとこの位置へ移動します"},
        {"an unmarked one far from any mark", pixelOf(5), "0x00000050 - 0x00000050\r\nクリックするとこの位置へ移動します"},
        {"where nothing is compared", pixelOf(9), "0x00000090 - 0x00000090\r\n比較していません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        POINT at = pointAt(c.p);
        EXPECT_EQ(moveTo(at.x, at.y), c.text);
        RECT place = toolHeld().place;
        EXPECT_TRUE(PtInRect(&place, at));
        EXPECT_EQ(place.bottom - place.top, 1) << "one pixel row";
    }
    EXPECT_EQ(moveTo(map.column.left, map.trackTop - 1), "") << "beside the arrow button";
    appState.diffMapHidden = 1;
    repaint();
    POINT at = pointAt(pixelOf(2));
    EXPECT_EQ(moveTo(at.x - 1, at.y), "") << "no map, no tip";
}

}  // namespace

namespace {

// With the columns shown the found byte's frame stays on its hex cell: its box's top edge all in
// the text colour, the character's box of the same byte unframed.
TEST_F(ColumnsTest, TheFoundBytesFrameStaysOnItsHexCell)
{
    std::string one = patternBytes(4000, 1), two = one;
    two[21] = static_cast<char>(two[21] ^ 0x5A);  // row 1, column 5
    loadPane(0, "one.bin", one);
    loadPane(1, "two.bin", two);
    repaint();
    sendCommand(IDM_NEXT_DIFFERENCE);
    ASSERT_EQ(firstRow(0), 1);
    ASSERT_NE(appState.currentRow.held, 0);
    Capture shot = captureClient(appState.mainWindow);
    COLORREF text = shownColour(GetSysColor(COLOR_WINDOWTEXT));
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        ColumnsGrid c = columnsOf(which);
        const GridFace &face = appState.renderer.faces[which];
        unsigned char byte = static_cast<unsigned char>(two[21]);
        int left = c.cellsLeft + 5 * c.g.pitch;
        RECT edge = {left, c.g.y0, left + face.advance[byte >> 4] + face.advance[byte & 15], c.g.y0 + 1};
        EXPECT_EQ(shot.count(edge, text), edge.right - edge.left) << "the hex cell's frame";
        RECT character = {c.textLeft + 5 * c.advance, c.g.y0, c.textLeft + 6 * c.advance, c.g.y0 + 1};
        EXPECT_LT(shot.count(character, text), c.advance) << "no frame on the character";
        EXPECT_GT(shot.count(character, shownColour(appState.diffColour)), 0) << "which stands on the differing colour";
    }
}

}  // namespace
