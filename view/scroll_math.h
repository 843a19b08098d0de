// Scroll ranges, positions and requests of a pane's bar, as numbers: the rows in view follow.
#ifndef PELMORA_VIEW_SCROLL_MATH_H
#define PELMORA_VIEW_SCROLL_MATH_H

#include <stdint.h>

// The members of a bar's state as the control holds them.
struct ScrollValues {
    int nMin;
    int nMax;
    unsigned nPage;
    int nPos;
    int nTrackPos;
};

// The range a bar gets for its content. An empty range (nothing to scroll) is all zeros and
// shows a disabled bar. The position keeps the old first row first: old nPos - old nPage is
// the row that was first, and the new position puts it first again (the control then holds it
// within the range).
struct ScrollRange {
    bool empty;
    ScrollValues values;  // nMin, nMax, nPage and nPos; nTrackPos 0
};

ScrollRange rangeFor(uint32_t size, int bytesPerRow, int visibleRows, unsigned oldPage, int oldPos);

// What the control makes of the values it is given: the page within 0 .. nMax - nMin + 1, the
// position within nMin .. nMax - max(nPage - 1, 0). A range with nMin above nMax becomes 0 .. 0.
ScrollValues clampScroll(ScrollValues values);

// The first row painted for a bar position: the rows from the bar's first position (nMin) to its
// position. A bar ranged for its own pane has nMin = its rows in view; a bar that follows takes the
// leader's range, and measuring from that range's nMin keeps both panes on the same first row
// even where their rows in view differ by one (panes of unequal halves).
int firstRowOf(int nPos, int nMin);

// One scroll request (the low word of WM_VSCROLL's wParam) on a bar's state: whether it acts,
// and the position it writes (before the control's clamp).
struct ScrollStep {
    bool acts;
    int nPos;
};

ScrollStep scrollStep(int code, const ScrollValues &state);

// The leading bar: both lead while neither pane has content, else the larger content's bar,
// pane 2's when the sizes are equal.
struct LeadingBars {
    int leads1;
    int leads2;
};

LeadingBars leadingBars(bool content1, bool content2, uint32_t size1, uint32_t size2);

#endif
