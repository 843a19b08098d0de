// Display tests' tools: the shown main window at a chosen client size, pixels read back from it.
#ifndef PELMORA_TESTS_WIN32_DISPLAY_HARNESS_H
#define PELMORA_TESTS_WIN32_DISPLAY_HARNESS_H

#include "tests/win32/harness.h"

#include "view/paint_policy.h"

#include <string>
#include <vector>

// What the window shows, copied from its surface after the paint.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF at(int x, int y) const;
    // Pixels of the colour (as the screen shows it) inside a rectangle (clipped to the capture).
    int count(const RECT &area, COLORREF colour) const;
    // Pixels inside a rectangle that are not the colour.
    int countOther(const RECT &area, COLORREF colour) const;
};

Capture captureClient(HWND window);

// A small image drawn by the test itself, to compare with what the window shows: 32 bits a
// pixel, as the program's picture is drawn.
struct Drawing {
    HDC surface;
    HBITMAP image;
    HGDIOBJ previous;
    int width;
    int height;

    Drawing(int width, int height, COLORREF background);
    ~Drawing();
    Drawing(const Drawing &) = delete;
    Drawing &operator=(const Drawing &) = delete;
    COLORREF at(int x, int y) const;
};

// A colour as the screen shows it: itself but on a screen of fewer than 24 bits.
COLORREF shownColour(COLORREF colour);

// Pixels of the capture at (left, top) that differ from the drawing as the screen shows it (in
// the screen's colour format), over the drawing's size or over its top-left width x height
// pixels.
int mismatches(const Capture &capture, int left, int top, const Drawing &drawing);
int mismatches(const Capture &capture, int left, int top, const Drawing &drawing, int width, int height);

// The "FF" extent of a font made by name and height (pixels, as CreateFontA takes it), and of
// one made as the display makes its fonts (tenths of a point, or pixels with exact 1).
SIZE extentOfFont(const char *face, int height, int weight = 0);
SIZE extentOfPointFont(const char *face, int size, int exact, int weight);

// The grid font's face and pixel height while characters are fitted to the width.
struct FittedFont {
    const char *face;
    int height;
};
FittedFont fittedFontFor(int textAreaWidth);

// A pane's rectangle from the current split.
RECT paneRectOf(int which);

// The hex grid of a pane as the test works it out from the pane's measured text area.
struct Grid {
    const char *face;
    int height;  // as the display gives it to createPointFont
    int exact;
    int x0, y0, cx, cy, pitch, rowHeight;
};
Grid gridOf(int which);
// Pixels of one cell that differ from two digits drawn by the test on the expected box.
int cellMismatches(const Capture &shot, const Grid &g, int row, int column, unsigned char value, COLORREF box);
// The box colour of a mark; the window colour for bytes not compared.
COLORREF boxOf(unsigned char mark);
// Draws `count` cells of a row from byte `first` at y (in the text area's drawing) as a grid drawn
// cell by cell shows them, in the font and text colour selected: each cell's two digits with one
// text output on the box of its mark, cut at the drawing's bottom in the extra row, cells from the
// drawing's right edge on left out.
void drawRowCells(Drawing &d, const Pane &pane, const Grid &g, int y, int64_t first, int count, bool cut);

// Where pane which's grid shows the byte at `position`, cut as its cell is: the digits' box of
// cx x cy (the grid's faces give every digit the same advance) and the part of it in view, none
// (an empty rectangle) where the grid does not show the byte.
struct ShownCell {
    RECT box;
    RECT visible;
    // Its frame: the pixels of `outer` not in `inner`, in the pane's text area (`clip`). On each
    // side with a gap to the next box, band or edge, min(2, gap) pixels outside the box; on a side
    // with none (the view's first row's top), one pixel inside it.
    RECT outer, inner, clip;
};
ShownCell shownCell(int which, uint32_t position);
// Pixels that differ from what a frame on those cells makes of the picture without it: in each
// shown cell's frame the text colour, everywhere else inside `area` the picture without the frame.
int frameMismatches(const Capture &framed, const Capture &unframed, const std::vector<ShownCell> &cells,
                    const RECT &area);
// The picture as it stands with no row current; the row current again as it was, and painted.
Capture unframedCapture();

// The renderer's policies that the pixel tables run each case under: as the program runs, and
// each fallback, forced through the renderer's seam or, for a colour that is not a plain RGB
// value, by such a colour for the differing bytes.
struct PolicyColumn {
    const char *what;
    PolicyLimits limits;
    bool oddColour;
};
const int policyColumnCount = 5;
extern const PolicyColumn policyColumns[policyColumnCount];
// A palette index, as a hand-edited settings file can give the differing bytes' colour.
const COLORREF oddDiffColour = PALETTEINDEX(9);

// The names of the ways the latest paint took, among those the mask holds, in a fixed order.
std::string waysTaken(unsigned mask);
const unsigned fillWays = wayPixelFills | wayBrushFills;
const unsigned digitWays = wayStamps | wayGlyphRuns | wayTextRuns;
const unsigned numeralWays = wayNumeralDrawn | wayNumeralKept;

struct DisplayFixture : AppFixture {
    TestFolder folder{"display"};
    std::vector<std::pair<int, COLORREF>> changedColours;
    COLORREF plainDiffColour = 0;

    void SetUp() override;
    void TearDown() override;
    // Sizes the shown window so that its client area is width x height.
    void setClientSize(int width, int height);
    // Loads a file as a content change does: load, both bars reset, compare.
    void loadPane(int which, const std::string &name, const std::string &bytes);
    void loadPath(int which, const std::string &path);
    void setSysColour(int element, COLORREF colour);
    // Puts the system colours the test changed back.
    void restoreSysColours();
    // The column's policy from the next paint on; everything the renderer kept is made afresh.
    void usePolicy(const PolicyColumn &column);
    // Paints the whole client area one colour, straight onto the window, bars included.
    void smear(COLORREF colour);
    RECT paneRect(int which) const;
    // Both panes with their bars, as a content or option change asks for.
    void repaint() { appState.requestRepaint(2, 1); }
    // The short path of a new file of patternBytes(size, seed) in the test's folder.
    std::string patternFile(const std::string &name, size_t size, int seed) const;
    // The first row in view of a pane, from its bar.
    int firstRow(int which) const;
    // Puts the pointer over the middle of a pane, where a drop lands in it.
    void pointAtPane(int which);
    // Pages both panes down after a paint has ranged the bars, so that a reset shows.
    void scrollBothDown();
};

// How the test's header shortens a title too long for its pane: the way the pane's kind asks
// (a path in its middle, the empty pane's title at its end), not at all (cut at the pane's edge),
// or the other kind's way.
enum class Shortening { asItsKind, none, theOtherWay };

// The header band the test expects: the band colour, the icon, and the title in the header font,
// drawn by DrawTextA, or by DrawTextW for a UTF-16 title.
void drawExpectedHeader(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const char *title,
                        Shortening shortening = Shortening::asItsKind);
void drawExpectedHeader(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const wchar_t *title,
                        Shortening shortening = Shortening::asItsKind);

// Draws pane which's numeral (0 or 1) as the display does, centred in `below` of a text area
// `textAreaHeight` high, onto a surface that holds the window colour.
void drawExpectedNumeral(HDC surface, int which, RECT below, int textAreaHeight);

// Byte k of a test file: a pattern whose neighbours differ.
std::string patternBytes(size_t count, int seed);

const COLORREF magenta = RGB(255, 0, 255);

#endif
