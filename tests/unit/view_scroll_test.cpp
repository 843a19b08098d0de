// Scroll-bar ranges, the control's clamp, the first row painted, scroll requests and the leading bar.
#include "view/scroll_math.h"

#include <gtest/gtest.h>

#include <stdint.h>

namespace {

// Runs the scroll arithmetic the way a scroll bar would use it: rangeFor proposes a range,
// clampScroll holds it as the control does, and firstRowOf turns the held position into the row at
// the top. Positions are shifted by the rows in view, so nMin equals that count and stands for row
// 0. Requests from scrollStep pass through the same clamp before their final position is compared.
// The last test decides separately which pane's bar leads.
ScrollValues values(int nMin, int nMax, unsigned nPage, int nPos, int nTrackPos = 0)
{
    return {nMin, nMax, nPage, nPos, nTrackPos};
}

// The range of a bar for its content, held by the control's clamp as a SetScrollInfo would.
ScrollValues rangedAndClamped(uint32_t size, int visibleRows, const ScrollValues &old)
{
    // The old page serves as the old number of rows in view, so position 70 with page 30 means row
    // 40. old must therefore be a state whose page and position belong together.
    ScrollRange range = rangeFor(size, 16, visibleRows, old.nPage, old.nPos);
    return clampScroll(range.values);
}

struct RangeCase {
    const char *what;
    uint32_t size;
    int visibleRows;
    // Set when the bar has nothing to scroll; the expected values are then all zero.
    bool empty;
    int nMin;
    int nMax;
    unsigned nPage;
};

TEST(RangeFor, RangeAndPageFromRowsAndRowsInView)
{
    // nMax is nMin + rows - 1: 1000 bytes make 63 rows, so 34 in view give 34 to 96. Negative rows
    // in view yield an empty range here, although contentOverflows reports an overflow for them.
    const RangeCase cases[] = {
        {"no content", 0, 10, true, 0, 0, 0},
        {"no content, no row in view", 0, 0, true, 0, 0, 0},
        {"as many rows as in view", 160, 10, true, 0, 0, 0},
        {"fewer rows than in view", 17, 10, true, 0, 0, 0},
        {"one row more than in view", 161, 10, false, 10, 20, 10},
        {"17 bytes, one row in view", 17, 1, false, 1, 2, 1},
        {"no whole row in view", 17, 0, false, 0, 1, 0},
        {"1000 bytes, 34 rows in view", 1000, 34, false, 34, 96, 34},
        {"negative rows in view", 1000, -1, true, 0, 0, 0},
        {"very negative rows in view", 4294967295u, -100, true, 0, 0, 0},
        {"largest content", 4294967295u, 34, false, 34, 268435489, 34},
        {"2 GiB of content", 0x80000000u, 100, false, 100, 134217827, 100},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScrollRange range = rangeFor(c.size, 16, c.visibleRows, 0, 0);
        EXPECT_EQ(range.empty, c.empty);
        EXPECT_EQ(range.values.nMin, c.nMin);
        EXPECT_EQ(range.values.nMax, c.nMax);
        EXPECT_EQ(range.values.nPage, c.nPage);
    }
}

TEST(RangeFor, EmptyRangeIsAllZerosWhateverTheOldPosition)
{
    // 10 rows hold the 160 bytes exactly, and -1 is the negative case; both must drop the old
    // position 70.
    for (int visibleRows : {10, -1}) {
        SCOPED_TRACE(visibleRows);
        ScrollRange range = rangeFor(160, 16, visibleRows, 34, 70);
        EXPECT_TRUE(range.empty);
        EXPECT_EQ(range.values.nMin, 0);
        EXPECT_EQ(range.values.nMax, 0);
        EXPECT_EQ(range.values.nPage, 0u);
        EXPECT_EQ(range.values.nPos, 0);
    }
    ScrollRange none = rangeFor(0, 16, 10, 34, 70);
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.values.nPos, 0);
}

