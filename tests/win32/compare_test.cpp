// Comparing the two panes: the invariants of the marks and the count after every kind of pair.
#include "tests/win32/harness.h"

#include "content/byte_block.h"

namespace {

// Loads pairs of byte strings into the two panes through files, runs appState.compare() and holds
// the result against a comparison done here byte by byte. A mark is 2 where the bytes agree, 1
// where they differ and 0 past the end of the shorter pane; diffCount must equal the number of 1s.
// The panes live in the shared appState, so a test loads what it needs before it compares, and a
// second load replaces the pane's content.
struct CompareTest : AppFixture {
    TestFolder folder{"compare"};
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(createApp(""), 1);
    }
    void load(int which, const std::string &name, const std::string &bytes)
    {
        std::string path = folder.file(name, bytes);
        ASSERT_EQ(appState.panes[which].load(appState.mainWindow, path.c_str()), 1);
    }
};

// Checks every invariant of a comparison that ran, and returns the count of marks 1.
uint32_t checkCompared(const Pane &one, const Pane &two)
{
    uint32_t n = one.size < two.size ? one.size : two.size;
    uint32_t ones = 0;
    for (uint32_t i = 0; i < n; ++i) {
        unsigned char expected = one.data[i] == two.data[i] ? 2 : 1;
        EXPECT_EQ(one.marks.markAt(i), expected) << "position " << i;
        EXPECT_EQ(two.marks.markAt(i), expected) << "position " << i;
        ones += expected == 1;
    }
    for (const Pane *pane : {&one, &two})
        for (uint32_t i = n; i < pane->size; ++i)
            EXPECT_EQ(pane->marks.markAt(i), 0) << "tail position " << i << " of pane " << pane->index;
    return ones;
}

