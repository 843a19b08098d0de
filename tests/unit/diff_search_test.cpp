// The search for differing positions in the marks, forward and backward, and the row it goes to.
#include "content/diff_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// To the search both values mean no difference; a mark of exactly 1 is what it looks for.
const unsigned char equalMark = 2;
const unsigned char noMark = 0;

// Marks laid out at every offset from a 64-byte boundary, so that each case meets the byte
// loops and the vector steps at every alignment.
struct Marks {
    // The spare bytes are ones, so a search that strays outside the values reports a difference
    // that is not there. Reaching the boundary takes at most 63 bytes and the offset at most 63
    // more, so 128 leaves at least two ones after the values.
    std::vector<unsigned char> storage;
    unsigned char *marks;
    // marks points into this object's own storage, so a copy of the struct would still point into
    // the original's buffer.
    Marks(size_t offset, const std::vector<unsigned char> &values) : storage(values.size() + 128, 1)
    {
        uintptr_t base = reinterpret_cast<uintptr_t>(storage.data());
        // The outer % 64 turns a skip of 64 into 0 when the buffer is already aligned. With base %
        // 64 at 16, 48 bytes are skipped.
        marks = storage.data() + ((64 - base % 64) % 64) + offset;
        for (size_t i = 0; i < values.size(); ++i)
            marks[i] = values[i];
    }
};

// `size` marks of `filler` (0 or 2) with 1 at each of `ones`, and others as given.
std::vector<unsigned char> layout(size_t size, unsigned char filler, std::vector<size_t> ones,
                                  std::vector<std::pair<size_t, unsigned char>> others = {})
{
    // The filler goes in first, then others, then ones, so a position named in both lists ends up
    // as 1. Positions are not checked and must be below size.
    std::vector<unsigned char> values(size, filler);
    for (auto &other : others)
        values[other.first] = other.second;
    for (size_t one : ones)
        values[one] = 1;
    return values;
}

// Each case holds two independent searches over the same values: forward from `from`, which is
// included, and backward from `end`, which is not. The expected positions are long long so that -1
// can stand beside the whole uint32_t range.
struct SearchCase {
    const char *what;
    std::vector<unsigned char> values;
    uint32_t from;       // forward: the first position looked at
    long long next;      // -1: none
    uint32_t end;        // backward: the positions below it are looked at
    long long previous;  // -1: none
};

const std::vector<SearchCase> &searchCases()
{
    // Built once, on the first call, and handed out by reference. In "far apart", starting at 71
    // steps over the one at 70 and finds 4930, while ending at 4930 leaves that one out and finds
    // 70. The marks 3, 0x81 and 0xFF check that the search tests for the value 1, not for a
    // nonzero or odd mark.
    static const std::vector<SearchCase> cases = {
        {"no difference, equal marks", layout(300, equalMark, {}), 0, -1, 300, -1},
        {"no difference, no marks", layout(300, noMark, {}), 0, -1, 300, -1},
        {"nothing to search", layout(0, equalMark, {}), 0, -1, 0, -1},
        {"the first byte", layout(200, equalMark, {0}), 0, 0, 200, 0},
        {"the first byte, searched from it and to it", layout(200, equalMark, {0}), 1, -1, 0, -1},
        {"the last byte of 1", layout(1, equalMark, {0}), 0, 0, 1, 0},
        {"the last byte of 15", layout(15, equalMark, {14}), 0, 14, 15, 14},
        {"the last byte of 16", layout(16, equalMark, {15}), 3, 15, 16, 15},
        {"the last byte of 17", layout(17, equalMark, {16}), 0, 16, 17, 16},
        {"the last byte of 63", layout(63, equalMark, {62}), 0, 62, 63, 62},
        {"the last byte of 64", layout(64, equalMark, {63}), 0, 63, 64, 63},
        {"the last byte of 65", layout(65, equalMark, {64}), 0, 64, 65, 64},
        {"the last byte of 128", layout(128, equalMark, {127}), 0, 127, 128, 127},
        {"the last byte of 129", layout(129, equalMark, {128}), 0, 128, 129, 128},
        {"the last byte of 1000", layout(1000, equalMark, {999}), 0, 999, 1000, 999},
        {"on 8 and off it", layout(400, equalMark, {8, 9}), 0, 8, 400, 9},
        {"either side of 16", layout(400, equalMark, {15, 16}), 0, 15, 400, 16},
        {"on 32", layout(400, equalMark, {32}), 0, 32, 400, 32},
        {"either side of 64", layout(400, equalMark, {63, 64}), 0, 63, 400, 64},
        {"on 128, seen from far", layout(4000, equalMark, {128}), 0, 128, 4000, 128},
        {"far apart", layout(5000, equalMark, {70, 4930}), 71, 4930, 4930, 70},
        {"from the one itself and to just after it", layout(300, equalMark, {100, 200}), 100, 100, 201, 200},
        {"to the one itself", layout(300, equalMark, {100, 200}), 101, 200, 200, 100},
        {"past the last and before the first", layout(300, equalMark, {100, 200}), 201, -1, 100, -1},
        {"equal and uncompared marks around ones", layout(300, equalMark, {130, 170}, {{129, noMark}, {131, noMark}, {169, equalMark}}),
         0, 130, 300, 170},
        {"an uncompared tail is no difference", layout(500, noMark, {77}, {{76, equalMark}, {78, equalMark}}), 78, -1, 500, 77},
        {"marks above 1 are no difference", layout(300, 3, {}, {{50, 0xFF}, {51, 0x81}}), 0, -1, 300, -1},
        {"a run of ones", layout(300, equalMark, {140, 141, 142, 143, 144}), 0, 140, 300, 144},
        {"far into a long block", layout(30000, equalMark, {9001, 29999}), 0, 9001, 30000, 29999},
        {"far into a long block, each way past the other", layout(30000, equalMark, {9001, 29999}), 9002, 29999, 29999,
         9001},
        {"the ends of a long block", layout(30000, noMark, {0, 29999}), 1, 29999, 29999, 0},
    };
    return cases;
}

