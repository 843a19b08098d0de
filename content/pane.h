// One comparison content: a file's bytes, their marks, its path, times and icons.
#ifndef PELMORA_CONTENT_PANE_H
#define PELMORA_CONTENT_PANE_H

#include <windows.h>
#include <stdint.h>

#include "view/pane_scroll_bar.h"

// The one shared empty text that a pane without content holds as its path.
extern const char emptyPath[];

struct Pane {
    uint32_t size;            // bytes in data; 0 when empty
    unsigned char *data;      // the whole file as read
    const char *path;         // emptyPath, or an owned 260-character buffer with the short path
    unsigned char *marks;     // one mark per byte: 0 not compared, 1 differs, 2 equal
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
    int load(HWND owner, const char *fileName);
    // Runs the open dialog and loads the chosen file; 1 when a file name was chosen.
    int chooseAndLoad(HWND owner);
    void clear();
    bool hasContent() const { return path != emptyPath; }
};

// A new owned date-time text of a file time in local time.
char *formatFileTime(FILETIME fileTime);

#endif
