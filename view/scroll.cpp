// Scroll requests from the panes' bars, and the link that makes one bar follow the other.
#include "app/app_state.h"

#include "view/scroll_math.h"

// A scroll request is read from its bar, turned into a new position by scrollStep, written back,
// then copied to the other pane's bar when the two are linked. Linking needs content in both panes
// and an overflow in at least one. A bar that is not pane 0's counts as pane 1's.
int AppState::paneOfScrollBar(HWND bar) const
{
    return bar == panes[0].scroll.hwnd ? 0 : 1;
}

void AppState::chooseLeadingBar()
{
    LeadingBars bars = leadingBars(panes[0].hasContent(), panes[1].hasContent(), panes[0].size, panes[1].size);
    panes[0].scroll.leads = bars.leads1;
    panes[1].scroll.leads = bars.leads2;
}

int AppState::leadingPane() const
{
    // With both panes empty both bars lead, and this answers 0; equal sizes with content answer 1.
    return leadingBars(panes[0].hasContent(), panes[1].hasContent(), panes[0].size, panes[1].size).leads1 ? 0 : 1;
}

void AppState::copyLeadingScroll(UINT mask)
{
    if ((panes[0].overflows == 0 && panes[1].overflows == 0) || scrollUnlinked != 0 || !panes[0].hasContent() ||
        !panes[1].hasContent())
        return;
    // Equal sizes pick pane 1, the same choice leadingBars makes once both panes have content.
    int source = panes[0].size > panes[1].size ? 0 : 1;
    SCROLLINFO info = readScrollInfo(panes[source].scroll.hwnd, mask);
    panes[1 - source].scroll.setShown(info);
}

int AppState::followScroll(HWND bar)
{
    if (scrollUnlinked == 1 || (panes[0].overflows == 0 && panes[1].overflows == 0) || !panes[0].hasContent() ||
        !panes[1].hasContent())
        return 0;
    int source = bar == panes[0].scroll.hwnd ? 0 : 1;
    SCROLLINFO info = readScrollInfo(panes[source].scroll.hwnd, SIF_POS);
    SetScrollInfo(panes[1 - source].scroll.hwnd, SB_CTL, &info, TRUE);
    panes[1 - source].scroll.drawnAsHeld = 1;
    return 1;
}

void AppState::onVScroll(int code, HWND bar)
{
    // The full state is read because scrollStep needs the range, page and track position together.
    SCROLLINFO info = readScrollInfo(bar, SIF_ALL);
    ScrollValues state = {info.nMin, info.nMax, info.nPage, info.nPos, info.nTrackPos};
    ScrollStep step = scrollStep(code, state);
    if (!step.acts)
        return;
    info.nPos = step.nPos;
    // Must come before followScroll, which reads the position back as the control holds it. With
    // range 10 to 109, page 10 and position 100, line down writes 101 but the control keeps 100,
    // and the other bar gets 100.
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    if (followScroll(bar))
        requestRepaint(2, 0);
    else
        requestRepaint(paneOfScrollBar(bar), 0);
    // What the bars showed during this request is not known afterwards.
    panes[0].scroll.drawnAsHeld = 0;
    panes[1].scroll.drawnAsHeld = 0;
}
