// One comparison content: a file's bytes, their marks, its name, times and icons.
#ifndef PELMORA_CONTENT_PANE_H
#define PELMORA_CONTENT_PANE_H

#include <windows.h>
#include <stdint.h>

#include "content/comparison_generation.h"
#include "content/mark_bits.h"
#include "content/pane_name.h"
#include "view/pane_scroll_bar.h"

struct Pane {
    uint32_t size;            // bytes in data; 0 when empty
    unsigned char *data;      // the whole file as read
    PaneName name;            // none, or an owned buffer of the path limit with the short form
    // The marks of the last comparison, read only through their own operations: the pair's bits
    // are written once, into the block of the shorter pane, and both panes' marks read them.
    MarkBits marks;
    // Owned: room for a bit for each byte, with their summary after them.
    unsigned char *bitsBlock;
    // Owned: this pane's block of the last comparison, replaced since, while the other pane's
    // marks may still read it; freed by the next comparison.
    unsigned char *retiredBits;
    int bitsShared;  // 1 while the marks of both panes read bitsBlock
    Pane *partner;   // the other pane, whose marks may read this pane's blocks; null alone
    ComparisonGeneration *generation;  // the pair's, moved whenever the bytes or marks change
    int visibleRows;
    PaneScrollBar scroll;
    RECT textArea;
    HICON smallIcon;
    HICON largeIcon;
    char *modifiedText;
    char *accessedText;
    char *createdText;
    int index;                // 0 for pane 1, 1 for pane 2
    int headerHeight;
    int overflows;

    void init(int paneIndex);
    // Reads the file of that name whole, by the calls of the name's kind; 1 when the pane holds it.
    int load(HWND owner, const PaneName &fileName);
    int load(HWND owner, const char *fileName) { return load(owner, PaneName::ofAnsi(fileName)); }
    // Runs the open dialog and loads the chosen file; 1 when a file name was chosen.
    int chooseAndLoad(HWND owner);
    void clear();
    bool hasContent() const { return name.kind != NameKind::none; }
    // The bytes or the marks changed: nothing is compared until the next comparison.
    void marksChanged();
    // Gives up bitsBlock: kept as retiredBits while the other pane's marks may read it.
    void retireBits();
    // This pane's marks read nothing from here on, and the block kept for the other's goes.
    void forgetMarks();
    // For room: both panes' marks forgotten, and the generation moved.
    void forgetPairMarks();
};

// A new owned date-time text of a file time in local time.
char *formatFileTime(FILETIME fileTime);

#endif
