// The recent-files list as it starts.
#include "settings/recent_files.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFiles, InitGivesFiveEmptySlotsNoneUsed)
{
    RecentFiles recent = {};
    recent.used = 3;
    recent.init();
    EXPECT_EQ(recent.used, 0);
    EXPECT_EQ(recent.capacity, 5);
    ASSERT_EQ(recent.entries.size(), 5u);
    for (const RecentEntry &entry : recent.entries)
        EXPECT_TRUE(entry.path.empty());
}

}  // namespace
