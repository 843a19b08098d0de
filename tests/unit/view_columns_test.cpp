// The offset and text columns: the fitted font with them, where they stand, what the pointer is
// over, the characters a row shows, and the tooltip's texts.
#include "view/font_math.h"
#include "view/pane_metrics.h"
#include "view/text_row.h"
#include "view/tip_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FittedGridHeight, FollowsTheColumnsShown)
{
    struct Case {
        int width;
        bool offsets;
        bool text;
        int height;
    };
    const Case cases[] = {
        {616, false, false, 20}, {616, true, false, 17}, {616, false, true, 16}, {616, true, true, 14},
        // Side by side in an 800-pixel window: the digits fall to "Small Fonts" with both.
        {384, true, true, 8},    {431, true, true, 9},   {432, true, true, 10},  {345, true, false, 10},
        {344, true, false, 9},   {385, false, true, 10}, {384, false, true, 9},  {-10, true, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " offsets " << c.offsets << " text " << c.text);
        EXPECT_EQ(fittedGridHeight(c.width, GridColumns{c.offsets, c.text}), c.height);
        FontRequest grid = gridFontRequest(0, 90, 1, c.width, GridColumns{c.offsets, c.text});
        EXPECT_EQ(grid.size, c.height);
        EXPECT_STREQ(grid.face, c.height < 10 ? "Small Fonts" : "ＭＳ ゴシック");
    }
}

TEST(TextFontRequest, TheGridHeightInTheFixedFaceEvenUnderSmallFonts)
{
    GridColumns both = {true, true};
    FontRequest small = textFontRequest(1, 90, 1, 384, both);
    EXPECT_STREQ(small.face, "ＭＳ 明朝");
    EXPECT_EQ(small.size, 8);
    EXPECT_EQ(small.exact, 1);
    FontRequest fitted = textFontRequest(0, 90, 1, 616, both);
    EXPECT_STREQ(fitted.face, "ＭＳ ゴシック");
    EXPECT_EQ(fitted.size, 14);
    FontRequest points = textFontRequest(0, 120, 0, 616, both);
    EXPECT_STREQ(points.face, "ＭＳ ゴシック");
    EXPECT_EQ(points.size, 120);
    EXPECT_EQ(points.exact, 0);
}

// cx 12, pitch 20, indent 6, widest digit 7.
TEST(GridPlaces, OffsetsMoveTheCellsTheTextFollowsTheLastCellsPlace)
{
    GridMetrics m = gridMetrics(12, 12, 5);
    GridPlaces plain = gridPlaces(100, m, 12, 7, false, 16);
    EXPECT_EQ(plain.offsetLeft, 106);
    EXPECT_EQ(plain.cellsLeft, 106);
    EXPECT_EQ(plain.textLeft, 106 + 320);
    GridPlaces shifted = gridPlaces(100, m, 12, 7, true, 16);
    EXPECT_EQ(shifted.offsetLeft, 106);
    EXPECT_EQ(shifted.cellsLeft, 106 + 56 + 8);
    // The 16th cell's place ends at cellsLeft + 15 pitch + cx; one gap (8) after it.
    EXPECT_EQ(shifted.textLeft, shifted.cellsLeft + 15 * 20 + 12 + 8);
}

struct HitCase {
    const char *what;
    int x;
    int y;
    bool on;
    uint32_t position;
};

TEST(GridHitAt, CellsAndCharactersOverTheirWholePlace)
{
    GridMetrics m = gridMetrics(12, 12, 5);  // pitch 20, row height 17
    GridGeometry g = {gridPlaces(0, m, 12, 7, true, 16), m, 6, 30, {0, 30, 600, 200}, 16};
    // cells from 70, text from 390; first shown byte 32; 60 bytes of content; rows 0..9 in view.
    GridSpan span = gridSpan(2, 16, 9, 60);
    const HitCase cases[] = {
        {"first cell's first pixel", 70, 30, true, 32},
        {"the gap after the first cell", 89, 46, true, 32},
        {"the second cell", 90, 30, true, 33},
        {"the row's last cell", 70 + 15 * 20 + 19, 30, true, 47},
        {"between the cells and the text", 70 + 16 * 20, 30, true, 32},  // textLeft is 390
        {"the text's first character", 390, 30, true, 32},
        {"the text's last character", 390 + 15 * 6 + 5, 30, true, 47},
        {"past the text", 390 + 16 * 6, 30, false, 0},
        {"the offset", 69, 30, false, 0},
        {"above the grid", 70, 29, false, 0},
        {"a byte past the content", 70 + 12 * 20, 47, false, 0},
        {"the last byte", 70 + 11 * 20, 47, true, 59},
        {"the last byte's character", 390 + 11 * 6, 47, true, 59},
        {"below the last row", 70, 30 + 2 * 17, false, 0},
        {"right of the text area", 600, 30, false, 0},
    };
    for (const HitCase &c : cases) {
        SCOPED_TRACE(c.what);
        GridHit hit = gridHitAt(g, span, 60, c.x, c.y);
        EXPECT_EQ(hit.on, c.on);
        if (c.on) {
            EXPECT_EQ(hit.position, c.position);
        }
    }
    // Without the text column the characters' places hold nothing.
    g.charAdvance = 0;
    EXPECT_FALSE(gridHitAt(g, span, 60, 392, 30).on);
}

