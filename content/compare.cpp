// Comparison of the two panes: a bit for every position both hold, and the count of differences.
#include "app/app_state.h"

#include "content/byte_compare.h"

int AppState::compare()
{
    currentRow.end();
    SetWindowTextA(mainWindow, windowTitle);
    int made = markDifferences();
    differenceList.compared(*this, made);  // after the comparison, which itself allocates nothing
    return made;
}

int AppState::markDifferences()
{
    Pane &one = panes[0];
    Pane &two = panes[1];
    one.marks.compared = 0;
    two.marks.compared = 0;
    if (!one.hasContent() || !two.hasContent()) {
        comparison.advance();
        return 0;
    }
    uint32_t n = one.size < two.size ? one.size : two.size;
    // Each pane's block has a bit for each of its bytes, so both hold the n bits; a position
    // from n on, which only the longer content has, is not compared.
    diffCount = compareBytes(one.data, two.data, one.marks.bits, two.marks.bits, n);
    one.marks.compared = n;
    two.marks.compared = n;
    comparison.advance();
    return 1;
}
