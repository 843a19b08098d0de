// The date-time text: calendar fields without leading zeros, CP932 bytes.
#include "content/date_time_text.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>

namespace {

std::string formatted(CalendarTime time)
{
    char *text = newDateTimeText(time);
    std::string result = text ? text : "(null)";
    free(text);
    return result;
}

TEST(DateTimeText, HasNoLeadingZerosAndTheExactBytes)
{
    EXPECT_EQ(formatted({2001, 6, 19, 9, 5, 3}), "2001年6月19日 9:5:3");
    EXPECT_EQ(formatted({2001, 1, 1, 0, 0, 7}), "2001年1月1日 0:0:7");
    EXPECT_EQ(formatted({2026, 12, 31, 23, 59, 59}), "2026年12月31日 23:59:59");
    // 年 月 日 in code page 932.
    EXPECT_EQ(formatted({2001, 1, 1, 0, 0, 7}), "2001\x94\x4e" "1\x8c\x8e" "1\x93\xfa 0:0:7");
}

}  // namespace
