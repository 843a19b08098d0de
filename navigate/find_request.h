// What the find dialog was last given in this run, which F3 and Shift+F3 search for again.
#ifndef PELMORA_NAVIGATE_FIND_REQUEST_H
#define PELMORA_NAVIGATE_FIND_REQUEST_H

#include "navigate/byte_search.h"

enum class FindKind { hexBytes, shiftJis, utf16 };
enum class FindFiles { both, first, second };

// Zero is the dialog's default throughout: hex bytes, the case matched, both files.
struct FindRequest {
    char16_t text[findTextCapacity + 1];  // the value as typed
    FindKind kind;
    int ignoreCase;     // for the two text kinds
    FindFiles files;
    int searched;       // 1 once a search has run in this run: F3 repeats it

    // The panes searched: bit 0 pane 1, bit 1 pane 2.
    unsigned fileMask() const { return files == FindFiles::first ? 1u : files == FindFiles::second ? 2u : 3u; }
};

#endif
