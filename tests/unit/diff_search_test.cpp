// The marks' reads (single marks, runs, the scans each way) and the row a difference command goes to.
#include "content/diff_search.h"

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A content of `size` positions compared over `compared` of them, with differences at `ones`.
// `stale` are bits set past the compared length, as an earlier comparison over a longer pair
// leaves them in the block: nothing may ever read them as differences.
struct Layout {
    size_t size;
    std::vector<size_t> ones;
    size_t compared;
    std::vector<size_t> stale;
};

Layout layout(size_t size, std::vector<size_t> ones, size_t compared = SIZE_MAX, std::vector<size_t> stale = {})
{
    return {size, ones, compared == SIZE_MAX ? size : compared, stale};
}

// The bits of a layout shifted by `shift` positions (equal ones before it) in a block that
// starts `offset` bytes past an 8-byte boundary, so that each case meets every bit in a byte,
// every byte in a word and the eight-word steps at every alignment. Only the bytes the block
// really has are allocated, so that a read past them is a sanitizer's fault.
struct Marks {
    std::unique_ptr<unsigned char[]> storage;
    MarkBits marks;
    Marks(const Layout &l, size_t shift, size_t offset)
    {
        uint32_t size = static_cast<uint32_t>(l.size + shift);
        size_t bytes = markBitBytes(size), summaryBytes = markSummaryBytes(size);
        // 16-byte aligned, and nothing past the block: the summary after the bits, as in a pane.
        storage.reset(new unsigned char[offset + bytes + summaryBytes]());
        unsigned char *bits = storage.get() + offset;
        unsigned char *summary = bits + bytes;
        for (const std::vector<size_t> *set : {&l.ones, &l.stale})
            for (size_t one : *set) {
                size_t at = one + shift;
                bits[at / 8] |= static_cast<unsigned char>(1u << (at % 8));
                summary[at / summaryBlockPositions / 8] |= static_cast<unsigned char>(1u << (at / summaryBlockPositions % 8));
            }
        marks = MarkBits{bits, summary, static_cast<uint32_t>(l.compared + shift)};
    }
};

struct SearchCase {
    const char *what;
    Layout values;
    uint32_t from;       // forward: the first position looked at
    long long next;      // -1: none
    uint32_t end;        // backward: the positions below it are looked at
    long long previous;  // -1: none
};

const std::vector<SearchCase> &searchCases()
{
    static const std::vector<SearchCase> cases = {
        {"no difference", layout(300, {}), 0, -1, 300, -1},
        {"nothing compared", layout(300, {}, 0), 0, -1, 300, -1},
        {"nothing to search", layout(0, {}), 0, -1, 0, -1},
        {"the first position", layout(200, {0}), 0, 0, 200, 0},
        {"the first position, searched from it and to it", layout(200, {0}), 1, -1, 0, -1},
        {"the last of 1", layout(1, {0}), 0, 0, 1, 0},
        {"the last of 7", layout(7, {6}), 0, 6, 7, 6},
        {"the last of 8", layout(8, {7}), 0, 7, 8, 7},
        {"the last of 9", layout(9, {8}), 0, 8, 9, 8},
        {"the last of 63", layout(63, {62}), 0, 62, 63, 62},
        {"the last of 64", layout(64, {63}), 0, 63, 64, 63},
        {"the last of 65", layout(65, {64}), 0, 64, 65, 64},
        {"the last of 511", layout(511, {510}), 0, 510, 511, 510},
        {"the last of 512", layout(512, {511}), 3, 511, 512, 511},
        {"the last of 513", layout(513, {512}), 0, 512, 513, 512},
        {"the last of 1000", layout(1000, {999}), 0, 999, 1000, 999},
        {"either side of a byte", layout(400, {7, 8}), 0, 7, 400, 8},
        {"either side of a word", layout(400, {63, 64}), 0, 63, 400, 64},
        {"either side of eight words", layout(2000, {511, 512}), 0, 511, 2000, 512},
        {"on 128, seen from far", layout(40000, {128}), 0, 128, 40000, 128},
        {"far apart", layout(5000, {70, 4930}), 71, 4930, 4930, 70},
        {"from the one itself and to just after it", layout(300, {100, 200}), 100, 100, 201, 200},
        {"to the one itself", layout(300, {100, 200}), 101, 200, 200, 100},
        {"past the last and before the first", layout(300, {100, 200}), 201, -1, 100, -1},
        {"a run of ones", layout(300, {140, 141, 142, 143, 144}), 0, 140, 300, 144},
        {"far into a long block", layout(30000, {9001, 29999}), 0, 9001, 30000, 29999},
        {"far into a long block, each way past the other", layout(30000, {9001, 29999}), 9002, 29999, 29999, 9001},
        {"the ends of a long block", layout(30000, {0, 29999}), 1, 29999, 29999, 0},
        {"bits past the compared length are no difference", layout(5000, {77}, 700, {700, 701, 4999}), 78, -1, 5000, 77},
        {"a stale bit just past the length", layout(600, {}, 512, {512}), 0, -1, 600, -1},
        {"summary blocks without a difference passed over", layout(300000, {3, 32768 * 7 + 5}), 4, 32768 * 7 + 5,
         32768 * 7 + 5, 3},
        {"from and to blocks without one, into the next block's first word and the last one's",
         layout(140000, {32768, 98310}), 10, 32768, 90000, 32768},
        {"either side of a summary block", layout(140000, {32767, 32768, 98304}), 32769, 98304, 98304, 32768},
        {"a stale bit in the compared length's own block", layout(100000, {}, 70000, {70001, 99999}), 0, -1, 100000, -1},
        {"a stale block past the length", layout(200000, {10}, 65536, {65536, 150000}), 11, -1, 200000, 10},
    };
    return cases;
}