TEST(GridHitAt, ThePlaceHitCutToTheTextArea)
{
    GridMetrics m = gridMetrics(12, 12, 5);
    GridGeometry g = {gridPlaces(0, m, 12, 7, false, 16), m, 6, 10, {0, 10, 330, 40}, 16};
    GridSpan span = gridSpan(0, 16, 1, 1000);
    EXPECT_EQ(gridHitAt(g, span, 1000, 30, 12).place, (Rect{26, 10, 46, 27}));
    // The cut row's place ends at the text area's bottom.
    EXPECT_EQ(gridHitAt(g, span, 1000, 320, 30).place, (Rect{306, 27, 326, 40}));
    // A character of the text column, 6 wide from 326, cut at the text area's right.
    EXPECT_EQ(gridHitAt(g, span, 1000, 327, 12).place, (Rect{326, 10, 330, 27}));
}

TEST(GridHitAt, TheTextAreasBottomEndsTheCutRow)
{
    GridMetrics m = gridMetrics(12, 12, 5);
    GridGeometry g = {gridPlaces(0, m, 12, 7, false, 16), m, 0, 0, {0, 0, 400, 40}, 16};
    GridSpan span = gridSpan(0, 16, 2, 1000);  // rows 0, 1 whole, row 2 cut at 40
    EXPECT_TRUE(gridHitAt(g, span, 1000, 6, 39).on);
    EXPECT_EQ(gridHitAt(g, span, 1000, 6, 39).position, 32u);
    EXPECT_FALSE(gridHitAt(g, span, 1000, 6, 40).on);
}

// A stand-in for the code page's table: pairs of a lead and a trail (0x40 to 0x7E, 0x80 to 0xFC)
// form a character except where the lead is 0x85, a row the code page leaves empty.
uint16_t fakePair(unsigned char lead, unsigned char trail)
{
    if (!leadCapable(lead) || lead == 0x85 || trail < 0x40 || trail == 0x7F || trail > 0xFC)
        return 0;
    return static_cast<uint16_t>(0x4000 + ((lead - 0x81) << 8) + trail);
}

// The row's characters as text: a single character as itself, a pair as "[LLTT]", over places.
std::string shown(const std::vector<unsigned char> &row, bool startsWithTrail)
{
    TextCharacter out[16];
    int n = rowText(row.data(), static_cast<int>(row.size()), startsWithTrail, fakePair, out);
    std::string text;
    int place = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(out[i].place, place);
        place += out[i].width;
        if (out[i].width == 2) {
            char pair[8];
            snprintf(pair, sizeof(pair), "[%02X%02X]", row[static_cast<size_t>(out[i].place)],
                     row[static_cast<size_t>(out[i].place) + 1]);
            EXPECT_EQ(out[i].character, fakePair(row[static_cast<size_t>(out[i].place)],
                                                 row[static_cast<size_t>(out[i].place) + 1]));
            text += pair;
        } else if (out[i].character >= 0xFF61) {
            text += "k";  // a half-width katakana
            EXPECT_EQ(out[i].character, 0xFF61 + row[static_cast<size_t>(out[i].place)] - 0xA1);
        } else {
            text += static_cast<char>(out[i].character);
        }
    }
    EXPECT_EQ(place, static_cast<int>(row.size()));
    return text;
}

