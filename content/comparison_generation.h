// The comparison's generation: it moves whenever either pane's marks change.
#ifndef PELMORA_CONTENT_COMPARISON_GENERATION_H
#define PELMORA_CONTENT_COMPARISON_GENERATION_H

#include <stdint.h>

// Whatever is worked out from a comparison is kept with the generation it was made from, and
// dropped in `dropped` (the application's one place for it) as soon as the generation moves:
// when a pane's bytes are replaced or freed, and at each comparison.
struct ComparisonGeneration {
    uint32_t value;
    void (*dropped)();

    void advance()
    {
        ++value;
        if (dropped != nullptr)
            dropped();
    }
};

#endif
