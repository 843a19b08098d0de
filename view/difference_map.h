// The map beside each pane's bar: what a paint gives the renderer for it.
#ifndef PELMORA_VIEW_DIFFERENCE_MAP_H
#define PELMORA_VIEW_DIFFERENCE_MAP_H

#include "content/difference_blocks.h"

struct AppState;

// Set by the paint before the panes are measured: whether the map takes its column, and what it
// shows. Without it (shown false) the picture and layout are those of a program without a map.
struct MapInputs {
    bool shown = false;
    int bytesPerRow = 16;
    const DifferenceBlocks *blocks = nullptr;  // of the comparison as it stands
};

// The blocks of the comparison as it stands, worked out at their first use after it.
const DifferenceBlocks *comparisonBlocks(AppState &app);

#endif
