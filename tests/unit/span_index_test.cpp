// The index of spans and the list's texts: rows, positions' rows, columns, copied rows, saved lines.
#include "content/span_index.h"
#include "content/span_text.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "content/byte_compare.h"

namespace {

// Two contents of `size1` and `size2` bytes compared by the program's own comparison; the second
// differs from the first at `differing` (below the shorter length).
struct Pair {
    // The constructor sizes bits and summary by the shorter length, since only positions that both
    // contents have are compared. The one byte added keeps both buffers non-empty even where a
    // content has no bytes.
    std::vector<unsigned char> one, two, bits, summary;
    // Built from the addresses of bits and summary, so neither may be resized afterwards, and a
    // copied Pair would still refer to the first one's buffers. The helpers here take a Pair by
    // reference.
    MarkBits marks;
    Pair(uint32_t size1, uint32_t size2, const std::vector<uint32_t> &differing)
        : one(size1), two(size2), bits(markBitBytes(size1 < size2 ? size1 : size2) + 1),
          summary(markSummaryBytes(size1 < size2 ? size1 : size2) + 1)
    {
        // Both loops use one formula, so the contents agree at every shared position until bytes
        // are flipped below. The cast wraps at 256: position 36 gives 255 and position 37 gives 6.
        for (uint32_t k = 0; k < size1; ++k)
            one[k] = static_cast<unsigned char>(k * 7 + 3);
        for (uint32_t k = 0; k < size2; ++k)
            two[k] = static_cast<unsigned char>(k * 7 + 3);
        // The mask is 0x5A, 0x5B or 0x5C, never zero, so the byte really changes: position 0 goes
        // from 03 to 59. A position listed twice would be flipped back, so the list must hold no
        // duplicates.
        for (uint32_t at : differing)
            two[at] = static_cast<unsigned char>(two[at] ^ (0x5A + at % 3));
        uint32_t n = size1 < size2 ? size1 : size2;
        compareBytes(one.data(), two.data(), MarkOutput{bits.data(), summary.data()}, n);
        marks = MarkBits{bits.data(), summary.data(), n};
    }
};

// The spans worked out position by position, as the test reads the two contents.
std::vector<Span> spansOf(const Pair &p)
{
    std::vector<Span> spans;
    for (uint32_t k = 0; k < p.marks.compared; ++k) {
        if (p.one[k] == p.two[k])
            continue;
        // A differing position that directly follows the last span lengthens it; otherwise it
        // opens a new one. Differences at 3, 4 and 7 give {3, 1}, then {3, 2}, then a second span
        // {7, 1}.
        if (!spans.empty() && spans.back().start + spans.back().length == k)
            ++spans.back().length;
        else
            spans.push_back({k, 1});
    }
    return spans;
}

// The end is excluded: range(0, 5, 2) gives 0, 2, 4. The step must not be zero, or the loop would
// not advance.
std::vector<uint32_t> range(uint32_t first, uint32_t end, uint32_t step = 1)
{
    std::vector<uint32_t> out;
    for (uint32_t k = first; k < end; k += step)
        out.push_back(k);
    return out;
}

// Appends the parts in the order given, without sorting them or dropping repeats, so the caller
// must pass parts that do not overlap.
std::vector<uint32_t> joined(std::vector<std::vector<uint32_t>> parts)
{
    std::vector<uint32_t> out;
    for (const auto &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct IndexCase {
    const char *what;
    uint32_t size1, size2;
    // Distinct positions below both sizes: the test compares this list's length with the index's
    // count of differing positions.
    std::vector<uint32_t> differing;
};

const std::vector<IndexCase> &indexCases()
{
    // Sizes and positions are scaled from the block length, so the cases keep meeting block ends
    // if that constant changes.
    const uint32_t b = spanBlockPositions;
    static const std::vector<IndexCase> cases = {
        {"no difference", 9000, 9000, {}},
        {"one pane empty", 0, 5000, {}},
        {"one at position 0", 100, 100, {0}},
        {"the shorter file's last byte; the tail is no span", 3 * b + 5, 2 * b + 1, {2 * b}},
        {"a span across a block's end, another starting on one", 3 * b, 3 * b, joined({range(b - 2, b + 3), range(2 * b, 2 * b + 1)})},
        {"a span over several blocks, ending at the last compared byte", 5 * b + 9, 5 * b + 7,
         joined({{3}, range(b / 2, 5 * b + 7)})},
        {"spans of one byte everywhere over three blocks", 3 * b + 1, 3 * b + 1, range(0, 3 * b + 1, 2)},
        {"every position differs", 2 * b + 33, 2 * b + 40, range(0, 2 * b + 33)},
        {"spans in the last block only, empty blocks before", 20 * b, 20 * b, range(19 * b + 1, 20 * b, 3)},
    };
    return cases;
}

TEST(SpanIndex, EveryRowIsItsSpanAndEveryDifferingPositionFindsItsRow)
{
    for (const IndexCase &c : indexCases()) {
        SCOPED_TRACE(c.what);
        Pair pair(c.size1, c.size2, c.differing);
        std::vector<Span> expected = spansOf(pair);
        SpanIndex index = {};
        // The rows read below need a built index, so a failed build ends the test here. The key is
        // just a number to be found again in index.key.
        ASSERT_EQ(index.build(pair.marks, 41), 1);
        EXPECT_EQ(index.key, 41u);
        EXPECT_EQ(index.spanCount, expected.size());
        // Counts positions, where spanCount counts spans. The case of a span across a block's end
        // has 5 + 1 differing positions but 2 spans, the crossing one counted once.
        EXPECT_EQ(index.differing, c.differing.size());
        // In turn (each from the one before), and each afresh (by the blocks).
        for (uint32_t row = 0; row < expected.size(); ++row) {
            Span got = index.spanAt(pair.marks, row);
            ASSERT_EQ(got.start, expected[row].start) << "row " << row << " in turn";
            ASSERT_EQ(got.length, expected[row].length) << "row " << row << " in turn";
        }
        // The test comes before the decrement, so three rows are visited as 2, 1, 0 and an empty
        // list runs no pass, without the unsigned row going below zero inside the loop.
        for (uint32_t row = static_cast<uint32_t>(expected.size()); row-- > 0;) {
            // Cleared for each row, so that no lookup can lean on the one before it.
            index.cursorValid = false;
            Span got = index.spanAt(pair.marks, row);
            ASSERT_EQ(got.start, expected[row].start) << "row " << row << " afresh";
            ASSERT_EQ(got.length, expected[row].length) << "row " << row << " afresh";
        }
        for (uint32_t row = 0; row < expected.size(); ++row)
            for (uint32_t at = expected[row].start; at < expected[row].start + expected[row].length; ++at)
                ASSERT_EQ(index.rowOf(pair.marks, at), row) << "position " << at;
        index.release();
        EXPECT_FALSE(index.built());
    }
}

TEST(SpanIndex, MemoryIsAFourByteCountABlockWhateverTheSpans)
{
    // The largest content: 4 GiB less a byte, in blocks of spanBlockPositions.
    uint64_t blocks = ((uint64_t(1) << 32) - 1 + spanBlockPositions - 1) / spanBlockPositions;
    // One count more than there are blocks. Blocks of 1,024 positions would make 4,194,304 of them
    // and 4,194,305 counts, 4 bytes over the 16 MiB allowed, so the block length has to be larger
    // than that.
    EXPECT_LE((blocks + 1) * sizeof(uint32_t), uint64_t(16) << 20);
    EXPECT_GE(spanBlockPositions, 1u);
    EXPECT_LE(spanBlockPositions, 65536u);
}

// The texts of spans as the columns, the copy and the save give them.
std::string savedOf(const Pair &pair, size_t capacity)
{
    std::string text;
    std::vector<char> buffer(capacity);
    // Carries the place reached from one call to the next, so the pieces join into one text.
    SavedLinesCursor cursor = {0, false};
    // The guard turns a cursor that never finishes into a failed comparison instead of a hang.
    // Even at one line a call the largest case, about four and a half blocks of differences, stays
    // below it with blocks of at most 65,536 positions.
    for (int guard = 0; !cursor.done && guard < 1000000; ++guard)
        text.append(buffer.data(), formatSavedLines(pair.marks, pair.one.data(), pair.two.data(), cursor, buffer.data(), capacity));
    return text;
}

std::string linesAsTheTestWritesThem(const Pair &pair)
{
    std::string text;
    char line[32];
    for (uint32_t k = 0; k < pair.marks.compared; ++k)
        if (pair.one[k] != pair.two[k]) {
            // Sixteen characters and the closing null, well within the buffer. A difference at
            // position 0 reads "00000000 03 59" and the line end.
            snprintf(line, sizeof(line), "%08X %02X %02X\r\n", k, pair.one[k], pair.two[k]);
            text += line;
        }
    return text;
}

TEST(SpanText, SavedLinesAreEveryDifferingPositionInWholeLinesWhateverTheBuffer)
{
    for (const IndexCase &c : indexCases()) {
        SCOPED_TRACE(c.what);
        Pair pair(c.size1, c.size2, c.differing);
        std::string expected = linesAsTheTestWritesThem(pair);
        // Room for a single line, for three lines with 5 bytes left over where no further line
        // fits, and for many lines at once.
        for (size_t capacity : {savedLineBytes, savedLineBytes * 3 + 5, size_t(1) << 16})
            EXPECT_EQ(savedOf(pair, capacity), expected) << "buffer of " << capacity;
    }
}

// What `cmp -l` says of the pair: each offset less 1, and both bytes, in hex; "<no cmp>" where
// it cannot be run.
std::string cmpLinesOf(const Pair &pair)
{
    // Writable arrays, because mkstemp replaces the X's in place; the resulting names are used
    // again for the command and the removal.
    char names[2][32] = {"/tmp/pelmora-cmp-XXXXXX", "/tmp/pelmora-cmp-XXXXXX"};
    const std::vector<unsigned char> *contents[2] = {&pair.one, &pair.two};
    for (int k = 0; k < 2; ++k) {
        int fd = mkstemp(names[k]);
        if (fd < 0)
            return "<no cmp>";
        // The stream takes over the descriptor, so fclose closes both.
        FILE *file = fdopen(fd, "wb");
        // An empty vector may give a null pointer, so nothing is written and the file stays empty.
        if (!contents[k]->empty())
            fwrite(contents[k]->data(), 1, contents[k]->size(), file);
        // Closing flushes the buffered bytes, which has to happen before cmp reads the file.
        fclose(file);
    }
    // Where the sizes differ, cmp reports the end of the shorter file on its error output, which
    // is dropped here.
    std::string command = std::string("cmp -l ") + names[0] + " " + names[1] + " 2>/dev/null";
    FILE *output = popen(command.c_str(), "r");
    std::string text;
    unsigned long offset;
    unsigned byte1, byte2;
    // cmp counts offsets from 1 in decimal and gives the bytes in octal: "1 3 131" becomes
    // position 0 with bytes 03 and 59. Reading stops at the first line that does not yield all
    // three numbers.
    while (output != nullptr && fscanf(output, "%lu %o %o", &offset, &byte1, &byte2) == 3) {
        char line[32];
        snprintf(line, sizeof(line), "%08lX %02X %02X\r\n", offset - 1, byte1, byte2);
        text += line;
    }
    if (output != nullptr)
        pclose(output);
    remove(names[0]);
    remove(names[1]);
    return text;
}

TEST(SpanText, SavedLinesAreCmpsLinesInHex)
{
    for (const IndexCase &c : indexCases()) {
        SCOPED_TRACE(c.what);
        Pair pair(c.size1, c.size2, c.differing);
        EXPECT_EQ(savedOf(pair, size_t(1) << 16), cmpLinesOf(pair));
    }
}

TEST(SpanText, ColumnsAndRowsShowSixteenBytesThenTheEllipsis)
{
    std::vector<unsigned char> a(40), b(40);
    for (int k = 0; k < 40; ++k) {
        // Each byte tells its pane and position: A0 plus the position in the first, the position
        // itself in the second.
        a[k] = static_cast<unsigned char>(0xA0 + k);
        b[k] = static_cast<unsigned char>(k);
    }
    struct Case {
        Span span;
        const char *row;
    };
    // Sixteen bytes fit without an ellipsis; seventeen from position 2 show A2 to B1 and then the
    // ellipsis. The position is in hex, the length in decimal.
    const Case cases[] = {
        {{0, 1}, "0x00000000\t1\tA0\t00\r\n"},
        {{3, 2}, "0x00000003\t2\tA3 A4\t03 04\r\n"},
        {{1, 16}, "0x00000001\t16\tA1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B0\t01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10\r\n"},
        {{2, 17}, "0x00000002\t17\tA2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B0 B1 …\t02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 …\r\n"},
    };
    for (const Case &c : cases) {
        char row[spanRowTextSize];
        size_t length = formatSpanRow(c.span, a.data(), b.data(), row);
        EXPECT_STREQ(row, c.row);
        // The returned length leaves out the closing null and counts bytes, not characters, which
        // matters for the ellipsis.
        EXPECT_EQ(length, strlen(c.row));
    }
    // The widest row fits its buffer: a span of 4 GiB less a byte at the last position.
    char row[spanRowTextSize];
    // Just 17 bytes stand behind a span that claims 4 GiB, so the formatter must not read on along
    // the span's length.
    std::vector<unsigned char> far(17, 0xEE);
    size_t length = formatSpanRow({0, 0xFFFFFFFFu}, far.data(), far.data(), row);
    // The closing null takes the buffer's very last byte. The start fills eight hex digits
    // whatever its value, so 0 is as wide as any other.
    EXPECT_EQ(length + 1, spanRowTextSize);
    char position[9];
    formatPosition(0xFEDCBA98u, position);
    EXPECT_STREQ(position, "FEDCBA98");
}

TEST(SpanText, TheLineSaysTheCountsGroupedOrThatNothingIsCompared)
{
    struct Case {
        bool compared;
        // In order: differing bytes, spans, spans shown in the list, and the two sizes.
        ListLineCounts counts;
        const char *line;
    };
    // The counts are ignored when nothing was compared. Fewer rows shown than spans adds the first
    // note, unequal sizes add the second, and where both apply they stand in that order.
    const Case cases[] = {
        {false, {5, 2, 2, 40, 40}, "比較していません"},
        {true, {0, 0, 0, 300, 300}, "0 バイトの違い、0 区間"},
        {true, {999, 999, 999, 1000, 1000}, "999 バイトの違い、999 区間"},
        {true, {1000, 1000, 1000, 1000, 1000}, "1,000 バイトの違い、1,000 区間"},
        {true, {42869019, 3001977, 3001977, 50000000, 50000000}, "42,869,019 バイトの違い、3,001,977 区間"},
        {true, {4294967295u, 2147483648u, 2147483648u, 4294967295u, 4294967295u},
         "4,294,967,295 バイトの違い、2,147,483,648 区間"},
        {true, {3000, 1500, 1000, 9000, 9000}, "3,000 バイトの違い、1,500 区間(先頭の 1,000 区間を表示)"},
        {true, {10, 5, 4, 90, 90}, "10 バイトの違い、5 区間(先頭の 4 区間を表示)"},
        {true, {10, 5, 5, 90, 90}, "10 バイトの違い、5 区間"},
        {true, {536870912, 536870912, 100000000, 1073741824, 1073741824},
         "536,870,912 バイトの違い、536,870,912 区間(先頭の 100,000,000 区間を表示)"},
        // Sizes that differ are said, also where nothing differs over the shorter length.
        {true, {0, 0, 0, 0, 20}, "0 バイトの違い、0 区間(サイズが違います: ① 0 バイト、② 20 バイト)"},
        {true, {1, 1, 1, 40000, 1234567}, "1 バイトの違い、1 区間(サイズが違います: ① 40,000 バイト、② 1,234,567 バイト)"},
        {true, {536870912, 536870912, 100000000, 4294967295u, 1073741824},
         "536,870,912 バイトの違い、536,870,912 区間(先頭の 100,000,000 区間を表示)"
         "(サイズが違います: ① 4,294,967,295 バイト、② 1,073,741,824 バイト)"},
    };
    for (const Case &c : cases) {
        char line[256];
        formatListLine(c.compared, c.counts, line, sizeof(line));
        EXPECT_STREQ(line, c.line);
    }
    // The longest line fits the list's buffer; a buffer too short is cut, never overrun.
    char line[256];
    // Ten-digit numbers, with fewer rows shown than spans and sizes one byte apart, bring out both
    // notes at nearly full width.
    formatListLine(true, {4294967295u, 4294967295u, 100000000, 4294967295u, 4294967294u}, line, sizeof(line));
    // A line cut to fill the buffer would be 255 bytes long, so a smaller length shows that it was
    // not.
    EXPECT_LT(strlen(line), sizeof(line) - 1);
    // Told of 6 bytes out of 8, the formatter may write five characters and the null; the x at
    // index 6 shows that it stopped there.
    char shortOne[8] = "xxxxxxx";
    formatListLine(true, {1000, 1, 1, 5, 5}, shortOne, 6);
    EXPECT_STREQ(shortOne, "1,000");
    EXPECT_EQ(shortOne[6], 'x');
}

TEST(SpanText, TheCapIsBelowWindowsLimitAndTheRowsPlacesInAnInt)
{
    struct Case {
        int itemHeight, rowsInView;
        // A limit of 0 sets no limit of its own; another value can lower the cap.
        uint32_t limit, cap;
    };
    // At height 22, INT_MAX / 22 is 97,612,893, and less 45 rows in view it is 97,612,848, below
    // 100,000,000. At height 13 the quotient is above that, so the fixed limit holds. Height 0
    // must not be divided by, and at height INT_MAX the result 1 - 5 is negative and has to become
    // 0 rather than wrap to a huge count.
    const Case cases[] = {
        {13, 40, 0, 100000000},                        // 96 ppi: Windows' limit is the lower
        {22, 45, 0, static_cast<uint32_t>(INT_MAX / 22 - 45)},  // 144 ppi: the places' int
        {22, 45, 1000, 1000},                          // the test seam
        {0, 0, 0, 100000000},
        {INT_MAX, 5, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listRowCap(c.itemHeight, c.rowsInView, c.limit), c.cap) << c.itemHeight << " " << c.rowsInView;
}

}  // namespace
