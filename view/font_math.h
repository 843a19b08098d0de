// Font sizes and faces of the pane display, worked out without a drawing surface.
#ifndef PELMORA_VIEW_FONT_MATH_H
#define PELMORA_VIEW_FONT_MATH_H

// Pixels per inch from the surface's height in pixels and in millimetres, kept as a float.
// A surface that reports no physical height falls back to its logical resolution.
float pixelsPerInch(int verticalPixels, int verticalMillimetres, int logicalPixelsPerInch);

// The character-height request (negative) for a size in tenths of a point: |size| x ppi / 720
// pixels, halves rounded up.
int pointFontHeight(int tenthsOfPoint, float ppi);

// What createPointFont is given for one font.
struct FontRequest {
    const char *face;
    int size;    // tenths of a point when exact is 0, else pixels
    int exact;
    int weight;  // 0 the default weight
};

// The columns a row shows beside its hex cells: its first byte's offset before them, its bytes
// as characters after them.
struct GridColumns {
    bool offsets = false;
    bool text = false;
};

// The pixel height of the grid font fitted to a text area's width: floor(width / 29.75) for the
// cells alone; the offsets add 4 cx and a gap (34.45), the text a gap and 8 cx (38.45), both 43.15.
int fittedGridHeight(int textAreaWidth, GridColumns columns = {});

// Face codes other than 1 use the Gothic faces.
FontRequest headerFontRequest(int fontFace, int fontSize, int fitToWidth);
FontRequest gridFontRequest(int fontFace, int fontSize, int fitToWidth, int textAreaWidth, GridColumns columns = {});
// The text column's font: the grid font's height in the fixed face, also where the digits take
// "Small Fonts", which has no kana or kanji.
FontRequest textFontRequest(int fontFace, int fontSize, int fitToWidth, int textAreaWidth, GridColumns columns);
FontRequest numeralFontRequest(int textAreaHeight);

#endif
