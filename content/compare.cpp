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
    // No marks read a block from here on: the blocks kept for the marks before can go.
    one.forgetMarks();
    two.forgetMarks();
    if (!one.hasContent() || !two.hasContent()) {
        comparison.advance();
        return 0;
    }
    // The shorter pane's block has a bit for each compared position: the pair's bits are written
    // once, there, and a position from n on, which only the longer content has, is not compared.
    Pane &shorter = two.size < one.size ? two : one;
    uint32_t n = shorter.size;
    MarkBits bits = {shorter.bitsBlock, shorter.bitsBlock != nullptr ? shorter.bitsBlock + markBitBytes(n) : nullptr, n};
    diffCount = compareBytes(one.data, two.data, MarkOutput{bits.bits, bits.summary}, n);
    shorter.bitsShared = 1;
    one.marks = bits;
    two.marks = bits;
    comparison.advance();
    return 1;
}
