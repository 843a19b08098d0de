// Pane geometry: header band, text area, rows that fit, overflow, cell placement and painted rows.
#include "view/font_math.h"
#include "view/pane_metrics.h"

#include <gtest/gtest.h>

#include <stdint.h>

#include <ostream>

// Checks the arithmetic that lays out a pane, with plain numbers and no window. The bands give the
// text area, its height gives the whole rows, and that row count feeds the overflow test and the
// span of bytes to paint. The two worked examples follow this chain from end to end, and the later
// tests push each step to its limits. PrintTo is found by GoogleTest through argument lookup and
// makes a failed Rect comparison readable.
static void PrintTo(const Rect &r, std::ostream *os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// Pane (0, 0, 400, 600), a 16-pixel bar, header "FF" 13 high, grid "FF" 12 x 12, row gap 5,
// fitted to the width.
TEST(PaneMetrics, WorkedExample)
{
    // The header takes twice the font height, 2 * 13 = 26. barRect keeps the pane's full width;
    // only the text area gives up the 16 pixels, so its right edge is 400 - 16 = 384.
    PaneBands bands = placeBands({0, 0, 400, 600}, 13, 16);
    EXPECT_EQ(bands.headerHeight, 26);
    EXPECT_EQ(bands.barRect, (Rect{0, 26, 400, 600}));
    EXPECT_EQ(bands.textArea, (Rect{0, 26, 384, 600}));

    const int width = bands.textArea.right - bands.textArea.left;
    FontRequest grid = gridFontRequest(0, 90, 1, width);
    EXPECT_STREQ(grid.face, "ＭＳ ゴシック");
    EXPECT_EQ(grid.size, 12);
    EXPECT_EQ(grid.exact, 1);

    // The height is 600 - 26 = 574, and (574 + 5) / 17 gives 34 whole rows.
    const int visibleRows = rowsThatFit(bands.textArea.bottom - bands.textArea.top, 12, 5);
    EXPECT_EQ(visibleRows, 34);

    GridMetrics metrics = gridMetrics(12, 12, 5);
    EXPECT_EQ(metrics.indent, 6);
    EXPECT_EQ(metrics.pitch, 20);
    EXPECT_EQ(metrics.rowHeight, 17);

    // 1000 bytes fill 63 rows of 16, more than the 34 in view.
    EXPECT_EQ(contentOverflows(1000, 16, visibleRows), 1);
}

// The same fonts in a pane (0, 0, 400, 610): 34 whole rows and an extra one cut at the bottom.
TEST(PaneMetrics, WorkedExampleWithAPartialRow)
{
    PaneBands bands = placeBands({0, 0, 400, 610}, 13, 16);
    EXPECT_EQ(bands.textArea, (Rect{0, 26, 384, 610}));
    const int visibleRows = rowsThatFit(bands.textArea.bottom - bands.textArea.top, 12, 5);
    EXPECT_EQ(visibleRows, 34);

    // The height of 584 still holds 34 whole rows, which take 34 * 17 = 578 pixels and leave 6 for
    // the cut row. end counts whole rows only, 34 * 16 = 544, while rows includes the extra one.
    GridSpan span = gridSpan(0, 16, visibleRows, 1000);
    EXPECT_EQ(span.first, 0);
    EXPECT_EQ(span.end, 544);
    EXPECT_EQ(span.rows, 35);
    EXPECT_EQ(span.clippedRow, 34);
    // The extra row starts 6 pixel rows above the text area's bottom.
    EXPECT_EQ(bands.textArea.top + span.clippedRow * gridMetrics(12, 12, 5).rowHeight, 604);
}

TEST(PlaceBands, OffsetPaneAndDegenerateSizes)
{
    // The header is added to the pane's own top, 300 + 32 = 332, not measured from zero.
    PaneBands stacked = placeBands({0, 300, 800, 601}, 16, 17);
    EXPECT_EQ(stacked.headerHeight, 32);
    EXPECT_EQ(stacked.barRect, (Rect{0, 332, 800, 601}));
    EXPECT_EQ(stacked.textArea, (Rect{0, 332, 783, 601}));

    // A pane narrower than its bar and lower than its header: the text area turns inside out.
    PaneBands tiny = placeBands({400, 0, 410, 20}, 20, 16);
    // The edges are not clamped: top 0 + 40 passes bottom 20, and right 410 - 16 = 394 falls left
    // of 400.
    EXPECT_EQ(tiny.barRect, (Rect{400, 40, 410, 20}));
    EXPECT_EQ(tiny.textArea, (Rect{400, 40, 394, 20}));
}

TEST(RowsThatFit, GapBelowTheLastRowIsNotNeeded)
{
    // Rows of 12 pixels with 5 between them.
    const int cases[][2] = {{11, 0}, {12, 1}, {28, 1}, {29, 2}, {46, 3}, {574, 34}, {0, 0}, {-5, 0}, {-20, -1},
                            {-22, -1}, {-23, -2}};
    // The quotient (height + 5) / 17 rounds towards minus infinity, unlike C++ integer division:
    // -20 gives -15 / 17, hence -1, and -23 gives -18 / 17, hence -2.
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(rowsThatFit(c[0], 12, 5), c[1]);
    }
    // Without a gap every cy pixels hold a row.
    EXPECT_EQ(rowsThatFit(35, 12, 0), 2);
    EXPECT_EQ(rowsThatFit(36, 12, 0), 3);
}

