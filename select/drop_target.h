// Which pane a drop lands in, from the cursor's place relative to the window's outer corner.
#ifndef PELMORA_SELECT_DROP_TARGET_H
#define PELMORA_SELECT_DROP_TARGET_H

#include "view/rect.h"

// 0 for pane 1, 1 for pane 2, -1 for neither. The panes of the client split are moved down by
// captionAndMenu (the caption and menu heights) and must hold the point strictly, so a point on
// an edge or on the dividing line lands nowhere. The frame's width is not allowed for.
int dropTargetPane(int layout, const Rect &client, int px, int py, int captionAndMenu);

#endif
