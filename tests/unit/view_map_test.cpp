// The map beside the bars: its column and track, the rows of each pixel row, and what each pixel
// row shows and where a click on it goes.
#include "view/map_math.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "view/layout_math.h"

namespace {

// Marks of `compared` positions with differences at `ones`, with their summary, in blocks of
// exactly the bytes they need.
struct Pair {
    std::vector<unsigned char> bits;
    std::vector<unsigned char> summary;
    MarkBits marks;

    Pair(uint32_t compared, const std::vector<uint32_t> &ones)
        : bits(markBitBytes(compared)), summary(markSummaryBytes(compared))
    {
        for (uint32_t one : ones) {
            bits[one / 8] |= static_cast<unsigned char>(1u << (one % 8));
            summary[one / summaryBlockPositions / 8] |= static_cast<unsigned char>(1u << (one / summaryBlockPositions % 8));
        }
        marks = MarkBits{bits.empty() ? nullptr : bits.data(), summary.empty() ? nullptr : summary.data(), compared};
    }
};

TEST(MapColumn, StandsBetweenTheTextAreaAndTheBarWithTheBarsTrack)
{
    struct Case {
        Rect bar;
        int width, arrow;
        Rect column;
        int trackTop, trackHeight;
    };
    const Case cases[] = {
        {{0, 26, 400, 600}, 16, 16, {376, 26, 384, 600}, 42, 542},
        {{400, 30, 801, 601}, 25, 25, {764, 30, 776, 601}, 55, 521},  // 144 ppi: half of 25 is 12
        {{0, 26, 400, 50}, 16, 16, {376, 26, 384, 50}, 42, 0},        // a bar too short for its buttons
    };
    for (const Case &c : cases) {
        MapColumn map = mapColumnOf(c.bar, c.width, c.arrow);
        EXPECT_EQ(map.column, c.column);
        EXPECT_EQ(map.trackTop, c.trackTop);
        EXPECT_EQ(map.trackHeight, c.trackHeight);
    }
    MapColumn map = mapColumnOf({0, 26, 400, 600}, 16, 16);
    EXPECT_EQ(mapPixelAt(map, 376, 42), 0);
    EXPECT_EQ(mapPixelAt(map, 383, 583), 541);
    EXPECT_EQ(mapPixelAt(map, 380, 41), -1) << "beside the upper button";
    EXPECT_EQ(mapPixelAt(map, 380, 584), -1) << "beside the lower button";
    EXPECT_EQ(mapPixelAt(map, 375, 100), -1) << "the text area";
    EXPECT_EQ(mapPixelAt(map, 384, 100), -1) << "the bar";
    EXPECT_EQ(mapPixelAt(mapColumnOf({0, 26, 400, 50}, 16, 16), 380, 42), -1) << "no track";
}

TEST(MapRows, EachPixelRowStandsForItsShareAndAllTogetherForEveryRow)
{
    struct Case {
        uint32_t rows;
        int height, p;
        uint32_t first, last;
    };
    const Case cases[] = {
        {100, 10, 0, 0, 9},   {100, 10, 9, 90, 99}, {105, 10, 0, 0, 10}, {105, 10, 1, 10, 20},
        {3, 10, 0, 0, 0},     {3, 10, 3, 0, 1},     {3, 10, 4, 1, 1},    {3, 10, 9, 2, 2},
        {1, 542, 541, 0, 0},  {UINT32_C(268435456), 542, 541, 267940187, 268435455},
    };
    for (const Case &c : cases) {
        MapRows rows = mapRowsOf(c.rows, c.height, c.p);
        EXPECT_EQ(rows.first, c.first) << c.rows << "/" << c.height << " p " << c.p;
        EXPECT_EQ(rows.last, c.last) << c.rows << "/" << c.height << " p " << c.p;
    }
    // Together the pixel rows stand for every row in order, and none for a row past the last.
    for (uint32_t total : {1u, 7u, 541u, 542u, 543u, 100000u, UINT32_C(268435456)}) {
        for (int height : {1, 13, 542}) {
            SCOPED_TRACE(std::to_string(total) + "/" + std::to_string(height));
            uint32_t next = 0;
            for (int p = 0; p < height; ++p) {
                MapRows rows = mapRowsOf(total, height, p);
                ASSERT_LE(rows.first, next);
                ASSERT_GE(rows.first + 1, next);
                ASSERT_LE(rows.first, rows.last);
                ASSERT_LT(rows.last, total);
                next = rows.last + 1;
            }
            EXPECT_EQ(next, total);
        }
    }
}

TEST(MapRows, TheBarsRangeButNeverFewerThanTheRowsInView)
{
    struct Case {
        const char *what;
        int nMin, nMax, visibleRows;
        uint32_t rows;
    };
    const Case cases[] = {
        {"nMax - nMin + 1", 34, 96, 34, 63},
        {"a follower carries the leader's range", 34, 268435489, 34, 268435456},
        {"a follower whose pane has more rows in view than the leader's range", 30, 64, 40, 40},
        {"an empty bar: the rows in view", 0, 0, 40, 40},
        {"an empty bar with no row in view", 0, 0, 0, 0},
        {"a negative count of rows in view", 0, 0, -3, 0},
        {"no row in view, content scrollable", 0, 99, 0, 100},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mapRowCount(c.nMin, c.nMax, c.visibleRows), c.rows) << c.what;
}

TEST(MapRun, AShortMarkIsDrawnThreePixelRowsHighInsideTheTrack)
{
    struct Case {
        const char *what;
        MapRun marked;
        int height;
        MapRun drawn;
    };
    const Case cases[] = {
        {"one: one above and one below", {10, 11}, 100, {9, 12}},
        {"two: one below", {10, 12}, 100, {10, 13}},
        {"three and more as they are", {10, 13}, 100, {10, 13}},
        {"a long run", {3, 90}, 100, {3, 90}},
        {"one at the top", {0, 1}, 100, {0, 3}},
        {"one at the bottom", {99, 100}, 100, {97, 100}},
        {"two at the bottom", {98, 100}, 100, {97, 100}},
        {"two at the top", {0, 2}, 100, {0, 3}},
        {"one just above the bottom", {98, 99}, 100, {97, 100}},
        {"a track of two pixel rows", {1, 2}, 2, {0, 2}},
        {"a track of one", {0, 1}, 1, {0, 1}},
        {"nothing", {5, 5}, 100, {5, 5}},
    };
    for (const Case &c : cases) {
        MapRun drawn = mapDrawnRun(c.marked, c.height);
        EXPECT_EQ(drawn.first, c.drawn.first) << c.what;
        EXPECT_EQ(drawn.end, c.drawn.end) << c.what;
    }
}

// What the column shows, pixel row by pixel row: 'D' the differing colour, '.' the track's,
// ' ' the window's (no comparison stands there).
std::string shadesOf(const MapMarks &source, uint32_t rows, int height)
{
    std::string shown;
    for (int p = 0; p < height; ++p) {
        MapShade shade = mapShadeOf(source, rows, height, p);
        shown += shade == mapDiffers ? 'D' : shade == mapEqual ? '.' : ' ';
    }
    return shown;
}

TEST(MapShade, EachPixelRowIsMarkedWhereAndOnlyWhereOneOfItsRowsHoldsADifference)
{
    const uint32_t mib64 = 64u << 20;  // 4 Mi rows: 419430.4 a pixel row of ten
    struct Case {
        const char *what;
        uint32_t compared;
        std::vector<uint32_t> ones;
        uint32_t rows;  // of the bar's range
        const char *shown;
    };
    const Case cases[] = {
        {"one difference in the first row", 1600, {15}, 100, "D........."},
        {"one in the last row", 1600, {1584}, 100, ".........D"},
        {"one byte in a 64 MiB pair", mib64, {mib64 / 2 + 3}, mib64 / 16, ".....D...."},
        {"one byte in the last row of a 64 MiB pair", mib64, {mib64 - 1}, mib64 / 16, ".........D"},
        // Rows 419430 and 419431 fall on pixel rows 0 and 1, ten of 4 Mi rows.
        {"neighbouring pixel rows", mib64, {419430 * 16 + 15, 419431 * 16}, mib64 / 16, "DD........"},
        {"equal throughout", mib64, {}, mib64 / 16, ".........."},
        {"the longer file's tail", 800, {100}, 100, "D....     "},
        {"a tail row partly compared", 808, {}, 100, "......    "},
        {"one pane empty", 0, {}, 100, "          "},
        // Pixel rows 2 to 4 each stand for row 1: row 2 for rows 0 and 1, where 0.8 to 1.2 of a row falls.
        {"fewer rows than pixels", 64, {20}, 4, "..DDD....."},
        {"no rows", 0, {}, 0, "          "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair(c.compared, c.ones);
        EXPECT_EQ(shadesOf({&pair.marks, 16}, c.rows, 10), c.shown);
    }
}

// A pair that fits its pane: the track stands for the rows in view, so the one row's difference
// marks the top of the track, and the rows below the content are no comparison.
TEST(MapShade, APairOfOneRowMarksOnlyItsOwnShareOfTheTrack)
{
    Pair pair(16, {5});
    EXPECT_EQ(shadesOf({&pair.marks, 16}, mapRowCount(0, 0, 40), 10), "D         ");
    Pair three(48, {40});
    EXPECT_EQ(shadesOf({&three.marks, 16}, mapRowCount(0, 0, 5), 10), "....DD    ");
}

TEST(MapTarget, AClickGoesToTheFirstDifferenceOfItsRowsOrOfTheNearestMarkWithinTwoOrToItsFirstRow)
{
    Pair pair(1600, {35, 36, 700, 1500});  // rows 2, 43 and 93 of 100
    MapMarks source = {&pair.marks, 16};
    struct Case {
        const char *what;
        uint32_t rows;
        int height, p;
        MapTarget::Kind kind;
        uint32_t row, position;
    };
    // Ten rows a pixel row on a track of 10: the marks at pixel rows 0, 4 and 9. On one of 20,
    // five a pixel row: the marks at 0, 8 and 18.
    const Case cases[] = {
        {"on a mark", 100, 10, 0, MapTarget::toDifference, 2, 35},
        {"on the middle mark", 100, 10, 4, MapTarget::toDifference, 43, 700},
        {"on the last mark", 100, 10, 9, MapTarget::toDifference, 93, 1500},
        {"one below a mark", 100, 10, 1, MapTarget::toDifference, 2, 35},
        {"one above a mark", 100, 10, 3, MapTarget::toDifference, 43, 700},
        {"two from marks above and below: the upper", 100, 10, 2, MapTarget::toDifference, 2, 35},
        {"two below a mark", 100, 10, 6, MapTarget::toDifference, 43, 700},
        {"two above a mark, three below the other", 100, 10, 7, MapTarget::toDifference, 93, 1500},
        {"three from every mark: its first row", 100, 20, 3, MapTarget::toRow, 15, 0},
        {"three from every mark again", 100, 20, 5, MapTarget::toRow, 25, 0},
        {"two above the middle mark", 100, 20, 6, MapTarget::toDifference, 43, 700},
        {"one past the compared rows, below a mark", 200, 10, 5, MapTarget::toDifference, 93, 1500},
        {"past the compared rows and out of reach", 200, 10, 9, MapTarget::nowhere, 0, 0},
        {"off the track", 100, 10, -1, MapTarget::nowhere, 0, 0},
    };
    for (const Case &c : cases) {
        MapTarget target = mapTargetOf(source, c.rows, c.height, c.p);
        EXPECT_EQ(target.kind, c.kind) << c.what;
        EXPECT_EQ(target.row, c.row) << c.what;
        EXPECT_EQ(target.position, c.position) << c.what;
    }
}

TEST(PaintMemory, TurningTheMapOnOrOffIsAChange)
{
    PaintMemory memory;
    EXPECT_FALSE(memory.mapChangedSince(0));
    EXPECT_TRUE(memory.mapChangedSince(1));
    memory.lastMapHidden = 1;
    EXPECT_TRUE(memory.mapChangedSince(0));
    EXPECT_FALSE(memory.mapChangedSince(5)) << "off either way";
}

}  // namespace