TEST(RowText, CharactersPairsAndDots)
{
    struct Case {
        const char *what;
        std::vector<unsigned char> row;
        bool startsWithTrail;
        std::string text;
    };
    const Case cases[] = {
        {"printable ASCII, space to tilde", {0x20, 'P', 'e', 0x7E}, false, " Pe~"},
        {"control bytes and 0x7F, 0x80, 0xA0, 0xFD to 0xFF", {0x00, 0x0A, 0x1F, 0x7F, 0x80, 0xA0, 0xFD, 0xFE, 0xFF},
         false, "........."},
        {"half-width katakana 0xA1 and 0xDF", {0xA1, 0xB1, 0xDF}, false, "kkk"},
        {"a pair within the row", {'a', 0x82, 0xA0, 'b'}, false, "a[82A0]b"},
        {"a lead whose trail is in the next row", {'a', 'b', 0x88}, false, "ab."},
        {"the row's first byte a trail", {0x9F, 'x'}, true, ".x"},
        {"a lead of an empty row of the code page", {0x85, 0x40, 'z'}, false, ".@z"},
        {"a lead before a byte that cannot trail", {0x82, 0x20}, false, ". "},
        {"two lead-capable bytes pair up", {0xE0, 0x81, 0x81}, false, "[E081]."},
        {"a single byte row", {0x41}, false, "A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.row, c.startsWithTrail), c.text);
    }
}

TEST(RowStartsWithTrail, FromTheRunOfLeadCapableBytesBeforeTheRow)
{
    struct Case {
        const char *what;
        std::vector<unsigned char> before;  // the bytes before the row's first byte
        unsigned char first;
        bool trail;
    };
    const Case cases[] = {
        {"the first row", {}, 0x40, false},
        {"one lead before", {'a', 0x82}, 0xA0, true},
        {"a whole pair before", {'a', 0x82, 0x82}, 0xA0, false},
        {"three lead-capable bytes before", {'a', 0x82, 0x82, 0x82}, 0xA0, true},
        {"a lead before a byte that cannot trail", {'a', 0x82}, 0x20, false},
        {"a lead of the code page's empty row", {'a', 0x85}, 0x40, false},
        {"an empty row's lead, then a lead", {'a', 0x85, 0x82}, 0x40, true},
        {"a trail before, not lead-capable", {0x82, 0xA0}, 0x40, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> data = c.before;
        data.push_back(c.first);
        EXPECT_EQ(rowStartsWithTrail(data.data(), static_cast<uint32_t>(c.before.size()), fakePair), c.trail);
    }
}

TEST(RowStartsWithTrail, LooksBackSixtyFourBytesAtMost)
{
    // 63 lead-capable bytes before the row, after an 'a': odd, so the last pairs with the row's first.
    std::vector<unsigned char> data(1, 'a');
    data.insert(data.end(), 63, 0x82);
    data.push_back(0xA0);
    EXPECT_TRUE(rowStartsWithTrail(data.data(), 64, fakePair));
    // 64 of them from the file's start: even, all paired.
    std::vector<unsigned char> even(64, 0x82);
    even.push_back(0xA0);
    EXPECT_FALSE(rowStartsWithTrail(even.data(), 64, fakePair));
    // 65 before: past the look-back, the row starts a character though the run is odd.
    std::vector<unsigned char> longRun(1, 'a');
    longRun.insert(longRun.end(), 65, 0x82);
    longRun.push_back(0xA0);
    EXPECT_FALSE(rowStartsWithTrail(longRun.data(), 66, fakePair));
}

TEST(TipText, AByteAndBothFilesBytes)
{
    char out[128];
    byteTipText(out, sizeof(out), 107204, 0x0A, 0xFF);
    EXPECT_STREQ(out, "位置 0x0001A2C4 (107,204)\r\n① 0A  ② FF");
    byteTipText(out, sizeof(out), 0, -1, 0x00);
    EXPECT_STREQ(out, "位置 0x00000000 (0)\r\n① --  ② 00");
    byteTipText(out, sizeof(out), 4294967295u, 0x41, -1);
    EXPECT_STREQ(out, "位置 0xFFFFFFFF (4,294,967,295)\r\n① 41  ② --");
}

TEST(TipText, AMapPixelRowAndWhereAClickGoes)
{
    char out[128];
    mapTipText(out, sizeof(out), 0x100, 0x1F0, MapTarget{MapTarget::toDifference, 17, 0x112});
    EXPECT_STREQ(out, "0x00000100 - 0x000001F0\r\nクリックすると相違点 0x00000112 へ移動します");
    mapTipText(out, sizeof(out), 0x200, 0x200, MapTarget{MapTarget::toRow, 32, 0});
    EXPECT_STREQ(out, "0x00000200 - 0x00000200\r\nクリックするとこの位置へ移動します");
    mapTipText(out, sizeof(out), 0, 0x30, MapTarget{MapTarget::nowhere, 0, 0});
    EXPECT_STREQ(out, "0x00000000 - 0x00000030\r\n比較していません");
}

}  // namespace
