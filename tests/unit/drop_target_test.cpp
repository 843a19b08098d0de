// Which pane a drop lands in: halves, strict edges, the caption-and-menu shift, both layouts.
#include "select/drop_target.h"

#include <gtest/gtest.h>

namespace {

TEST(DropTarget, PointsLandInThePaneThatHoldsThemStrictly)
{
    // Client 600 x 400, caption and menu 40: side by side the panes span x 0..300 and 300..600,
    // y 40..440 as the test sees them; stacked they span y 40..240 and 240..440.
    struct Case {
        int layout;
        int px;
        int py;
        int pane;
        const char *what;
    };
    const Case cases[] = {
        {0, 150, 200, 0, "left half"},
        {0, 450, 200, 1, "right half"},
        {0, 300, 200, -1, "dividing line"},
        {0, 299, 200, 0, "just left of the line"},
        {0, 301, 200, 1, "just right of the line"},
        {0, 0, 200, -1, "outer left edge"},
        {0, 600, 200, -1, "outer right edge"},
        {0, 599, 200, 1, "inside the right edge"},
        {0, 150, 40, -1, "top edge"},
        {0, 150, 41, 0, "first row inside"},
        {0, 150, 20, -1, "over the caption"},
        {0, 150, 439, 0, "last row inside"},
        {0, 150, 440, -1, "bottom edge"},
        {0, -5, 200, -1, "left of the window"},
        {1, 300, 100, 0, "upper half"},
        {1, 300, 300, 1, "lower half"},
        {1, 300, 240, -1, "dividing line when stacked"},
        {1, 300, 241, 1, "just below the line"},
        {1, 0, 100, -1, "left edge when stacked"},
        {7, 450, 200, 1, "an unknown layout splits side by side"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dropTargetPane(c.layout, {0, 0, 600, 400}, c.px, c.py, 40), c.pane) << c.what;
}

TEST(DropTarget, OddWidthGivesTheSmallerHalfToPaneOne)
{
    // 601 wide: the line is at 300, pane 2 reaches 601.
    EXPECT_EQ(dropTargetPane(0, {0, 0, 601, 400}, 300, 200, 40), -1);
    EXPECT_EQ(dropTargetPane(0, {0, 0, 601, 400}, 600, 200, 40), 1);
    EXPECT_EQ(dropTargetPane(0, {0, 0, 0, 0}, 0, 0, 40), -1) << "a minimised window has no pane";
}

}  // namespace