struct OverflowCase {
    uint32_t size;
    int visibleRows;
    int overflows;
};

TEST(ContentOverflows, MoreRowsThanInView)
{
    // Overflow means strictly more bytes than rows * 16, and the product must not wrap: 268435456
    // * 16 is 4294967296, which is 0 in 32 bits. With -1 rows even zero bytes overflow.
    const OverflowCase cases[] = {
        {34 * 16, 34, 0},
        {34 * 16 + 1, 34, 1},
        {1000, 34, 1},
        {1000, 63, 0},
        {0, 0, 0},
        {1, 0, 1},
        {0, -1, 1},
        {1, -1, 1},
        // Sizes past 2 GiB count as unsigned.
        {4294967295u, 268435456, 0},
        {4294967295u, 268435455, 1},
        {0x80000000u, 134217728, 0},
        {0x80000001u, 134217728, 1},
    };
    for (const OverflowCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.visibleRows << " rows");
        EXPECT_EQ(contentOverflows(c.size, 16, c.visibleRows), c.overflows);
    }
}

TEST(GridMetrics, IndentHalvesAndPitchTruncates)
{
    // The expected pitches equal 1.7 times cx with the fraction dropped: 13 gives 22.1, so 22, and
    // 7 gives 11.9, so 11.
    struct {
        int cx;
        int indent;
        int pitch;
    } const cases[] = {{12, 6, 20}, {13, 6, 22}, {7, 3, 11}, {16, 8, 27}, {1, 0, 1}, {0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cx);
        GridMetrics m = gridMetrics(c.cx, 9, 3);
        EXPECT_EQ(m.indent, c.indent);
        EXPECT_EQ(m.pitch, c.pitch);
        EXPECT_EQ(m.rowHeight, 12);
    }
}

struct SpanCase {
    const char *what;
    int firstRow;
    int visibleRows;
    uint32_t size;
    int64_t first;
    // Exclusive byte index after the whole rows in view; it is not cut to the content's size and
    // lies below first when visibleRows is negative.
    int64_t end;
    // Rows to paint, the clipped one included; at least 1 even for empty content.
    int rows;
    // Counted from the first painted row, or -1 when no extra row is cut.
    int clippedRow;
};

TEST(GridSpan, RowsPaintedAndTheClippedExtraRow)
{
    // 1000 bytes make 63 rows. From row 1 there are 62 left, so 34 whole rows and a clipped one
    // are painted; from row 29 exactly 34 are left and nothing is clipped.
    const SpanCase cases[] = {
        {"17 bytes, one row in view", 0, 1, 17, 0, 16, 2, 1},
        {"17 bytes, room to spare", 0, 10, 17, 0, 160, 2, -1},
        {"exactly a row", 0, 10, 16, 0, 160, 1, -1},
        {"exactly the rows in view", 0, 2, 32, 0, 32, 2, -1},
        {"one byte past the rows in view", 0, 2, 33, 0, 32, 3, 2},
        {"last rows of 1000 bytes", 29, 34, 1000, 464, 1008, 34, -1},
        {"one row down in 1000 bytes", 1, 34, 1000, 16, 560, 35, 34},
        {"no whole row in view", 0, 0, 100, 0, 0, 1, 0},
        {"no whole row in view, scrolled", 3, 0, 100, 48, 48, 1, 0},
        {"negative rows in view", 0, -1, 100, 0, -16, 1, -1},
        {"more negative rows in view", 2, -3, 100, 32, -16, 1, -1},
        {"first row beyond the content", 100, 34, 1000, 1600, 2144, 1, -1},
        {"first row at the content's end", 4, 2, 64, 64, 96, 1, -1},
        {"empty content", 0, 10, 0, 0, 160, 1, -1},
    };
    for (const SpanCase &c : cases) {
        SCOPED_TRACE(c.what);
        GridSpan span = gridSpan(c.firstRow, 16, c.visibleRows, c.size);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.end, c.end);
        EXPECT_EQ(span.rows, c.rows);
        EXPECT_EQ(span.clippedRow, c.clippedRow);
    }
}

TEST(GridSpan, ByteIndicesPastTwoGibibytes)
{
    // The largest size makes 268435456 rows. Rounding up by adding 15 in 32 bits would wrap to 14
    // and lose them all.
    const uint32_t size = 4294967295u;
    GridSpan middle = gridSpan(200000000, 16, 34, size);
    EXPECT_EQ(middle.first, INT64_C(3200000000));
    EXPECT_EQ(middle.end, INT64_C(3200000544));
    EXPECT_EQ(middle.rows, 35);
    EXPECT_EQ(middle.clippedRow, 34);

    // The last row holds the final 15 bytes.
    GridSpan last = gridSpan(268435455, 16, 34, size);
    EXPECT_EQ(last.first, INT64_C(4294967280));
    EXPECT_EQ(last.rows, 1);
    EXPECT_EQ(last.clippedRow, -1);

    // The last 34 rows, as the bar's bottom position shows them.
    GridSpan bottom = gridSpan(268435456 - 34, 16, 34, size);
    EXPECT_EQ(bottom.first, INT64_C(4294967296) - 34 * 16);
    EXPECT_EQ(bottom.rows, 34);
    EXPECT_EQ(bottom.clippedRow, -1);
}

}  // namespace
