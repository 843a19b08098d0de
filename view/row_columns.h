// The columns beside a row's hex cells: its first byte's offset before them, its bytes as text after.
#ifndef PELMORA_VIEW_ROW_COLUMNS_H
#define PELMORA_VIEW_ROW_COLUMNS_H

#include <windows.h>
#include <stdint.h>

#include "view/grid_face.h"
#include "view/pane_metrics.h"

struct Pane;
struct Renderer;

// What both columns need of one grid paint.
struct RowColumnsPlace {
    GridPlaces places;
    GridSpan span;
    int bytesPerRow;
    int top;        // the first row's top
    int rowHeight;
};

// Each row's offset in "%08X", in the grid font the surface holds, in `colour`, without a box,
// cut to the text area: by glyph index where the policy takes the pane's digits so.
void paintRowOffsets(Renderer &renderer, const Pane &pane, const GridFace &face, const RowColumnsPlace &place,
                     COLORREF colour);

// Each row's bytes as characters in the text font, each on the box of its byte's mark as its
// digits are, cut to the text area.
void paintRowText(Renderer &renderer, const Pane &pane, HFONT font, const TextFace &face,
                  const RowColumnsPlace &place, COLORREF diff, COLORREF same);

// The UTF-16 character of a lead and a trail byte in code page 932, or 0 where they form none.
uint16_t codePageCharacter(unsigned char lead, unsigned char trail);

#endif
