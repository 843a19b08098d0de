// Choosing a pane's file with the open dialog.
#include "content/pane.h"

int Pane::chooseAndLoad(HWND)
{
    // The open dialog comes with the comparison report; until then no file is chosen.
    return 0;
}
