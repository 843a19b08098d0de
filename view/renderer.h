// The one owner of what the display keeps from one paint to the next, and the painters that use it.
#ifndef PELMORA_VIEW_RENDERER_H
#define PELMORA_VIEW_RENDERER_H

#include <windows.h>
#include <stdint.h>

#include "view/back_buffer.h"
#include "view/digit_stamps.h"
#include "view/grid_face.h"
#include "view/kept_fonts.h"
#include "view/kept_ink.h"
#include "view/layout_math.h"
#include "view/map_inputs.h"
#include "view/paint_policy.h"
#include "view/pane_metrics.h"

struct Pane;

// The colours of one paint: the system colours of the moment and the two comparison colours.
struct PaintColours {
    COLORREF band;     // COLOR_BTNFACE: the header band and the numeral
    COLORREF text;     // COLOR_WINDOWTEXT: titles and digits
    COLORREF window;   // COLOR_WINDOW: below the header
    COLORREF rule;     // COLOR_BTNHIGHLIGHT: the closing rule
    COLORREF offset;   // COLOR_GRAYTEXT: each row's offset
    COLORREF diff;
    COLORREF same;
};

PaintColours paintColours(COLORREF diffColour, COLORREF sameColour);

// The byte a paint frames in each of its panes whose grid shows it, while it is current; `on` false for none.
struct GridFrame {
    bool on;
    uint32_t position;
    unsigned panes;  // the panes that frame it: bit 0 pane 1, bit 1 pane 2
};

// Lives as long as the main window; released by reset when the window goes. What it keeps is
// keyed by everything its pixels follow, and dropped whenever the system's font settings,
// colours, fonts, theme or display change.
struct Renderer {
    BackBuffer buffer;
    KeptFonts fonts;
    GridFace faces[2];        // of each pane's kept grid font
    TextFace textFaces[2];    // of each pane's kept text column font
    DigitStamps stamps;
    KeptNumeral numerals[2];
    PaintMemory memory;       // the paint's memory of the previous paint
    PaintPolicy policy;       // of the paint under way
    PolicyLimits limits;      // a test's seam: what to take as refused
    unsigned ways = 0;        // PaintWay flags of the latest paint
    MapInputs map;            // of the paint under way
    GridColumns columns;      // the columns beside the cells, of the paint under way
    // Each pane's grid as the latest paint placed it, for what the pointer is over; `shown` false
    // where it painted no rows.
    struct ShownGrid {
        bool shown = false;
        GridGeometry geometry = {};
        GridSpan span = {};
    } shownGrids[2];

    // The off-screen surface for a paint of width x height pixels: the previous paint's where the
    // size stays, else made anew. Every paint covers all of its picture again.
    HDC beginPaint(HDC window, int width, int height);
    // Decides how this paint draws, from what was made and the paint's colours: after both
    // panes are measured (their grid fonts made), before anything is drawn.
    void decidePolicy(const PaintColours &colours);

    // Header height, text area, bar rectangle, rows in view and overflow, from the fonts.
    void measure(Pane &pane, int fontFace, int fontSize, const RECT &paneRect, int bytesPerRow, int rowGap,
                 int fitToWidth);
    void paintHeader(const Pane &pane, const PaintColours &colours, int fontFace, int fontSize,
                     const RECT &paneRect, int fitToWidth);
    void paintBackground(const Pane &pane, const PaintColours &colours, const RECT &paneRect, int drawBackground);
    // The rows in view, the closing rule, and last the frame of the framed byte where it is shown.
    void paintHexGrid(const Pane &pane, const PaintColours &colours, int fontFace, int fontSize, int bytesPerRow,
                      int rowGap, const RECT &paneRect, int fitToWidth, const GridFrame &frame);
    // The map beside the pane's bar, after the grid and before the closing rule.
    void paintDifferenceMap(const Pane &pane, const PaintColours &colours);

    // The pane's font of that use, kept; a new grid font has its digits' facts found at once.
    const KeptFont &font(int pane, FontUse use, const FontRequest &request);
    // A solid fill as the policy draws it.
    void fill(const RECT &rect, COLORREF colour);

    // The fonts, stamps and kept ink, whose pixels follow the system's settings: made afresh at
    // the next paint.
    void dropKeptPixels();
    // That, and the back buffer, whose resolution follows the display.
    void dropDisplay();
    // What a message that the system sends all top-level windows means for what is kept: the
    // font smoothing settings, the system's fonts, colours or theme, and the display. Windows can
    // switch ClearType while programs run.
    void followSystemChange(UINT message, WPARAM wParam);
    // Everything released and forgotten, the paint memory and the limits too.
    void reset();
    // Sets the test seam's limits; everything made under others goes.
    void limit(const PolicyLimits &wanted);
};

#endif