TEST(RangeFor, AfterAResetTheViewStartsAtRowZero)
{
    for (int visibleRows : {0, 1, 10, 34}) {
        SCOPED_TRACE(visibleRows);
        ScrollRange range = rangeFor(1000, 16, visibleRows, 0, 0);
        ASSERT_FALSE(range.empty);
        // Old page 0 and old position 0 mean row 0, so the new position is just the shift by the
        // rows in view.
        EXPECT_EQ(range.values.nPos, visibleRows);
        EXPECT_EQ(firstRowOf(clampScroll(range.values).nPos, visibleRows), 0);
    }
}

// 100 rows of content, 30 in view, scrolled so that row 40 is first.
TEST(RangeFor, KeepsTheFirstRowAcrossAChangeOfRowsInView)
{
    const uint32_t size = 100 * 16;
    // 100 rows with 30 in view range from 30 to 129, and the last allowed position is 129 - 30 + 1
    // = 100, so 70 survives the clamp.
    const ScrollValues scrolled = clampScroll({30, 129, 30, 70, 0});
    ASSERT_EQ(firstRowOf(scrolled.nPos, 30), 40);

    // 60 is the largest count that can keep row 40 first, since 40 + 60 = 100 reaches the last row
    // exactly.
    for (int visibleRows : {20, 60, 1, 0}) {
        SCOPED_TRACE(visibleRows);
        ScrollValues after = rangedAndClamped(size, visibleRows, scrolled);
        EXPECT_EQ(firstRowOf(after.nPos, visibleRows), 40);
    }
    // Row 40 can no longer be first: the view shows the last rows.
    for (int visibleRows : {61, 70, 99}) {
        // With 61 rows in view, row 40 would need position 101, but the range 61 to 160 allows 100
        // at most, which is row 39.
        SCOPED_TRACE(visibleRows);
        ScrollValues after = rangedAndClamped(size, visibleRows, scrolled);
        EXPECT_EQ(firstRowOf(after.nPos, visibleRows), 100 - visibleRows);
    }
}

TEST(RangeFor, KeepsTheFirstRowWhenTheContentShrinks)
{
    const ScrollValues scrolled = clampScroll({30, 129, 30, 70, 0});
    // 80 rows allow positions up to 80, so 70 stays. 60 rows allow up to 60, so 70 falls back to
    // 60, which is row 30.
    EXPECT_EQ(firstRowOf(rangedAndClamped(80 * 16, 30, scrolled).nPos, 30), 40);
    EXPECT_EQ(firstRowOf(rangedAndClamped(60 * 16, 30, scrolled).nPos, 30), 30);
}

struct ClampCase {
    const char *what;
    ScrollValues in;
    int nMin;
    int nMax;
    unsigned nPage;
    int nPos;
};

TEST(ClampScroll, PageWithinRangeAndPositionWithinAllowedPositions)
{
    // The page is first limited to the length of the range, then the position to nMax - (nPage -
    // 1), or to nMax without a page: 100 - 9 = 91. An inverted range becomes 0 to 0, one position
    // long, which cuts page 40 to 1. In the last case nMax + 1 would overflow an int if it were
    // formed before subtracting the page.
    const ClampCase cases[] = {
        {"position past the last allowed", values(0, 100, 10, 95), 0, 100, 10, 91},
        {"last allowed position", values(0, 100, 10, 91), 0, 100, 10, 91},
        {"page larger than the range", values(0, 100, 200, 50), 0, 100, 101, 0},
        {"position below the range", values(10, 109, 10, 3), 10, 109, 10, 10},
        {"negative position", values(10, 109, 10, -5), 10, 109, 10, 10},
        {"no page: up to nMax", values(0, 62, 0, 70), 0, 62, 0, 62},
        {"page of one: up to nMax", values(1, 2, 1, 5), 1, 2, 1, 2},
        {"inverted range", values(5, 3, 1, 7), 0, 0, 1, 0},
        {"inverted range, large page", values(50, -50, 40, -9), 0, 0, 1, 0},
        {"range at the top of int", values(34, 2147483647, 34, 2147483647), 34, 2147483647, 34, 2147483614},
    };
    for (const ClampCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScrollValues out = clampScroll(c.in);
        EXPECT_EQ(out.nMin, c.nMin);
        EXPECT_EQ(out.nMax, c.nMax);
        EXPECT_EQ(out.nPage, c.nPage);
        EXPECT_EQ(out.nPos, c.nPos);
    }
}

