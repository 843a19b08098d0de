// A count or size written with its digits grouped in threes by commas, as every text shows them.
#include "content/grouped_number.h"

#include <stdio.h>

void formatGrouped(uint32_t value, char (&out)[groupedNumberSize])
{
    char digits[11];
    int count = snprintf(digits, sizeof(digits), "%u", static_cast<unsigned>(value));
    size_t at = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0 && (count - k) % 3 == 0)
            out[at++] = ',';
        out[at++] = digits[k];
    }
    out[at] = '\0';
}
