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

    int create(HWND parent, HINSTANCE instance);
    void reset();
    // Places the bar in its rectangle and ranges it for the content, keeping the first row.
    void updateRange(uint32_t size, int bytesPerRow, int visibleRows);
    // The first row to paint; the rows in view are those of the pane the bar belongs to.
    int firstVisibleRow(int visibleRows) const;
};

#endif