TEST(DiffSearch, FindsTheNearestDifferenceEachWayAtEveryAlignment)
{
    for (const SearchCase &c : searchCases())
        for (size_t offset = 0; offset < 64; ++offset) {
            // The checks below print no case of their own; this trace adds its name and offset to
            // a failure.
            SCOPED_TRACE(testing::Message() << c.what << ", offset " << offset);
            Marks m(offset, c.values);
            uint32_t size = static_cast<uint32_t>(c.values.size());
            DiffFound next = firstDifferenceFrom(m.marks, size, c.from);
            EXPECT_EQ(next.found, c.next >= 0);
            // The position is compared only where a difference is expected, so the tests fix no
            // value for it when found is false.
            if (c.next >= 0) {
                EXPECT_EQ(next.position, static_cast<uint32_t>(c.next));
            }
            DiffFound previous = lastDifferenceBefore(m.marks, c.end);
            EXPECT_EQ(previous.found, c.previous >= 0);
            if (c.previous >= 0) {
                EXPECT_EQ(previous.position, static_cast<uint32_t>(c.previous));
            }
        }
}

// One difference at each position of a block, searched for from every start and every end:
// found exactly when the position is within the searched part.
TEST(DiffSearch, ALoneDifferenceIsFoundFromEveryStartAndEnd)
{
    // 200 is three blocks of 64 and 8 more, so the lone one passes through whole blocks and a
    // tail.
    const size_t n = 200;
    for (size_t one = 0; one < n; ++one) {
        Marks m(one % 7, layout(n, equalMark, {one}));
        // The same number serves as start and as end, and the limit n is included: as a start it
        // leaves nothing, as an end the whole block. For each value exactly one of the two
        // searches succeeds. With the one at 63, 63 finds it forward, and 64 finds it backward.
        for (uint32_t from = 0; from <= n; ++from) {
            DiffFound next = firstDifferenceFrom(m.marks, n, from);
            ASSERT_EQ(next.found, from <= one) << one << " from " << from;
            if (next.found) {
                ASSERT_EQ(next.position, one);
            }
            DiffFound previous = lastDifferenceBefore(m.marks, from);
            ASSERT_EQ(previous.found, one < from) << one << " before " << from;
            if (previous.found) {
                ASSERT_EQ(previous.position, one);
            }
        }
    }
}

// The search reads no mark outside marks[from..size) forward and marks[0..end) backward: ones
// just outside, where an overrun would find them, stay unseen.
TEST(DiffSearch, ReadsNothingOutsideItsPart)
{
    for (uint32_t length : {0u, 1u, 15u, 16u, 17u, 64u, 65u, 191u}) {
        std::vector<unsigned char> storage(length + 256, 1);
        // This leaves 128 ones on each side of the searched part, enough to catch a whole vector
        // read too far either way. At length 0 the ones before and after it touch.
        unsigned char *marks = storage.data() + 128;
        for (uint32_t i = 0; i < length; ++i)
            marks[i] = equalMark;
        EXPECT_FALSE(firstDifferenceFrom(marks, length, 0).found) << length;
        EXPECT_FALSE(lastDifferenceBefore(marks, length).found) << length;
        // A start at or past the end reads nothing at all.
        EXPECT_FALSE(firstDifferenceFrom(marks, length, length).found) << length;
        // A start beyond the size must be caught before any subtraction: with length 0 and start
        // 1, size - from in uint32_t would wrap to 4294967295.
        EXPECT_FALSE(firstDifferenceFrom(marks, length, length + 1).found) << length;
        EXPECT_FALSE(firstDifferenceFrom(marks, length, length + 100).found) << length;
    }
}

