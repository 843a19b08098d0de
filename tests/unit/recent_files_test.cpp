// The recent-files list: order, moves of equal paths, the five-entry limit, item texts.
#include "settings/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These tests drive a five-slot list of paths through init, add and makeRoom and compare what it
// then holds, newest first. The helper reads only the first `used` slots, so what lies past that
// count never reaches its comparisons; tests that care about those slots read entries directly.
// Each list is given init before its first add. The last test builds item texts from an index and
// a path and needs no list.
std::vector<std::string> inUse(const RecentFiles &recent)
{
    std::vector<std::string> paths;
    for (int i = 0; i < recent.used; ++i)
        paths.push_back(recent.entries[static_cast<size_t>(i)].path);
    return paths;
}

TEST(RecentFiles, InitGivesFiveEmptySlotsNoneUsed)
{
    RecentFiles recent = {};
    // A count of 3 is planted first, so the 0 seen afterwards must come from init and not from the
    // empty braces.
    recent.used = 3;
    recent.init();
    EXPECT_EQ(recent.used, 0);
    EXPECT_EQ(recent.capacity, 5);
    ASSERT_EQ(recent.entries.size(), 5u);
    for (const RecentEntry &entry : recent.entries)
        EXPECT_TRUE(entry.path.empty());
}

TEST(RecentFiles, AddPutsNewestFirstMovesEqualPathsAndKeepsFive)
{
    struct Case {
        const char *name;
        std::vector<std::string> adds;
        std::vector<std::string> expected;
    };
    // Adding 1 to the full list 5 4 3 2 1 finds it in slot 4, so the rest move down and nothing is
    // lost. Adding 6 finds no equal path, and 1 drops off the end.
    const Case cases[] = {
        {"three new", {"A", "B", "C"}, {"C", "B", "A"}},
        {"one again", {"A", "B", "C", "B"}, {"B", "C", "A"}},
        {"head again", {"A", "B", "B"}, {"B", "A"}},
        {"six new keep five", {"1", "2", "3", "4", "5", "6"}, {"6", "5", "4", "3", "2"}},
        {"full, slot 4 again", {"1", "2", "3", "4", "5", "1"}, {"1", "5", "4", "3", "2"}},
        {"full, slot 2 again", {"1", "2", "3", "4", "5", "3"}, {"3", "5", "4", "2", "1"}},
        {"case matters", {"C:\\A.BIN", "c:\\a.bin"}, {"c:\\a.bin", "C:\\A.BIN"}},
        {"no normalising", {"C:\\A.BIN", "C:\\.\\A.BIN"}, {"C:\\.\\A.BIN", "C:\\A.BIN"}},
    };
    for (const Case &c : cases) {
        RecentFiles recent;
        recent.init();
        for (const std::string &path : c.adds)
            recent.add(path);
        EXPECT_EQ(inUse(recent), c.expected) << c.name;
        EXPECT_EQ(recent.entries.size(), 5u) << c.name;
    }
}

TEST(RecentFiles, MakeRoomShiftsDownToTheEqualSlotAndLeavesSlotZero)
{
    RecentFiles recent;
    recent.init();
    for (const char *path : {"1", "2", "3", "4"})
        recent.add(path);  // 4 3 2 1
    recent.makeRoom("2");  // found in slot 2: slots 0 and 1 move down over it
    // The equal path leaves the count, 4 to 3, until slot 0 is filled. Slot 0 still holds its old
    // 4, so the list shows 4 twice at this point.
    EXPECT_EQ(recent.used, 3);
    std::vector<std::string> all;
    for (const RecentEntry &entry : recent.entries)
        all.push_back(entry.path);
    EXPECT_EQ(all, (std::vector<std::string>{"4", "4", "3", "1", ""}));

    recent.init();
    for (const char *path : {"1", "2"})
        recent.add(path);  // 2 1
    recent.makeRoom("new");  // every slot moves down
    // With no equal path, the count stays at 2 although three slots now hold text.
    EXPECT_EQ(recent.used, 2);
    EXPECT_EQ(recent.entries[0].path, "2");
    EXPECT_EQ(recent.entries[1].path, "2");
    EXPECT_EQ(recent.entries[2].path, "1");
}

TEST(RecentFiles, AnEntrysOwnPathCanBeAddedAgain)
{
    RecentFiles recent;
    recent.init();
    for (const char *path : {"1", "2", "3", "4", "5"})
        recent.add(path);
    // The argument is slot 4 of the list itself, which the shift overwrites with 2. The path 1
    // must still be the one that reaches slot 0.
    recent.add(recent.entries[4].path);
    EXPECT_EQ(inUse(recent), (std::vector<std::string>{"1", "5", "4", "3", "2"}));
}

TEST(RecentFiles, ItemTextIsNumberBlankAndThePathUnescaped)
{
    EXPECT_EQ(recentItemText(0, "C:\\WORK\\NEW.BIN"), "&1 C:\\WORK\\NEW.BIN");
    EXPECT_EQ(recentItemText(4, "C:\\R&D\\A.BIN"), "&5 C:\\R&D\\A.BIN");
    std::string longPath(260, 'x');
    EXPECT_EQ(recentItemText(2, longPath), "&3 " + longPath);
}

}  // namespace
