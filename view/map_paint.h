// Where a pane's map stands and how many rows it stands for, from the last measure and the bar.
#ifndef PELMORA_VIEW_MAP_PAINT_H
#define PELMORA_VIEW_MAP_PAINT_H

#include <stdint.h>

#include "view/map_math.h"

struct Pane;

// The column and track beside the pane's bar, as its last measure placed the bar.
MapColumn mapColumnOfPane(const Pane &pane);

// The rows the pane's bar holds: the leader's while the bars are linked, since the follower
// carries the leader's range; the pane's own where the bar holds none.
uint32_t mapRowsOfBar(const Pane &pane, int bytesPerRow);

#endif