// When the first field of start is true, the search leaves from its second field, the current row,
// and skips that row. When it is false, it leaves from the third, the top row, which belongs to
// the forward search. A position's row is position / 16, and the expected position is not looked
// at where the row is -1.
struct RowCase {
    const char *what;
    std::vector<size_t> ones;  // in marks of 4000 bytes, 250 rows of 16
    RowStart start;
    long long nextRow;  // -1: none
    uint32_t nextPosition;
    long long previousRow;  // -1: none
    uint32_t previousPosition;
};

TEST(DiffSearch, RowsAfterOrBeforeTheCurrentOneOrFromTheTop)
{
    // With current row 21, the difference at 337 (16 * 21 + 1) is passed over: next is 366 in row
    // 22, previous 326 in row 20. For row 0xFFFFFFFF, adding one in 32 bits would wrap to row 0
    // and find position 12 again, yet no next row is expected. A top of 400 lies past the 250
    // rows, so backward the whole content is searched and 3999 is found in row 249.
    const RowCase cases[] = {
        {"in the top row, none above", {5, 3000}, {false, 0, 0}, 0, 5, -1, 0},
        {"in a top row further down", {16 * 40 + 9, 16 * 90 + 2}, {false, 0, 40}, 40, 16 * 40 + 9, -1, 0},
        {"above and below the top", {16 * 30 + 1, 16 * 90 + 2}, {false, 0, 60}, 90, 16 * 90 + 2, 30, 16 * 30 + 1},
        {"several in one row are one stop", {16 * 7 + 3, 16 * 7 + 4, 16 * 7 + 15, 16 * 8}, {true, 6, 0}, 7, 16 * 7 + 3, -1, 0},
        {"back into a row of several names its first", {16 * 7 + 3, 16 * 7 + 11, 16 * 9 + 2}, {true, 9, 0}, -1, 0, 7, 16 * 7 + 3},
        {"the current row is passed over both ways", {16 * 20 + 6, 16 * 21 + 1, 16 * 22 + 14}, {true, 21, 3}, 22, 16 * 22 + 14, 20, 16 * 20 + 6},
        {"the current row rules over the top", {16 * 5 + 8, 16 * 100, 16 * 200 + 12}, {true, 100, 180}, 200, 16 * 200 + 12, 5, 16 * 5 + 8},
        {"past the last", {16 * 50}, {true, 50, 30}, -1, 0, -1, 0},
        {"the last byte", {3999}, {false, 0, 220}, 249, 3999, -1, 0},
        {"after the last row", {3999}, {true, 249, 220}, -1, 0, -1, 0},
        {"a top beyond the content", {3999}, {false, 0, 400}, -1, 0, 249, 3999},
        {"a current row at the very end of the rows", {12}, {true, 0xFFFFFFFFu, 0}, -1, 0, 0, 12},
        {"none at all", {}, {false, 0, 0}, -1, 0, -1, 0},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.what);
        Marks m(3, layout(4000, equalMark, c.ones));
        DiffRow next = nextDifferenceRow(m.marks, 4000, 16, c.start);
        EXPECT_EQ(next.found, c.nextRow >= 0);
        if (c.nextRow >= 0) {
            EXPECT_EQ(next.row, static_cast<uint32_t>(c.nextRow));
            EXPECT_EQ(next.position, c.nextPosition);
        }
        // The nearest difference backward is not always the answer. From row 9 it is position 123,
        // but row 7 covers 112 to 127 and also differs at 115, so 115 is expected: the first
        // difference of the row, as in the forward direction.
        DiffRow previous = previousDifferenceRow(m.marks, 4000, 16, c.start);
        EXPECT_EQ(previous.found, c.previousRow >= 0);
        if (c.previousRow >= 0) {
            EXPECT_EQ(previous.row, static_cast<uint32_t>(c.previousRow));
            EXPECT_EQ(previous.position, c.previousPosition);
        }
    }
}

TEST(DiffSearch, RowsOfOtherWidths)
{
    // With rows of 12, position 10 is in row 0 and 47 is the last byte of row 3, which covers 36
    // to 47. Forward from current row 0, the 10 is skipped; backward from top row 3, only
    // positions below 36 count, which leaves the 10.
    Marks m(0, layout(100, equalMark, {10, 47}));
    DiffRow next = nextDifferenceRow(m.marks, 100, 12, {true, 0, 0});
    EXPECT_TRUE(next.found);
    EXPECT_EQ(next.row, 3u);
    EXPECT_EQ(next.position, 47u);
    DiffRow previous = previousDifferenceRow(m.marks, 100, 12, {false, 0, 3});
    EXPECT_TRUE(previous.found);
    EXPECT_EQ(previous.row, 0u);
    EXPECT_EQ(previous.position, 10u);
    // A width of 0 would divide by zero when a position is turned into a row, and -16 taken as
    // unsigned would be a huge width. Both must give no row, though the marks do hold differences.
    EXPECT_FALSE(nextDifferenceRow(m.marks, 100, 0, {false, 0, 0}).found) << "no rows without a width";
    EXPECT_FALSE(previousDifferenceRow(m.marks, 100, -16, {false, 0, 5}).found);
}

}  // namespace