TEST(DiffSearch, FindsTheNearestDifferenceEachWayAtEveryAlignment)
{
    for (const SearchCase &c : searchCases())
        for (size_t shift = 0; shift < 72; ++shift) {
            SCOPED_TRACE(testing::Message() << c.what << ", shift " << shift);
            Marks m(c.values, shift, shift % 8);
            DiffFound next = m.marks.firstDifferenceFrom(c.from + static_cast<uint32_t>(shift));
            EXPECT_EQ(next.found, c.next >= 0);
            if (c.next >= 0) {
                EXPECT_EQ(next.position, static_cast<uint32_t>(c.next + shift));
            }
            DiffFound previous = m.marks.lastDifferenceBefore(c.end + static_cast<uint32_t>(shift));
            EXPECT_EQ(previous.found, c.previous >= 0);
            if (c.previous >= 0) {
                EXPECT_EQ(previous.position, static_cast<uint32_t>(c.previous + shift));
            }
        }
}

// The marks as a list of 0, 1 and 2 that every read is checked against.
struct Reference {
    std::vector<unsigned char> marks;
    Reference(const Layout &l) : marks(l.size, markNone)
    {
        for (size_t i = 0; i < l.compared; ++i)
            marks[i] = markEqual;
        for (size_t one : l.ones)
            marks[one] = markDiffers;
    }
    long long first(size_t from, size_t end, unsigned char mark) const
    {
        for (size_t i = from; i < end && i < marks.size(); ++i)
            if (marks[i] == mark)
                return static_cast<long long>(i);
        return -1;
    }
    // Differing positions in [from, end), or those of them whose position before does not differ.
    uint32_t count(size_t from, size_t end, bool starts) const
    {
        uint32_t n = 0;
        for (size_t i = from; i < end && i < marks.size(); ++i)
            n += marks[i] == markDiffers && (!starts || i == 0 || marks[i - 1] != markDiffers);
        return n;
    }
    uint64_t word(size_t from) const
    {
        uint64_t w = 0;
        for (size_t j = 0; j < 64 && from + j < marks.size(); ++j)
            w |= static_cast<uint64_t>(marks[from + j] == markDiffers) << j;
        return w;
    }
    long long last(size_t end) const
    {
        for (size_t i = end < marks.size() ? end : marks.size(); i > 0; --i)
            if (marks[i - 1] == markDiffers)
                return static_cast<long long>(i - 1);
        return -1;
    }
};

long long positionOf(DiffFound found)
{
    return found.found ? static_cast<long long>(found.position) : -1;
}

