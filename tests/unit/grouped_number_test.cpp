// Unit tests of the counts and sizes written with their digits grouped in threes.
#include "content/grouped_number.h"

#include <gtest/gtest.h>

namespace {

TEST(GroupedNumber, DigitsInThreesByCommasUpToTheLargest)
{
    const std::pair<uint32_t, const char *> cases[] = {
        {0, "0"},           {7, "7"},
        {999, "999"},       {1000, "1,000"},
        {107204, "107,204"}, {100000, "100,000"},
        {1000000, "1,000,000"}, {42869019, "42,869,019"},
        {4294967295u, "4,294,967,295"},
    };
    for (const auto &c : cases) {
        char out[groupedNumberSize];
        formatGrouped(c.first, out);
        EXPECT_STREQ(out, c.second) << c.first;
    }
}

}  // namespace
