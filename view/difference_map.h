// The map beside each pane's bar, as the application keeps it: the blocks of the comparison.
#ifndef PELMORA_VIEW_DIFFERENCE_MAP_H
#define PELMORA_VIEW_DIFFERENCE_MAP_H

#include "content/difference_blocks.h"

struct AppState;

// The blocks of the comparison as it stands, worked out at their first use after it.
const DifferenceBlocks *comparisonBlocks(AppState &app);

#endif
