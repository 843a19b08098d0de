// Measuring a pane at the start of a paint: header band, text area, bar rectangle, rows in view.
#include "content/pane.h"

#include "view/drawing.h"
#include "view/pane_metrics.h"

namespace {

SIZE measureWith(HDC surface, HFONT font)
{
    HGDIOBJ previous = SelectObject(surface, font);
    SIZE extent = extentOfFF(surface);
    SelectObject(surface, previous);
    return extent;
}

}  // namespace

void Pane::measure(HDC surface, int fontFace, int fontSize, const RECT &paneRect, int bytesPerRow, int rowGap,
                   int fitToWidth)
{
    SIZE header = measureWith(surface, keptFontFor(surface, index, headerFontUse,
                                                   headerFontRequest(fontFace, fontSize, fitToWidth)));
    PaneBands bands = placeBands(toRect(paneRect), header.cy, scroll.width);
    headerHeight = bands.headerHeight;
    textArea = toRECT(bands.textArea);
    scroll.left = bands.barRect.left;
    scroll.top = bands.barRect.top;
    scroll.right = bands.barRect.right;
    scroll.bottom = bands.barRect.bottom;

    SIZE grid = measureWith(surface, keptFontFor(surface, index, gridFontUse,
                                                 gridFontRequest(fontFace, fontSize, fitToWidth,
                                                                 textArea.right - textArea.left)));
    visibleRows = rowsThatFit(textArea.bottom - textArea.top, grid.cy, rowGap);
    overflows = contentOverflows(size, bytesPerRow, visibleRows);
}
