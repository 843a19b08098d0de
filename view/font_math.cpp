// Font sizes and faces of the pane display, worked out without a drawing surface.
#include "view/font_math.h"

#include <limits.h>
#include <math.h>

namespace {

// Chooses what to ask the font system for: each request function picks a face by the face code or
// a fixed one, then gives a size as tenths of a point or, with exact set, as pixels. The grid's
// fitted size comes from fittedGridHeight, while pointFontHeight turns a point size into pixels
// using the resolution it is given.
const char gothicProportional[] = "ＭＳ Ｐゴシック";
const char minchoProportional[] = "ＭＳ Ｐ明朝";
const char gothicFixed[] = "ＭＳ ゴシック";
const char minchoFixed[] = "ＭＳ 明朝";
const char smallFonts[] = "Small Fonts";
const int heavyWeight = 900;

}  // namespace

float pixelsPerInch(int verticalPixels, int verticalMillimetres, int logicalPixelsPerInch)
{
    if (verticalMillimetres <= 0)
        return static_cast<float>(logicalPixelsPerInch);
    return static_cast<float>(verticalPixels * 25.4 / verticalMillimetres);
}

int pointFontHeight(int tenthsOfPoint, float ppi)
{
    // 90 tenths at 96 ppi gives 120 / 10 + 0.5 = 12.5, cut to 12 and returned as -12.
    double pixels = fabs(tenthsOfPoint * static_cast<double>(ppi) / 72.0) / 10.0 + 0.5;
    // A size no surface could show still yields a request the font system can refuse.
    if (!(pixels < static_cast<double>(INT_MAX)))
        return -INT_MAX;
    return -static_cast<int>(pixels);
}

int fittedGridHeight(int textAreaWidth, GridColumns columns)
{
    // A row's width in grid-font heights (cx about h): 16 cells of 1.7 cx and the indents.
    const double perHeight[2][2] = {{29.75, 38.45}, {34.45, 43.15}};
    return static_cast<int>(floor(textAreaWidth / perHeight[columns.offsets ? 1 : 0][columns.text ? 1 : 0]));
}

FontRequest headerFontRequest(int fontFace, int fontSize, int fitToWidth)
{
    return {fontFace == 1 ? minchoProportional : gothicProportional, fitToWidth != 0 ? 100 : fontSize, 0,
            heavyWeight};
}

FontRequest gridFontRequest(int fontFace, int fontSize, int fitToWidth, int textAreaWidth, GridColumns columns)
{
    const char *face = fontFace == 1 ? minchoFixed : gothicFixed;
    if (fitToWidth == 0)
        return {face, fontSize, 0, 0};
    int height = fittedGridHeight(textAreaWidth, columns);
    return {height < 10 ? smallFonts : face, height, 1, 0};
}

FontRequest textFontRequest(int fontFace, int fontSize, int fitToWidth, int textAreaWidth, GridColumns columns)
{
    FontRequest request = gridFontRequest(fontFace, fontSize, fitToWidth, textAreaWidth, columns);
    request.face = fontFace == 1 ? minchoFixed : gothicFixed;
    return request;
}

FontRequest numeralFontRequest(int textAreaHeight)
{
    return {gothicFixed, textAreaHeight / 3, 1, 0};
}
