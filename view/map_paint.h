// Where a pane's map stands and how many rows it stands for, from the last measure and the bar.
#ifndef PELMORA_VIEW_MAP_PAINT_H
#define PELMORA_VIEW_MAP_PAINT_H

#include <stdint.h>

#include "view/map_math.h"

struct Pane;

// The column and track beside the pane's bar, as its last measure placed the bar.
MapColumn mapColumnOfPane(const Pane &pane);

// The rows the pane's map stands for: those of its bar's range (the leader's while the bars are
// linked, since the follower carries the leader's range), and never fewer than the pane's rows
// in view.
uint32_t mapRowsOfBar(const Pane &pane);

#endif