std::string bytesOf(std::initializer_list<int> values)
{
    // Built byte by byte because a string made from a literal would end at the first zero byte, as
    // in {0x7f, 0x00, 0x80}.
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST_F(CompareTest, MarksAndCountsEveryKindOfPair)
{
    // Positions 0, 7 and so on to 1036 are changed, 1036 / 7 + 1 = 149 of them, the last byte
    // included.
    std::string lengthsA(1000 + 37, '\x80'), lengthsB(1000 + 37, '\x80');
    for (size_t i = 0; i < lengthsB.size(); i += 7)
        lengthsB[i] = '\x7f';
    struct Case {
        const char *what;
        std::string a;
        std::string b;
        uint32_t diffs;
    };
    const Case cases[] = {
        {"identical", "same bytes", "same bytes", 0},
        {"one the other's beginning", "abc", "abcdef", 0},
        {"the longer one first", "abcdef", "abc", 0},
        {"0-byte file", "", "anything", 0},
        {"first byte only", "Xbcdefgh", "abcdefgh", 1},
        {"0x7F against 0x80", bytesOf({0x7f, 0x00, 0x80}), bytesOf({0x80, 0xff, 0x80}), 2},
        {"high bytes equal", bytesOf({0x80, 0xff, 0xfe}), bytesOf({0x80, 0xff, 0xfe}), 0},
        {"every seventh of 1037", lengthsA, lengthsB, 149},
        {"all differ, odd length", std::string(33, 'a'), std::string(35, 'b'), 33},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        load(0, "a.bin", c.a);
        load(1, "b.bin", c.b);
        // A loaded file of 0 bytes still counts as a comparison that ran, unlike a cleared pane,
        // for which compare() returns 0.
        EXPECT_EQ(appState.compare(), 1);
        EXPECT_EQ(appState.diffCount, c.diffs);
        EXPECT_EQ(checkCompared(appState.panes[0], appState.panes[1]), c.diffs);
    }
}

TEST_F(CompareTest, ShorterReloadClearsTheOldMarksOfTheLongerTail)
{
    // The pane that is not read again keeps its bytes and, past the new shorter length, the marks
    // of the last comparison until this one clears them: in either pane.
    for (int shorter : {1, 0}) {
        SCOPED_TRACE(shorter);
        load(0, "a.bin", std::string(100, 'x'));
        load(1, "b.bin", std::string(100, 'y'));
        ASSERT_EQ(appState.compare(), 1);
        // The 40 new bytes repeat the other pane's letter, so all marks there turn from 1 to 2,
        // and positions 40 to 99 of the longer pane must drop from 1 to 0.
        load(shorter, shorter == 0 ? "a.bin" : "b.bin", std::string(40, shorter == 0 ? 'y' : 'x'));
        ASSERT_EQ(appState.compare(), 1);
        EXPECT_EQ(appState.diffCount, 0u);
        EXPECT_EQ(checkCompared(appState.panes[0], appState.panes[1]), 0u);
    }
}

// What a pane of that many bytes holds in byte blocks: its bytes, and its bits with their
// summary, each in whole pages.
uint64_t blocksOf(uint32_t size)
{
    auto pages = [](uint64_t bytes) { return (bytes + 4095) / 4096 * 4096; };
    return pages(size) + pages(markBitBytes(size) + markSummaryBytes(size));
}

// Between a load and its comparison the pane just loaded has no marks, while the other keeps the
// marks of the last comparison, as the picture shows them then.
TEST_F(CompareTest, APaneJustLoadedIsUncomparedWhileTheOtherKeepsItsMarks)
{
    for (int reloaded : {0, 1}) {
        SCOPED_TRACE(reloaded);
        load(0, "a.bin", "abcdefghijklmnopqrstuvwxyz0123456789");
        load(1, "b.bin", "abcdEfghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
        ASSERT_EQ(appState.compare(), 1);
        load(reloaded, reloaded == 0 ? "a2.bin" : "b2.bin", std::string(70, 'd'));
        const Pane &fresh = appState.panes[reloaded];
        const Pane &kept = appState.panes[1 - reloaded];
        for (uint32_t i = 0; i < fresh.size; ++i)
            ASSERT_EQ(fresh.marks.markAt(i), 0) << i;
        EXPECT_FALSE(fresh.marks.firstDifferenceFrom(0).found);
        for (uint32_t i = 0; i < kept.size; ++i)
            ASSERT_EQ(kept.marks.markAt(i), i >= 36 ? 0 : i == 4 ? 1 : 2) << i;
        EXPECT_EQ(kept.marks.firstDifferenceFrom(0).position, 4u);
        ASSERT_EQ(appState.compare(), 1);
        EXPECT_EQ(checkCompared(appState.panes[0], appState.panes[1]), reloaded == 0 ? 45u : 35u);
        // The block the old marks were read from went with this comparison.
        EXPECT_EQ(byteBlockSeam.inUse, blocksOf(appState.panes[0].size) + blocksOf(appState.panes[1].size));
    }
}

int droppedCalls = 0;

// Whatever is kept from a comparison is let go at each change of either pane's marks.
TEST_F(CompareTest, TheGenerationMovesAtEveryChangeOfTheMarks)
{
    appState.comparison.dropped = [] { ++droppedCalls; };
    struct Step {
        const char *what;
        void (*act)(CompareTest &);
    };
    const Step steps[] = {
        {"a load of pane 1", [](CompareTest &t) { t.load(0, "a.bin", "0123"); }},
        {"a load of pane 2", [](CompareTest &t) { t.load(1, "b.bin", "0124"); }},
        {"a comparison", [](CompareTest &) { appState.compare(); }},
        {"the report's recount", [](CompareTest &) { appState.markDifferences(); }},
        {"a pane emptied", [](CompareTest &) { appState.panes[1].clear(); }},
        {"a comparison that finds a pane empty", [](CompareTest &) { appState.compare(); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        uint32_t before = appState.comparison.value;
        droppedCalls = 0;
        step.act(*this);
        EXPECT_EQ(appState.comparison.value, before + 1);
        EXPECT_EQ(droppedCalls, 1);
    }
    appState.comparison.dropped = dropComparisonProducts;
}

TEST_F(CompareTest, WithAPaneEmptyNothingIsComparedAndTheCountStays)
{
    load(0, "a.bin", "0123456789");
    load(1, "b.bin", "0123456780");
    ASSERT_EQ(appState.compare(), 1);
    ASSERT_EQ(appState.diffCount, 1u);

    for (int empty : {1, 0}) {
        SCOPED_TRACE(empty);
        load(0, "a.bin", "0123456789");
        load(1, "b.bin", "0123456780");
        ASSERT_EQ(appState.compare(), 1);
        appState.panes[empty].clear();
        appState.diffCount = 12345;
        EXPECT_EQ(appState.compare(), 0);
        EXPECT_EQ(appState.diffCount, 12345u);
        const Pane &loaded = appState.panes[1 - empty];
        for (uint32_t i = 0; i < loaded.size; ++i)
            EXPECT_EQ(loaded.marks.markAt(i), 0) << i;
    }
    appState.panes[0].clear();
    appState.panes[1].clear();
    EXPECT_EQ(appState.compare(), 0);
}

}  // namespace
