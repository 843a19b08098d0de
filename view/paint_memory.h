// The paint's memory of the previous paint, kept for the life of the process.
#ifndef PELMORA_VIEW_PAINT_MEMORY_H
#define PELMORA_VIEW_PAINT_MEMORY_H

#include "view/layout_math.h"

extern PaintMemory paintMemory;

#endif
