// The last jump's row in view or not, the caption that names its byte, and the frame's edges.
#include "navigate/current_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CurrentRow, InViewFromTheTopRowToTheLastWholeRowAndEndedNever)
{
    struct Case {
        const char *what;
        int held;
        uint32_t row;
        int top;
        int visibleRows;
        bool inView;
    };
    const Case cases[] = {
        {"the top row", 1, 700, 700, 35, true},
        {"the last whole row", 1, 734, 700, 35, true},
        {"the cut row below it", 1, 735, 700, 35, false},
        {"above the top", 1, 699, 700, 35, false},
        {"a pane lower than one row shows its top row", 1, 12, 12, 0, true},
        {"and no other", 1, 13, 12, 0, false},
        {"a negative count likewise", 1, 12, 12, -3, true},
        {"ended", 0, 700, 700, 35, false},
        {"past 2^31 rows", 1, 0x80000005u, 0x7FFFFFF0, 40, true},
        {"far past the view", 1, 0xFFFFFFFFu, 0, 40, false},
    };
    for (const Case &c : cases) {
        CurrentRow row = {c.held, c.row, 0x1234, JumpKind::difference, 0};
        EXPECT_EQ(row.inView(c.top, c.visibleRows), c.inView) << c.what;
    }
}

TEST(CurrentRow, TheCaptionIsTheTitleAndThePositionInEightDigits)
{
    char caption[128];
    differenceCaption(caption, sizeof(caption), "Pelmora", 0xC33);
    EXPECT_STREQ(caption, "Pelmora - 相違点 0x00000C33");
    differenceCaption(caption, sizeof(caption), "比較", 0xFFFFFFFFu);
    EXPECT_STREQ(caption, "比較 - 相違点 0xFFFFFFFF");
    // A buffer too short is cut, never overrun.
    char shortOne[8] = "xxxxxxx";
    differenceCaption(shortOne, 6, "Pelmora", 1);
    EXPECT_EQ(std::string(shortOne), "Pelmo");
    EXPECT_EQ(shortOne[6], 'x');
}

const FrameGaps noGaps = {0, 0, 0, 0};

std::vector<Rect> edgesOf(const Rect &box, const Rect &clip, const FrameGaps &gaps = noGaps)
{
    Rect edges[4];
    int count = frameEdges(box, gaps, clip, edges);
    return std::vector<Rect>(edges, edges + count);
}

// Every pixel the edges cover, once each ('#'; '2' where twice): the frame, cut to the clip.
std::vector<std::string> pixelsOf(const std::vector<Rect> &edges, int width, int height)
{
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (const Rect &e : edges)
        for (int y = e.top; y < e.bottom; ++y)
            for (int x = e.left; x < e.right; ++x) {
                char &at = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                at = at == '.' ? '#' : '2';
            }
    return rows;
}

TEST(CellFrame, WithNoGapTheRingLiesJustInsideTheBoxCutWhereTheCellIsCut)
{
    const Rect all = {-100, -100, 100, 100};
    EXPECT_EQ(pixelsOf(edgesOf({1, 1, 6, 5}, all), 7, 6),
              (std::vector<std::string>{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));
    // The cell cut at the text area's bottom and right: the bottom edge and the right side go.
    EXPECT_EQ(pixelsOf(edgesOf({1, 1, 6, 5}, {1, 1, 5, 4}), 7, 6),
              (std::vector<std::string>{".......", ".####..", ".#.....", ".#.....", ".......", "......."}));
    // Boxes of one pixel's height or width draw each pixel once.
    EXPECT_EQ(pixelsOf(edgesOf({0, 1, 4, 2}, all), 4, 3), (std::vector<std::string>{"....", "####", "...."}));
    EXPECT_EQ(pixelsOf(edgesOf({1, 0, 2, 3}, all), 3, 3), (std::vector<std::string>{".#.", ".#.", ".#."}));
    EXPECT_TRUE(edgesOf({3, 3, 3, 8}, all).empty()) << "an empty box";
    EXPECT_TRUE(edgesOf({1, 1, 6, 5}, {10, 10, 20, 20}).empty()) << "a cell cut away whole";
}

// With gaps the ring goes outside the box, min(2, gap) wide on each side, and leaves every pixel
// of the box as it was; a side without a gap keeps its one pixel inside.
TEST(CellFrame, InTheGapsTheRingLiesOutsideTheBoxAtMostTwoPixelsWide)
{
    struct Case {
        const char *what;
        Rect box;
        FrameGaps gaps;
        Rect clip;
        std::vector<std::string> pixels;
    };
    const Rect all = {-100, -100, 100, 100};
    const Case cases[] = {
        {"gaps of two and more on every side: two pixels out", {2, 2, 5, 4}, {5, 2, 3, 9}, all,
         {"#######", "#######", "##...##", "##...##", "#######", "#######"}},
        {"gaps of one", {1, 1, 4, 3}, {1, 1, 1, 1}, all,
         {"#####.", "#...#.", "#...#.", "#####.", "......"}},
        {"a middle row's cell of a grid with room round it", {2, 2, 5, 4}, {3, 5, 4, 5}, {0, 0, 7, 5},
         {"#######", "#######", "##...##", "##...##", "#######"}},
        {"row 0: its top meets the header band and stays inside", {2, 1, 5, 4}, {2, 0, 2, 2}, all,
         {".......", "#######", "##...##", "##...##", "#######", "#######"}},
        {"a box as wide as the pitch: its sides inside, top and bottom outside", {1, 2, 5, 4}, {0, 2, 0, 2}, all,
         {".####.", ".####.", ".#..#.", ".#..#.", ".####.", ".####.", "......"}},
        {"cut to the text area", {2, 2, 5, 4}, {2, 2, 2, 2}, {1, 1, 6, 5},
         {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pixelsOf(edgesOf(c.box, c.clip, c.gaps), static_cast<int>(c.pixels[0].size()),
                           static_cast<int>(c.pixels.size())),
                  c.pixels)
            << c.what;
    }
}

}  // namespace
