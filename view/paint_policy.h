// How a paint draws, decided once where it begins, and a record of the ways it took.
#ifndef PELMORA_VIEW_PAINT_POLICY_H
#define PELMORA_VIEW_PAINT_POLICY_H

// What the renderer found it can do this paint; the drawing code follows it and decides nothing
// again.
struct PaintPolicy {
    // The picture's pixels are written directly (fills, boxes, the numeral's kept ink, stamps):
    // the back buffer is a DIB section and every colour of the paint is a plain RGB value.
    // Otherwise every pixel comes from GDI calls.
    bool pixels = false;
    // Each pane's digits go out by glyph index: its grid font is TrueType with all sixteen digits.
    // Otherwise by their ANSI text.
    bool glyphs[2] = {false, false};
    // Each pane's digits are copied from stamps where their background allows: pixels, glyphs,
    // and the reach of every digit of its font found.
    bool stamps[2] = {false, false};
};

// A test's stand-in for what the renderer could not make: each set flag takes that fallback as
// if the platform had refused. The program never sets them.
struct PolicyLimits {
    bool noPixels = false;  // the back buffer made as a compatible bitmap, not a DIB section
    bool noGlyphs = false;  // the grid fonts taken as not TrueType
    bool noStamps = false;
};

// The ways a paint took, for the tests to see which one drew what they compare.
enum PaintWay : unsigned {
    wayPixelFills = 1u << 0,    // fills and boxes written into the pixels
    wayBrushFills = 1u << 1,    // fills by FillRect, boxes by an opaque text output
    wayStamps = 1u << 2,        // digits copied from stamps
    wayGlyphRuns = 1u << 3,     // digits in glyph-index text calls: whole rows, or those no stamp served
    wayTextRuns = 1u << 4,      // whole rows' digits in ANSI text calls
    wayCutRow = 1u << 5,        // the row cut at the text area's bottom, one DrawTextA a cell
    wayNumeralDrawn = 1u << 6,  // a numeral drawn by DrawTextA
    wayNumeralKept = 1u << 7,   // a numeral written back from its kept pixels
};

#endif
