// A count or size written with its digits grouped in threes by commas, as every text shows them.
#ifndef PELMORA_CONTENT_GROUPED_NUMBER_H
#define PELMORA_CONTENT_GROUPED_NUMBER_H

#include <stddef.h>
#include <stdint.h>

// Room for the largest, "4,294,967,295", and its terminator.
const size_t groupedNumberSize = 14;

// "42,869,019" for 42869019.
void formatGrouped(uint32_t value, char (&out)[groupedNumberSize]);

#endif