TEST(FirstRowOf, PositionLessTheBarsFirstPositionNeverNegative)
{
    // 17 bytes, one row in view: positions 1 and 2 show rows 0 and 1.
    EXPECT_EQ(firstRowOf(1, 1), 0);
    EXPECT_EQ(firstRowOf(2, 1), 1);
    EXPECT_EQ(firstRowOf(70, 30), 40);
    // With no whole row in view the position is the row.
    EXPECT_EQ(firstRowOf(0, 0), 0);
    EXPECT_EQ(firstRowOf(62, 0), 62);
    // An empty bar, and positions below the rows in view.
    EXPECT_EQ(firstRowOf(0, 34), 0);
    EXPECT_EQ(firstRowOf(5, 10), 0);
    // The plain int difference would overflow here, which is undefined behaviour, so the
    // subtraction needs a wider type or a check beforehand.
    EXPECT_EQ(firstRowOf(-2147483647 - 1, 2147483647), 0);
}

struct StepCase {
    const char *what;
    // The scroll bar request codes of Windows, SB_LINEUP (0) to SB_ENDSCROLL (8).
    int code;
    int nPos;
    // Counts for thumb track (5) alone; the other requests start from nPos.
    int nTrackPos;
    // False when the request leaves the bar alone; written and settled are then not compared.
    bool acts;
    int written;  // the position written, when the request acts
    int settled;  // the position after the control's clamp, when the request acts
};

// A bar of 100 rows with 10 in view: positions 10 (top) to 100 (bottom), nMax 109.
TEST(ScrollStep, EveryRequestCode)
{
    // Moving down is refused at nMax, not at the last allowed position. Line down at 100 thus
    // still acts and writes 101, which the clamp takes back to 100. Page down from 105 would reach
    // 115, is lowered to 109 and settles at 100.
    const StepCase cases[] = {
        {"line up at the top", 0, 10, 0, false, 0, 0},
        {"line up", 0, 11, 0, true, 10, 10},
        {"line down at the bottom", 1, 100, 0, true, 101, 100},
        {"line down", 1, 50, 0, true, 51, 51},
        {"line down at nMax", 1, 109, 0, false, 0, 0},
        {"page up at the top", 2, 10, 0, false, 0, 0},
        {"page up", 2, 50, 0, true, 40, 40},
        {"page up raised to nMin", 2, 15, 0, true, 10, 10},
        {"page down", 3, 50, 0, true, 60, 60},
        {"page down from one row above the bottom", 3, 99, 0, true, 109, 100},
        {"page down at the bottom", 3, 100, 0, true, 109, 100},
        {"page down lowered to nMax", 3, 105, 0, true, 109, 100},
        {"page down at nMax", 3, 109, 0, false, 0, 0},
        {"thumb released", 4, 50, 70, false, 0, 0},
        {"thumb track", 5, 50, 70, true, 70, 70},
        {"thumb track to the top", 5, 50, 10, true, 10, 10},
        {"thumb track, not moved", 5, 50, 50, false, 0, 0},
        {"top", 6, 50, 70, false, 0, 0},
        {"bottom", 7, 50, 70, false, 0, 0},
        {"end of scroll", 8, 50, 70, false, 0, 0},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.what);
        const ScrollValues state = values(10, 109, 10, c.nPos, c.nTrackPos);
        ScrollStep step = scrollStep(c.code, state);
        EXPECT_EQ(step.acts, c.acts);
        // A wrong acts is already reported above; comparing positions as well would only add
        // noise.
        if (c.acts && step.acts) {
            EXPECT_EQ(step.nPos, c.written);
            ScrollValues written = state;
            written.nPos = step.nPos;
            EXPECT_EQ(clampScroll(written).nPos, c.settled);
        }
    }
}

