// A click on the map beside a pane's bar: the view goes where the clicked pixel row stands.
#include "app/app_state.h"

#include "view/map_paint.h"

void AppState::onMapClick(int x, int y)
{
    if (diffMapHidden != 0)
        return;
    for (int i = 0; i < 2; ++i) {
        const Pane &pane = panes[i];
        MapColumn at = mapColumnOfPane(pane);
        int p = mapPixelAt(at, x, y);
        if (p < 0)
            continue;
        MapMarks source = {&pane.marks, bytesPerRow};
        MapTarget target = mapTargetOf(source, mapRowsOfBar(pane), at.trackHeight, p);
        if (target.kind == MapTarget::toDifference)
            goToDifference(target.row, target.position);
        else if (target.kind == MapTarget::toRow)
            showRowAtTop(target.row);
        return;
    }
}
