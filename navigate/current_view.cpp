// Whether the last jump's row is still current, as the paint that shows the view finds it, and the caption.
#include "app/app_state.h"

#include <stdio.h>
#include <string.h>

GridFrame AppState::followCurrentRow()
{
    const Pane &lead = panes[leadingPane()];
    if (currentRow.held != 0 && !currentRow.inView(lead.scroll.firstVisibleRow(lead.visibleRows), lead.visibleRows))
        currentRow.end();
    return {currentRow.held != 0, currentRow.position, ~currentRow.unframed & 3u};
}

void AppState::nameCurrentRow()
{
    char wanted[sizeof(windowTitle) + 32];
    if (currentRow.held != 0)
        currentRowCaption(wanted, sizeof(wanted), windowTitle, currentRow);
    else
        snprintf(wanted, sizeof(wanted), "%s", windowTitle);
    // Most paints change nothing here: the caption is written, and redrawn, only when it changes.
    char shown[sizeof(wanted)] = "";
    GetWindowTextA(mainWindow, shown, sizeof(shown));
    if (strcmp(shown, wanted) != 0)
        SetWindowTextA(mainWindow, wanted);
}
