// Pixels per inch, point-size heights, and the faces and sizes of the header, grid and numeral fonts.
#include "view/font_math.h"

#include <gtest/gtest.h>

namespace {

// These tests check the arithmetic that turns screen measurements, font options and widths into
// font heights and font requests. pixelsPerInch feeds pointFontHeight, which turns tenths of a
// point into a negative height. The grid, header and numeral requests carry a face, a weight and a
// size, where `exact` tells pixels (1) from tenths of a point (0). All of it is plain calculation
// on tabled numbers, with no window or device needed.
const char gothicProportional[] = "ＭＳ Ｐゴシック";
const char minchoProportional[] = "ＭＳ Ｐ明朝";
const char gothicFixed[] = "ＭＳ ゴシック";
const char minchoFixed[] = "ＭＳ 明朝";
const char smallFonts[] = "Small Fonts";

TEST(PixelsPerInch, FromPhysicalHeight)
{
    // 127 mm is 5 inches, and 480 / 5 = 96. The 120 passed as the logical resolution must not show
    // in the result.
    EXPECT_EQ(pixelsPerInch(480, 127, 120), 96.0f);
    EXPECT_EQ(pixelsPerInch(1000, 254, 96), 100.0f);
    // Kept as a float: 96.0945... rounded to single precision.
    EXPECT_EQ(pixelsPerInch(768, 203, 96), static_cast<float>(768 * 25.4 / 203));
    EXPECT_NEAR(pixelsPerInch(768, 203, 96), 96.0945, 1e-4);
}

TEST(PixelsPerInch, NoPhysicalHeightFallsBackToLogicalResolution)
{
    // A physical height of 0 would otherwise be a divisor, so the third argument is returned as it
    // stands.
    EXPECT_EQ(pixelsPerInch(768, 0, 120), 120.0f);
    EXPECT_EQ(pixelsPerInch(0, 0, 96), 96.0f);
}

struct HeightCase {
    int tenths;
    float ppi;
    int height;
};

TEST(PointFontHeight, CharacterHeightRoundedHalfUpAndNegative)
{
    const float ppi96 = pixelsPerInch(480, 127, 0);
    const float ppi96f = pixelsPerInch(768, 203, 0);
    const float ppi100 = pixelsPerInch(1000, 254, 0);
    // At 96 pixels per inch, 90 tenths are 9 points: 9 * 96 / 72 = 12. 100 tenths give 13.33, so
    // 13. A negative size gives the same height as its positive twin.
    const HeightCase cases[] = {
        {90, ppi96, -12},   {100, ppi96, -13},   {120, ppi96, -16},
        {90, ppi96f, -12},  {100, ppi96f, -13},  {120, ppi96f, -16},
        {90, ppi100, -13},  // 12.5 rounds up
        {-90, ppi96, -12},  {-100, ppi96, -13},  {-90, ppi100, -13},
        {0, ppi96, 0},
    };
    for (const HeightCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tenths << " tenths at " << c.ppi << " ppi");
        EXPECT_EQ(pointFontHeight(c.tenths, c.ppi), c.height);
    }
}

