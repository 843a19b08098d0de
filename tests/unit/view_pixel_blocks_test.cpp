// Blocks of pixels: plain-colour tests, the block where pixels differ, copies in and out.
#include "view/pixel_blocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PixelBlocks, APlainBlockLiesInsideTheImageAndHasOneColourAllOver)
{
    std::vector<uint32_t> bits(8 * 5, 7);
    bits[2 * 8 + 5] = 9;  // (5, 2)
    PixelImage image = {bits.data(), 8, 5};
    struct Case {
        Rect block;
        bool plain;
    } cases[] = {
        {{0, 0, 8, 2}, true},    // rows above the odd pixel
        {{0, 0, 5, 5}, true},    // columns left of it
        {{5, 2, 6, 3}, true},    // the odd pixel alone
        {{4, 1, 7, 4}, false},   // around it
        {{6, 0, 9, 2}, false},   // past the right edge
        {{-1, 0, 2, 2}, false},  // past the left edge
        {{0, 4, 2, 6}, false},   // past the bottom
        {{3, 3, 3, 4}, false},   // empty
    };
    for (const Case &c : cases) {
        uint32_t colour = 0;
        SCOPED_TRACE(testing::Message() << c.block.left << "," << c.block.top << "," << c.block.right << ","
                                        << c.block.bottom);
        EXPECT_EQ(isPlainBlock(image, c.block, &colour), c.plain);
        if (c.plain) {
            EXPECT_EQ(colour, c.block.left == 5 ? 9u : 7u);
        }
    }
}

TEST(PixelBlocks, TheDifferingBlockHoldsEveryOtherPixelAndCopiesRoundTrip)
{
    std::vector<uint32_t> bits(6 * 4, 0);
    PixelImage image = {bits.data(), 6, 4};
    Rect none = differingBlock(image, 0);
    EXPECT_LE(none.right, none.left);
    bits[1 * 6 + 4] = 1;  // (4, 1)
    bits[3 * 6 + 2] = 2;  // (2, 3)
    Rect found = differingBlock(image, 0);
    EXPECT_EQ(found, (Rect{2, 1, 5, 4}));
    EXPECT_EQ(unionOfBlocks(found, none), found);
    EXPECT_EQ(unionOfBlocks(none, Rect{0, 0, 1, 1}), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(unionOfBlocks(found, Rect{0, 0, 1, 1}), (Rect{0, 0, 5, 4}));

    std::vector<uint32_t> block(3 * 3);
    copyBlockOut(image, 2, 1, 3, 3, block.data());
    std::vector<uint32_t> other(6 * 4, 5);
    PixelImage into = {other.data(), 6, 4};
    copyBlockIn(into, 3, 0, 3, 3, block.data());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 3 && y < 3;
            uint32_t want = inside ? bits[(y + 1) * 6 + (x - 1)] : 5;
            EXPECT_EQ(other[y * 6 + x], want) << x << "," << y;
        }
}

}  // namespace
