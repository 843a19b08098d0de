// Comparison of the two panes: marks for every byte and the count of differing positions.
#include "app/app_state.h"

#include <string.h>

#include "content/byte_compare.h"

int AppState::compare()
{
    currentRow.end();
    SetWindowTextA(mainWindow, windowTitle);
    return markDifferences();
}

int AppState::markDifferences()
{
    Pane &one = panes[0];
    Pane &two = panes[1];
    if (!one.hasContent() || !two.hasContent()) {
        if (one.size != 0)
            memset(one.marks, markNone, one.size);
        if (two.size != 0)
            memset(two.marks, markNone, two.size);
        return 0;
    }
    uint32_t n = one.size < two.size ? one.size : two.size;
    // Only the longer content has positions from n on; the rest is rewritten by the comparison.
    if (one.size > n)
        memset(one.marks + n, markNone, one.size - n);
    if (two.size > n)
        memset(two.marks + n, markNone, two.size - n);
    diffCount = compareBytes(one.data, two.data, one.marks, two.marks, n);
    return 1;
}
