// The client split between the panes, the bar areas, and which bars a paint ranges again.
#include "view/layout_math.h"

#include <gtest/gtest.h>

#include <ostream>

// These tests check how the client is split into panes, where a bar stands in its pane, and which
// bars a paint must range again. PaintMemory holds the measures of the last paint, and its
// changedSince answer becomes the first argument of barsToRange, which returns a set of bar bits.
// A paint has to ask changedSince before it calls remember, because remember overwrites the values
// compared. PrintTo stands outside the unnamed namespace so that gtest's argument-dependent lookup
// finds it for Rect.
static void PrintTo(const Rect &r, std::ostream *os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

struct SplitCase {
    int layout;
    Rect client;
    Rect first;
    Rect second;
};

TEST(SplitClientArea, HalvesTruncateSoPaneOneGetsTheSmallerHalf)
{
    // 801 / 2 truncates to 400, so pane one is 400 wide and pane two 401. The second pane starts
    // at the first one's far edge, which leaves no gap. A client one pixel wide gives pane one no
    // width at all.
    const SplitCase cases[] = {
        {0, {0, 0, 801, 500}, {0, 0, 400, 500}, {400, 0, 801, 500}},
        {0, {0, 0, 800, 500}, {0, 0, 400, 500}, {400, 0, 800, 500}},
        {0, {0, 0, 1, 500}, {0, 0, 0, 500}, {0, 0, 1, 500}},
        {1, {0, 0, 800, 601}, {0, 0, 800, 300}, {0, 300, 800, 601}},
        {1, {0, 0, 800, 600}, {0, 0, 800, 300}, {0, 300, 800, 600}},
        {1, {0, 0, 800, 1}, {0, 0, 800, 0}, {0, 0, 800, 1}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << ", client " << testing::PrintToString(c.client));
        PaneRects panes = splitClientArea(c.layout, c.client);
        EXPECT_EQ(panes.first, c.first);
        EXPECT_EQ(panes.second, c.second);
    }
}

TEST(SplitClientArea, LayoutOtherThanStackedIsSideBySide)
{
    const Rect client = {0, 0, 801, 601};
    const Rect first = {0, 0, 400, 601};
    const Rect second = {400, 0, 801, 601};
    // Only 1 stacks the panes. The settings reader keeps a stored layout unchecked, so numbers
    // like these need a defined split too.
    for (int layout : {2, -1, 7}) {
        SCOPED_TRACE(layout);
        PaneRects panes = splitClientArea(layout, client);
        EXPECT_EQ(panes.first, first);
        EXPECT_EQ(panes.second, second);
    }
}

TEST(SplitClientArea, ZeroSizedClientGivesEmptyPanes)
{
    const Rect empty = {0, 0, 0, 0};
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        PaneRects panes = splitClientArea(layout, empty);
        EXPECT_EQ(panes.first, empty);
        EXPECT_EQ(panes.second, empty);
    }
    // Only one dimension zero: the panes are empty along it but still split the other.
    PaneRects flat = splitClientArea(0, {0, 0, 800, 0});
    EXPECT_EQ(flat.first, (Rect{0, 0, 400, 0}));
    EXPECT_EQ(flat.second, (Rect{400, 0, 800, 0}));
}

TEST(BarAreaOf, StandsInThePanesBottomRightCorner)
{
    // The area is measured back from the pane's right and bottom edges: 801 - 16 = 785 and 500 -
    // 474 = 26. The pane's own left and top do not enter into it.
    EXPECT_EQ(barAreaOf({400, 0, 801, 500}, 16, 474), (Rect{785, 26, 801, 500}));
    EXPECT_EQ(barAreaOf({0, 300, 800, 601}, 17, 275), (Rect{783, 326, 800, 601}));
    // A bar not yet sized covers nothing, at the corner.
    EXPECT_EQ(barAreaOf({0, 0, 400, 600}, 0, 0), (Rect{400, 600, 400, 600}));
}

TEST(PaintMemory, FirstPaintIsAChangeForEitherLayout)
{
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        // A new memory for each layout. Even an all-zero paint must count as a change, so the
        // initial state has to differ from any paint tried here.
        PaintMemory memory;
        EXPECT_TRUE(memory.changedSince(layout, 0, 0, {0, 0, 0, 0}));
        // Still a change, because changedSince only compares; nothing is stored until remember is
        // called.
        EXPECT_TRUE(memory.changedSince(layout, 90, 1, {0, 0, 800, 600}));
    }
}