TEST(FittedGridHeight, FloorOfWidthOver29Point75)
{
    // 297 / 29.75 is 9.98 and gives 9; 298 gives 10.02 and so 10. For -10 the floor is -1, where
    // truncation would give 0.
    const int cases[][2] = {{297, 9}, {298, 10}, {384, 12}, {29, 0}, {30, 1}, {0, 0}, {-10, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(fittedGridHeight(c[0]), c[1]);
    }
}

struct GridCase {
    int fontFace;
    int fontSize;
    int fitToWidth;
    int width;
    const char *face;
    int size;
    int exact;
};

TEST(GridFont, FittedInPixelsOrSizedInPoints)
{
    // Widths 297 and 298 stand on either side of the change of face, since their fitted heights
    // are 9 and 10. Any non-zero fitToWidth counts as fitting, including 2 and -1.
    const GridCase cases[] = {
        // Fitted: pixel height from the width, "Small Fonts" below 10, fontSize ignored.
        {0, 90, 1, 297, smallFonts, 9, 1},
        {1, 90, 1, 297, smallFonts, 9, 1},
        {0, 90, 1, 298, gothicFixed, 10, 1},
        {1, 120, 1, 298, minchoFixed, 10, 1},
        {0, 120, 1, 384, gothicFixed, 12, 1},
        {1, 100, 1, 29, smallFonts, 0, 1},
        {0, 90, 1, -10, smallFonts, -1, 1},
        {0, 90, 2, 384, gothicFixed, 12, 1},
        {1, 90, -1, 384, minchoFixed, 12, 1},
        // Not fitted: fontSize in points whatever the width.
        {0, 90, 0, 384, gothicFixed, 90, 0},
        {1, 120, 0, 384, minchoFixed, 120, 0},
        {0, 100, 0, 0, gothicFixed, 100, 0},
        {1, 100, 0, -10, minchoFixed, 100, 0},
        // Face codes other than 1 take the Gothic face.
        {2, 90, 0, 384, gothicFixed, 90, 0},
        {-1, 90, 1, 384, gothicFixed, 12, 1},
        {5, 90, 1, 100, smallFonts, 3, 1},
    };
    for (const GridCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.fontFace << ", size " << c.fontSize << ", fit "
                                        << c.fitToWidth << ", width " << c.width);
        FontRequest font = gridFontRequest(c.fontFace, c.fontSize, c.fitToWidth, c.width);
        EXPECT_STREQ(font.face, c.face);
        EXPECT_EQ(font.size, c.size);
        // This flag must agree with the size's unit: a 90 taken as pixels instead of tenths of a
        // point would be a far larger font.
        EXPECT_EQ(font.exact, c.exact);
        EXPECT_EQ(font.weight, 0);
    }
}

struct HeaderCase {
    int fontFace;
    int fontSize;
    int fitToWidth;
    const char *face;
    int size;
};

TEST(HeaderFont, HeavyProportionalFaceTenPointsWhenFitting)
{
    const HeaderCase cases[] = {
        {0, 90, 0, gothicProportional, 90},   {1, 120, 0, minchoProportional, 120},
        {0, 90, 1, gothicProportional, 100},  {1, 120, 1, minchoProportional, 100},
        {0, 120, 2, gothicProportional, 100}, {2, 90, 0, gothicProportional, 90},
        {-1, 120, 1, gothicProportional, 100},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.fontFace << ", size " << c.fontSize << ", fit "
                                        << c.fitToWidth);
        FontRequest font = headerFontRequest(c.fontFace, c.fontSize, c.fitToWidth);
        EXPECT_STREQ(font.face, c.face);
        EXPECT_EQ(font.size, c.size);
        // The header stays sized in points even when the grid is fitted, so its 100 means ten
        // points and not 100 pixels.
        EXPECT_EQ(font.exact, 0);
        EXPECT_EQ(font.weight, 900);
    }
}

TEST(NumeralFont, GothicAtAThirdOfTheTextAreaTruncatedTowardZero)
{
    // 584 / 3 is 194.67 and gives 194. Negative widths round the other way from the fitted grid
    // height: -20 / 3 gives -6, where a floor would give -7.
    const int cases[][2] = {{584, 194}, {574, 191}, {2, 0}, {0, 0}, {-7, -2}, {-20, -6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        FontRequest font = numeralFontRequest(c[0]);
        // The face does not change at small sizes as the grid's does; even size 0 keeps the Gothic
        // face.
        EXPECT_STREQ(font.face, gothicFixed);
        EXPECT_EQ(font.size, c[1]);
        EXPECT_EQ(font.exact, 1);
        EXPECT_EQ(font.weight, 0);
    }
}

}  // namespace
