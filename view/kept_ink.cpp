// What a pane's numeral drew over its plain background, kept as pixels from one paint to the next.
#include "view/kept_ink.h"

#include "view/drawing.h"

bool KeptNumeral::heldFor(const NumeralKey &wanted) const
{
    return held && EqualRect(&key.area, &wanted.area) && key.background == wanted.background &&
           key.ink == wanted.ink && key.fontSerial == wanted.fontSerial;
}

void KeptNumeral::keep(const PixelImage &image, const NumeralKey &drawn)
{
    held = plainColour(drawn.background) && ink.take(image, toRect(drawn.area), pixelOf(drawn.background));
    key = drawn;
}

void KeptNumeral::release()
{
    ink.clear();
    held = false;
}
