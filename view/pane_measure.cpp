// Measuring a pane at the start of a paint: header band, text area, bar rectangle, rows in view.
#include "view/renderer.h"

#include "content/pane.h"
#include "view/map_math.h"
#include "view/pane_metrics.h"

void Renderer::measure(Pane &pane, int fontFace, int fontSize, const RECT &paneRect, int bytesPerRow, int rowGap,
                       int fitToWidth)
{
    HDC surface = buffer.surface;
    HGDIOBJ previous = SelectObject(surface, font(pane.index, headerFontUse,
                                                  headerFontRequest(fontFace, fontSize, fitToWidth)).font);
    SIZE header = extentOfFF(surface);
    SelectObject(surface, previous);
    int mapWidth = map.shown ? mapWidthOf(pane.scroll.width) : 0;
    PaneBands bands = placeBands(toRect(paneRect), header.cy, pane.scroll.width + mapWidth);
    pane.headerHeight = bands.headerHeight;
    pane.textArea = toRECT(bands.textArea);
    pane.scroll.left = bands.barRect.left;
    pane.scroll.top = bands.barRect.top;
    pane.scroll.right = bands.barRect.right;
    pane.scroll.bottom = bands.barRect.bottom;

    // The grid font's "FF" extent was measured when the font was made.
    font(pane.index, gridFontUse,
         gridFontRequest(fontFace, fontSize, fitToWidth, pane.textArea.right - pane.textArea.left, columns));
    int cy = faces[pane.index == 0 ? 0 : 1].ff.cy;
    pane.visibleRows = rowsThatFit(pane.textArea.bottom - pane.textArea.top, cy, rowGap);
    pane.overflows = contentOverflows(pane.size, bytesPerRow, pane.visibleRows);
}
