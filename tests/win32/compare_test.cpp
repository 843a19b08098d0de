// Comparing the two panes: the invariants of the marks and the count after every kind of pair.
#include "tests/win32/harness.h"

namespace {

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
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST_F(CompareTest, MarksAndCountsEveryKindOfPair)
{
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
        load(shorter, shorter == 0 ? "a.bin" : "b.bin", std::string(40, shorter == 0 ? 'y' : 'x'));
        ASSERT_EQ(appState.compare(), 1);
        EXPECT_EQ(appState.diffCount, 0u);
        EXPECT_EQ(checkCompared(appState.panes[0], appState.panes[1]), 0u);
    }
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
