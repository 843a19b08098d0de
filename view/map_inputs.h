// What a paint gives the renderer for the map beside each pane's bar.
#ifndef PELMORA_VIEW_MAP_INPUTS_H
#define PELMORA_VIEW_MAP_INPUTS_H

// Set by the paint before the panes are measured: whether the map takes its column, and what it
// shows. Without it (shown false) the picture and layout are those of a program without a map.
struct MapInputs {
    bool shown = false;
    int bytesPerRow = 16;
};

#endif
