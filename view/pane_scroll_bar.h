// The vertical scroll-bar control of one pane.
#ifndef PELMORA_VIEW_PANE_SCROLL_BAR_H
#define PELMORA_VIEW_PANE_SCROLL_BAR_H

#include <windows.h>
#include <stdint.h>

// The members of a bar control's state that the mask names.
SCROLLINFO readScrollInfo(HWND bar, UINT mask);

struct PaneScrollBar {
    HWND hwnd;
    int width;  // system width of a vertical bar, taken at creation
    int leads;  // 1 while the other bar follows this one
    // The pane's rectangle below its header; the bar fills its right-hand `width` pixels.
    int left;
    int top;
    int right;
    int bottom;
    // 1 while the control is known to show the state it holds: from a redraw the program asked
    // for until the end of the paint or scroll request that made it.
    int drawnAsHeld;

    int create(HWND parent, HINSTANCE instance);
    void reset();
    // Places the bar in its rectangle and ranges it for the content, keeping the first row.
    void updateRange(uint32_t size, int bytesPerRow, int visibleRows);
    // The first row to paint; the rows in view are those of the pane the bar belongs to.
    int firstVisibleRow(int visibleRows) const;
    // Sets the members that info's mask names and redraws the bar, as SetScrollInfo with redraw
    // TRUE does, but makes no call when the control holds these values already (as its clamp
    // leaves them) and a redraw could change nothing that is seen: the bar shows what it holds,
    // or it is to repaint itself whole.
    void setShown(SCROLLINFO &info);
};

#endif
