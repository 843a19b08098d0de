// The tooltip that names what the pointer is over: a byte of either pane's grid, a map's pixel row.
#ifndef PELMORA_VIEW_POINTER_TIP_H
#define PELMORA_VIEW_POINTER_TIP_H

#include <windows.h>

#include "view/rect.h"

// The one tool of the common controls' tooltip, moved to the place under the pointer with the
// text for it, so that the control shows it after its own initial delay and hides it when the
// pointer leaves the place.
struct PointerTip {
    HWND tip = NULL;    // the tooltip control; none where it could not be made
    HWND owner = NULL;
    // What the tool holds: the place (empty over nothing) and its text. Tests read them.
    Rect place = {0, 0, 0, 0};
    char text[160] = "";
    // Where the pointer last moved in the client area: a paint that moves the view under a resting
    // pointer names what now lies there.
    int seen = 0;
    int x = 0, y = 0;

    // Makes the control over the owner's client area; a failure leaves the program without tips.
    void create(HWND window, HINSTANCE instance);
    // The tool moved to a place with its text, or taken off (an empty place) with none.
    void show(const Rect &where, const char *what);
    // Hands the pointer's message to the control, which times the showing and hiding.
    void relay(UINT message, WPARAM wParam, LPARAM lParam);
};

#endif