TEST(ScrollStep, SmallPagesAndNoPage)
{
    // 17 bytes, one row in view: line down at the bottom is at nMax and does nothing.
    EXPECT_FALSE(scrollStep(1, values(1, 2, 1, 2)).acts);
    // Page down is refused at nMax just as line down is.
    EXPECT_FALSE(scrollStep(3, values(1, 2, 1, 2)).acts);
    ScrollStep up = scrollStep(2, values(1, 2, 1, 2));
    EXPECT_TRUE(up.acts);
    EXPECT_EQ(up.nPos, 1);

    // No whole row in view: page requests move by nothing but still act.
    ScrollStep pageDown = scrollStep(3, values(0, 62, 0, 30));
    // Whether a page request acts depends on where the position stands, not on whether it moves:
    // 30 lies below nMax 62, so the same value is written again. Thumb track differs and does
    // nothing when the position is unchanged.
    EXPECT_TRUE(pageDown.acts);
    EXPECT_EQ(pageDown.nPos, 30);
    ScrollStep pageUp = scrollStep(2, values(0, 62, 0, 30));
    EXPECT_TRUE(pageUp.acts);
    EXPECT_EQ(pageUp.nPos, 30);

    // An empty bar: nothing moves it.
    for (int code = 0; code <= 8; ++code) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(scrollStep(code, values(0, 0, 0, 0)).acts);
    }
}

TEST(ScrollStep, LargePageStaysWithinTheRange)
{
    // 2147483600 + 2147483647 does not fit an int and would wrap to -49, so the sum has to be
    // limited to nMax without overflowing. Page up below mirrors this at the lowest int.
    ScrollStep down = scrollStep(3, values(34, 2147483647, 2147483647u, 2147483600));
    EXPECT_TRUE(down.acts);
    EXPECT_EQ(down.nPos, 2147483647);
    ScrollStep up = scrollStep(2, values(-2147483647 - 1, 0, 2147483647u, -2147483600));
    EXPECT_TRUE(up.acts);
    EXPECT_EQ(up.nPos, -2147483647 - 1);
}

struct LeadCase {
    const char *what;
    bool content1;
    bool content2;
    uint32_t size1;
    uint32_t size2;
    int leads1;
    int leads2;
};

TEST(LeadingBars, LargerContentLeadsPaneTwoOnATie)
{
    // The content flags only tell whether either pane is loaded; if neither is, both lead.
    // Otherwise the sizes alone decide, which is why pane 2 leads at 0 against 0 even when only
    // pane 1 is loaded. Compared as signed numbers, 0x80000000 would be negative and lose to 1.
    const LeadCase cases[] = {
        {"neither pane has content", false, false, 0, 0, 1, 1},
        {"pane 1 larger", true, true, 1000, 17, 1, 0},
        {"pane 2 larger", true, true, 17, 1000, 0, 1},
        {"equal sizes", true, true, 1000, 1000, 0, 1},
        {"both empty files", true, true, 0, 0, 0, 1},
        {"only pane 1 loaded", true, false, 1000, 0, 1, 0},
        {"only pane 2 loaded", false, true, 0, 1000, 0, 1},
        {"only pane 1 loaded, empty file", true, false, 0, 0, 0, 1},
        {"sizes compared unsigned", true, true, 0x80000000u, 1, 1, 0},
        {"sizes compared unsigned, pane 2", true, true, 1, 0xFFFFFFFFu, 0, 1},
    };
    for (const LeadCase &c : cases) {
        SCOPED_TRACE(c.what);
        LeadingBars leads = leadingBars(c.content1, c.content2, c.size1, c.size2);
        EXPECT_EQ(leads.leads1, c.leads1);
        EXPECT_EQ(leads.leads2, c.leads2);
    }
}

}  // namespace
