// Ink kept from a drawing on a plain background and written back over the same background.
#include "view/ink_runs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const uint32_t paper = 0x00FFFFFF;

struct Picture {
    int width;
    int height;
    std::vector<uint32_t> bits;

    Picture(int w, int h, uint32_t fill) : width(w), height(h), bits(static_cast<size_t>(w) * h, fill) {}
    PixelImage image() { return {bits.data(), width, height}; }
    uint32_t &at(int x, int y) { return bits[static_cast<size_t>(y) * width + x]; }
};

TEST(InkRuns, WrittenOverTheSameBackgroundGivesBackTheDrawingInsideTheArea)
{
    Picture drawn(9, 6, paper);
    // Runs at both ends of a row, a lone pixel, a whole row, and ink outside the area.
    drawn.at(1, 1) = 1;
    drawn.at(2, 1) = 2;
    drawn.at(7, 1) = 3;
    drawn.at(4, 2) = 4;
    for (int x = 1; x < 8; ++x)
        drawn.at(x, 3) = 0x00FF0000u + x;
    drawn.at(0, 0) = 5;
    drawn.at(8, 5) = 6;
    Rect area = {1, 1, 8, 5};
    InkRuns ink;
    ASSERT_TRUE(ink.take(drawn.image(), area, paper));
    EXPECT_EQ(ink.runCount, 4u);

    Picture again(9, 6, paper);
    ink.write(again.image());
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            EXPECT_EQ(again.at(x, y), inside ? drawn.at(x, y) : paper) << x << "," << y;
        }
    ink.clear();
    EXPECT_EQ(ink.runCount, 0u);
    EXPECT_EQ(ink.runs, nullptr);
}

TEST(InkRuns, AreasAndImagesThatDoNotMatchAreCutNotOverrun)
{
    Picture drawn(6, 4, paper);
    drawn.at(0, 0) = 1;
    drawn.at(5, 3) = 2;
    InkRuns ink;
    ASSERT_TRUE(ink.take(drawn.image(), Rect{-3, -2, 40, 30}, paper));
    EXPECT_EQ(ink.runCount, 2u);
    // A smaller image than the one taken from: what lies past its edges is left out.
    Picture smaller(5, 3, paper);
    ink.write(smaller.image());
    EXPECT_EQ(smaller.at(0, 0), 1u);
    for (size_t k = 1; k < smaller.bits.size(); ++k)
        EXPECT_EQ(smaller.bits[k], paper);
    // Taking again starts afresh; an empty area keeps nothing.
    ASSERT_TRUE(ink.take(drawn.image(), Rect{3, 1, 3, 4}, paper));
    EXPECT_EQ(ink.runCount, 0u);
    ink.clear();
}

}  // namespace
