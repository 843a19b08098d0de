// The fonts of the pane display, one of each use in each pane, kept from one paint to the next.
#include "view/kept_fonts.h"

#include <string.h>

#include "view/drawing.h"

const KeptFont &KeptFonts::fontFor(float ppi, int pane, FontUse use, const FontRequest &request)
{
    KeptFont &kept = slots[pane == 0 ? 0 : 1][use];
    int height = fontHeightAt(ppi, request.size, request.exact);
    if (kept.font != NULL && kept.height == height && kept.weight == request.weight &&
        strcmp(kept.face, request.face) == 0)
        return kept;
    deleteDrawingObject(kept.font);
    kept.font = createFontAt(ppi, request);
    kept.face = request.face;
    kept.height = height;
    kept.weight = request.weight;
    kept.serial = ++made;
    return kept;
}

void KeptFonts::release()
{
    for (auto &pane : slots)
        for (KeptFont &kept : pane) {
            deleteDrawingObject(kept.font);
            kept = KeptFont{};
        }
}
