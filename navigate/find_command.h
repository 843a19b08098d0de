// The find command's steps that its dialog and F3 share: the pattern from what was typed, the
// search from the current position, and the box where nothing matches.
#ifndef PELMORA_NAVIGATE_FIND_COMMAND_H
#define PELMORA_NAVIGATE_FIND_COMMAND_H

#include <windows.h>

#include "navigate/byte_search.h"
#include "navigate/find_request.h"

struct AppState;

extern const char findCaption[];

// The bytes to look for; 0 after the box that says why there are none, owned by `owner`.
int patternOf(HWND owner, const FindRequest &request, SearchPattern &pattern);
// The search over the loaded bytes, under the wait cursor: forward from one byte after the
// current position, back from one byte before it, or from the leading pane's top row where
// no row is current.
PairMatch searchFromHere(const AppState &app, const FindRequest &request, const SearchPattern &pattern, bool forward);
// What tests can watch: the search as it starts, under the wait cursor. The program leaves it empty.
struct FindSeam {
    void (*searching)();
};
extern FindSeam findSeam;

// The box that says the value as typed was not found, owned by `owner`.
void showNotFound(HWND owner, const char16_t *text);

#endif