TEST(PaintMemory, RightBottomFontSizeFitAndLayoutEachCountAlone)
{
    const int layout = 0, fontSize = 90, fit = 0;
    const Rect client = {0, 0, 800, 600};
    PaintMemory memory;
    // This one remembered paint is the baseline for all the checks below, each of which alters a
    // single value.
    memory.remember(layout, fontSize, fit, client);

    EXPECT_FALSE(memory.changedSince(layout, fontSize, fit, client));
    EXPECT_TRUE(memory.changedSince(layout, fontSize, fit, {0, 0, 801, 600}));
    EXPECT_TRUE(memory.changedSince(layout, fontSize, fit, {0, 0, 800, 599}));
    EXPECT_TRUE(memory.changedSince(layout, 100, fit, client));
    EXPECT_TRUE(memory.changedSince(layout, fontSize, 1, client));
    EXPECT_TRUE(memory.changedSince(1, fontSize, fit, client));
    // The left and top edges take no part.
    EXPECT_FALSE(memory.changedSince(layout, fontSize, fit, {5, 0, 800, 600}));
    EXPECT_FALSE(memory.changedSince(layout, fontSize, fit, {0, 7, 800, 600}));
}

TEST(PaintMemory, RememberReplacesThePreviousPaint)
{
    PaintMemory memory;
    memory.remember(0, 90, 0, {0, 0, 800, 600});
    memory.remember(1, 120, 1, {0, 0, 640, 480});
    EXPECT_FALSE(memory.changedSince(1, 120, 1, {0, 0, 640, 480}));
    // Only the latest paint is kept, so going back to the first paint's values is a change again.
    EXPECT_TRUE(memory.changedSince(0, 90, 0, {0, 0, 800, 600}));
}

struct BarsCase {
    const char *what;
    bool changed;
    // 0 means linked and 1 unlinked. Other numbers match neither, and the cases below give them a
    // result of their own.
    int scrollUnlinked;
    int overflows1, overflows2;
    int leads1, leads2;
    int bars;
};

TEST(BarsToRange, LinkedUnlinkedAndOddLinkValues)
{
    const int both = rangeBar1 | rangeBar2;
    // When linked and unchanged, the overflow flags only decide whether a single bar is enough;
    // the leader decides which one. With pane 1 overflowing and pane 2 leading, bar 2 is ranged.
    // If neither overflows, both are. A link value such as 5 ranges nothing unless the paint
    // changed.
    const BarsCase cases[] = {
        {"linked, changed", true, 0, 1, 0, 0, 1, both},
        {"linked, unchanged, pane 2 leads", false, 0, 1, 0, 0, 1, rangeBar2},
        {"linked, unchanged, pane 1 leads", false, 0, 0, 1, 1, 0, rangeBar1},
        {"linked, unchanged, both overflow", false, 0, 1, 1, 1, 0, rangeBar1},
        {"linked, neither overflows", false, 0, 0, 0, 0, 1, both},
        {"unlinked, unchanged", false, 1, 1, 0, 0, 1, both},
        {"unlinked, unchanged, no leader", false, 1, 1, 1, 0, 0, both},
        {"unlinked, changed", true, 1, 0, 0, 1, 0, both},
        {"link value 5, unchanged", false, 5, 1, 1, 1, 1, 0},
        {"link value 5, unchanged, nothing overflows", false, 5, 0, 0, 1, 1, 0},
        {"link value 5, changed", true, 5, 0, 0, 0, 0, both},
        {"link value -1, unchanged", false, -1, 0, 0, 1, 0, 0},
    };
    for (const BarsCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(barsToRange(c.changed, c.scrollUnlinked, c.overflows1, c.overflows2, c.leads1, c.leads2), c.bars);
    }
}

// Two paints in a row as the paint runs them: the first ranges both bars, a second that only
// changed the font face (not part of the change test) ranges the leading bar alone.
TEST(BarsToRange, FirstPaintThenFontFaceOnlyPaint)
{
    const int layout = 0, fontSize = 90, fit = 0;
    const Rect client = {0, 0, 800, 600};
    PaintMemory memory;

    bool changed = memory.changedSince(layout, fontSize, fit, client);
    EXPECT_EQ(barsToRange(changed, 0, 1, 0, 1, 0), rangeBar1 | rangeBar2);
    // Remembering comes after the comparison. Done before it, the first paint would match itself,
    // and bar 2 would not be ranged.
    memory.remember(layout, fontSize, fit, client);

    changed = memory.changedSince(layout, fontSize, fit, client);
    EXPECT_FALSE(changed);
    // The arguments are the same as for the first paint except for `changed`, so that flag alone
    // reduces both bars to the leading one.
    EXPECT_EQ(barsToRange(changed, 0, 1, 0, 1, 0), rangeBar1);
}

}  // namespace