// Every read, from every start and to every end, against the reference: runs that cross
// bytes, words and eight-word steps, a content with every position differing, and stale bits.
TEST(MarkBits, EveryReadAgreesWithTheMarksOneByOne)
{
    std::vector<size_t> runs;
    for (size_t i = 5; i < 20; ++i)
        runs.push_back(i);
    for (size_t i = 60; i < 70; ++i)
        runs.push_back(i);
    for (size_t i = 500; i < 1100; ++i)
        runs.push_back(i);
    runs.push_back(1199);
    // A whole word of differences and then eight words without: the scan for an equal position
    // goes on by eight words at a time there.
    std::vector<size_t> word;
    for (size_t i = 448; i < 512; ++i)
        word.push_back(i);
    std::vector<size_t> all;
    for (size_t i = 0; i < 130; ++i)
        all.push_back(i);
    const Layout layouts[] = {
        layout(1200, runs),
        layout(1203, runs, 1201, {1202}),
        layout(130, all),
        layout(1600, word),
        layout(129, {}, 129),
        layout(9, {8}, 9),
        layout(70000, {32767, 32768, 65535, 65536}, 69999, {69999}),
    };
    for (const Layout &l : layouts)
        for (size_t offset : {0u, 3u}) {
            Marks m(l, 0, offset);
            Reference r(l);
            SCOPED_TRACE(testing::Message() << "size " << l.size << ", offset " << offset);
            std::vector<unsigned char> run(l.size + 2, 9);
            // Every start in a small layout; in a large one, the starts around its differences
            // and its summary blocks' edges.
            std::vector<uint32_t> starts;
            for (uint32_t from = 0; from <= l.size; ++from) {
                bool near = l.size < 5000 || from % summaryBlockPositions < 3 ||
                            from % summaryBlockPositions > summaryBlockPositions - 3 || from + 2 > l.size;
                for (size_t one : l.ones)
                    near = near || (from + 2 > one && from < one + 2);
                if (near)
                    starts.push_back(from);
            }
            for (uint32_t from : starts) {
                ASSERT_EQ(m.marks.markAt(from), from < l.size ? r.marks[from] : static_cast<unsigned char>(markNone)) << from;
                ASSERT_EQ(positionOf(m.marks.firstDifferenceFrom(from)), r.first(from, l.size, markDiffers)) << from;
                ASSERT_EQ(positionOf(m.marks.firstEqualFrom(from)), r.first(from, l.size, markEqual)) << from;
                ASSERT_EQ(positionOf(m.marks.lastDifferenceBefore(from)), r.last(from)) << from;
                // Runs that start off a byte boundary, of lengths around a byte and a word.
                for (uint32_t count : {1u, 7u, 9u, 17u, 70u}) {
                    uint32_t n = from + count <= l.size ? count : static_cast<uint32_t>(l.size - from);
                    std::fill(run.begin(), run.end(), 9);
                    m.marks.marksOf(from, n, run.data());
                    ASSERT_EQ(std::vector<unsigned char>(run.begin(), run.begin() + n),
                              std::vector<unsigned char>(r.marks.begin() + from, r.marks.begin() + from + n))
                        << from << " count " << n;
                    ASSERT_EQ(run[n], 9) << "wrote past the run";
                }
                ASSERT_EQ(m.marks.differencesAt(from), r.word(from)) << from;
                for (uint32_t end : {from, from + 1, from + 8, from + 63, from + 64, from + 600, from + 70000}) {
                    ASSERT_EQ(m.marks.anyDifference(from, end), r.first(from, end, markDiffers) >= 0)
                        << from << " to " << end;
                    ASSERT_EQ(m.marks.spanStartsIn(from, end), r.count(from, end, true)) << from << " to " << end;
                    ASSERT_EQ(m.marks.differencesIn(from, end), r.count(from, end, false)) << from << " to " << end;
                }
            }
        }
}

struct RowCase {
    const char *what;
    std::vector<size_t> ones;  // in 4000 positions, 250 rows of 16
    RowStart start;
    long long nextRow;  // -1: none
    uint32_t nextPosition;
    long long previousRow;  // -1: none
    uint32_t previousPosition;
};

TEST(DiffSearch, RowsAfterOrBeforeTheCurrentOneOrFromTheTop)
{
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
        Marks m(layout(4000, c.ones), 0, 3);
        DiffRow next = nextDifferenceRow(m.marks, 16, c.start);
        EXPECT_EQ(next.found, c.nextRow >= 0);
        if (c.nextRow >= 0) {
            EXPECT_EQ(next.row, static_cast<uint32_t>(c.nextRow));
            EXPECT_EQ(next.position, c.nextPosition);
        }
        DiffRow previous = previousDifferenceRow(m.marks, 16, c.start);
        EXPECT_EQ(previous.found, c.previousRow >= 0);
        if (c.previousRow >= 0) {
            EXPECT_EQ(previous.row, static_cast<uint32_t>(c.previousRow));
            EXPECT_EQ(previous.position, c.previousPosition);
        }
    }
}

TEST(DiffSearch, RowsOfOtherWidths)
{
    Marks m(layout(100, {10, 47}), 0, 0);
    DiffRow next = nextDifferenceRow(m.marks, 12, {true, 0, 0});
    EXPECT_TRUE(next.found);
    EXPECT_EQ(next.row, 3u);
    EXPECT_EQ(next.position, 47u);
    DiffRow previous = previousDifferenceRow(m.marks, 12, {false, 0, 3});
    EXPECT_TRUE(previous.found);
    EXPECT_EQ(previous.row, 0u);
    EXPECT_EQ(previous.position, 10u);
    EXPECT_FALSE(nextDifferenceRow(m.marks, 0, {false, 0, 0}).found) << "no rows without a width";
    EXPECT_FALSE(previousDifferenceRow(m.marks, -16, {false, 0, 5}).found);
}

}  // namespace
