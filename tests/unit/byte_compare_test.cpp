// Positional comparison: the bits and counts over lengths around every byte, word and vector width.
#include "content/byte_compare.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// A kernel for which compareKernelAvailable returns false is left out without a failure, so a
// passing run covers just the kernels accepted on that machine.
std::vector<CompareKernel> availableKernels()
{
    std::vector<CompareKernel> kernels;
    for (CompareKernel k : {CompareKernel::scalar, CompareKernel::sse2, CompareKernel::avx2})
        if (compareKernelAvailable(k))
            kernels.push_back(k);
    return kernels;
}

// The pair's bits and summary, each with a guard of `guard` bytes after it, every byte 0x5A to
// start with; the bits start `offset` bytes into their storage.
struct BitBlocks {
    size_t bytes, summaryBytes, offset;
    std::vector<unsigned char> bits, summary;
    static const size_t guard = 9;
    explicit BitBlocks(uint32_t n, size_t at = 0)
        : bytes(markBitBytes(n)), summaryBytes(markSummaryBytes(n)), offset(at), bits(at + bytes + guard, 0x5A),
          summary(summaryBytes + guard, 0x5A)
    {
    }
    unsigned char *bitsAt() { return bits.data() + offset; }
    MarkOutput out() { return {bitsAt(), summary.data()}; }
    MarkBits marks(uint32_t n) { return {bitsAt(), summary.data(), n}; }
    bool guardsKept() const
    {
        for (size_t i = 0; i < offset; ++i)
            if (bits[i] != 0x5A)
                return false;
        for (size_t i = offset + bytes; i < bits.size(); ++i)
            if (bits[i] != 0x5A)
                return false;
        for (size_t i = summaryBytes; i < summary.size(); ++i)
            if (summary[i] != 0x5A)
                return false;
        return true;
    }
    // Whether each summary bit is set exactly where its positions hold a set bit.
    bool summaryTrue(uint32_t n) const
    {
        const unsigned char *b = bits.data() + offset;
        for (uint32_t j = 0; j * uint64_t(summaryBlockPositions) < n; ++j) {
            bool any = false;
            for (uint64_t i = uint64_t(j) * summaryBlockPositions; i < n && i < (j + 1) * uint64_t(summaryBlockPositions); ++i)
                any = any || ((b[i / 8] >> (i % 8)) & 1);
            if (((summary[j / 8] >> (j % 8)) & 1) != any)
                return false;
        }
        // A summary byte's bits past the last block are clear.
        size_t blocks = (n + summaryBlockPositions - 1) / summaryBlockPositions;
        return blocks % 8 == 0 || (summary[summaryBytes - 1] >> (blocks % 8)) == 0;
    }
};

struct ByteCase {
    unsigned char a;
    unsigned char b;
    unsigned char mark;
};

TEST(ByteCompare, MarksEachPairOfByteValues)
{
    const ByteCase cases[] = {
        {0x7F, 0x80, markDiffers}, {0x80, 0x7F, markDiffers}, {0x00, 0xFF, markDiffers},
        {0xFF, 0x00, markDiffers}, {0x80, 0x80, markEqual},   {0xFF, 0xFF, markEqual},
        {0x00, 0x00, markEqual},   {0x01, 0x81, markDiffers},
    };
    for (CompareKernel kernel : availableKernels())
    for (const ByteCase &c : cases) {
        // Every position of a block long enough for the vector paths, plus a tail short of a word.
        const uint32_t n = 200;
        std::vector<unsigned char> a(n, c.a), b(n, c.b);
        BitBlocks bits(n);
        uint32_t diffs = compareBytesWith(kernel, a.data(), b.data(), bits.out(), n);
        EXPECT_EQ(diffs, c.mark == markDiffers ? n : 0u) << int(c.a) << " vs " << int(c.b);
        for (uint32_t i = 0; i < n; ++i) {
            ASSERT_EQ(bits.marks(n).markAt(i), c.mark) << i;
        }
        EXPECT_TRUE(bits.guardsKept());
    }
}

TEST(ByteCompare, MatchesByteByByteReferenceAtEveryLengthAndOffset)
{
    std::mt19937 random(12345);
    for (CompareKernel kernel : availableKernels())
    for (uint32_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 127u, 129u, 1000u, 8191u,
                       64u * 127u + 1u, 64u * 255u + 7u, 32768u, 32769u, 8u * 32768u + 64u}) {
        // The two contents start anywhere within a word of each other.
        for (size_t offset = 0; offset < 8; ++offset) {
            size_t other = (offset * 3 + 1) % 8;
            std::vector<unsigned char> a(n + offset), b(n + other);
            for (size_t i = 0; i < n; ++i) {
                a[offset + i] = static_cast<unsigned char>(random());
                // About half the positions equal, so both marks and the count are exercised.
                b[other + i] = random() % 2 ? a[offset + i] : static_cast<unsigned char>(random());
            }
            BitBlocks bits(n, other);
            uint32_t diffs = compareBytesWith(kernel, a.data() + offset, b.data() + other, bits.out(), n);
            SCOPED_TRACE(testing::Message() << "kernel " << int(kernel) << " n " << n << " offset " << offset);
            uint32_t expectedDiffs = 0;
            for (uint32_t i = 0; i < n; ++i) {
                bool differs = a[offset + i] != b[other + i];
                expectedDiffs += differs;
                ASSERT_EQ((bits.bitsAt()[i / 8] >> (i % 8)) & 1, differs ? 1 : 0) << i;
            }
            EXPECT_EQ(diffs, expectedDiffs);
            if (n % 8 != 0) {
                EXPECT_EQ(bits.bitsAt()[bits.bytes - 1] >> (n % 8), 0) << "the last byte's bits past the end are clear";
            }
            EXPECT_TRUE(bits.guardsKept()) << "wrote past the last byte of the bits";
            EXPECT_TRUE(bits.summaryTrue(n));
        }
    }
}

TEST(ByteCompare, LargeBlocksCountExactlyOnEveryKernel)
{
    // Blocks of several MiB with differences at a stride, across every word and in the tail, then
    // far apart, so that most summary blocks hold none.
    const uint32_t n = (uint32_t(5) << 20) + 77;
    std::vector<unsigned char> a(n + 3, 0x5A), b(n + 3, 0x5A);
    uint32_t expected = 0;
    for (size_t i = 0; i < n; i += i < (size_t(1) << 20) ? 4093 : 300007) {
        b[3 + i] ^= 0x80;
        ++expected;
    }
    b[3 + n - 2] = 0;
    ++expected;
    for (CompareKernel kernel : availableKernels()) {
        BitBlocks bits(n);
        uint32_t diffs = compareBytesWith(kernel, a.data() + 3, b.data() + 3, bits.out(), n);
        EXPECT_EQ(diffs, expected) << "kernel " << int(kernel);
        MarkBits marks = bits.marks(n);
        uint32_t ones = 0;
        for (DiffFound d = marks.firstDifferenceFrom(0); d.found; d = marks.firstDifferenceFrom(d.position + 1)) {
            ASSERT_NE(a[3 + d.position], b[3 + d.position]) << d.position;
            ++ones;
        }
        EXPECT_EQ(ones, expected);
        EXPECT_TRUE(bits.guardsKept());
        EXPECT_TRUE(bits.summaryTrue(n));
    }
}

}  // namespace
